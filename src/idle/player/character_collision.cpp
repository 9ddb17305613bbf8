/*
 * Runs the work of the zone that a character stands in: entering, staying and leaving each run a
 * step of the WorkZones rules, and staying repeats every frame while a zone is remembered. The
 * ring helpers take over a zone's ring, fill it over time and call its FillingImageAction when it
 * is full.
 */
#include "idle/player/character_collision.h"

#include "idle/player/character_animation.h"
#include "idle/player/character_stack.h"
#include "idle/player/filling_image_action.h"
#include "idle/player/zone_rule.h"
#include "platform/core/game_clock.h"
#include "platform/ui/image.h"
#include "shell/vibrations.h"

namespace spud {

using Rule = ZoneRule<CharacterCollision>;

void CharacterCollision::Created() {
    stack = Owner().Get<CharacterStack>();
    animation = Owner().Get<CharacterAnimation>();
}

void CharacterCollision::Update() {
    GetUpIfYouAreSittingAndTryToMove();
    if (colliderTouched) CollisionUpdate(*colliderTouched);
}

void CharacterCollision::TriggerEntered(Collider& other) {
    RunZoneStep(WorkZones(), &Rule::enter, *this, other);
}

void CharacterCollision::CollisionUpdate(Collider& other) {
    RunZoneStep(WorkZones(), &Rule::stay, *this, other);
}

void CharacterCollision::TriggerExited(Collider& other) {
    // Zones can overlap. Leaving one that a later zone has replaced must not undo the later one's
    // state, so its exit step is skipped.
    if (colliderTouched == other) RunZoneStep(WorkZones(), &Rule::exit, *this, other);
}

void CharacterCollision::Forget(const Collider& zone) {
    if (colliderTouched.Get() == &zone) colliderTouched = nullptr;
}

void CharacterCollision::FillingTimeUpgrade(float valuePerCent) {
    // Upgrades compound: 20 per cent twice takes 1 s to 0.8 and then to 0.64. A value of 100 would
    // leave 0, by which FillImage divides.
    fillingTimeInSeconds *= (100 - valuePerCent) / 100;
}

void CharacterCollision::TakeRing(Collider& zone) {
    const FillingImageAction& action = *zone.Owner().Get<FillingImageAction>();
    fillingImage = action.FillingImage();
    fillingImageSelfTimeInSecond = action.fillingTimeInSeconds;
    colliderTouched = zone;
}

void CharacterCollision::EmptyRing() {
    if (fillingImage) fillingImage->SetFillAmount(0);
}

void CharacterCollision::ClearFillingImage() {
    EmptyRing();
    fillingImage = nullptr;
}

bool CharacterCollision::FillImage() {
    if (!fillingImage) return false;
    const bool zoneSetsPace = !isAI && fillingImageSelfTimeInSecond > 0;
    const float seconds = zoneSetsPace ? fillingImageSelfTimeInSecond : fillingTimeInSeconds;
    // MoveTowards stops exactly at 1, which lets the next line compare with ==. With 0.5 s to
    // fill, a frame of 0.1 s adds 0.2.
    fillingImage->SetFillAmount(MoveTowards(fillingImage->FillAmount(), 1, Time().Delta() / seconds));
    return fillingImage->FillAmount() == 1;
}

void CharacterCollision::FillFillingImage(Collider& other) {
    if (!FillImage()) return;
    Vibrations::Medium(false);
    other.Owner().Get<FillingImageAction>()->Action(isAI, *animation);
    EmptyRing();
}

void CharacterCollision::FillFillingImageWithoutCanvasZero(Collider& other) {
    if (FillImage()) other.Owner().Get<FillingImageAction>()->Action(isAI, *animation);
}

}  // namespace spud
