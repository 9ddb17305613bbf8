#pragma once

#include <memory>

#include "platform/render/overlay.h"

namespace spud {

/// What a frame cost, the shadow pass included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;

    void AddCall(int callTriangles) {
        ++drawCalls;
        triangles += callTriangles;
    }
};

/// Draws the running engine's world with OpenGL ES 3.0. It needs the same GL context to be current for all its
/// life, and may serve successive engines. It holds nothing but copies, so after a lost
/// context, destroy it and make another. It multisamples by itself: the target needs no samples and no depth.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the bound framebuffer, of Screen().SurfacePixels(), with the game in Screen().Viewport() and bars
    /// around it. Throws when the driver refuses a shader or a framebuffer.
    FrameStats Draw(const Overlay& overlay);

private:
    class Passes;

    std::unique_ptr<Passes> passes;
};

}  // namespace spud
