#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <optional>
#include <stdexcept>

#include "content/game.h"
#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/host/browser/browser_host.h"
#include "platform/host/browser/imports.h"
#include "platform/host/engine.h"
#include "platform/render/renderer.h"

// A page has no main loop to run, so there is no main: page/game_loop.js calls the functions at the end.

namespace spud {
namespace {

EMSCRIPTEN_WEBGL_CONTEXT_HANDLE OpenGraphics() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = attributes.depth = attributes.antialias = attributes.enableExtensionsByDefault = false;
    const auto context = emscripten_webgl_create_context("#game", &attributes);
    if (context <= 0) throw std::runtime_error("cannot open a WebGL 2 context");
    emscripten_webgl_make_context_current(context);
    return context;
}

/// It lasts as long as the page.
struct PageGame {
    explicit PageGame(uint64_t seed) : engine(host, seed) {}

    void Draw() {
        try {
            engine.Draw(renderer ? *renderer : renderer.emplace());
        } catch (const std::exception&) {
            // A lost context refuses everything, a moment before the page hears of the loss.
            if (!emscripten_is_webgl_context_lost(context)) throw;
        }
    }

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = OpenGraphics();
    BrowserHost host;
    Engine engine;
    std::optional<Renderer> renderer;
};

PageGame* game = nullptr;

/// An exception that reached the page would come without its message.
template <class Action>
bool Succeeds(Action action) try {
    action();
    return true;
} catch (const std::exception& error) {
    LogError(error.what());
    return false;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE bool GameOpen(uint32_t seed) {
    return Succeeds([seed] { game = new PageGame(seed); });
}

EMSCRIPTEN_KEEPALIVE bool GameStart() { return Succeeds(StartGame); }

EMSCRIPTEN_KEEPALIVE bool GameFrame(double seconds, bool drawn) {
    return Succeeds([=] {
        game->engine.Frame(seconds, [drawn] {
            if (drawn) game->Draw();
        });
        PageShowKeyboard(Input().wantsKeyboard);
    });
}

EMSCRIPTEN_KEEPALIVE void GameQuit() { game->engine.Quit(); }
EMSCRIPTEN_KEEPALIVE void GameDropGraphics() { game->renderer.reset(); }
EMSCRIPTEN_KEEPALIVE int GameFrameRate() { return Time().targetFrameRate; }
EMSCRIPTEN_KEEPALIVE bool GameTakesSecondFinger() { return Input().multiTouch; }

// All in pixels of the canvas, from its top left.
EMSCRIPTEN_KEEPALIVE void GameResize(float width, float height, float topInset, float bottomInset) {
    Screen().Resize({width, height}, topInset, bottomInset);
}
EMSCRIPTEN_KEEPALIVE void GamePress(float x, float y) { Input().Press(Screen().ToScreenPoint({x, y})); }
EMSCRIPTEN_KEEPALIVE void GameMove(float x, float y) { Input().Move(Screen().ToScreenPoint({x, y})); }
EMSCRIPTEN_KEEPALIVE void GameRelease() { Input().Release(); }
/// One byte of UTF-8.
EMSCRIPTEN_KEEPALIVE void GameType(char byte) { Input().Type({&byte, 1}); }
}

}  // namespace spud
