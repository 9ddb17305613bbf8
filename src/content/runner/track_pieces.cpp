/*
 * Builds a track piece of a given kind through one table, whose rows hold the kind's object name,
 * usual footprint and builder. FootprintOf reads the footprint alone. AddTrackPiece takes the same
 * row, fills in a missing width, adds a named child at the piece's position and lets the builder
 * furnish it.
 */
#include "content/runner/track_pieces.h"

#include "content/runner/piece_builders.h"
#include "content/runner/track_measures.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

struct PieceType {
    const char* name;
    PieceFootprint footprint;
    void (*build)(Object& root,
                  const PieceSpec& piece);  ///< null for the skin door, which needs the game's data
};

/// In the order of PieceKind.
constexpr PieceType kPieceTypes[] = {
    {"Peeler", {track::kHalfWidth, 3}, BuildPeeler},
    {"Cutter", {track::kHalfWidth, 3}, BuildCutter},
    {"Fryer", {track::kHalfWidth, 9}, BuildFryer},
    {"Masher", {3, 3}, BuildMasher},
    {"Saw", {2.8f, 2}, BuildSaw},
    {"Swing", {8.6f, 2.4f}, BuildSwing},
    {"Hammer", {2.4f, 3}, BuildHammer},
    {"Wall", {3.6f, 1.4f}, BuildWall},
    {"Roller", {3.6f, 2.2f}, BuildRoller},
    {"Bin", {3, 3.4f}, BuildBin},
    {"TrashMachine", {2 * track::kHalfWidth, 5}, BuildTrashMachine},
    {"SkinDoor", {track::kHalfWidth, 2.4f}, nullptr},
    {"Billboard", {4.5f, 2}, BuildBillboard},
    {"Plane", {14, 6}, BuildPlane},
};
// Catches a missing row, but not two swapped ones. It counts up to Plane, so Plane must stay the
// last kind.
static_assert(std::size(kPieceTypes) == static_cast<size_t>(PieceKind::Plane) + 1);

const PieceType& TypeOf(PieceKind kind) { return kPieceTypes[static_cast<size_t>(kind)]; }

}  // namespace

PieceFootprint FootprintOf(PieceKind kind) { return TypeOf(kind).footprint; }

void AddTrackPiece(Object& parent, const PieceSpec& piece, const GameData& data) {
    const PieceType& type = TypeOf(piece.kind);
    PieceSpec sized = piece;
    // The table's width replaces 0 or less: a saw without a width gets 2.8.
    if (sized.width <= 0) sized.width = type.footprint.width;
    Object& root = parent.AddChild(type.name, piece.position);
    type.build ? type.build(root, sized) : BuildSkinDoor(root, sized, data);
}

}  // namespace spud
