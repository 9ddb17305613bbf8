#pragma once

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"
#include "shell/sound_manager.h"

namespace spud {

class PlatformManager;

/// A potato of a runner level: how far it is cooked, how it looks, what it earns, and how it reacts to each
/// thing on the track. Its child "_Holder" has one model for each PotatoType.
class PotatoX : public Component {
public:
    /// "Kabuklu" is with skin and "kabuksuz" peeled; "normal" is whole and "kesilmis" cut.
    enum class PotatoType { KabukluNormal, KabuksuzNormal, KabukluKesilmis, KabuksuzKesilmis };

    bool isItMainPotato = false;  ///< set by the line, for the potato nearest the player
    PotatoType TypeOfPotato = PotatoType::KabuksuzNormal;
    bool PisirildiMi = false;  ///< fried
    bool KesildiMi = false;    ///< cut
    bool SoyulduMu = false;    ///< peeled
    int MoneyIncomePerPotato = 1;
    bool isFlying = false;  ///< on a ramp, up or down
    bool isDead = false;    ///< a bin has taken it

    // Looks; see potato_looks.cpp.

    void SetPotatoType(PotatoType type);
    /// Switches the spin of the whole models and the animation of the cut ones, once the run has started.
    void SetRotateScriptInChilds(bool enb);
    void FryPotato(bool fry);
    /// Fills the run's PotatoMats from the worn skin.
    void SetOtherMaterials();
    /// Puts the worn skin on all four models.
    void ChangeMaterialInMiddleOfThePlatform();

    // Movement; see potato_movement.cpp.

    /// The dip in the fryer.
    void GoDownAndUp();
    /// Takes the ramp, up or down.
    void ZipZip(Object& zipzip);
    bool CheckIfItIsLastPotato() const;
    Ref<Object> GetClosestZemin(const Object& tr) const;
    /// For a fall ("dusus") that would end beyond the raised floor it is on: the position of the floor piece
    /// down there. Otherwise zero.
    Vec3 PotatoPosYBugFixerForDusus(Vec3 normallyDususPos) const;
    /// Lifts a potato that was thrown out of the frying ("pisirme") back to the floor.
    void PotatoPosYBugFixerForPisirme();
    /// Ends the knockback after a moment.
    Sequence StopMoving();

    // Reactions.

    void TriggerEntered(Collider& other) override;
    void TriggeredWithFinishCup(Collider& other);

private:
    void Enabled() override;

    Ref<Object> Model(int index) const;
    void Paint(int model, const Material& material);
    void SetActivateOfChilds(bool active);
    PlatformManager& Link() const;
    static void PlaySound(SoundManager::SoundType type, bool restart);

    void KnockBack();
    bool OpenRamp(Object& ramp);
    void JumpUp(Object& ramp, Vec3 landing);
    void BeginFlight(Vec3 landing);
    void EndFlight();

    void ShowCooking();
    void Peel(Object& gate);
    void Cut(Object& gate);
    void Fry(Object& gate);
    void HitObstacle(Object& obstacle);
    void FallIntoBin();
    void PassTrashMachine(Object& machine);
    void PayRestOfLine();

    Tween dip;
    float restingHeight = 0;  ///< where a dip ends
};

}  // namespace spud
