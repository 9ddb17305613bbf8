/*
 * Defines how people move: small functions describe clips as curves on named body parts, and
 * PersonController joins them into one state machine. Gaits follow booleans, while activities and
 * gestures start on triggers from whatever state is current. A second layer poses the arms for
 * carrying, so that a person can walk and carry at once. The layers are filled in sequence, which
 * makes the order of the Add calls in PersonController matter.
 */
#include "content/art/people_clips.h"

#include "idle/player/footsteps.h"

// A limb that hangs down swings forward with a negative turn about x.

namespace spud {
namespace {

// Paths from the object with the animator down to the part. They must match the names that
// AddPerson gives its objects.
constexpr const char* kBody = "Body";
constexpr const char* kHead = "Body/Head";
constexpr const char* kLeftArm = "Body/LeftArm";
constexpr const char* kRightArm = "Body/RightArm";
constexpr const char* kLeftLeg = "Body/LeftLeg";
constexpr const char* kRightLeg = "Body/RightLeg";

Clip IdleClip() {
    Clip clip = Clip::Looping(2.4f);
    clip.On(kBody).Squash(Wave(1, 1.03f));
    clip.On(kHead).TurnZ(Swing(3, 0.2f));
    clip.On(kLeftArm).TurnZ(Wave(0, -5));
    clip.On(kRightArm).TurnZ(Wave(0, 5));
    return clip;
}

// One loop is two steps, so the body rises twice in it. Key times are fractions of the clip: the
// run's 0.44 seconds give a step every 0.22.
Clip StrideClip(float seconds, float reach, float bounce, float lean) {
    Clip clip = Clip::Looping(seconds);
    clip.On(kBody)
        .MoveY({{0, 0}, {0.25f, bounce}, {0.5f, 0}, {0.75f, bounce}})
        .TurnX(Hold(lean))
        .TurnY(Swing(6));
    // Cancels the body's lean and sway, so the face keeps pointing ahead.
    clip.On(kHead).TurnX(Hold(-lean)).TurnY(Swing(-6));
    clip.On(kLeftLeg).TurnX(Swing(reach));
    clip.On(kRightLeg).TurnX(Swing(-reach));
    // Each arm swings against the leg on its own side, as in a natural walk.
    clip.On(kLeftArm).TurnX(Swing(-reach));
    clip.On(kRightArm).TurnX(Swing(reach));
    // Half a loop apart, each just after the body passes its lowest point.
    clip.Raise(0.05f, std::string(kFootStepEvent)).Raise(0.55f, std::string(kFootStepEvent));
    return clip;
}

// Has curves for the arms alone, which leaves the legs and body to the first layer.
Clip CarryClip() {
    Clip clip = Clip::Looping(1);
    clip.On(kLeftArm).TurnX(Hold(-82));
    clip.On(kRightArm).TurnX(Hold(-82));
    return clip;
}

// The base for sitting and eating. Legs point forwards and dangle in opposite phase; callers add
// the arms.
Clip Seated(float seconds) {
    Clip clip = Clip::Looping(seconds);
    clip.On(kBody).MoveY(Hold(-0.08f));
    clip.On(kLeftLeg).TurnX(Wave(-84, -72));
    clip.On(kRightLeg).TurnX(Wave(-72, -84));
    return clip;
}

Clip SitClip() {
    Clip clip = Seated(1);
    clip.On(kLeftArm).TurnX(Hold(-60));
    clip.On(kRightArm).TurnX(Hold(-60));
    return clip;
}

// With both hands, the left arm runs the right one's curve in reverse, so one hand is at the mouth
// while the other is down. With one hand, the left stays on the table side at -70.
Clip EatClip(bool bothHands) {
    const Keys toMouth = Wave(-72, -135);
    Clip clip = Seated(bothHands ? 0.7f : 0.85f);
    clip.On(kBody).TurnX(Wave(9, 2));
    // The squash comes after the half-way mark, when the right hand has reached the mouth, and
    // reads as a chew.
    clip.On(kHead).TurnX(Wave(6, -6)).Squash({{0, 1}, {0.5f, 1}, {0.65f, 0.93f}, {0.8f, 1.03f}});
    clip.On(kRightArm).TurnX(toMouth).TurnY(Wave(0, -25));
    clip.On(kLeftArm).TurnX(bothHands ? Wave(-135, -72) : Hold(-70));
    return clip;
}

/// Both hands busy on a worktop.
Clip WorkClip(float seconds) {
    Clip clip = Clip::Looping(seconds);
    clip.On(kBody).TurnX(Hold(8)).TurnY(Swing(12));
    clip.On(kLeftArm).TurnX(Wave(-60, -105));
    clip.On(kRightArm).TurnX(Wave(-105, -60));
    return clip;
}

Clip TurnWheelClip() {
    // Both arms share these keys: up by 0.35, then hauled down by 0.55, which is 0.22 of the 1.1
    // seconds. The body leans back and then forward at the same times.
    const Keys pull{{0, 0}, {0.35f, -165}, {0.55f, -40}, {1, 0}};
    Clip clip = Clip::Once(1.1f);
    clip.On(kBody)
        .TurnX({{0, 0}, {0.35f, -10}, {0.55f, 18}, {1, 0}})
        .MoveY({{0, 0}, {0.35f, 0.2f}, {0.55f, 0}});
    clip.On(kLeftArm).TurnX(pull);
    clip.On(kRightArm).TurnX(pull);
    return clip;
}

Clip WaveClip() {
    Clip clip = Clip::Once(1.8f);
    clip.On(kRightArm).TurnZ(
        {{0, 0}, {0.15f, 130}, {0.3f, 85}, {0.45f, 130}, {0.6f, 85}, {0.75f, 130}, {1, 0}});
    clip.On(kBody).TurnZ({{0, 0}, {0.2f, 7}, {0.8f, 7}, {1, 0}});
    return clip;
}

Clip HoverClip() {
    Clip clip = Clip::Looping(1.6f);
    clip.On(kBody).TurnZ(Swing(4)).TurnX(Hold(6));
    clip.On(kLeftLeg).TurnX(Hold(-22));
    clip.On(kRightLeg).TurnX(Hold(14));
    // The arms stay spread, and one rises while the other sinks, as if to keep balance.
    clip.On(kLeftArm).TurnZ(Wave(-45, -62));
    clip.On(kRightArm).TurnZ(Wave(62, 45));
    return clip;
}

Clip LookAboutClip() {
    Clip clip = Clip::Looping(3.2f);
    clip.On(kBody).TurnY(Swing(12)).Squash(Wave(1, 1.03f));
    clip.On(kHead).TurnY(Swing(24, 0.08f));
    clip.On(kLeftArm).TurnX(Swing(12));
    clip.On(kRightArm).TurnX(Swing(-12));
    return clip;
}

/// A jump for joy, turning by `twirl` degrees in the air.
Clip CheerClip(float twirl) {
    Clip clip = Clip::Once(1.1f);
    clip.On(kBody)
        .MoveY({{0, 0}, {0.15f, -0.06f}, {0.45f, 0.4f, Ease::OutQuad}, {0.75f, 0, Ease::InQuad}})
        .TurnY({{0.15f, 0}, {0.75f, twirl}})
        .Squash({{0, 1}, {0.15f, 0.85f}, {0.3f, 1.08f}, {0.72f, 1}, {0.82f, 0.9f}, {1, 1}});
    clip.On(kLeftArm).TurnZ({{0, 0}, {0.3f, -135}, {0.8f, -135}, {1, 0}});
    clip.On(kRightArm).TurnZ({{0, 0}, {0.3f, 135}, {0.8f, 135}, {1, 0}});
    return clip;
}

// The parameters share the names of their states. A gait is left when another one's boolean is
// set, not when its own is cleared, so a caller that stops walking has to set "Idle". The
// hoverboard leads back to Idle alone, and on from there.
void AddGaits(AnimatorController& c) {
    c.AddState("Idle", IdleClip());
    c.AddState("Walk", StrideClip(0.62f, 36, 0.06f, 3));
    c.AddState("Run", StrideClip(0.44f, 58, 0.14f, 10));
    c.AddState("Hoverboard", HoverClip());
    c.From("Hoverboard", "Idle").Unless("Hoverboard");
    for (const std::string_view from : {"Idle", "Walk", "Run"}) {
        c.From(from, "Hoverboard").If("Hoverboard");
        for (const std::string_view to : {"Idle", "Walk", "Run"}) {
            if (to != from) c.From(from, to).If(to);
        }
    }
}

void AddActivities(AnimatorController& c) {
    c.AddTriggered("Sit", SitClip(), 0.3f);
    c.FromAny("Sit").On("Sitting");
    c.AddState("Nibble", EatClip(false));
    c.AddState("Gobble", EatClip(true));
    // An "EatingBlend" of 0.3 satisfies this transition and the next, so the conditional one has
    // to come first.
    c.FromAny("Nibble").On("Eat").IfBelow("EatingBlend", 0.5f);
    c.FromAny("Gobble").On("Eat");
    c.AddTriggered("Fry", WorkClip(0.8f));
    c.AddTriggered("PackagingOn", WorkClip(0.5f));
    // The same triggers also drive the arm layer, so picking up the package ends the packing.
    for (const char* trigger : {"Carrying", "NoCarrying"}) c.From("PackagingOn", "Idle").On(trigger);
    // Not before the clip has played once: whoever starts an activity may still be taking a last step.
    for (const char* activity : {"Sit", "Nibble", "Gobble", "Fry", "PackagingOn"}) {
        // None of these activities falls back to Idle when its clip ends: they loop until a gait
        // or another trigger takes over.
        for (const char* gait : {"Walk", "Run"}) c.From(activity, gait).If(gait).AtEnd();
    }

    c.AddTriggered("turningWheel", TurnWheelClip());
    c.AddTriggered("Hand", WaveClip());
    for (const char* gesture : {"turningWheel", "Hand"}) {
        c.From(gesture, "Idle").AtEnd();
        // No AtEnd here, unlike the activities: a step cuts a gesture short at once.
        for (const char* gait : {"Walk", "Run"}) c.From(gesture, gait).If(gait);
    }
}

/// For the character shop's platform.
void AddShowingOff(AnimatorController& c) {
    c.AddState("LookAbout", LookAboutClip());
    c.From("Idle", "LookAbout").IfAbove("IdleBlendValue", 0.5f);
    c.From("LookAbout", "Idle").IfBelow("IdleBlendValue", 0.5f);
    c.AddState("Cheer", CheerClip(0));
    c.AddState("Twirl", CheerClip(360));
    // As with eating, the conditional choice is added before the one that accepts any value.
    c.FromAny("Cheer").On("Success").IfBelow("SuccessBlendValue", 0.5f);
    c.FromAny("Twirl").On("Success");
    for (const char* joy : {"Cheer", "Twirl"}) c.From(joy, "Idle").AtEnd();
    c.FromAny("Hand").On("Start");
}

void AddArms(AnimatorController& c) {
    // States added from here on belong to the new layer, so the first layer has to be complete by
    // now.
    c.AddLayer();
    // An empty clip moves nothing, which hands the arms back to the first layer.
    c.AddTriggered("NoCarrying", {});
    c.AddTriggered("Carrying", CarryClip());
    // Drops the carrying pose, which would otherwise cover the arm movements of these clips. "Fry"
    // and the gestures leave it as it is.
    for (const char* needsHands : {"Sit", "Eat", "PackagingOn"}) c.FromAny("NoCarrying").On(needsHands);
}

}  // namespace

SharedController PersonController() {
    // Built on the first call and kept for the rest of the run; later calls return the same shared
    // controller.
    static const SharedController controller = [] {
        AnimatorController c;
        AddGaits(c);
        AddActivities(c);
        AddShowingOff(c);
        AddArms(c);
        return c.Share();
    }();
    return controller;
}

}  // namespace spud
