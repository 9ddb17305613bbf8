/*
 * Uploads a draw list to the GPU and draws it layer by layer, from the shadow map to see-through
 * surfaces. Load has to come first, since the draw methods read the list it points to and the
 * buffers it fills. Shadow casters and solid surfaces are drawn both as instanced meshes and as
 * one merged mesh, the blended layers only as merged. Either way the vertex shader gets an item
 * number, by which it looks up transform and colours in the item texture. Only the shadow map
 * binds its own framebuffer, so callers bind theirs after it.
 */
#include "platform/render/gl/mesh_painter.h"

namespace spud::gl {
namespace {

// These three are also in the vertex shader.
constexpr GLuint kItemAttribute = 5;
constexpr int kTexelsPerItem = 8;
// A power of two, so that the shader can mask and shift: item 300 is in row 300 >> 7 = 2 at column
// 300 & 127 = 44, from texel 44 * 8 = 352 on.
constexpr int kItemsPerRow = 128;
static_assert(sizeof(ItemData) == kTexelsPerItem * sizeof(Vec4));

// The order gives locations 0 to 4 and leaves 5 to the item number. The tint is not normalized, so
// the shader receives the byte as a whole number.
Geometry MeshGeometry() {
    return {sizeof(Vertex),
            {{3, GL_FLOAT, false, offsetof(Vertex, position)},
             {3, GL_FLOAT, false, offsetof(Vertex, normal)},
             {2, GL_FLOAT, false, offsetof(Vertex, uv)},
             {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
             {1, GL_UNSIGNED_BYTE, false, offsetof(Vertex, tint)}}};
}

}  // namespace

MeshPainter::Resident::Resident(const MeshRef& mesh) : source(mesh), geometry(MeshGeometry()) {
    geometry.Load(mesh->vertices, mesh->indices, GL_STATIC_DRAW);
}

MeshPainter::MeshPainter(FrameStats& stats) : stats(stats), merged(MeshGeometry()) {
    glBindVertexArray(merged.array);
    glBindBuffer(GL_ARRAY_BUFFER, itemOfVertex);
    glEnableVertexAttribArray(kItemAttribute);
    // Recorded in the merged array together with the buffer bound just now. Residents leave this
    // attribute disabled and so read the constant that DrawInstanced sets.
    glVertexAttribPointer(kItemAttribute, 1, GL_FLOAT, GL_FALSE, 0, nullptr);

    shadowMap.Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, SunView::kMapPixels, SunView::kMapPixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.Id(), 0);
    RequireCompleteFramebuffer();
}

void MeshPainter::Load(const DrawList& drawList) {
    list = &drawList;
    // First, because a new mesh may have been given a dead one's address.
    std::erase_if(residents, [](const auto& entry) { return entry.second.source.expired(); });
    LoadItems(list->Items());
    const MergedDraws& draws = list->Merged();
    merged.Load(draws.vertices, draws.indices, GL_STREAM_DRAW);
    Geometry::Fill(GL_ARRAY_BUFFER, itemOfVertex, std::as_bytes(std::span{draws.itemOfVertex}), GL_STREAM_DRAW);
}

void MeshPainter::LoadItems(std::span<const ItemData> data) {
    constexpr int kWidth = kItemsPerRow * kTexelsPerItem;
    const int fullRows = static_cast<int>(data.size()) / kItemsPerRow;
    const int rest = static_cast<int>(data.size()) % kItemsPerRow;
    itemTexture.Bind();
    // At equality there would be no row left for the rest. 300 items make 2 full rows and 44 over,
    // so an empty texture gets 6 rows, which last until there are 6 full ones.
    if (fullRows >= itemRows) {
        itemRows = 2 * (fullRows + 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kWidth, itemRows, 0, GL_RGBA, GL_FLOAT, nullptr);
    }
    if (fullRows > 0) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kWidth, fullRows, GL_RGBA, GL_FLOAT, data.data());
    if (rest > 0) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, rest * kTexelsPerItem, 1, GL_RGBA, GL_FLOAT,
                        data.last(rest).data());
    }
}

void MeshPainter::DrawShadowMap() {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, SunView::kMapPixels, SunView::kMapPixels);
    // Both sides cast, or light would pass through a sheet that faces away from the sun.
    Apply({.depth = Depth::TestAndWrite, .depthBias = 1});
    // After Apply, because glClear leaves the depth alone while depth writes are off.
    glClear(GL_DEPTH_BUFFER_BIT);
    shadowProgram.Use();
    DrawInstanced(&InstancedDraw::casters);
    DrawMerged(list->Merged().casters);
}

void MeshPainter::DrawSolid() {
    Apply({.depth = Depth::TestAndWrite, .cullsBackFaces = true});
    solidProgram.Use();
    DrawInstanced(&InstancedDraw::seen);
    DrawMerged(list->Merged().solid);
}

// Both blended layers are pulled forward, so that a poster or a puddle may lie right on its surface.

void MeshPainter::DrawPictured() {
    DrawBlended(list->Merged().pictured,
                {.depth = Depth::TestAndWrite, .blends = true, .cullsBackFaces = true, .depthBias = -0.5f});
}

void MeshPainter::DrawSeeThrough() {
    DrawBlended(list->Merged().seeThrough,
                {.depth = Depth::Test, .blends = true, .cullsBackFaces = true, .depthBias = -1});
}

void MeshPainter::DrawBlended(Range indices, const DrawState& state) {
    // Leaving before Use also spares compiling the program while nothing is blended.
    if (indices.count == 0) return;
    Apply(state);
    blendedProgram.Use();
    DrawMerged(indices);
}

void MeshPainter::DrawInstanced(Range InstancedDraw::*items) {
    for (const InstancedDraw& draw : list->Instanced()) {
        const auto [first, count] = draw.*items;
        if (count == 0) continue;
        // The mesh is uploaded only when it has no entry yet, so the shadow pass and the solid
        // pass share one copy.
        glBindVertexArray(residents.try_emplace(draw.mesh.get(), draw.mesh).first->second.geometry.array);
        // The shader adds gl_InstanceID to this, so instances read the items from `first` on.
        glVertexAttrib1f(kItemAttribute, static_cast<float>(first));
        glDrawElementsInstanced(GL_TRIANGLES, draw.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, count);
        stats.AddCall(draw.mesh->TriangleCount() * count);
    }
}

void MeshPainter::DrawMerged(Range indices) {
    if (indices.count == 0) return;
    glBindVertexArray(merged.array);
    // GL takes an offset into the bound buffer where its signature has a pointer.
    const auto offset =
        reinterpret_cast<const void*>(indices.first * sizeof(uint32_t));  // NOLINT(performance-no-int-to-ptr)
    glDrawElements(GL_TRIANGLES, indices.count, GL_UNSIGNED_INT, offset);
    stats.AddCall(indices.count / 3);
}

}  // namespace spud::gl
