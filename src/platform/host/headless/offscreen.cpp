/*
 * Draws an engine's picture into a framebuffer through EGL, with no window, and reads it back into
 * memory or on into a PNG. Draw takes the size from Screen(), selects its own context, lets the
 * engine draw, then copies the pixels out and turns them upright. The context must be current for
 * any GL call, including those that free the renderer's objects.
 */
#include "platform/host/headless/offscreen.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/core/display.h"
#include "platform/host/engine.h"

namespace spud {
namespace {

void Require(bool succeeded, const char* step) {
    if (succeeded) return;
    throw std::runtime_error(std::string("Cannot draw without a display: ") + step +
                             " failed. Install libegl-mesa0 and libgl1-mesa-dri.");
}

/// Opened once and never closed: closing it would take the contexts of every other Offscreen with it.
EGLDisplay SurfacelessDisplay() {
    static const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // Runs on each call, which is harmless: initializing a display again only reports success.
    Require(display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr), "starting EGL");
    return display;
}

// GL delivers the bottom row first, while pictures start at the top. Rows are swapped in pairs
// from the outside in: with a height of 5, 0 with 4 and 1 with 3, and row 2 stays.
void FlipRows(Bitmap& picture) {
    const auto row = [&](int y) { return picture.pixels.begin() + std::ptrdiff_t{y} * picture.width * 4; };
    for (int y = 0; y < picture.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
}

}  // namespace

/// A GL context with one framebuffer, which goes when the context does.
class Offscreen::Context {
public:
    Context() {
        const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
        eglBindAPI(EGL_OPENGL_ES_API);
        // Needs no config, since there is no surface for the context to match.
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
        Require(context != EGL_NO_CONTEXT && MakeCurrent(), "making an OpenGL ES 3 context");
        glGenFramebuffers(1, &framebuffer);
        glGenRenderbuffers(1, &colors);
    }

    ~Context() {
        // A context that is still current is not really destroyed until it is released.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

    bool MakeCurrent() { return eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context); }

    void BindTarget(glm::ivec2 wanted) {
        Require(MakeCurrent(), "selecting the context");
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        // Stores the new size and compares the old one, so the storage is made again only when the
        // size changes.
        if (std::exchange(size, wanted) == wanted) return;
        glBindRenderbuffer(GL_RENDERBUFFER, colors);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
    }

private:
    EGLDisplay display = SurfacelessDisplay();
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colors = 0;
    glm::ivec2 size{0, 0};
};

// The context comes first and is left current, so the renderer can make its GL objects in it.
Offscreen::Offscreen() : context(std::make_unique<Context>()), renderer(std::make_unique<Renderer>()) {}

// The renderer frees its objects in whichever context is current.
Offscreen::~Offscreen() { context->MakeCurrent(); }

FrameStats Offscreen::Draw(Engine& engine) {
    const glm::ivec2 size{Screen().SurfacePixels()};
    context->BindTarget(size);
    const FrameStats stats = engine.Draw(*renderer);

    picture.width = size.x;
    picture.height = size.y;
    // Four bytes a pixel, widened before multiplying so that a large picture does not overflow an
    // int. Rows of whole RGBA pixels also meet GL's default alignment of 4, so there is no padding
    // between them.
    picture.pixels.resize(static_cast<size_t>(size.x) * size.y * 4);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL holds an error until it is asked, so this one check covers the drawing as well as the
    // reading.
    if (const GLenum error = glGetError())
        throw std::runtime_error("Drawing failed: GL error " + std::to_string(error));
    FlipRows(picture);
    return stats;
}

FrameStats Offscreen::SavePng(Engine& engine, const std::string& path) {
    const FrameStats stats = Draw(engine);
    // stb's own file writer does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    // The final 0 is the stride, which tells stb that the rows are packed tightly.
    const bool encoded =
        stbi_write_png_to_func(write, &file, picture.width, picture.height, 4, picture.pixels.data(), 0);
    // Flushing brings out write errors that buffering had held back. A file that could not be
    // opened fails here too.
    if (!encoded || !file.flush()) throw std::runtime_error("Cannot write " + path);
    return stats;
}

}  // namespace spud
