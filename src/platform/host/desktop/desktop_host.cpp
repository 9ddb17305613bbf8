/*
 * Runs the game loop in a window. Each round hands over the window's events, measures the time
 * since the last round, runs an engine frame that draws through a callback, shows the picture and
 * sleeps off what is left. The other methods answer the engine from the options where those are
 * given, otherwise from the system.
 */
#include "platform/host/desktop/desktop_host.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/audio/audio_output.h"
#include "platform/core/game_clock.h"
#include "platform/host/desktop/desktop_device.h"
#include "platform/host/desktop/sdl_audio_output.h"
#include "platform/host/engine.h"
#include "platform/host/native/folder_save.h"
#include "platform/render/renderer.h"

namespace spud {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// Holds the frame rate down where the display does not. Waking a little early leaves the last word to a
/// display that runs at the target rate.
void WaitOutFrame(Clock::time_point frameStart) {
    constexpr double kEarly = 0.001;  // seconds
    // At a target of 60 this wakes about 15.7 ms after the frame began. A frame that took longer
    // does not wait.
    if (Time().targetFrameRate > 0)
        std::this_thread::sleep_until(frameStart + Duration(1.0 / Time().targetFrameRate - kEarly));
}

}  // namespace

// The window reads the member, because the parameter has already been moved from.
DesktopHost::DesktopHost(DesktopOptions given)
    : options(std::move(given)), window(options.windowSize), audio(OpenSdlAudioOutput()) {}

// Defined here because deleting the audio output needs the whole type, which host.h only declares.
DesktopHost::~DesktopHost() = default;

void DesktopHost::Run(Engine& engine) {
    // Local to the loop, so it goes while the window's GL context still exists.
    Renderer renderer;
    const std::function<void()> draw = [&] { engine.Draw(renderer); };
    Clock::time_point last = Clock::now();
    while (window.PumpEvents()) {
        const Clock::time_point now = Clock::now();
        // The exchange yields the previous start and stores this one, so the time spent presenting
        // and sleeping counts towards the next frame.
        engine.Frame(Duration(now - std::exchange(last, now)).count(), draw);
        window.Present();
        WaitOutFrame(now);
    }
    engine.Quit();
}

std::unique_ptr<SaveMedium> DesktopHost::OpenSave() {
    return OpenFolderSave(options.saveFolder.empty() ? DefaultSaveFolder() : options.saveFolder);
}

DateTime DesktopHost::UtcNow() {
    return DateTime::FromUnixSeconds(Duration(std::chrono::system_clock::now().time_since_epoch()).count());
}

int DesktopHost::UtcOffsetSeconds() { return LocalUtcOffsetSeconds(); }

bool DesktopHost::IsNetworkReachable() { return options.online ? *options.online : HasNetworkInterface(); }

bool DesktopHost::OpenLink(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace spud
