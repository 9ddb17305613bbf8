#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/runner/scenery.h"
#include "content/runner/track_pieces.h"

namespace spud {

/// A raised floor, with the springboard that leads up to it.
struct DeckSpec {
    static constexpr float kRunUp = 6;         ///< metres from the springboard to the deck's near edge
    static constexpr float kLanding = 14;      ///< metres from the springboard until the line has surely landed
    static constexpr float kSlideLength = 11;  ///< metres from the deck's far edge until it is down again

    Vec3 ramp{0};  ///< the springboard's centre, on the ground
    float rampWidth = 3.5f;
    float end = 0;  ///< z of the far edge

    float Start() const { return ramp.z + kRunUp; }
};

/// One runner level, as assets/levels/README.md describes it.
struct LevelData {
    Theme theme = Theme::Farm;
    float length = 0;  ///< z of the finish line
    bool teaches = false;
    int startingPotatoes = 1;
    std::vector<Vec3> potatoes;  ///< each on the floor it lies on
    std::vector<PieceSpec> pieces;
    /// One at most: floors are looked up by height alone, so two would be taken for each other.
    std::optional<DeckSpec> deck;

    /// Reads a file under `assets/`, and throws a DataError for a level that cannot work.
    static LevelData Load(std::string_view path);
    /// Every level in the folder, by name; there must be one.
    static std::vector<LevelData> LoadAll(std::string_view folder);
};

}  // namespace spud
