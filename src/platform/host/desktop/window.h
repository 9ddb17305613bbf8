#pragma once

#include <optional>

#include "platform/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace spud {

/// The game's window with its GL context, and the pointer and keys that reach it.
class Window {
public:
    /// Without a size it is as tall as suits the display. Throws, saying what to do, when there is no display.
    explicit Window(std::optional<glm::ivec2> size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands what has happened to Input() and Screen(). False when the game is asked to close.
    bool PumpEvents();
    void Present();

private:
    void Handle(const SDL_Event& event);
    void FitScreen();
    Vec2 ToScreenPoint(int x, int y) const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    float pixelsPerPoint = 1;  ///< above 1 on a dense display
};

}  // namespace spud
