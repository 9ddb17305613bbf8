#pragma once

// Each fills the root object of one kind of piece. The root stands at the spec's position, and the spec's
// width is set.

#include "content/runner/track_pieces.h"

namespace spud {

// gates.cpp
void BuildPeeler(Object& root, const PieceSpec& spec);
void BuildCutter(Object& root, const PieceSpec& spec);
void BuildFryer(Object& root, const PieceSpec& spec);
void BuildTrashMachine(Object& root, const PieceSpec& spec);
void BuildSkinDoor(Object& root, const PieceSpec& spec, const GameData& data);

// obstacles.cpp
void BuildMasher(Object& root, const PieceSpec& spec);
void BuildSaw(Object& root, const PieceSpec& spec);
void BuildSwing(Object& root, const PieceSpec& spec);
void BuildHammer(Object& root, const PieceSpec& spec);
void BuildWall(Object& root, const PieceSpec& spec);
void BuildRoller(Object& root, const PieceSpec& spec);
void BuildBin(Object& root, const PieceSpec& spec);

// roadside.cpp
void BuildBillboard(Object& root, const PieceSpec& spec);
void BuildPlane(Object& root, const PieceSpec& spec);

}  // namespace spud
