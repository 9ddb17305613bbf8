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

    Material Raw() const { return {.color = skin, .accent = flesh, .gloss = 0.15f, .glow = 0.2f}; }
    Material Fried() const { return {.color = friedSkin, .accent = friedFlesh, .gloss = 0.5f, .glow = 0.25f}; }
};

inline constexpr PotatoColors kRedPotato{Hex(0xD9524F), Hex(0xFFEBD0), Hex(0x9E2F2C), Hex(0xFF9F45)};
inline constexpr PotatoColors kSweetPotato{Hex(0xB9566E), Hex(0xFFB469), Hex(0x7E3145), Hex(0xF5761F)};
inline constexpr PotatoColors kPurplePotato{Hex(0x7B3FC4), Hex(0xD5B5F7), Hex(0x4C2D80), Hex(0xB160E0)};
inline constexpr PotatoColors kFrostPotato{Hex(0xA5F7EA), Hex(0xD8F4FF), Hex(0x3FBFB0), Hex(0x55D6F0)};
inline constexpr PotatoColors kGoldenPotato{Hex(0xFFC933), Hex(0xFFF4B8), Hex(0xD98A14), Hex(0xFFD83D)};

// The bucket stands on y = 0 and is 0.8 high and 0.9 across; the fries reach 1.25.

/// The stripes are Tint::Main.
MeshRef EmptyBucketModel();
/// What fills the bucket, in Tint::Accent.
MeshRef BucketFillingModel();
/// Both together, in the brand's colours; it needs no material.
MeshRef FriesBucketModel();

}  // namespace spud
