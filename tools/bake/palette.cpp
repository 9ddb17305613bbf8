/*
 * Reduces a picture to a palette and one index per pixel. ReduceColors counts the pixels of each
 * colour, and ClustersOf splits the cluster with the largest error until all are within tolerance
 * or the palette is full. The mean of a cluster becomes its entry, at the cluster's own position,
 * and the pixels are then looked up by their colour.
 */
#include "bake/palette.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace spud {
namespace {

// As many as an index of one byte can reach.
constexpr size_t kMaxColors = 256;
// Compared as a mean square in the worst channel, against 9 / (1 + pixels / 50): 4.5 for 50
// pixels, but 0.45 for 950.
constexpr double kTolerance = 3;  ///< levels of 255 that a channel may be off, as a root mean square

/// Similar colours that will share one entry of the palette.
struct Cluster {
    struct Member {
        BakedColor color;
        double pixels;
    };
    std::vector<Member> members;
    std::array<double, 4> mean{};
    size_t widestChannel = 0;
    double error = 0;  ///< squared, summed over the pixels; 0 once it is within the tolerance

    // Needs at least one member, since it divides by the pixels. Colours weigh by their pixels:
    // three at 0 and one at 100 have the mean 25 and the error 3 * 625 + 5625 = 7500.
    explicit Cluster(std::vector<Member> colors) : members(std::move(colors)) {
        double pixels = 0;
        for (const Member& member : members) pixels += member.pixels;
        for (size_t channel = 0; channel < 4; ++channel) {
            for (const Member& member : members)
                mean[channel] += member.color[channel] * member.pixels / pixels;
            double sum = 0;
            for (const Member& member : members)
                sum += std::pow(member.color[channel] - mean[channel], 2) * member.pixels;
            // Must come before error is raised, or no channel would ever exceed it.
            if (sum > error) widestChannel = channel;
            error = std::max(error, sum);
        }
        // A large area would show its steps as bands, so the tolerance falls as the area grows.
        if (error / pixels < kTolerance * kTolerance / (1 + pixels / 50)) error = 0;
    }

    /// Keeps the lower half, and answers with the upper.
    Cluster Split() {
        // Call this only while error is above 0. The colours then differ in the widest channel and
        // the mean lies between them, so neither half is empty.
        std::vector<Member> lower, upper;
        for (const Member& member : members) {
            (member.color[widestChannel] < mean[widestChannel] ? lower : upper).push_back(member);
        }
        *this = Cluster(std::move(lower));
        return Cluster(std::move(upper));
    }
};

// Expects four bytes per pixel; the index counts pixels, not bytes.
BakedColor ColorAt(const Picture& picture, size_t pixel) {
    BakedColor color;
    std::copy_n(&picture.pixels[pixel * 4], 4, color.begin());
    return color;
}

std::vector<Cluster> ClustersOf(const std::map<BakedColor, int>& counts) {
    std::vector<Cluster::Member> visible;
    for (const auto& [color, count] : counts) {
        if (color[3] > 0) visible.push_back({color, static_cast<double>(count)});
    }
    // The transparent entry comes first and stays there: its one colour has no error, so it is
    // never split, and new clusters are added at the end.
    std::vector<Cluster> clusters{Cluster({{BakedColor{}, 1}})};
    if (!visible.empty()) clusters.emplace_back(std::move(visible));
    while (clusters.size() < kMaxColors) {
        // Searched anew in each round, as push_back may move the clusters and leave the iterator
        // dangling.
        const auto worst =
            std::max_element(clusters.begin(), clusters.end(),
                             [](const Cluster& a, const Cluster& b) { return a.error < b.error; });
        if (worst->error == 0) break;
        clusters.push_back(worst->Split());
    }
    return clusters;
}

}  // namespace

IndexedPicture ReduceColors(const Picture& picture) {
    IndexedPicture reduced{Picture(picture.width, picture.height, 1), {}};
    std::vector<uint8_t>& indices = reduced.indices.pixels;
    std::map<BakedColor, int> counts;
    for (size_t i = 0; i < indices.size(); ++i) ++counts[ColorAt(picture, i)];

    std::map<BakedColor, uint8_t> indexOf;
    for (const Cluster& cluster : ClustersOf(counts)) {
        // Before the entry is added, the size of the palette is the index it will get.
        for (const auto& member : cluster.members)
            indexOf[member.color] = static_cast<uint8_t>(reduced.palette.size());
        BakedColor& entry = reduced.palette.emplace_back();
        for (size_t channel = 0; channel < 4; ++channel)
            entry[channel] = static_cast<uint8_t>(std::lround(cluster.mean[channel]));
    }
    // Colours with alpha 0 were left out of the clusters, so the map gives them a new 0, the index
    // of the transparent entry.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = indexOf[ColorAt(picture, i)];
    return reduced;
}

}  // namespace spud
