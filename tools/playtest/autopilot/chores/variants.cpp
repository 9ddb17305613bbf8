#include "idle/building/buy_with_options.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/menus.h"

namespace spud::chores {

bool ChooseVariant(Finger& finger) {
    const Ref<BuyWithOptions> panel = BuyWithOptions::Instance();
    if (!panel->upgradeCanvas->IsActive()) return false;
    // It previews the premium option as it asks for the video, so the mark tells of a video that came to
    // nothing.
    Object& preview = panel->upgrade3InspectBtn->Owner();
    if (preview.Find("Mark")->IsActive() || !panel->ADActive())
        return TryTap(finger, panel->upgrade2Btn->Owner());
    if (!TryTap(finger, preview)) return false;
    TryTap(finger, panel->upgrade3Btn->Owner());
    return true;
}

}  // namespace spud::chores
