#pragma once

#include "content/art/palette.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace spud {

// The four shapes of a potato, centred on the origin: about 1.3 along x and 0.85 thick. Skin is Tint::Main
// and flesh Tint::Accent, so with a raw and a fried material they give the eight cooking states.

MeshRef WholePotatoModel();
MeshRef PeeledPotatoModel();
/// Cut with the skin on.
MeshRef WedgesModel();
/// Cut and peeled.
MeshRef FriesModel();

/// The colours of one kind of potato.
struct PotatoColors {
    Color skin = palette::kPotatoSkin;
    Color flesh = palette::kPeeled;
    Color friedSkin = palette::kFriedSkin;
    Color friedFlesh = palette::kFried;

    Material Raw() const { return {.color = skin, .accent = flesh, .gloss = 0.15f}; }
    Material Fried() const { return {.color = friedSkin, .accent = friedFlesh, .gloss = 0.6f}; }
};

// The bucket stands on y = 0 and is 0.8 high and 0.9 across; the fries reach 1.25.

/// The stripes are Tint::Main.
MeshRef EmptyBucketModel();
/// What fills the bucket, in Tint::Accent.
MeshRef BucketFillingModel();
/// Both together, in the brand's colours; it needs no material.
MeshRef FriesBucketModel();

}  // namespace spud
