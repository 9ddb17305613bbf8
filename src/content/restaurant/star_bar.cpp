/*
 * Builds the star level display and connects it to a new StarManager. AddStarBar copies the levels
 * into the manager, lays out the bar on the HUD and leaves the fill, texts and gift icon in the
 * manager's fields. The badge reacts to the static starGained event, and a second canvas holds the
 * stars that fly to it.
 */
#include "content/restaurant/star_bar.h"

#include "content/game_data.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/ui/canvases.h"
#include "content/ui/hud_layout.h"
#include "content/ui/meters.h"
#include "idle/building/star_manager.h"
#include "platform/render/sprite_atlas.h"
#include "platform/tween/tween.h"
#include "shell/sound_manager_general.h"

namespace spud {
namespace {

using namespace palette;

constexpr int kFlyingStars = 14;
// Shared by the badge, its rays and the target of the flying stars, so that the three stay in
// line.
const Placement kBadge = At(kMiddleLeft, {10, 4}, {136, 136});

/// The badge swells in a burst of light.
void CelebrateLevels(StarManager& manager, Object& badge, Object& rays) {
    // Shrunk to almost nothing, which is also the size the rays return to after a celebration.
    rays.SetLocalScale(0.01f);
    StarManager::starGained.Subscribe(manager, [&badge, &rays] {
        PlayLibraryEffect(&Sounds::upgrade);
        for (Object* part : {&badge, &rays}) {
            // A second level can arrive within the 1.3 seconds of the timeline; without this, two
            // tweens would fight over the same scale.
            Tween::KillAllOn(*part);
            Tween::Timeline(*part)
                .Append(Tween::Scale(*part, 1.4f, 0.3f).SetEase(Ease::OutBack))
                .Append(Tween::Scale(*part, part == &badge ? 1 : 0.01f, 1).SetEase(Ease::InBack));
        }
    });
}

void AddFlyingStars(Scene& scene, StarManager& manager) {
    Object& canvas = MakeScreenCanvas(scene.Add("StarFlights"), canvas_order::kFlights);
    // Repeats the bar's placement on the flight canvas, so that the target lies where the badge
    // is.
    Object& target = AddWidget(AddWidget(AddSafeArea(canvas), "Bar", hud::LevelBar()), "Target", kBadge);
    for (int i = 0; i < kFlyingStars; ++i) {
        Object& star = AddIcon(target, "FlyingStar", "star", Centered({104, 104})).Owner();
        star.SetActive(false);
        manager.stars.emplace_back(star);
    }
}

}  // namespace

void AddStarBar(RestaurantParts& parts) {
    auto& manager = parts.scene.Add("StarManager").Add<StarManager>();
    for (const StarLevelData& level : parts.data.starLevels)
        manager.levels.push_back({level.stars, SpriteNamed(level.gift)});

    const MeterParts bar = AddBar(*parts.hud, "StarBar", hud::LevelBar(), kGold);
    manager.expFillingImage = bar.fill;
    manager.expUI = AddLabel(bar.root, "Exp", "", Inset(76, 0, 100, 0), 44);
    Object& gift = AddCard(bar.root, "Gift", At(kMiddleRight, {-46, 0}, {104, 104}), kCream, 52);
    manager.giftIconUI = AddIcon(gift, "Icon", "gift", Fill({15, 15}));

    Object& rays = AddWidget(bar.root, "Rays", kBadge);
    AddSunburst(rays, Centered({260, 260}), kYellow);
    Object& badge = AddIcon(bar.root, "Badge", "star", kBadge).Owner();
    // A child of the badge, so the number swells along with the star.
    manager.levelUI = AddLabel(badge, "Level", "", Centered({84, 80}, {0, -6}), 58);
    CelebrateLevels(manager, badge, rays);
    AddFlyingStars(parts.scene, manager);
}

}  // namespace spud
