#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/gl/shaders.h"
#include "platform/render/renderer.h"

namespace spud::gl {

/// Draws the layers of a DrawList into the bound framebuffer.
class MeshPainter {
public:
    /// Adds what it draws to `stats`.
    explicit MeshPainter(FrameStats& stats);

    /// Uploads a finished list, which must stay as it is while it is drawn.
    void Load(const DrawList& drawList);
    /// Binds a framebuffer of its own.
    void DrawShadowMap();
    void DrawSolid();
    void DrawPictured();
    void DrawSeeThrough();

private:
    /// The GPU's copy of an instanced mesh.
    struct Resident {
        explicit Resident(const MeshRef& mesh);

        std::weak_ptr<const Mesh> source;
        Geometry geometry;
    };

    void LoadItems(std::span<const ItemData> data);
    void DrawInstanced(Range InstancedDraw::*items);
    void DrawMerged(Range indices);
    void DrawBlended(Range indices, const DrawState& state);

    FrameStats& stats;
    const DrawList* list = nullptr;
    Program shadowProgram{kShadowShader};
    Program solidProgram{kSolidShader};
    Program blendedProgram{kBlendedShader};
    Texture itemTexture{Unit::Items, GL_NEAREST};
    int itemRows = 0;
    Texture shadowMap{Unit::ShadowMap, GL_LINEAR};
    Framebuffer shadowFramebuffer;
    Geometry merged;
    Buffer itemOfVertex;
    std::unordered_map<const Mesh*, Resident> residents;
};

}  // namespace spud::gl
