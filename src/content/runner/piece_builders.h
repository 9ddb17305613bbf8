#pragma once

// Each fills the root object of one kind of piece. The root stands at the piece's position, and the piece's
// width is set.

#include "content/runner/track_pieces.h"

namespace spud {

// gates.cpp
void BuildPeeler(Object& root, const PieceSpec& piece);
void BuildCutter(Object& root, const PieceSpec& piece);
void BuildFryer(Object& root, const PieceSpec& piece);
void BuildTrashMachine(Object& root, const PieceSpec& piece);
void BuildSkinDoor(Object& root, const PieceSpec& piece, const GameData& data);

// obstacles.cpp
void BuildMasher(Object& root, const PieceSpec& piece);
void BuildSaw(Object& root, const PieceSpec& piece);
void BuildSwing(Object& root, const PieceSpec& piece);
void BuildHammer(Object& root, const PieceSpec& piece);
void BuildWall(Object& root, const PieceSpec& piece);
void BuildRoller(Object& root, const PieceSpec& piece);
void BuildBin(Object& root, const PieceSpec& piece);

// roadside.cpp
void BuildBillboard(Object& root, const PieceSpec& piece);
void BuildPlane(Object& root, const PieceSpec& piece);

}  // namespace spud
