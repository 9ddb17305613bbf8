#include "platform/host/desktop/rumble.h"

#include <SDL.h>

namespace spud {
namespace {

/// SDL owns what this opens, and closes it when it quits.
SDL_Joystick* FirstController() {
    // Looking for controllers is slow, so it waits until something first vibrates.
    static const bool canLook = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    if (!canLook || SDL_NumJoysticks() < 1) return nullptr;
    SDL_Joystick* open = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    return open ? open : SDL_JoystickOpen(0);
}

}  // namespace

void Rumble::Play(HapticEnvelope value) {
    envelope = value;
    time = 0;
}

void Rumble::Advance(double realSeconds) {
    if (envelope.empty()) return;
    constexpr Uint32 kHoldMilliseconds = 50;  // so that a stalled game does not leave the motor running
    const auto strength = static_cast<Uint16>(AmplitudeAt(envelope, static_cast<float>(time)) * 0xFFFF);
    if (SDL_Joystick* controller = FirstController())
        SDL_JoystickRumble(controller, strength, strength, kHoldMilliseconds);
    if (time > envelope.back().time) envelope = {};
    time += realSeconds;
}

}  // namespace spud
