/*
 * Floats a badge up from a stack while it fades, then hides it and returns it to the pool.
 */
#include "idle/player/plus_stack.h"

#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/extension_methods.h"

namespace spud {

void PlusStack::Created() { Initialize(5); }

void PlusStack::OpenPlusStackUI(std::string_view /*tag*/, float startingY) {
    if (pool.empty()) return;
    Object& badge = *pool.front();
    // Out of the pool while it is up, so a second call meanwhile takes another badge.
    pool.erase(pool.begin());
    Image& image = *badge.Child(0)->Get<Image>();
    Text& text = *badge.Child(1)->Get<Text>();

    image.sprite = stackImage;
    badge.SetLocalPosition({0, ChangeY(*startingPoint, startingY + 1).y, 0});
    badge.SetActive(true);
    Fade(image, 0, 1.9f);
    Fade(text, 0, 1.9f);
    Tween::LocalMove(badge, {0, ChangeY(*endingPoint, startingY + 3).y, 0}, 2)
        .SetOwner(*this)
        .OnComplete([this, &badge, &image, &text] {
            // The fades end at 1.9 seconds and the move at 2, so nothing overwrites the alpha
            // restored here.
            badge.SetActive(false);
            pool.emplace_back(badge);
            image.color.a = text.color.a = 1;
        });
}

}  // namespace spud
