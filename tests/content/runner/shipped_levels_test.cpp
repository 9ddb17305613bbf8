/*
 * Reads the levels in the levels folder and checks them as a set: each kind of piece turns up
 * somewhere, and each trash machine has a peeler, a cutter and a fryer nearer the start.
 */
#include <set>

#include "content/runner/level_data.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

class ShippedLevelsTest : public RuntimeTest {};

bool HasBefore(const LevelData& level, PieceKind kind, float z) {
    return std::any_of(level.pieces.begin(), level.pieces.end(),
                       [&](const PieceSpec& piece) { return piece.kind == kind && piece.position.z < z; });
}

TEST_F(ShippedLevelsTest, EveryKindOfPieceIsUsedAndNoTrashMachineComesBeforeItsGates) {
    std::set<PieceKind> used;
    for (const LevelData& level : LevelData::LoadAll("levels")) {
        for (const PieceSpec& piece : level.pieces) {
            used.insert(piece.kind);
            if (piece.kind != PieceKind::TrashMachine) continue;
            for (const PieceKind gate : {PieceKind::Peeler, PieceKind::Cutter, PieceKind::Fryer}) {
                EXPECT_TRUE(HasBefore(level, gate, piece.position.z));
            }
        }
    }
    // This count needs Plane to be the last kind and the values to run from 0 without gaps; its
    // value plus one is then the number of kinds.
    EXPECT_EQ(used.size(), static_cast<size_t>(PieceKind::Plane) + 1);
}

}  // namespace
}  // namespace spud
