#include "platform/physics/trigger_pairs.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace spud {
namespace {

constexpr int kMostSamples = 64;
constexpr float kShortestStride = 0.02f;  // metres
/// Metres. Further than anything is carried in one step, even by the longest frame at the fastest game speed:
/// a collider that moved further was put there, and passed nothing on the way.
constexpr float kLongestPath = 25;

bool WouldReport(const Proxy& a, const Proxy& b) {
    return a.live && b.live && (a.isTrigger || b.isTrigger) && (a.mover || b.mover);
}

bool Touching(const Shape& a, const Shape& b) {
    return Overlap(a.GetBounds(), b.GetBounds()) && GapBetween(a, b).distance <= 0;
}

float HalfThickness(const Shape& shape) {
    return std::min({shape.halfCore.x, shape.halfCore.y, shape.halfCore.z}) + shape.radius;
}

bool HasPath(const Proxy& proxy) {
    return proxy.hasPath && glm::distance(proxy.shape.center, proxy.pathStart.center) <= kLongestPath;
}

Vec3 Travel(const Proxy& proxy) {
    return HasPath(proxy) ? proxy.shape.center - proxy.pathStart.center : Vec3{0};
}

Bounds Joined(Bounds a, const Bounds& b) {
    a.Include(b.min);
    a.Include(b.max);
    return a;
}

/// Round all of its way since the last step, starting from `bounds`.
Bounds Swept(const Proxy& proxy, const Bounds& bounds) {
    return HasPath(proxy) ? Joined(bounds, proxy.pathStart.GetBounds()) : bounds;
}

/// Where it stood at this fraction of its way since the last step.
Shape Along(const Proxy& proxy, float fraction) {
    Shape shape = proxy.shape;
    shape.center -= Travel(proxy) * (1 - fraction);
    return shape;
}

/// Into how many strides the way of each against the other is cut: one if they hardly moved apart, or else
/// enough that neither can pass through the other between two looks.
int Strides(const Proxy& a, const Proxy& b) {
    const float travel = glm::length(Travel(a) - Travel(b));
    const float stride = std::max((HalfThickness(a.shape) + HalfThickness(b.shape)) * 0.5f, kShortestStride);
    return static_cast<int>(std::clamp(std::ceil(travel / stride), 1.0f, float{kMostSamples}));
}

/// The first fraction of the way, between the ends and after `after`, at which the two touch or are apart as
/// asked; 1 if they are not seen so.
float FirstSeen(const Proxy& a, const Proxy& b, int strides, bool touching, float after = 0) {
    for (int i = 1; i < strides; ++i) {
        const float fraction = static_cast<float>(i) / static_cast<float>(strides);
        if (fraction > after && Touching(Along(a, fraction), Along(b, fraction)) == touching) return fraction;
    }
    return 1;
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
    // Of one pair, only a pass through reports twice, and then at two different moments. A stable sort would
    // allocate.
    std::sort(reports.begin(), reports.end(), [](const Report& a, const Report& b) {
        return std::tie(a.when, a.pair) < std::tie(b.when, b.pair);
    });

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
        for (const uint32_t near : colliders.Tree().Overlapping(Swept(seeker, seeker.loose))) {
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
    const bool moved = a.changed || b.changed;
    if (moved) pair.touching = Overlap(a.bounds, b.bounds) && GapBetween(a.shape, b.shape).distance <= 0;

    const int strides = moved ? Strides(a, b) : 1;
    const auto when = [&](bool touching) { return strides > 1 ? FirstSeen(a, b, strides, touching) : 0.0f; };
    if (pair.touching && touched) {
        Note(index, &Component::TriggerStayed);
    } else if (pair.touching) {
        Note(index, &Component::TriggerEntered, when(true));
    } else if (touched) {
        Note(index, &Component::TriggerExited, when(false));
    } else if (strides > 1 && Overlap(Swept(a, a.bounds), Swept(b, b.bounds))) {
        // Passed through in between.
        if (const float met = FirstSeen(a, b, strides, true); met < 1) {
            Note(index, &Component::TriggerEntered, met);
            Note(index, &Component::TriggerExited, FirstSeen(a, b, strides, false, met));
            return true;  // until its reports are delivered
        }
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
