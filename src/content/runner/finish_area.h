#pragma once

namespace spud {

class Object;

/// Metres of floor that the finish needs beyond its line.
inline constexpr float kFinishLength = 64;

/// Adds all from the finish line, at `finishZ` on the ground floor, to the till, with the finish camera.
void AddFinishArea(Object& parent, float finishZ);
/// The template of a row of the receipt.
void BuildReceiptRow(Object& root);

}  // namespace spud
