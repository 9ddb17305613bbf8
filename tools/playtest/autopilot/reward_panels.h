#pragma once

// Panel handlers for what the restaurant gives away.

namespace spud {

class Finger;

/// The login calendar and the offline earnings, which it takes without a video.
bool ClaimWelcomeRewards(Finger& finger);
/// Opens the task board when its button shows news, and claims what is waiting there.
bool ClaimTasks(Finger& finger);

}  // namespace spud
