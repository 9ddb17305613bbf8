/*
 * Builds a raised deck that a running line may jump onto or pass beneath. AddDeck derives one jump
 * length from the speed and uses it for the springboard's landing, for the slide at the far end
 * and for the exit that leads down it. Springboard and exit are both triggers with a "Target"
 * child to land on. Afterwards DeckGlass watches the springboard's ZipZip and the player each
 * frame, and sets the opacity of the floor, its shadow and the visibility of the load to match.
 */
#include "content/runner/deck.h"

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/runner/level_data.h"
#include "content/runner/track_floor.h"
#include "content/runner/track_measures.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "runner/floors.h"
#include "runner/run_manager.h"
#include "runner/track_objects.h"
#include "runner/track_tags.h"

namespace spud {
namespace {

using namespace palette;
using namespace track;

constexpr float kTriggerHeight = 1.6f;
constexpr float kGlassAlpha = 0.55f;   // while the line may still go either way
constexpr float kMissedAlpha = 0.15f;  // with the line beneath

/// Makes the deck solid once the line jumps for it, and clears it away from a line that runs beneath.
class DeckGlass : public Component {
public:
    Ref<ZipZip> ramp;
    Ref<MeshRenderer> glass;
    Ref<Object> load;  ///< what stands on the deck

private:
    void LateUpdate() override {
        constexpr float kFadeSpeed = 1.2f;  // alpha a second
        // The trigger is centred on the ramp, so this holds once the player is half a trigger's
        // depth beyond its far face.
        const bool isPassed =
            GManager::Instance()->Player->Position().z > ramp->Owner().Position().z + kTriggerDepth;
        // An open ramp outweighs the rest: the deck stays solid after the player has passed the
        // springboard, provided that the line took it.
        const bool isMissed = !ramp->IsOpen() && (ramp->isActiveDoubleCheck || isPassed);
        const float goal = ramp->IsOpen() ? 1 : isMissed ? kMissedAlpha : kGlassAlpha;
        float& alpha = glass->material.color.a;
        // The material itself holds the alpha between frames. From 0.55 the fade to solid takes
        // 0.45 / 1.2, about 0.38 seconds, and the fade to 0.15 about 0.33.
        alpha = MoveTowards(alpha, goal, kFadeSpeed * Time().Delta());
        // The exact comparison relies on the fade ending on its goal of 1 and not merely near it.
        // Until then the deck casts no shadow.
        glass->castsShadow = alpha == 1;
        load->SetActive(!isMissed);
    }
};

MeshRef SpringboardModel(float width, Color color) {
    return BuildMesh([=](MeshBuilder& m) {
        const Quat tilt = Euler(-11, 0, 0);
        const Vec3 middle{0, 0.36f, 0};
        m.Add(RoundedBox({width, 0.26f, 3}, 0.12f, 2), kWhite).Turned(tilt).At(middle);
        m.Add(RoundedBox({width - 0.4f, 0.3f, 2.6f}, 0.1f), color).Turned(tilt).At(middle + kUp * 0.03f);
        const std::vector<Vec2> chevron{{0, 0.5f},  {0.8f, -0.1f},   {0.8f, -0.55f},
                                        {0, 0.05f}, {-0.8f, -0.55f}, {-0.8f, -0.1f}};
        // The chevron is laid flat first and tilted with the board second. Its offset and the step
        // to its copy are turned by the same tilt, so both lie along the sloping face.
        m.Add(Extrusion(chevron, 0.04f), kWhite)
            .Turned({90, 0, 0})
            .Turned(tilt)
            .At(middle + tilt * Vec3{0, 0.2f, -0.45f})
            .Repeated(2, tilt * kForward);
        m.Add(Torus(0.3f, 0.07f, 10, 4), kSteel)
            .At({width / 2 - 0.2f, 0.08f, 1.1f})
            .Repeated(3, kUp * 0.16f)
            .MirroredX();
    });
}

/// The floor and the slide, from the deck's near edge.
MeshRef GlassModel(float length, float slideLength) {
    // The slide is the long side of a right-angled triangle. A deck 3 high with a slide covering 4
    // of track would need 5 of paving, sloped by about 36.9 degrees.
    const float slope = glm::degrees(std::atan2(kDeckHeight, slideLength));
    const MeshRef slide =
        BuildMesh([=](MeshBuilder& m) { AddPaving(m, std::hypot(kDeckHeight, slideLength)); });
    return BuildMesh([&](MeshBuilder& m) {
        AddPaving(m, length);
        m.Add(RoundedBox({2 * kHalfWidth + 1.1f, 0.5f, 0.5f}, 0.2f), kCream).At({0, -0.15f, 0});
        m.Add(slide).Turned({slope, 0, 0}).At({0, 0, length});
    });
}

MeshRef PostsModel(float length) {
    return BuildMesh([=](MeshBuilder& m) {
        // Posts stand roughly 12 apart, adjusted so that the last one meets the far edge: a length
        // of 40 gives 3 spans of 13.3 and 4 posts. The length must be at least 6, since a shorter
        // one rounds to zero spans and the step divides by them.
        const float spans = std::round(length / 12);
        const int count = static_cast<int>(spans) + 1;
        const Vec3 step = kForward * (length / spans);
        constexpr float kX = kHalfWidth + 0.3f;
        m.Add(Cylinder(0.16f, kDeckHeight, 0, 8), kWhite).On({kX, 0.3f, 0}).Repeated(count, step).MirroredX();
        m.Add(Sphere(0.36f, 8), kYellow).At({kX, kDeckHeight + 0.4f, 0}).Repeated(count, step).MirroredX();
    });
}

/// A trigger that sends what enters it to its child "Target".
Object& AddRampTrigger(Object& section, std::string name, Vec3 position, float width, Vec3 landing) {
    Object& ramp = section.AddChild(std::move(name), position);
    ramp.tag = track_tags::kRamp;
    ramp.Add<BoxCollider>(Vec3{width, kTriggerHeight, kTriggerDepth}, kUp * kTriggerHeight / 2.0f).AsTrigger();
    // The landing is a point on the surface, in the same coordinates as the ramp's position, which
    // agree because the section is at the origin. The target lies kPotatoHeight above it.
    ramp.AddChild("Target").SetPosition(landing + kUp * kPotatoHeight);
    return ramp;
}

ZipZip& AddSpringboard(Object& section, const DeckSpec& deck, float jumpLength) {
    // Where a potato's centre is when its front touches the near face of the trigger. With a depth
    // of 1, a radius of 0.5 and the ramp at 100, that is 99, and a jump of 8 then lands at 107.
    const float takeOff = deck.ramp.z - kTriggerDepth / 2 - kPotatoRadius;
    // A ramp may stand further out than kReach, but the landing is pulled back within it.
    const Vec3 landing{glm::clamp(deck.ramp.x, -kReach, kReach), kDeckHeight, takeOff + jumpLength};
    Object& ramp = AddRampTrigger(section, "Springboard", deck.ramp, deck.rampWidth, landing);
    Object& looks = ramp.AddChild("obj");
    AddModel(looks, "Resting", SpringboardModel(deck.rampWidth, kGreen), Vec3{0}, {.glow = 0.3f});
    AddModel(looks, "Sprung", SpringboardModel(deck.rampWidth, kLime), kUp * 0.15f, {.glow = 0.6f})
        .SetActive(false);
    return ramp.Add<ZipZip>();
}

void AddExit(Object& section, float end, float slideLength) {
    // The exit spans the whole width and lands in the middle of the ground floor, at the foot of
    // the slide.
    Object& exit =
        AddRampTrigger(section, "ZipZipExit", {0, kDeckHeight, end}, 2 * kHalfWidth, {0, 0, end + slideLength});
    // A potato first touches it when its centre is over the edge.
    exit.Get<BoxCollider>()->center.z = kTriggerDepth / 2 + kPotatoRadius;
}

}  // namespace

Object& AddDeck(Object& parent, const DeckSpec& deck, Theme theme, float speed) {
    // Exactly as far as the line runs meanwhile, or it would lurch when the player himself takes off.
    const float jumpLength = speed * kRampTime;
    const float length = deck.end - deck.Start();
    const Vec3 nearEdge{0, kDeckHeight, deck.Start()};

    Object& section = parent.AddChild("Deck");
    section.Add<PlatformKat>().endPointRestricted = true;
    Object& ends = section.AddChild("Ends");
    ends.AddChild("0", nearEdge);
    ends.AddChild("1", nearEdge + kForward * length);

    Object& floor = section.AddChild("PlatformZipZip");
    AddFloorMarker(floor, nearEdge);
    AddModel(floor, "Posts", PostsModel(length), {0, 0, deck.Start()});
    Material glass = PavingMaterial(theme, Storey::Deck);
    // The same value that DeckGlass aims for while the line is undecided, so nothing fades at the
    // start.
    glass.color.a = kGlassAlpha;

    // LateUpdate uses all three references unchecked, so they must be filled in before the first
    // frame.
    DeckGlass& view = section.Add<DeckGlass>();
    view.glass = AddModel(floor, "Glass", GlassModel(length, jumpLength), nearEdge, glass).Get<MeshRenderer>();
    view.ramp = AddSpringboard(section, deck, jumpLength);
    AddExit(section, deck.end, jumpLength);
    view.load = section.AddChild("OnDeck");
    return *view.load;
}

}  // namespace spud
