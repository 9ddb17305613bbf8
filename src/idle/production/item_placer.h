#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"
#include "shell/lists.h"

namespace spud {

class Line;
class OnboardingPoint;

/// Base of the counters: a place where carriers put items down for a queue.
class ItemPlacer : public Component {
public:
    std::vector<Ref<Object>> items;  ///< bottom first
    Ref<Line> line;                  ///< the queue that it serves

    /// An absent item is ignored.
    virtual void TakeItem(Ref<Object> item, bool isAI);
    /// Removes the top item; absent when there is none.
    virtual Ref<Object> GetItem() { return {}; }
    virtual void DeleteItem(Object& /*item*/) {}
    virtual void ArrangeItems() {}
    virtual void InformCustomerIfThereIsOne(Object& item);
    int ItemCount() const { return Count(items); }
};

/// A counter, which keeps its products in one column.
class ReceptionItemHolder : public ItemPlacer {
public:
    Ref<Object> itemPoint;                       ///< base of the column
    std::vector<std::string> itemTags;           ///< what it accepts
    Ref<Object> zeroFoodSign;                    ///< shown while it is empty
    Ref<OnboardingPoint> addingOnboardingpoint;  ///< optional

    void TakeItem(Ref<Object> item, bool isAI) override;
    Ref<Object> GetItem() override;
    void DeleteItem(Object& item) override;
    void ArrangeItems() override;
    void CheckItemCount();

private:
    void Land(Object& item);
};

}  // namespace spud
