/*
 * Places the golden hen in her run with a nest, a house and a close-up camera, and builds the
 * popup with her gift. The hen is a trigger with a hopping model, tied to a pool and to the popup
 * through SpecialAnimal. The popup offers a smaller way to take gems and a video, and starts
 * hidden. The player must already be in the registry with a CharacterStack, which receives the
 * camera.
 */
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/prizes/prize_models.h"
#include "content/restaurant/prizes/prizes.h"
#include "content/restaurant/restaurant_cameras.h"
#include "content/ui/flourishes.h"
#include "content/ui/loading_circle.h"
#include "content/ui/panels.h"
#include "idle/player/character_stack.h"
#include "meta/special_animal.h"
#include "platform/physics/collider.h"
#include "platform/render/portraits.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

// Used for both the portrait and the hen in the run, so that they look alike.
constexpr Material kPlumage{.gloss = 0.7f, .glow = 0.2f};

SpecialAnimalPopup& AddHenPopup(Object& panels) {
    Object& root = AddWidget(panels, "SpecialAnimalPopup");
    Object& window = AddPanel(root, "Content", "GOLDEN HEN", {860, 980}, Closable::No).window;
    Object& stage = AddCard(window, "Stage", Centered({740, 520}, {0, 130}), kSkyTop, 48);
    AddSunburst(stage, Centered({500, 500}));
    Image& portrait = AddIcon(stage, "Portrait", {}, Centered({440, 440}));
    portrait.sprite = PortraitOf("GoldenHen", {{GoldenHenModel(), kPlumage}}, {.viewAngles = {12, 212, 0}});
    portrait.Owner().Add<Sway>();
    // The sign serves both axes: one gem goes to the lower left at (-270, -110), the other to the
    // upper right at (270, 110).
    for (const float side : {-1.0f, 1.0f}) {
        AddIcon(stage, "Gem", "gem", Centered({130, 130}, {side * 270, side * 110})).Owner().Add<Bob>();
    }
    AddText(window, "Text", "She has laid you a gift!", Centered({760, 80}, {0, -190}), 54);

    const auto plus = [](int gems) { return "+" + std::to_string(gems); };
    // The amounts come from SpecialAnimalPopup's constants, so the captions follow when those
    // change.
    const ButtonParts plain = AddButton(window, "NormalButton", Centered({300, 160}, {-220, -340}), kGreen,
                                        "gem", plus(SpecialAnimalPopup::kPlainGems));
    const ButtonParts video = AddVideoButton(window, "AdButton", Centered({410, 160}, {165, -340}),
                                             plus(SpecialAnimalPopup::kVideoGems));
    // Makes room for a second picture: the gem below covers 20 to 116 units from the right edge,
    // and the caption now stops at 116.
    video.caption->Owner().Get<Widget>()->Place(Inset(130, 0, 116, 0));
    AddIcon(video.face, "Gem", "gem", At(kMiddleRight, {-68, 0}, {96, 96}));

    auto& popup = root.Add<SpecialAnimalPopup>();
    popup.normalButton = plain.button;
    popup.adButton = video.button;
    popup.loadingCircle = AddLoadingCircle(video);
    root.SetActive(false);
    return popup;
}

}  // namespace

void AddGoldenHen(RestaurantParts& parts) {
    Object& run = parts.scene.Add("HenRun", plan::kAnimalSpot);
    AddFlat(run, "Nest", NestModel());
    AddSolid(AddModel(run, "HenHouse", HenHouseModel(), {-0.7f, 0, 2.7f}), {0, 0}, {0, 0}, 1.8f);
    parts.registry.player->Get<CharacterStack>()->frontCamera = AddCloseUp(parts, run);

    Object& hen = run.AddChild("GoldenHen");
    // Centred a metre up, the sphere reaches from just under the floor to 2.1 metres.
    hen.Add<SphereCollider>(1.1f, kUp).AsTrigger();
    Object& body = AddModel(hen, "Model", GoldenHenModel(), Vec3{0}, kPlumage);
    body.SetLocalEulerAngles({0, 145, 0});
    // The hop moves the model alone; on the hen it would take the trigger and the sign along.
    body.Add<Hop>(0.25f, 0.7f);
    AddIconSign(hen, "Sign", {0, 2.2f, 0.4f}, "gem");

    // Nothing draws her from the pool again, so she is back with the next visit.
    auto& animal = hen.Add<SpecialAnimal>();
    animal.pool = run.Add<Pool>();
    // The run is also the pool's parent, so pooled objects stay with this spot.
    animal.pool->parent = run;
    animal.popup = AddHenPopup(*parts.panels);
}

}  // namespace spud
