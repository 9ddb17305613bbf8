#pragma once

#include <array>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace spud {

class DataNode;

/// Width by height.
enum class PosterFormat { Ratio1x1, Ratio3x4, Ratio4x3, Ratio5x4 };
inline constexpr int kPosterFormatCount = 4;

/// Width over height.
float AspectOf(PosterFormat format);

/// The in-game advertising service. It has only the game's own posters.
class PosterSupply : public Ambient<PosterSupply> {
public:
    explicit PosterSupply(const DataNode& settings);

    /// The posters of a format take turns.
    Sprite Next(PosterFormat format);

private:
    struct Rotation {
        std::vector<Sprite> posters;
        size_t shown = 0;
    };

    std::array<Rotation, kPosterFormatCount> rotations;
};

/// Beside a MeshRenderer: puts a poster on it each time it is shown.
class BillboardSurface : public Component {
public:
    PosterFormat format;

    explicit BillboardSurface(PosterFormat format) : format(format) {}

private:
    void Enabled() override;
};

}  // namespace spud
