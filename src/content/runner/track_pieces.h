#pragma once

#include "platform/core/math.h"

namespace spud {

class Object;
struct GameData;

enum class PieceKind {
    Peeler,
    Cutter,
    Fryer,
    Masher,
    Saw,
    Swing,
    Hammer,
    Wall,
    Roller,
    Bin,
    TrashMachine,
    SkinDoor,
    Billboard,
    Plane
};

/// One thing that stands on or beside a track.
struct PieceSpec {
    PieceKind kind = PieceKind::Peeler;
    /// The middle of its footprint, on the floor it stands on; for a hammer, where its head lands. A billboard
    /// and the trash machine's bin go to the side that x's sign names. The plane crosses the sky above z.
    Vec3 position{0};
    float width = 0;   ///< metres; 0 for its usual width. A swing's is all that it sweeps
    float travel = 0;  ///< metres each way that a saw, wall or roller moves sideways
    float period = 2;  ///< seconds for one whole movement, above 0
    float phase = 0;   ///< 0..1, how far into its movement it is at game time 0
    int variant = 0;   ///< a billboard's format (0..3), a skin door's potato (0..1)
};

/// The floor that a piece takes up, about its position, in metres.
struct PieceFootprint {
    float width;   ///< its usual one
    float length;  ///< along z
};

PieceFootprint FootprintOf(PieceKind kind);

/// Adds the piece as one child of `parent`, which must stand at the origin.
void AddTrackPiece(Object& parent, const PieceSpec& piece, const GameData& data);

}  // namespace spud
