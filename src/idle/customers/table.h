#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "shell/lists.h"

namespace spud {

class CharacterStack;
class CustomerManager;
class Moneys;
class OnboardingPoint;

/// Knows which tables have a free seat.
class TableManager : public Component {
public:
    std::vector<Ref<Object>> tables;       ///< those with a free seat
    std::vector<Ref<Object>> dirtyTables;  ///< one entry for each dirty seat

    /// Absent when every seat is taken.
    Ref<Object> GetRandomTable() const;
    void AddTable(Object& table) { tables.emplace_back(table); }
    void TableIsFull(Object& table) { Remove(tables, table); }
    void EmptyTable(Object& table);
    bool ThereIsEmptyTable() const { return !tables.empty(); }
    int TableCount() const { return Count(tables); }
};

/// A seat is free, then taken, then dirty, and free again a moment after its leftover is carried off.
class Table : public Component {
public:
    struct Seat {
        Ref<Object> selectedSeat;
        Ref<Object> dirtyBucket;  ///< may be absent
        Ref<Object> plate;
        Ref<Object> dirt;  ///< its stain
    };

    // The free seats. One index describes one seat in all three.
    std::vector<Ref<Object>> seats;
    std::vector<Ref<Object>> plates;
    std::vector<Ref<Object>> dirts;
    std::vector<Ref<CustomerManager>> customersSittingInThisTable;
    Ref<spud::Moneys> moneys;  ///< where the tips land
    Ref<Object> cleaningVFX;
    std::vector<Seat> dirtySeats;  ///< oldest first
    bool isClean = true;
    Ref<OnboardingPoint> onboardingPointDirt;     ///< optional
    Ref<OnboardingPoint> onboardingPointCleaned;  ///< optional

    void ActivateTable();
    /// Never the last free seat while there is another.
    int RandomSeatNumber() const;
    // A guest calls these two with the same number.
    Ref<Object> GetSeatToSit(int seatNumber);
    Ref<Object> GetPlate(int plateNumber);
    void CustomerWillSitDown(CustomerManager& customerManager);
    void SetDirty(int seatNumber, Object& seat, Ref<Object> dirtyBucket, Object& plate);
    /// Wipes the stains away. The leftovers stay.
    void SetClean(bool isAI);
    void TakeDirtyBucket(CharacterStack& stack);
    Ref<spud::Moneys> Moneys() const { return moneys; }

private:
    void Started() override { allDirts = dirts; }
    Sequence ShowCleaning();
    Sequence FreeSeatSoon(Seat seat);

    std::vector<Ref<Object>> allDirts;
    /// Holds the stains of seats in use. A seat's number is no key to them: it shifts as others are taken.
    std::vector<Seat> takenSeats;
};

/// Tells the guest who is next for a seat, if there is one, that a seat is free.
void OfferFreeSeat();

/// Remembers a chair's tidy pose beside its untidy one, both local.
class Chair : public Component {
public:
    Vec3 seatPositionDirty{0};
    Vec3 seatRotationDirty{0};

    Vec3 CleanPosition() const { return seatPositionClean; }
    Vec3 CleanRotation() const { return seatRotationClean; }
    Vec3 DirtyPosition() const { return seatPositionDirty; }
    Vec3 DirtyRotation() const { return seatRotationDirty; }

private:
    void Started() override;

    Vec3 seatPositionClean{0};
    Vec3 seatRotationClean{0};
};

}  // namespace spud
