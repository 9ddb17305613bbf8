/*
 * Builds the curtain that hides a scene change, in two designs: a pair of kitchen doors and a
 * world map. Each design has its own animator with an "open" and a "close" clip, and both report
 * the end of a clip to the same LoadingC. The clips start from the covering pose and move the
 * parts out of view. The doors are in use at first, and the map waits inactive.
 */
#include "content/shell/loading_curtain.h"

#include <cmath>

#include "content/ui/canvases.h"
#include "content/ui/pictures.h"
#include "platform/animation/animator.h"
#include "platform/core/display.h"
#include "platform/scene/world.h"
#include "shell/loading_curtain.h"

namespace spud {
namespace {

constexpr float kRevealSeconds = 0.5f;
constexpr float kSlide = kScreenWidth / 2 + 40;  ///< takes half of the screen out of view
constexpr float kLift = kMaxScreenHeight + 40;   ///< takes all of the tallest screen out of view

// Key times are shares of the clip. At half a second, a part rests for 0.075 s and then speeds up
// until it is gone at the end.
Keys Leave(float distance) { return {{0.15f, 0}, {1, distance, Ease::InQuad}}; }

// Both clips of a controller start from this, so each raises the event that Animate passes on to
// AnimationEnded.
Clip Reveal() { return Clip::Once(kRevealSeconds).Raise(1, "AnimationEnded"); }

/// Both clips end with the scene in view: the last level starts with "close".
SharedController CurtainController(Clip open, Clip close) {
    AnimatorController controller;
    // An empty clip moves nothing, so the curtain covers the scene until a trigger comes.
    controller.AddState("Covering", {});
    const auto add = [&controller](std::string_view trigger, Clip clip) {
        controller.AddTriggered(std::string(trigger), std::move(clip), 0);
        // State and trigger share a name. The transition from a state to itself lets a repeated
        // trigger play the clip again, and without a fade the parts jump straight back to
        // covering.
        controller.From(trigger, trigger).On(trigger).Fade(0);
    };
    add(LoadingC::OpenAnimatorHash, std::move(open));
    add(LoadingC::CloseAnimatorHash, std::move(close));
    return controller.Share();
}

Animator& Animate(Object& object, LoadingC& curtain, SharedController controller) {
    Animator& animator = object.Add<Animator>(std::move(controller));
    // Keeps the curtain moving while game time is paused or slowed.
    animator.useUnscaledTime = true;
    AnimatorTrigger& trigger = object.Add<AnimatorTrigger>();
    trigger.loadingCanvas = curtain;
    // The event's name is not checked, because Reveal gives these clips just one. Another event in
    // a clip would also count as the end.
    animator.onClipEvent.Subscribe(trigger, [&trigger](std::string_view) { trigger.AnimationEnded(); });
    return animator;
}

void AddAwning(Object& door) {
    for (int i = 0; i < 4; ++i) {
        // Stripes 141 wide stand 135 apart, so neighbours overlap by 6 and leave no gap. Their
        // middle is 50 above the door's top, which leaves the lower 200 of their 500 in view.
        const Placement stripe = At(kTopLeft, {67.5f + 135 * static_cast<float>(i), 50}, {141, 500});
        AddCard(door, "Awning", stripe, i % 2 == 0 ? palette::kCream : palette::kGold, 70);
    }
}

/// One leaf of the kitchen's swing doors; `side` is -1 for the left one and 1 for the right.
void AddDoor(Object& doors, std::string name, float side, std::string_view seenThroughWindow) {
    const float left = side < 0 ? 0 : 0.5f;
    Object& door = AddImage(doors, std::move(name), {}, {{left, 0}, {left + 0.5f, 1}}, palette::kInk).Owner();
    // The inset leaves 5 of the dark base at each side, which shows as a seam 10 wide where the
    // leaves meet.
    AddImage(door, "Paint", {}, Fill({5, 0}), palette::kRed);
    AddPlate(door, "Moulding", Inset(44, 400, 44, 250), palette::kDarkRed, 48);
    AddShadedPlate(door, "Inlay", Inset(56, 412, 56, 270), palette::kCoral, 38);
    Object& kickPlate = AddCard(door, "KickPlate", At(kBottomCenter, {0, 200}, {452, 280}), palette::kSteel);
    for (const float y : {-56.0f, 4.0f, 64.0f}) {
        AddPlate(kickPlate, "Vent", Centered({320, 22}, {0, y}), palette::kDarkSteel, 11);
    }
    // Negating side puts the plate near the seam: at 150 on the left leaf and -150 on the right.
    AddCard(door, "PushPlate", Centered({76, 300}, {-side * 150, -300}), palette::kSteel);

    AddAwning(door);

    // Discs laid over one another make the rings. Each inset counts twice, so the diameters are
    // 350, 334, 278 and 262, and the icon is 182 across.
    Object& window = AddImage(door, "Window", "circle", Centered({350, 350}, {0, 440}), palette::kInk).Owner();
    AddImage(window, "Frame", "circle", Fill({8, 8}), palette::kCream);
    AddImage(window, "Seal", "circle", Fill({36, 36}), palette::kInk);
    AddImage(window, "Glass", "circle", Fill({44, 44}), palette::kGlass);
    AddIcon(window, "Icon", seenThroughWindow, Fill({84, 84}));
}

Animator& AddDoors(Object& canvas, LoadingC& curtain) {
    Object& doors = AddWidget(canvas, "Doors");
    AddDoor(doors, "Left", -1, "potato");
    AddDoor(doors, "Right", 1, "fries");
    AddIcon(doors, "Logo", "logo", Centered({880, 352}, {0, 60}));

    const Keys shrink{{0, 1}, {0.55f, 0.001f, Ease::InBack}};
    // Built once and shared by later curtains. The clips find their parts by name, so "Left",
    // "Right" and "Logo" must match the objects above. Opening parts the leaves sideways, closing
    // lifts both.
    static const SharedController kController = CurtainController(
        Reveal().On("Left").MoveX(Leave(-kSlide)).On("Right").MoveX(Leave(kSlide)).On("Logo").Scale(shrink),
        Reveal().On("Left").MoveY(Leave(kLift)).On("Right").MoveY(Leave(kLift)).On("Logo").Scale(shrink));
    return Animate(doors, curtain, kController);
}

/// A point of the winding trail across the map, for `along` from 0 at its start to 1 at its end.
Vec2 TrailPoint(float along) { return {-250 * std::cos(along * 3 * kPi), 1300 * (along - 0.5f)}; }

Animator& AddWorldMap(Object& canvas, LoadingC& curtain) {
    Object& map = AddWidget(canvas, "WorldMap");
    // All of the map hangs on the sheet, so moving this one object takes everything out of view.
    Object& sheet = AddImage(map, "Sheet", {}, Fill(), palette::kWater).Owner();
    AddPlate(sheet, "Shore", Centered({960, 1740}), palette::kSand, 260);
    AddPlate(sheet, "Land", Centered({890, 1660}, {0, 10}), palette::kGrass, 230);
    // The dots stop at 35/36 of the trail; the last stop's card covers its end.
    for (float step = 0; step < 36; ++step) {
        AddImage(sheet, "Trail", "circle", Centered({30, 30}, TrailPoint(step / 36)), palette::kCream);
    }
    float stop = 0;
    for (const char* icon : {"potato", "peeler", "fryer", "restaurant"}) {
        // The stops fall on the trail's turning points: thirds of the way give x = -250, 250, -250
        // and 250.
        const Placement spot = Centered({220, 220}, TrailPoint(stop++ / 3));
        AddIcon(AddCard(sheet, "Stop", spot, palette::kCream, 110), "Icon", icon, Fill({36, 36}));
    }

    static const SharedController kController =
        CurtainController(Reveal().On("Sheet").MoveY(Leave(kLift)), Reveal().On("Sheet").MoveY(Leave(-kLift)));
    return Animate(map, curtain, kController);
}

}  // namespace

void AddLoadingCurtain(Scene& scene) {
    Object& canvas = MakeScreenCanvas(scene.Add("LoadingCanvas"), canvas_order::kCurtain);
    canvas.Add<CanvasGroup>();
    // Invisible, but it covers the screen and catches touches meant for the scene behind.
    AddImage(canvas, "Blocker", {}, Fill(), kClear).takesTouches = true;

    LoadingC& curtain = canvas.Add<LoadingC>();
    curtain.doorAnimator = AddDoors(canvas, curtain);
    curtain.worldMapAnimator = AddWorldMap(canvas, curtain);
    // The map was added after the doors and would hide them. Whichever design is active should be
    // the one that animator names.
    curtain.worldMapAnimator->Owner().SetActive(false);
    curtain.animator = curtain.doorAnimator;
}

}  // namespace spud
