/*
 * Decides what a potato does when it touches something on the track. TriggerEntered tests the tags
 * in turn and hands over to one method, and what is left goes to HitObstacle, which ignores tags
 * outside its table. Peel, Cut and Fry each set a flag, and these flags choose the model, the
 * effects and whether the trash machine lets the potato by. Changes to the line go through Link(),
 * and the results of the run go to GManager.
 */
#include "runner/potato.h"

#include "meta/skin_door.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "runner/potato_line.h"
#include "runner/potato_link.h"
#include "runner/run_manager.h"
#include "runner/track_tags.h"
#include "shell/lists.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

using SoundType = SoundManager::SoundType;
namespace tags = track_tags;

/// The obstacles that throw potatoes off the line.
struct ObstacleKind {
    std::string_view tag;
    bool knocksBack;  ///< pushes the player back when the main potato hits it
    // Chooses the heavy vibration over the medium one.
    bool heavy;
};
constexpr ObstacleKind kObstacleKinds[] = {
    {tags::kMasher, false, false}, {tags::kSaw, true, false}, {tags::kSwing, false, false},
    {tags::kHammer, true, false},  {tags::kWall, true, true}, {tags::kRoller, true, true},
};

// Gives null for an object that is not in the table, which HitObstacle takes as nothing to do.
const ObstacleKind* KindOf(const Object& obstacle) {
    for (const ObstacleKind& kind : kObstacleKinds) {
        if (obstacle.HasTag(kind.tag)) return &kind;
    }
    return nullptr;
}

void PlayFirstEffect(const Object& object) { object.GetInChildren<ParticleSystem>()->Play(); }

void ShowMash(const Object& masher, bool fried) {
    masher.Find("_MashedPotatoes")->SetActive(!fried);
    masher.Find("_MashedPotatoesFry")->SetActive(fried);
    PlayFirstEffect(*masher.Find("_VFX"));
}

}  // namespace

void PotatoX::TriggerEntered(Collider& other) {
    Object& object = other.Owner();
    if (object.HasTag(tags::kPeeler)) return Peel(object);
    if (object.HasTag(tags::kCutter)) return Cut(object);
    if (object.HasTag(tags::kFryer)) return Fry(object);
    if (object.HasTag(tags::kBin)) return FallIntoBin();
    if (object.HasTag(tags::kTrashMachine)) return PassTrashMachine(object);
    if (object.HasTag(tags::kFinishLine)) return GManager::Instance()->FinishLineReached();
    if (object.HasTag(tags::kCup)) return TriggeredWithFinishCup(other);
    if (object.HasTag(tags::kLastCup)) {
        // The order matters: this potato leaves the line first, and PayRestOfLine then deals with
        // those still in it.
        TriggeredWithFinishCup(other);
        return PayRestOfLine();
    }
    if (object.HasTag(tags::kRamp)) return ZipZip(object);
    // The door's component sits two levels above the collider that was touched.
    if (object.HasTag(tags::kSkinDoor)) return object.Parent()->Parent()->Get<RVDoor>()->APotatoInteract();
    HitObstacle(object);
}

PlatformManager& PotatoX::Link() const { return *Owner().Get<PlatformManager>(); }

void PotatoX::PlaySound(SoundType type, bool restart) {
    GManager::Instance()->soundManager->PlaySound(type, restart);
}

void PotatoX::ShowCooking() {
    // The flags add up to the type: 0 for neither, 1 for peeled, 2 for cut, 3 for both. PotatoType
    // must keep these values. Frying is shown separately, through FryPotato.
    SetPotatoType(static_cast<PotatoType>((SoyulduMu ? 1 : 0) + (KesildiMi ? 2 : 0)));
}

void PotatoX::Peel(Object& gate) {
    // The exchange reads the old flag and sets it in one step, so a second peeler has no effect,
    // sound or vibration.
    if (std::exchange(SoyulduMu, true)) return;
    ShowCooking();
    PlayFirstEffect(gate);
    Vibrations::Medium(false);
    PlaySound(SoundType::Soyma, false);
}

void PotatoX::Cut(Object& gate) {
    if (std::exchange(KesildiMi, true)) return;
    ShowCooking();
    // The effects must stand in this order: fried and peeled at 0, fried with skin at 1, raw and
    // peeled at 2, raw with skin at 3.
    PlayFirstEffect(*gate.Find("_VFX")->Child((PisirildiMi ? 0 : 2) + (SoyulduMu ? 0 : 1)));
    Vibrations::Medium(false);
    PlaySound(SoundType::Kesme, false);
}

void PotatoX::Fry(Object& gate) {
    // There is no first-time test as in Peel and Cut, so another fryer dips the potato again.
    PisirildiMi = true;
    GoDownAndUp();
    FryPotato(true);
    PlayFirstEffect(gate);
    Vibrations::Medium(false);
}

void PotatoX::HitObstacle(Object& obstacle) {
    const ObstacleKind* kind = KindOf(obstacle);
    // A potato that is not in the line has nothing to throw, so obstacles leave it alone.
    if (!kind || !Contains(GManager::Instance()->mainPlatformManager->platformList, Owner())) return;

    Link().ThrowPlatforms();
    // The mash and its effect hang on the masher's root, three levels above the collider.
    if (kind->tag == tags::kMasher) ShowMash(*obstacle.Parent()->Parent()->Parent(), PisirildiMi);
    if (kind->tag == tags::kWall) PlayFirstEffect(*obstacle.Find("_VFX"));
    // Other potatoes are thrown off without slowing the player; only the main one is knocked back.
    if (kind->knocksBack && isItMainPotato) KnockBack();
    kind->heavy ? Vibrations::Heavy(false) : Vibrations::Medium(false);
    PlaySound(SoundType::Engel, true);
}

void PotatoX::FallIntoBin() {
    // Touching a bin again must not end the game or break up the line twice.
    if (std::exchange(isDead, true)) return;
    if (isItMainPotato) {
        GManager::Instance()->GameOver();
        Destroy(Owner());
    }
    Link().DestroyPlatforms();
    Vibrations::Medium(false);
    PlaySound(SoundType::Engel, true);
}

void PotatoX::PassTrashMachine(Object& machine) {
    constexpr float kSecondsPerMetre = 0.1f;
    // Only a potato that is peeled, cut and fried stays in the line; one missing step is enough to
    // be pulled out.
    if (SoyulduMu && KesildiMi && PisirildiMi) return;
    Link().DeactivateParentConstraintAndRemoveFromList();
    const float x = machine.Find("targetRef")->Position().x;
    // The time grows with the distance, so the speed is the same from anywhere: 3 metres take 0.3
    // seconds.
    Tween::MoveX(Owner(), x, std::abs(x - Owner().Position().x) * kSecondsPerMetre)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Owner().SetActive(false); });
    Vibrations::Medium(false);
    PlaySound(SoundType::Engel, true);
}

void PotatoX::TriggeredWithFinishCup(Collider& other) {
    const Ref<Object> cup = other.Owner();
    Link().DeactivateParentConstraintAndRemoveFromList();
    // With its collider off, the cup cannot be filled by the next potato.
    other.SetEnabled(false);
    PlayFirstEffect(*cup);
    Vibrations::Succes(false);

    // Moves still under way, such as a dip, would fight the ones below. This must come before
    // them, or it would stop them too.
    Tween::KillAllOn(Owner());
    Tween::MoveX(Owner(), 0, 0.1f);
    Tween::MoveY(Owner(), cup->Find("_FakePatoto")->Position().y, 0.1f)
        .SetEase(Ease::Linear)
        .OnComplete([this, cup] {
            // Once the potato has reached the cup's height, the cup's own model takes the place of
            // the potato's.
            cup->Child(1)->Get<MeshRenderer>()->SetEnabled(true);
            Owner().Child(0)->SetActive(false);
        });
    // Called at once, without waiting for the potato to arrive in the cup.
    GManager::Instance()->FinishCup(Owner());
}

void PotatoX::PayRestOfLine() {
    GManager& run = *GManager::Instance();
    const std::vector<Ref<Object>>& line = run.mainPlatformManager->platformList;
    // Works from the front to the back and leaves out index 0. The line is the live list, and
    // counting down keeps the remaining indexes valid should the entry just handled be removed.
    for (int i = Count(line) - 1; i >= 1; --i) {
        line[i]->SetActive(false);
        run.FinishExtraPotatoCup(*line[i]);
    }
}

}  // namespace spud
