/*
 * Keeps one queue in two lists: customersAll holds everyone sent here, in joining order, and
 * customersInLine those who have reported reaching their slot. Slots and removal follow the first
 * list, the item pointer the second. A customer is added, then linked to the one ahead, and later
 * reports its arrival; each removal takes the front and frees the next from its link.
 */
#include "idle/customers/line.h"

#include "idle/customers/customer_manager.h"
#include "meta/item_pointer.h"

namespace spud {

namespace {
CustomerManager& ManagerOf(const Object& customer) { return *customer.Get<CustomerManager>(); }

// Expects the customer to be in the list already, at the end. When it is alone, its link is left
// as it was.
void PutBehindLastButOne(Object& customer, const std::vector<Ref<Object>>& customers) {
    if (customers.size() > 1) ManagerOf(customer).SetCustomerInFrontInLine(customers[customers.size() - 2]);
}
}  // namespace

void Line::AddCustomerToLineAndSetTargetPosition(Object& customer, bool foodLine) {
    customersAll.emplace_back(customer);
    CustomerManager& manager = ManagerOf(customer);
    if (foodLine) {
        manager.targetTransform = GetNodeTransform();
        manager.targetPosition = manager.targetTransform->Position();
    } else {
        // The customer is already in the list, so the count is its own place, starting from 1.
        manager.targetPosition = GetLinePosition(CustomerCount());
    }
}

void Line::SetLastCustomer(Object& customer) { PutBehindLastButOne(customer, customersAll); }

void Line::SetCustomerInFrontIfExist(Object& customer) { PutBehindLastButOne(customer, customersInLine); }

void Line::CustomerReachedTheLine(Object& customer) {
    customersInLine.emplace_back(customer);
    CheckCustomerCountForPointer();
}

void Line::RemoveCustomerFromLine(std::string_view /*name*/, bool reLining) {
    if (customersAll.empty()) return;
    // Must come before the erase, which changes the front. The head is searched for because
    // customers may arrive in a different order from the one they joined in.
    Remove(customersInLine, customersAll.front());
    customersAll.erase(customersAll.begin());
    CheckCustomerCountForPointer();
    ReArrangeLine(reLining);
}

void Line::CheckCustomerCountForPointer() {
    // The pointer appears with the third arrival and goes when two are left.
    customersInLine.size() > 2 ? OpenItemPointer() : CloseItemPointer();
}

void Line::OpenItemPointer() { ShowItemPointer(itemPointer, true); }

void Line::CloseItemPointer() { ShowItemPointer(itemPointer, false); }

void Line::ReArrangeLine(bool reLining) {
    if (const Ref<Object> head = FirstCustomer()) ManagerOf(*head).SetCustomerInFrontInLine({});
    if (!reLining) return;
    for (int i = 0; i < CustomerCount(); ++i)
        ManagerOf(*customersAll[i]).targetPosition = GetLinePosition(i + 1);
}

// Places start at 1. With 4 nodes, places 4 and above share the last node. Without nodes, place 3
// at a distance of 1.5 lies 3 units from the line's own position, forwards or backwards along the
// axis.
Vec3 Line::GetLinePosition(int place) {
    if (lineType == LineType::Node) {
        FillNodesIfEmpty();
        return nodes.at(std::min(place, Count(nodes)) - 1)->Position();
    }
    const int steps = lineDirection == LineDirection::Plus ? place - 1 : 1 - place;
    Vec3 position = Owner().Position();
    position[static_cast<int>(lineAxis)] += lineDistance * static_cast<float>(steps);
    return position;
}

void Line::FillNodesIfEmpty() {
    if (nodes.empty()) nodes.assign(nodesParent->Children().begin(), nodesParent->Children().end());
}

// The node is taken out of the list, so the next caller gets another. Once the list is empty, the
// next request fills it with all the children again.
Ref<Object> Line::GetNodeTransform() {
    FillNodesIfEmpty();
    const Ref<Object> node = nodes.at(0);
    nodes.erase(nodes.begin());
    return node;
}

// Puts the node just before the last: into a, b, c it goes between b and c. An empty list simply
// receives it.
void Line::ChangeNodeIndex(Object& node) { nodes.insert(nodes.begin() + std::max(Count(nodes) - 1, 0), node); }

}  // namespace spud
