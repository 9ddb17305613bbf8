#pragma once

#include <memory>

#include "platform/audio/audio_output.h"

namespace spud {

/// Opens the default sound device, and closes it with the result. Null when there is none. One at a time.
std::unique_ptr<AudioOutput> OpenSdlAudioOutput();

}  // namespace spud
