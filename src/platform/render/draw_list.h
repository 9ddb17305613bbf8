#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/stage.h"
#include "platform/render/view.h"

namespace spud {

/// One placed mesh, as the vertex shader reads it.
struct ItemData {
    Vec4 matrixRows[3];
    Color color;
    Color accent;
    Vec4 finish;  ///< gloss, glow, the picture's SpritePage, and -1 when mirrored or else 1
    Rect uv;
    Vec4 padding;
};

struct Range {
    int first = 0;
    int count = 0;
};

/// Items of one mesh that are drawn with one call in each pass.
struct InstancedDraw {
    MeshRef mesh;
    Range casters;
    Range seen;
};

/// Copies of all the other items' meshes, joined so that each range of indices takes one call.
struct MergedDraws {
    std::vector<Vertex> vertices;
    std::vector<float> itemOfVertex;
    std::vector<uint32_t> indices;
    Range casters;
    Range solid;
    Range pictured;    ///< far to near
    Range seeThrough;  ///< far to near
};

/// Turns the meshes of a frame into few draw calls, however many there are: it drops what neither the eye nor
/// the sun needs, instances the meshes that would be dearest to copy, and merges the rest.
class DrawList final : public MeshSink {
public:
    static constexpr int kMaxInstancedDraws = 36;
    /// With fewer vertices than this in all, copying a mesh's items is cheaper than a call of their own.
    static constexpr size_t kLeastInstancedVertices = 500;

    /// Without `sunView` nothing casts a shadow. It must last until Finish.
    void Begin(const View& view, const SunView* sunView);
    void Submit(const MeshRef& mesh, const Material& material, const Mat4& matrix, bool castsShadow) override;
    void Finish();

    std::span<const ItemData> Items() const { return sortedData; }
    std::span<const InstancedDraw> Instanced() const { return instanced; }
    const MergedDraws& Merged() const { return merged; }

private:
    enum class Layer : uint8_t { Solid, Pictured, SeeThrough };
    /// In this order, an instanced mesh's casters and its seen items are each one run.
    enum class Role : uint8_t { CastsOnly, SeenAndCasts, SeenOnly };

    struct Item {
        MeshRef mesh;
        int order = 0;  ///< of submission, and its place in `data`
        float depth = 0;
        Layer layer = Layer::Solid;
        Role role = Role::SeenOnly;
        bool mirrored = false;
        bool isInstanced = false;
        uint32_t firstVertex = 0;  ///< in `merged`

        bool CanBeInstanced() const { return layer == Layer::Solid && !mirrored; }
    };

    struct Group {
        Range items;
        size_t vertices = 0;
        int order = 0;
    };

    void SortItems();
    void FindGroups();
    void Instance(const Group& group);
    void Merge();
    template <class Accept>
    Range MergeIndices(const Accept& accept);

    Frustum frustum;
    Vec3 eye{0};
    Vec3 forward{0, 0, 1};
    const SunView* sun = nullptr;

    std::vector<Item> items;
    std::vector<ItemData> data;
    std::vector<Group> groups;
    std::vector<const Item*> loose;  ///< the items to merge, in drawing order

    std::vector<ItemData> sortedData;
    std::vector<InstancedDraw> instanced;
    MergedDraws merged;
};

}  // namespace spud
