/*
 * Reads a list of posters for each format from the settings and deals them out in turn to
 * billboard surfaces as they are enabled.
 */
#include "platform/services/billboards.h"

#include "platform/core/data_file.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

struct Format {
    const char* key;
    float aspect;
};

/// By PosterFormat.
constexpr Format kFormats[kPosterFormatCount] = {
    {"1x1", 1}, {"3x4", 3.0f / 4}, {"4x3", 4.0f / 3}, {"5x4", 5.0f / 4}};

Sprite ReadPoster(const DataNode& node) {
    const std::string& name = node.String();
    try {
        return SpriteNamed(name);
    } catch (const DataError&) {
        // Reported through the node, so that the error points at the settings entry and not just
        // at the sprite.
        node.Fail("names a sprite that does not exist: " + name);
    }
}

}  // namespace

float AspectOf(PosterFormat format) { return kFormats[static_cast<int>(format)].aspect; }

PosterSupply::PosterSupply(const DataNode& settings) {
    settings.AllowOnly({"1x1", "3x4", "4x3", "5x4"});
    for (size_t i = 0; i < rotations.size(); ++i) {
        const DataNode& names = settings[kFormats[i].key];
        // Next takes a remainder by the number of posters, which must therefore not be zero.
        if (names.Items().empty()) names.Fail("must name at least one poster");
        for (const DataNode& name : names.Items()) rotations[i].posters.push_back(ReadPoster(name));
    }
}

Sprite PosterSupply::Next(PosterFormat format) {
    Rotation& rotation = rotations[static_cast<size_t>(format)];
    // With three posters, counts 0, 1, 2, 3 give posters 0, 1, 2, 0. All surfaces of a format
    // share the count.
    return rotation.posters[rotation.shown++ % rotation.posters.size()];
}

void BillboardSurface::Enabled() {
    Owner().Get<MeshRenderer>()->material.picture = PosterSupply::Current().Next(format);
}

}  // namespace spud
