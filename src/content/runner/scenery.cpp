/*
 * Builds the land around a track: sky and fog, a flat ground, rows of plots along both sides, then
 * far shapes and clouds. AddScenery looks up the theme's landscape and hangs everything under one
 * root at ground height, so the heights used below are relative to that. One Random passes from
 * step to step, so reordering the steps or adding a draw changes the scenery that a given seed
 * produces.
 */
#include "content/runner/scenery.h"

#include "content/art/model.h"
#include "content/art/nature_props.h"
#include "content/runner/landscapes.h"
#include "platform/core/random.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/sky.h"
#include "platform/scene/world.h"

namespace spud {
namespace {

constexpr float kBehindStart = 36;
constexpr float kBeyondEnd = 175;  ///< as far as the fog lets one see

Object& AddShadowless(Object& root, const char* name, MeshRef mesh, Vec3 position, const Material& material) {
    Object& model = AddModel(root, name, std::move(mesh), position, material);
    model.Get<MeshRenderer>()->castsShadow = false;
    return model;
}

void AddSky(Object& root, const Landscape& land) {
    Sky& sky = root.Add<Sky>();
    sky.top = land.skyTop;
    sky.horizon = land.horizon;
    sky.sunlight = land.sunlight;
    sky.skylight = land.skylight;
    sky.fogStart = 80;
    sky.fogEnd = kBeyondEnd;
}

void AddGround(Object& root, const Landscape& land, float length) {
    // The unit tile is centred on the track and stretched to reach 350 past both ends and 350 to
    // either side, twice the distance at which the fog ends.
    const MeshRef tile = CachedMesh([](MeshBuilder& m) { m.Add(Tile({1, 1}), kMainPaint); });
    AddShadowless(root, "Ground", tile, {0, 0, length / 2}, {.color = land.ground, .gloss = 0})
        .SetLocalScale({4 * kBeyondEnd, 1, length + 4 * kBeyondEnd});
}

void AddPlots(Object& root, const Landscape& land, float length, Random& random) {
    // `plots` must not be empty, and `mirroredPlots` needs as many entries, since both are indexed
    // modulo this count.
    const int count = static_cast<int>(land.plots.size());
    const int first = random.Int(0, count);
    int row = 0;
    for (float z = kPlotLength / 2 - kBehindStart; z < length + kBeyondEnd; z += kPlotLength) {
        // Taking them in turn keeps a landmark as far as can be from its twin, and never face to face with it.
        const int right = (first + row++) % count;
        AddModel(root, "Plot", land.plots[right], {0, 0, z}, {.gloss = 0.05f});
        // Half the list further on: with six plots and right = 4, this side gets (4 + 3) % 6 = 1.
        AddModel(root, "Plot", land.mirroredPlots[(right + count / 2) % count], {0, 0, z}, {.gloss = 0.05f});
    }
}

void AddDistance(Object& root, const Landscape& land, float length, float side, Random& random) {
    for (float z = 0; z < length + kBeyondEnd; z += random.Float(26, 40)) {
        const Vec3 position{side * random.Float(48, 58), 0, z};
        Object& shape = AddShadowless(root, "Backdrop", land.backdrop, position, {.gloss = 0});
        shape.SetLocalScale({1, random.Float(0.7f, 1.4f), 1.2f});
    }
    // Clouds hang nearer the track than the backdrop, 14 to 30 out against 48 to 58.
    for (float z = random.Float(60, 120); z < length + kBeyondEnd; z += random.Float(90, 150)) {
        const Vec3 position{side * random.Float(14, 30), random.Float(15, 18), z};
        AddShadowless(root, "Cloud", CloudModel(), position, {.gloss = 0, .glow = 0.7f})
            .SetLocalScale(random.Float(1, 1.4f));
    }
}

}  // namespace

void AddScenery(Object& parent, Theme theme, float length, uint64_t seed) {
    const Landscape& land = LandscapeOf(theme);
    Random random(seed);
    Object& root = parent.AddChild("Scenery", {0, kGroundY, 0});
    AddSky(root, land);
    AddGround(root, land, length);
    AddPlots(root, land, length, random);
    for (const float side : {-1.0f, 1.0f}) AddDistance(root, land, length, side, random);
}

}  // namespace spud
