#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"
#include "platform/render/sprite_atlas.h"

namespace spud {

class Engine;

/// Draws pictures of the game without a display, at Screen().SurfacePixels(). One may serve successive engines.
class Offscreen {
public:
    /// Throws, saying what to install, when there is no driver that draws without a display.
    Offscreen();
    ~Offscreen();

    FrameStats Draw(Engine& engine);
    /// What was drawn last, as RGBA.
    const Bitmap& Pixels() const { return picture; }
    /// Draws, and throws when the file cannot be written.
    FrameStats SavePng(Engine& engine, const std::string& path);

private:
    class Context;

    std::unique_ptr<Context> context;
    std::unique_ptr<Renderer> renderer;
    Bitmap picture;
};

}  // namespace spud
