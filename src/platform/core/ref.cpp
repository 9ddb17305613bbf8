/*
 * Allots the slots behind Handle and keeps one generation number for each. Releasing a slot raises
 * its number, so handles copied earlier stop matching even after the slot is reused.
 */
#include "platform/core/ref.h"

#include <vector>

#include "platform/core/format.h"

namespace spud {
namespace {

// Differs from the generation 0 of a default Handle, which therefore reads as absent even before
// the table exists.
constexpr uint32_t kNullSlotGeneration = 1;

struct SlotTable {
    std::vector<uint32_t> generations{kNullSlotGeneration};
    std::vector<uint32_t> free;
};

/// Never destroyed: static references are still tested while the process exits.
SlotTable& Slots() {
    static auto* const table = new SlotTable;
    return *table;
}

}  // namespace

const uint32_t* Handle::generations = &kNullSlotGeneration;

Handle Handle::Acquire() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.generations.size()));
        table.generations.push_back(1);
        // Growing the vector may move its storage, and IsAlive reads through this pointer.
        generations = table.generations.data();
    }
    Handle handle;
    handle.slot = table.free.back();
    handle.generation = table.generations[handle.slot];
    table.free.pop_back();
    return handle;
}

void Handle::Release() const {
    ++Slots().generations[slot];
    Slots().free.push_back(slot);
}

void MissingReference::Throw(const std::type_info& pointerType, bool wasSet) {
    throw MissingReference("Used a reference to " + TypeName(pointerType) +
                           (wasSet ? " whose target was destroyed" : " that is not set"));
}

}  // namespace spud
