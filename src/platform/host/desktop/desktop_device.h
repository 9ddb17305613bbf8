#pragma once

// What the desktop host asks of the operating system.

#include <string>

namespace spud {

/// Whether any interface other than loopback is up and has an address.
bool HasNetworkInterface();
int LocalUtcOffsetSeconds();
/// The game's folder in the user's data folder.
std::string DefaultSaveFolder();

}  // namespace spud
