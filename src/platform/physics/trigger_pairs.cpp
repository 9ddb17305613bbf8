#include "platform/physics/trigger_pairs.h"

#include <algorithm>
#include <iterator>

namespace spud {
namespace {

bool WouldReport(const Proxy& a, const Proxy& b) {
    return a.live && b.live && (a.isTrigger || b.isTrigger) && (a.mover || b.mover);
}

}  // namespace

void TriggerPairs::Step() {
    AddNewPairs();
    reports.clear();
    uint32_t kept = 0;
    for (Pair& pair : pairs) {
        if (Review(pair, kept)) pairs[kept++] = pair;
    }
    pairs.resize(kept);
    colliders.EndStep();

    for (const Report& report : reports) {
        const Pair& pair = pairs[report.pair];
        Deliver(pair, pair.first, pair.second, report.handler);
        Deliver(pair, pair.second, pair.first, report.handler);
    }
}

void TriggerPairs::AddNewPairs() {
    found.clear();
    for (const uint32_t slot : colliders.Changed()) {
        const Proxy& seeker = colliders[slot];
        if (!seeker.seeksPartners || !seeker.live) continue;
        for (const uint32_t near : colliders.Tree().Overlapping(seeker.loose)) {
            const Proxy& other = colliders[near];
            if (!WouldReport(seeker, other) || seeker.owner == other.owner) continue;
            const uint32_t first = seeker.serial < other.serial ? slot : near;
            const uint32_t second = first == slot ? near : slot;
            found.push_back(
                {uint64_t{colliders[first].serial} << 32 | colliders[second].serial, first, second});
        }
    }
    if (found.empty()) return;

    // Of equal pairs, merging puts the known one first, and so it is the one that stays.
    const auto before = [](const Pair& a, const Pair& b) { return a.order < b.order; };
    const auto same = [](const Pair& a, const Pair& b) { return a.order == b.order; };
    std::sort(found.begin(), found.end(), before);
    merged.clear();
    std::merge(pairs.begin(), pairs.end(), found.begin(), found.end(), std::back_inserter(merged), before);
    merged.erase(std::unique(merged.begin(), merged.end(), same), merged.end());
    pairs.swap(merged);
}

/// Notes what the pair has to report, and says whether it is still worth watching.
bool TriggerPairs::Review(Pair& pair, uint32_t index) {
    const Proxy& a = colliders[pair.first];
    const Proxy& b = colliders[pair.second];
    if (!WouldReport(a, b)) return false;

    // Switching a collider off and on between two steps also makes it enter anew.
    const uint32_t interruptions = Interruptions(pair);
    const bool touched = std::exchange(pair.interruptions, interruptions) == interruptions && pair.touching;
    if (a.changed || b.changed) {
        pair.touching = Overlap(a.bounds, b.bounds) && GapBetween(a.shape, b.shape).distance <= 0;
    }
    if (pair.touching) {
        reports.push_back({index, touched ? &Component::TriggerStayed : &Component::TriggerEntered});
    } else if (touched) {
        reports.push_back({index, &Component::TriggerExited});
    }
    return pair.touching || touched || Overlap(a.loose, b.loose);
}

void TriggerPairs::Deliver(const Pair& pair, uint32_t to, uint32_t about, Handler handler) {
    if (Interruptions(pair) != pair.interruptions) return;
    Collider& other = *colliders[about].collider;
    const auto& components = colliders[to].owner->Components();
    // By index, as a handler may add components.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component& component = *components[i];
        component.Guard([&] { (component.*handler)(other); });
    }
}

uint32_t TriggerPairs::Interruptions(const Pair& pair) const {
    return colliders[pair.first].interruptions + colliders[pair.second].interruptions;
}

}  // namespace spud
