#pragma once

#include <string>

#include "platform/render/particles.h"

namespace spud {

/// Adds a child with a particle system that waits for Play.
ParticleSystem& AddEffect(Object& parent, std::string name, ParticleSettings settings, Vec3 position = Vec3{0});

/// Ready settings, sized for things about a metre across. Change the copy to suit.
namespace effects {

// One burst at each Play.

ParticleSettings Peel();
/// Bits of cut potato.
ParticleSettings Chips(Color color);
ParticleSettings Sparks();
ParticleSettings DustPuff();
ParticleSettings Coins();
ParticleSettings Bills();
ParticleSettings Confetti();
ParticleSettings Sparkle();

// These run from Play until StopEmitting.

ParticleSettings Steam();
/// Over a surface of this size along x and z.
ParticleSettings OilBubbles(Vec2 surface);

}  // namespace effects
}  // namespace spud
