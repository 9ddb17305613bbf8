#include "platform/render/renderer.h"

#include <GLES3/gl3.h>

namespace spud {

struct Renderer::Passes {};

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

FrameStats Renderer::Draw(const Overlay& /*overlay*/) {
    glClearColor(0.23f, 0.16f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return {};
}

}  // namespace spud
