#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace spud {

class CharacterAnimation;
class CharacterStack;
class Image;
class MachineBase;
class Payment;
class ReceptionItemHolder;
class Table;
class Trash;

enum class MachineSetType { Hand, Back };

/// Lets the player or a worker work the zone that it stands in. It remembers one zone at a time, with what
/// belongs to it; what happens there is a row of WorkZones.
class CharacterCollision : public Component {
public:
    float fillingTimeInSeconds = 1;  ///< this character's time to fill a ring; above 0
    bool isAI = false;
    Ref<CharacterStack> stack;
    Ref<CharacterAnimation> animation;

    Ref<Collider> colliderTouched;  ///< the remembered zone
    Ref<MachineBase> machine;
    Ref<Payment> payment;
    Ref<Table> touchedTable;
    Ref<Trash> trash;
    Ref<ReceptionItemHolder> receptionItemHolder;
    Ref<Image> fillingImage;
    float fillingImageSelfTimeInSecond = 0;  ///< the zone's own time to fill its ring; 0 when it has none

    MachineSetType machineSetType = MachineSetType::Hand;
    std::string tagMachineWant;  ///< what the machine's input takes
    std::string tagCabinetWant;

    void ChangeMachineSetType(MachineSetType type) { machineSetType = type; }
    void ChangeTagMachineWant(std::string_view tag) { tagMachineWant = tag; }
    void ChangeTagCabinetWant(std::string_view tag) { tagCabinetWant = tag; }
    /// Shortens the time to fill a ring by this many per cent.
    void FillingTimeUpgrade(float valuePerCent);

    /// Lets go of this zone, but not of another that has been entered since.
    void Forget(const Collider& zone);
    /// Remembers a zone that has a FillingImageAction, with its ring and its time.
    void TakeRing(Collider& zone);
    void EmptyRing();
    /// Empties the ring and lets it go.
    void ClearFillingImage();
    /// Advances the ring. Full, it runs the zone's action and starts again.
    void FillFillingImage(Collider& other);
    /// The same, but a full ring stays full and acts again every frame.
    void FillFillingImageWithoutCanvasZero(Collider& other);

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;
    /// One frame in the remembered zone.
    virtual void CollisionUpdate(Collider& other);
    /// Of the workers only a cashier does.
    virtual bool UsesCashDesk() const { return true; }
    virtual void SitToReceptionSeat() {}
    virtual void GetUpIfYouAreSittingAndTryToMove() {}

protected:
    void Created() override;
    void Update() override;

private:
    /// True when the ring is full.
    bool FillImage();
};

}  // namespace spud
