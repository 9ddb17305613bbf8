/*
 * Opens an SDL window with an OpenGL ES context and turns its events into calls on Input() and
 * Screen(). Each pump first fits the screen to the window's present size, so that the pointer
 * positions handled after it use the right scale. A frame drawn into the context becomes visible
 * with Present.
 */
#include "platform/host/desktop/window.h"

#include <SDL.h>

#include <csignal>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/display.h"
#include "platform/core/input.h"

namespace spud {
namespace {

void StartVideo() {
    // A shell starts background jobs deaf to SIGINT, and SDL listens only for signals that nobody has claimed.
    std::signal(SIGINT, SIG_DFL);
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask an X11 window manager to switch its compositor off for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a display SDL falls back on a driver that shows nothing, and reports success.
    const std::string_view driver = SDL_Init(SDL_INIT_VIDEO) == 0 ? SDL_GetCurrentVideoDriver() : "";
    // The name is empty when SDL failed to start, so that case ends in the same message.
    if (!driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev") return;
    throw std::runtime_error(
        "there is no display to open a window on.\n"
        "To get a picture of the game without one, use playtest:\n"
        "  ./play --build && printf 'wait 6\\nshot game.png\\n' | build/bin/playtest");
}

// Takes nine tenths of the usable height, at most kTallest, rounded down to a multiple of 16 so
// that the 9:16 width is whole. A usable height of 1080 gives 972, then 960, and a window of 540
// by 960. If the query fails, the height set beforehand stands.
glm::ivec2 SizeForDisplay() {
    constexpr int kTallest = 1120;
    SDL_Rect usable{0, 0, 0, kTallest};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = std::min(kTallest, usable.h * 9 / 10) / 16 * 16;
    return {height * 9 / 16, height};
}

}  // namespace

Window::Window(std::optional<glm::ivec2> size) {
    StartVideo();
    // Attributes count only for what is created after them, so they come before the window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    const glm::ivec2 points = size ? *size : SizeForDisplay();
    window = SDL_CreateWindow("Spudline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        throw std::runtime_error(std::string("cannot open an OpenGL ES 3.0 window: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    // SDL can start with text input on; PumpEvents turns it on when the game wants the keyboard.
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PumpEvents() {
    FitScreen();
    // Compared first, so SDL hears only of changes.
    if (Input().wantsKeyboard != static_cast<bool>(SDL_IsTextInputActive())) {
        Input().wantsKeyboard ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // SDL reports SIGINT and SIGTERM this way too.
        if (event.type == SDL_QUIT) return false;
        Handle(event);
    }
    return true;
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input().Press(ToScreenPoint(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input().Release();
            break;
        case SDL_MOUSEMOTION:
            Input().Move(ToScreenPoint(event.motion.x, event.motion.y));
            break;
        case SDL_TEXTINPUT:
            Input().Type(event.text.text);
            break;
        case SDL_KEYDOWN:
            // These keys produce no text event, so they are passed on as control characters. A
            // held key repeats its event, and so the character.
            if (event.key.keysym.sym == SDLK_BACKSPACE) Input().Type("\b");
            if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                Input().Type("\n");
            break;
        default:
            break;
    }
}

void Window::FitScreen() {
    glm::ivec2 points{1, 1};
    glm::ivec2 pixels{1, 1};
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    // Events count in points and the drawable in pixels: 540 points across 1080 pixels give 2. The
    // lower bound of 1 avoids dividing by zero.
    pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(std::max(points.x, 1));
    Screen().Resize(Vec2(pixels));
}

Vec2 Window::ToScreenPoint(int x, int y) const { return Screen().ToScreenPoint(Vec2(x, y) * pixelsPerPoint); }

void Window::Present() { SDL_GL_SwapWindow(window); }

}  // namespace spud
