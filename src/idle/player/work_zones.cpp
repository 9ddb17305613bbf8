// The kitchen and desk zones, in which the player and the workers do the same.

#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/customers/table.h"
#include "idle/player/character_animation.h"
#include "idle/player/character_collision.h"
#include "idle/player/character_stack.h"
#include "idle/player/zone_rule.h"
#include "idle/production/item_placer.h"
#include "idle/production/machine_base.h"
#include "idle/production/trash.h"
#include "idle/tags.h"

namespace spud {
namespace {

// Both conditions must hold before a step asks the stack for an item: the stack allows giving, and
// the hand holds something. The steps that give call this first, because they run every frame for
// as long as the character stands in the zone.
bool MayGive(const CharacterCollision& who) {
    return who.stack->CharacterCanSetItem() && who.stack->HandCount() > 0;
}

// The bin

bool MovesCover(const CharacterCollision& who) { return !who.isAI || who.trash->type != Trash::Types::Factory; }

// The bin must be stored before the cover is considered, since MovesCover reads the type through
// who.trash. At a Factory bin a worker leaves the cover alone, while the player moves it at every
// type.
void EnterBin(CharacterCollision& who, Collider& zone) {
    who.colliderTouched = zone;
    who.trash = OnGrandparentOf<Trash>(zone);
    if (MovesCover(who)) who.trash->OpenCover();
}

// One call passes on at most one item, picked by the bin's itemsCanThrown list. The item is off
// the hand before the bin receives it, so the bin needs no reference to the stack.
void ThrowAway(CharacterCollision& who, Collider&) {
    if (!MayGive(who)) return;
    who.trash->TakeTrashesInside(who.stack->GetObjectFromHandAndRemove(who.trash->itemsCanThrown), who.isAI);
    who.stack->ArrangeStackTime();
}

// The cover goes first because both the test and the call use who.trash, which is null by the end
// of this step.
void LeaveBin(CharacterCollision& who, Collider& zone) {
    if (MovesCover(who)) who.trash->CloseCover();
    who.Forget(zone);
    who.trash = nullptr;
    who.stack->ArrangeStackTime();
}

// A machine's input and output

void EnterMachine(CharacterCollision& who, Collider& zone) {
    who.machine = OnGrandparentOf<MachineBase>(zone);
    who.machine->DetermineMachineToPlayerConnection(who);
    who.colliderTouched = zone;
    who.stack->OpenAllHandStacks();
}

// Unlike at the bin and the counter, the item is only looked up here and stays in the hand. The
// stack is passed along with it, so that the machine can take it off once it accepts the item.
void FeedMachine(CharacterCollision& who, Collider&) {
    if (!MayGive(who)) return;
    who.machine->TakeItemsToMachine(who.stack->GetObjectFromHandNotRemove(who.tagMachineWant), who.stack,
                                    who.isAI);
    who.stack->ArrangeStackTime();
}

// Output moves only when there is a finished item and the hand has room for it, so a full carrier
// can stand here without changing the machine's counts.
void EmptyMachine(CharacterCollision& who, Collider&) {
    if (who.machine->ThereAreProcessedItems() && who.stack->CharacterHandStackable()) {
        who.machine->GiveItemToPlayersHand(*who.stack);
    }
}

// Serves both the input and the output zone, so after either one the character no longer points at
// a machine.
void LeaveMachine(CharacterCollision& who, Collider& zone) {
    who.Forget(zone);
    who.machine = nullptr;
    who.stack->ArrangeStackTime();
}

// A counter

void EnterCounter(CharacterCollision& who, Collider& zone) {
    who.colliderTouched = zone;
    who.receptionItemHolder = OnParentOf<ReceptionItemHolder>(zone);
}

// The hand is searched with the counter's own tag list. When nothing matches, the absent item is
// harmless, because the counter's TakeItem returns at once on it.
void StockCounter(CharacterCollision& who, Collider&) {
    if (!MayGive(who)) return;
    ReceptionItemHolder& counter = *who.receptionItemHolder;
    counter.TakeItem(who.stack->GetObjectFromHandAndRemove(counter.itemTags), who.isAI);
    who.stack->ArrangeStackTime();
}

void LeaveCounter(CharacterCollision& who, Collider& zone) {
    who.Forget(zone);
    who.receptionItemHolder = nullptr;
}

// The packaging ring, which a worker takes over from the player

void EnterPackaging(CharacterCollision& who, Collider& zone) {
    who.TakeRing(zone);
    FillingImageAction& ring = *zone.Owner().Get<FillingImageAction>();
    // A worker's arrival clears activeForPlayer, which makes Pack ignore the player until the
    // worker leaves. A player who comes to a ring already taken over stops here, with the hand
    // stacks left as they are.
    if (who.isAI) {
        ring.activeForPlayer = false;
    } else if (ring.activeForPlayer) {
        ring.playerOnFilling = true;
    } else {
        return;
    }
    // The hand stacks close only when something waits to be packaged; LeavePackaging opens them
    // again in every case.
    if (OnGrandparentOf<MachineBase>(zone)->ThereAreUnProcessedItems()) who.stack->CloseAllHandStacks();
}

// While the machine is not interactable the ring is emptied on each frame, so filling starts from
// nothing when it becomes interactable again.
void Pack(CharacterCollision& who, Collider& zone) {
    if (!who.isAI && !zone.Owner().Get<FillingImageAction>()->activeForPlayer) return;
    OnGrandparentOf<MachineBase>(zone)->interactable ? who.FillFillingImage(zone) : who.EmptyRing();
}

void LeavePackaging(CharacterCollision& who, Collider& zone) {
    who.Forget(zone);
    FillingImageAction& ring = *zone.Owner().Get<FillingImageAction>();
    // The flag is read before a worker sets it back below. A worker's entry has cleared it, so the
    // worker skips this block; giving the ring back first would make the worker run the player's
    // reset too.
    if (ring.activeForPlayer) {
        who.EmptyRing();
        who.fillingImageSelfTimeInSecond = 0;
    }
    if (who.isAI) ring.activeForPlayer = true;
    who.stack->OpenAllHandStacks();
    who.stack->CheckIfCharacterCarryingSomethingInHandAfterCharacterChanged();
}

// A cash desk, which a cashier takes over from the player

bool WorksDesk(const CharacterCollision& who) { return who.payment->paymentActiveForPlayer || who.isAI; }

// The desk has to be stored before WorksDesk is asked, because that test reads through
// who.payment. A player at a cashier's desk therefore remembers the desk but takes no ring.
void EnterDesk(CharacterCollision& who, Collider& zone) {
    if (!who.UsesCashDesk()) return;
    who.payment = zone.Owner().Get<Payment>();
    if (!WorksDesk(who)) return;
    who.TakeRing(zone);
    if (who.isAI) who.SitToReceptionSeat();
}

// Relies on EnterDesk having set who.payment. A player at a cashier's desk, or a cashier at a desk
// still left to the player, matches neither branch and fills nothing.
void TakePayment(CharacterCollision& who, Collider& zone) {
    Payment& desk = *who.payment;
    // The player serves while the desk is left to it, a cashier while it is not.
    if (desk.paymentActiveForPlayer && !who.isAI) {
        who.FillFillingImage(zone);
        who.SitToReceptionSeat();
    } else if (!desk.paymentActiveForPlayer && who.isAI) {
        desk.ColliderIsEnable() ? who.FillFillingImage(zone) : who.EmptyRing();
    }
    // Comes after the filling, so that whatever was just added is dropped while no customer waits.
    if (!desk.CustomerWaitingInReception()) who.EmptyRing();
    desk.line->CloseItemPointer();
}

// UsesCashDesk is tested first because only such characters had a desk stored on entry. The line
// is reached through who.payment, so its pointer, kept closed by TakePayment, is reconsidered
// before the desk is forgotten.
void LeaveDesk(CharacterCollision& who, Collider& zone) {
    if (!who.UsesCashDesk() || !WorksDesk(who)) return;
    who.payment->line->CheckCustomerCountForPointer();
    who.payment = nullptr;
    who.EmptyRing();
    who.fillingImageSelfTimeInSecond = 0;
    who.Forget(zone);
}

// A dirty table

void EnterTable(CharacterCollision& who, Collider& zone) {
    who.colliderTouched = zone;
    who.touchedTable = OnParentOf<Table>(zone);
}

// Cleaning does not depend on the hands: a character with no room still cleans the table, and only
// the dirty bucket stays behind until there is room.
void CleanTable(CharacterCollision& who, Collider&) {
    if (!who.touchedTable) return;
    who.touchedTable->SetClean(who.isAI);
    if (!who.stack->CharacterHandStackable()) return;
    who.touchedTable->TakeDirtyBucket(*who.stack);
    who.stack->ArrangeStackTime();
}

void LeaveTable(CharacterCollision& who, Collider& zone) {
    who.Forget(zone);
    who.touchedTable = nullptr;
}

// Each row gives the tag, then the enter, stay and exit steps; pass stays null. RunZoneStep stops
// at the first row whose tag matches, so a second row with the same tag would never run. The two
// machine zones differ only in their stay step.
constexpr ZoneRule<CharacterCollision> kWorkZones[] = {
    {Tags::Trash, EnterBin, ThrowAway, LeaveBin},
    {Tags::MachineIn, EnterMachine, FeedMachine, LeaveMachine},
    {Tags::MachineOut, EnterMachine, EmptyMachine, LeaveMachine},
    {Tags::ReceptionItemPlacer, EnterCounter, StockCounter, LeaveCounter},
    {Tags::Packaging, EnterPackaging, Pack, LeavePackaging},
    {Tags::PayDesk, EnterDesk, TakePayment, LeaveDesk},
    {Tags::CleanTable, EnterTable, CleanTable, LeaveTable},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const ZoneRule<CharacterCollision>> WorkZones() { return kWorkZones; }

}  // namespace spud
