#include "platform/scene/sequence.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define SPUD_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPUD_ADDRESS_SANITIZER
#endif
#endif

namespace spud {
namespace {

constexpr size_t kSizeStep = 64;  ///< bytes between one size class and the next
#ifdef SPUD_ADDRESS_SANITIZER
constexpr bool kRecycle = false;  // recycling would hide a use after free
#else
constexpr bool kRecycle = true;
#endif

struct SpareFrame {
    SpareFrame* next;
};

std::array<SpareFrame*, 64> spareFrames{};  ///< one list to a size class

size_t SizeClassOf(size_t size) { return (size + kSizeStep - 1) / kSizeStep; }
bool IsRecycled(size_t size) { return kRecycle && SizeClassOf(size) < spareFrames.size(); }

}  // namespace

void* Sequence::promise_type::operator new(size_t size) {
    if (!IsRecycled(size)) return ::operator new(size);
    SpareFrame*& spare = spareFrames[SizeClassOf(size)];
    return spare ? std::exchange(spare, spare->next) : ::operator new(SizeClassOf(size) * kSizeStep);
}

void Sequence::promise_type::operator delete(void* memory, size_t size) noexcept {
    if (!IsRecycled(size)) return ::operator delete(memory);
    SpareFrame*& spare = spareFrames[SizeClassOf(size)];
    spare = new (memory) SpareFrame{spare};
}

}  // namespace spud
