#pragma once

#include "idle/production/machine_base.h"

namespace spud {

/// Keeps its input and its output in one column each.
class SingleStackMachine : public MachineBase {
public:
    Ref<Object> firstStackPoint;  ///< base of the input
    Ref<Object> lastStackPoint;   ///< base of the output

    void TakeItemInFirstStackPoint(Object& item);
    /// The item joins the output when it arrives.
    void TakeItemInLastStackPoint(Object& item);
    void ArrangeProcessedItems() override;
    void ArrangeUnProcessedItems();
    Vec3 FindCurrentProcessedItemsLastPosition(int count) const;
    Ref<Object> ProcessedStackPoint() const { return lastStackPoint; }
};

/// Deals its items over several columns side by side, which all take their base height from column 0.
class MultiStackMachine : public MachineBase {
public:
    Ref<Object> firstStackPoint0, firstStackPoint1;  ///< bases of the input
    Ref<Object> lastStackPoint0, lastStackPoint1;    ///< bases of the output

    void TakeItemInFirstStackPoint(Object& item, const Object& point);
    /// The item is already a child of its column's point, and joins the output when it arrives.
    void TakeItemInLastStackPoint(Object& item, const Object& point);
    void ArrangeProcessedItems() override;
    Vec3 FindCurrentProcessedItemsLastPosition(const Object& point, int count) const;
    /// The column of the output item with this index.
    virtual Ref<Object> ProcessedStackPoint(int count) const = 0;

private:
    virtual int ColumnCount() const = 0;
    /// How many steps above the base the next input item goes.
    virtual float InputLevel() const = 0;
};

class DoubleStackMachine : public MultiStackMachine {
public:
    Ref<Object> ProcessedStackPoint(int count) const override;

private:
    int ColumnCount() const override { return 2; }
    float InputLevel() const override;
};

class QuadrupleStackMachine : public MultiStackMachine {
public:
    Ref<Object> firstStackPoint2, firstStackPoint3;
    Ref<Object> lastStackPoint2, lastStackPoint3;

    Ref<Object> ProcessedStackPoint(int count) const override;

private:
    int ColumnCount() const override { return 4; }
    float InputLevel() const override;
};

}  // namespace spud
