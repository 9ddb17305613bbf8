#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.h"
#include "shell/lists.h"

namespace spud {

class ItemPointer;

/// A queue. It hands out the slots; the customers walk to them on their own.
class Line : public Component {
public:
    enum class LineType { Straigt, Node };
    enum class LineAxis { X, Y, Z };
    enum class LineDirection { Minus, Plus };

    LineType lineType = LineType::Straigt;
    LineAxis lineAxis = LineAxis::X;  ///< in the world; a straight queue's head stands on this object
    LineDirection lineDirection = LineDirection::Minus;
    float lineDistance = 1;   ///< metres between straight slots
    Ref<Object> nodesParent;  ///< its children are the slots of a node queue, head first
    std::vector<Ref<Object>> nodes;
    std::vector<Ref<Object>> customersInLine;  ///< those who have reached their slot, in order of arrival
    std::vector<Ref<Object>> customersAll;     ///< all who are assigned, head first
    Ref<ItemPointer> itemPointer;              ///< optional

    /// With `foodLine` the customer gets the first free node for its own, and otherwise the last slot.
    void AddCustomerToLineAndSetTargetPosition(Object& customer, bool foodLine);
    /// Tells the newest customer who is ahead of it among the assigned.
    void SetLastCustomer(Object& customer);
    /// The same among those who have arrived.
    void SetCustomerInFrontIfExist(Object& customer);
    void CustomerReachedTheLine(Object& customer);
    /// Removes the head, whatever the name. With `reLining` the others move up.
    void RemoveCustomerFromLine(std::string_view name, bool reLining);

    Ref<Object> FirstCustomer() const { return CustomerAt(0); }
    Ref<Object> SecondCustomer() const { return CustomerAt(1); }
    int CustomerCount() const { return Count(customersAll); }

    /// Shows the pointer while more than two are waiting.
    void CheckCustomerCountForPointer();
    void OpenItemPointer();
    void CloseItemPointer();

    /// `place` counts from 1, the head. Places beyond the nodes share the last node.
    Vec3 GetLinePosition(int place);
    /// Inserts the node before the last.
    void ChangeNodeIndex(Object& node);

private:
    Ref<Object> CustomerAt(int index) const { return index < CustomerCount() ? customersAll[index] : nullptr; }
    void FillNodesIfEmpty();
    Ref<Object> GetNodeTransform();
    void ReArrangeLine(bool reLining);
};

/// The queue at a counter.
class ReceptionLine : public Line {};

class LineManager : public Component {
public:
    std::vector<Ref<Line>> activeLines;

    void AddLineToActivelines(Line& line) { activeLines.emplace_back(line); }
    const std::vector<Ref<Line>>& ActiveLines() const { return activeLines; }
};

}  // namespace spud
