#pragma once

#include "idle/building/buyable.h"

namespace spud {

class Line;
class Moneys;
class ReceptionItemHolder;

/// Sits beside a queue, and leads its customers to their counter and to the pile they pay onto.
class Reception : public Component {
public:
    Ref<Moneys> moneyArea;
    Ref<ReceptionItemHolder> itemHolder;

    Ref<Moneys> MoneyArea() const { return moneyArea; }
    Ref<ReceptionItemHolder> ItemHolder() const { return itemHolder; }
};

// Both find their queue at the child "Line" and their cash desk at "Canvas/FilledCanvas".

/// Opens the walk-in counter for business.
class ReceptionStartAcceptCustomer : public Buyable {
public:
    Ref<ReceptionItemHolder> itemHolder;

    void Bought() override;
    void NewBought() override { Bought(); }
};

/// Opens the drive-thru for business.
class DriveThruStartAcceptCar : public Buyable {
public:
    Ref<ReceptionItemHolder> itemHolder;

    void Bought() override;
    void NewBought() override { Bought(); }
};

}  // namespace spud
