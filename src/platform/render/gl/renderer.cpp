/*
 * Draws a whole frame: the world into a multisampled target, then that picture and the interface
 * onto the framebuffer that was bound on entry. Draw first gathers the world's list, then has
 * missing portraits painted, and only then sets the scene and draws the world. The order matters
 * because portraits go through the same mesh painter and uniform buffer as the world and overwrite
 * both. World and mesh resources are made on first need, so a frame without a world goes straight
 * to the surface.
 */
#include "platform/render/renderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "platform/core/display.h"
#include "platform/render/camera.h"
#include "platform/render/gl/mesh_painter.h"
#include "platform/render/gl/sprite_pages.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

constexpr Color kBarColor = Hex(0x3A2A4D);
/// How the sun stands to a portrait's camera: above it and to its left.
const Vec3 kPortraitSunTurn{25, 35, 0};

// The w is free for an unrelated number, which saves uniforms; the colour's own alpha is dropped.
Vec4 Rgb(Color color, float w) { return {color.r, color.g, color.b, w}; }
Vec4 Linear(Color color) { return Rgb(color * color, 0); }

// The view ends where the fog does, as nothing beyond it could be told from the sky.
View ViewOf(const Camera* camera, const Sky& sky) {
    if (!camera) return {};
    return {.position = camera->Owner().Position(),
            .rotation = camera->Owner().Rotation(),
            .window = {-camera->HalfExtent(), camera->HalfExtent()},
            .farthest = sky.fogEnd};
}

// Several w components carry scalars: the shadow texel size, the shadow distance and the two ends
// of the fog. Without a sun the shadow distance is 0, which makes the shader treat everything in
// front of the eye as lit. The fog starts at least 1 before its end, because smoothstep is
// undefined for equal edges: 50 and 50 become 49 and 50.
gl::SceneUniforms UniformsOf(const View& view, const Sky& sky, const SunView* sun) {
    return {.worldToClip = view.WorldToClip(),
            .worldToSun = sun ? sun->WorldToClip() : Mat4{1},
            .eye = {view.position, sun ? sun->TexelSize() : 0},
            .ahead = {view.rotation * kForward, sun ? sky.shadowDistance : 0},
            .toSun = {-sky.SunDirection(), 0},
            .sunlight = Linear(sky.sunlight),
            .skylight = Linear(sky.skylight),
            .skyTop = Rgb(sky.top, std::min(sky.fogStart, sky.fogEnd - 1)),
            .skyHorizon = Rgb(sky.horizon, sky.fogEnd),
            .clipToRay = glm::scale(glm::mat4_cast(view.rotation), Vec3{view.window.max, 1})};
}

// On a screen 1600 wide, x = 400 becomes 400 * 2 / 1600 - 1 = -0.5. The depth is flattened to 0.
Mat4 ScreenToClip() {
    const Vec2 scale = 2.0f / Screen().Size();
    return Compose({-1, -1, 0}, kNoRotation, {scale, 0});
}

gl::Geometry OverlayGeometry() {
    // The last attribute reads three bytes in a row, starting at outlineWidth, so greyness has to
    // be the third.
    static_assert(offsetof(OverlayVertex, greyness) == offsetof(OverlayVertex, outlineWidth) + 2);
    return {sizeof(OverlayVertex),
            {{3, GL_FLOAT, false, offsetof(OverlayVertex, position)},
             {2, GL_FLOAT, false, offsetof(OverlayVertex, uv)},
             {4, GL_UNSIGNED_BYTE, true, offsetof(OverlayVertex, color)},
             {4, GL_UNSIGNED_BYTE, true, offsetof(OverlayVertex, outline)},
             {3, GL_UNSIGNED_BYTE, false, offsetof(OverlayVertex, outlineWidth)}}};
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Binds the target, paints the bars and narrows drawing to the game's part.
void BeginSurface(GLuint framebuffer, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Clear(kBarColor);
    const glm::ivec2 corner{Screen().Viewport().min};
    const glm::ivec2 size{Screen().Viewport().Size()};
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // glClear ignores the viewport and heeds only the scissor. It is switched off again, or the
    // next clear of the bars would miss them.
    glEnable(GL_SCISSOR_TEST);
    Clear(background);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

class Renderer::Passes {
public:
    FrameStats Draw(const Overlay& overlay);

private:
    void DrawWorld(const View& view, const OverlayBatch& marks);
    void DrawPortrait(const Portrait& portrait, const gl::SmoothTarget& easel);
    void DrawOverlay(const OverlayBatch& batch, const Mat4& toClip, gl::Depth depth);
    void Cover(gl::Program& program, gl::Depth depth);
    void SetScene(const View& view, const Sky& sky, const SunView* sun);
    gl::MeshPainter& Meshes() { return meshes ? *meshes : meshes.emplace(stats); }

    // The mesh painter keeps a reference to this, so it is reset by assignment and stays in place.
    FrameStats stats;
    DrawList worldList;
    DrawList portraitList;
    gl::SpritePages pages;
    gl::Buffer sceneUniforms;
    gl::VertexArray noVertices;
    gl::Geometry overlayGeometry = OverlayGeometry();
    gl::Program skyProgram{gl::kSkyShader};
    gl::Program copyProgram{gl::kCopyShader};
    gl::Program overlayProgram{gl::kOverlayShader};
    // A screen of nothing but interface, like the first, does without these.
    std::optional<gl::MeshPainter> meshes;
    std::optional<gl::SmoothTarget> worldTarget;
};

FrameStats Renderer::Passes::Draw(const Overlay& overlay) {
    GLint surface = 0;
    // Asked for before any pass binds a framebuffer of its own, so that BeginSurface can return to
    // it.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &surface);
    const Ref<Camera> camera = Camera::Main();
    const Sky& sky = Stage::Current().CurrentSky();
    const View view = ViewOf(camera.Get(), sky);
    const SunView sun(view, sky);

    worldList.Begin(view, &sun);
    if (camera) Stage::Current().SubmitAll(worldList);
    worldList.Finish();

    pages.Require(worldList);
    for (const OverlayBatch* batch : {&overlay.inWorld, &overlay.overWorld, &overlay.onScreen})
        pages.Require(*batch);
    // Mipmaps are a quarter of the wait for the first frame, and a loading screen does well without them.
    if (camera) pages.RequireMipmaps();
    pages.PaintPortraits(
        [this](const Portrait& portrait, const auto& easel) { DrawPortrait(portrait, easel); });

    stats = {};  // portraits are painted once, and are no part of a frame's cost
    // After the portraits, since each of them puts its own studio into the shared uniforms.
    SetScene(view, sky, &sun);
    // With neither items nor marks in the world, the sky alone is drawn directly to the surface,
    // without target or shadow map.
    const bool hasWorld = camera && !(worldList.Items().empty() && overlay.inWorld.indices.empty());
    if (hasWorld) DrawWorld(view, overlay.inWorld);
    BeginSurface(surface, sky.horizon);
    if (camera) {
        Cover(hasWorld ? copyProgram : skyProgram, gl::Depth::Ignore);
        DrawOverlay(overlay.overWorld, view.WorldToClip(), gl::Depth::Ignore);
    }
    DrawOverlay(overlay.onScreen, ScreenToClip(), gl::Depth::Ignore);
    return stats;
}

void Renderer::Passes::DrawWorld(const View& view, const OverlayBatch& marks) {
    const glm::ivec2 size{Screen().Viewport().Size()};
    if (!worldTarget || worldTarget->Size() != size) worldTarget.emplace(size);
    Meshes().Load(worldList);
    Meshes().DrawShadowMap();

    worldTarget->Begin();
    Meshes().DrawSolid();
    // After the solid layer, so that only pixels still open are shaded, and before the blended
    // ones, which need the sky behind them.
    Cover(skyProgram, gl::Depth::Test);
    Meshes().DrawPictured();
    DrawOverlay(marks, view.WorldToClip(), gl::Depth::Test);
    Meshes().DrawSeeThrough();
    worldTarget->Resolve();
}

void Renderer::Passes::DrawPortrait(const Portrait& portrait, const gl::SmoothTarget& easel) {
    const View view = portrait.Framed();
    portraitList.Begin(view, nullptr);
    for (const ModelPart& part : portrait.parts)
        portraitList.Submit(part.mesh, part.material, part.matrix, false);
    portraitList.Finish();
    pages.Require(portraitList);

    Sky studio;
    studio.sunAngles = portrait.framing.viewAngles + kPortraitSunTurn;
    // Keeps the fog well behind the model: a farthest distance of 10 gives fog from 20 to 41.
    studio.fogStart = 2 * view.farthest;
    studio.fogEnd = 2 * studio.fogStart + 1;
    SetScene(view, studio, nullptr);
    Meshes().Load(portraitList);
    easel.Begin();
    Meshes().DrawSolid();
    Meshes().DrawPictured();
    Meshes().DrawSeeThrough();
}

void Renderer::Passes::DrawOverlay(const OverlayBatch& batch, const Mat4& toClip, gl::Depth depth) {
    if (batch.indices.empty()) return;
    // The bias lets a mark lie right on the floor.
    gl::Apply({.depth = depth, .blends = true, .depthBias = depth == gl::Depth::Test ? -1.0f : 0.0f});
    // Has to precede Uniform, because the program has no id until its first use, and glUniform
    // writes to the program in use.
    overlayProgram.Use();
    glUniformMatrix4fv(overlayProgram.Uniform("uToClip"), 1, GL_FALSE, &toClip[0][0]);
    overlayGeometry.Load(batch.vertices, batch.indices, GL_STREAM_DRAW);
    const auto count = static_cast<GLsizei>(batch.indices.size());
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    stats.AddCall(count / 3);
}

void Renderer::Passes::Cover(gl::Program& program, gl::Depth depth) {
    gl::Apply({.depth = depth});
    program.Use();
    // The vertex shader makes the corners from gl_VertexID; an empty array keeps the attributes of
    // earlier draws out of it.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    stats.AddCall(1);
}

void Renderer::Passes::SetScene(const View& view, const Sky& sky, const SunView* sun) {
    const gl::SceneUniforms uniforms = UniformsOf(view, sky, sun);
    // Also binds the buffer to the plain target that glBufferData writes to. Index 0 is where a
    // uniform block reads unless told otherwise.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneUniforms);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

// Defined here because Passes must be a complete type where it is deleted.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw(const Overlay& overlay) { return passes->Draw(overlay); }

}  // namespace spud
