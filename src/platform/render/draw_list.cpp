/*
 * Collects a frame's meshes between Begin and Finish, then splits them into instanced draws and
 * one merged buffer. Submit fills `items` and `data` side by side; SortItems reorders both, and
 * from then on an item's index is also its row in `sortedData`. The instanced ranges and
 * `itemOfVertex` refer to those rows, so `items` must keep its order for the rest of Finish.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace spud {
namespace {

/// Glass and steam cast no shadow, and what fades away loses its shadow half way.
constexpr float kLeastCastingAlpha = 0.6f;

// GLM stores columns, so the transpose makes each row one Vec4. The fourth row is left out, which
// suits only matrices whose last row is 0, 0, 0, 1.
ItemData DataOf(const Material& material, const Mat4& matrix, bool mirrored) {
    const Mat4 rows = glm::transpose(matrix);
    const auto page = static_cast<float>(material.picture.page);
    return {.matrixRows = {rows[0], rows[1], rows[2]},
            .color = material.color,
            .accent = material.accent,
            .finish = {material.gloss, material.glow, page, mirrored ? -1 : 1},
            .uv = material.picture.uv,
            .padding = Vec4{0.0f}};
}

}  // namespace

void DrawList::Begin(const View& view, const SunView* sunView) {
    frustum = Frustum(view.WorldToClip());
    eye = view.position;
    forward = view.rotation * kForward;
    sun = sunView;
    items.clear();
    data.clear();
}

void DrawList::Submit(const MeshRef& mesh, const Material& material, const Mat4& matrix, bool castsShadow) {
    if (!mesh || mesh->indices.empty() || material.color.a <= 0) return;
    const WorldBox box(mesh->bounds, matrix);
    if (box.halfAxes == glm::mat3{0}) return;  // scaled away
    const bool seen = frustum.Touches(box);
    // Judged apart from `seen`, because something outside the view can still throw its shadow into
    // it.
    const bool casts = sun && castsShadow && material.color.a >= kLeastCastingAlpha && sun->Shows(box);
    if (!seen && !casts) return;

    Item item{
        .mesh = mesh, .order = static_cast<int>(items.size()), .depth = glm::dot(box.center - eye, forward)};
    if (casts) item.role = seen ? Role::SeenAndCasts : Role::CastsOnly;
    if (material.picture) item.layer = Layer::Pictured;
    // Comes after the picture test so that a translucent picture ends up as SeeThrough.
    if (material.color.a < 1) item.layer = Layer::SeeThrough;
    // A scale of (-1, 1, 1) has determinant -1 and counts as mirrored; mirroring two axes cancels
    // out to 1.
    item.mirrored = glm::determinant(glm::mat3{matrix}) < 0;
    data.push_back(DataOf(material, matrix, item.mirrored));
    items.push_back(std::move(item));
}

void DrawList::Finish() {
    SortItems();
    FindGroups();
    instanced.clear();
    for (const Group& group : groups) Instance(group);
    Merge();
}

/// Addresses only bring equal meshes together here. They never decide the order of drawing.
void DrawList::SortItems() {
    // False sorts before true, so items fit for instancing come first, with each mesh in one run
    // ordered by role. The submission order makes every key unique, and so the result does not
    // hang on how std::sort treats equals.
    const auto key = [](const Item& item) {
        return std::tuple{!item.CanBeInstanced(), reinterpret_cast<uintptr_t>(item.mesh.get()), item.role,
                          item.order};
    };
    std::sort(items.begin(), items.end(), [&](const Item& a, const Item& b) { return key(a) < key(b); });
    sortedData.clear();
    for (const Item& item : items) sortedData.push_back(data[item.order]);
}

void DrawList::FindGroups() {
    groups.clear();
    for (int i = 0; i < static_cast<int>(items.size()) && items[i].CanBeInstanced(); ++i) {
        if (i == 0 || items[i].mesh != items[i - 1].mesh) groups.push_back({{i, 0}, 0, items[i].order});
        ++groups.back().items.count;
        groups.back().vertices += items[i].mesh->vertices.size();
    }
    // Five items of 120 vertices make 600 and stay; four make 480 and are merged instead.
    std::erase_if(groups, [](const Group& group) { return group.vertices < kLeastInstancedVertices; });
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        // The vertices are compared the other way round, so the largest group comes first and ties
        // go to the lower order. Cutting the list then drops the groups that are cheapest to copy.
        return std::tie(b.vertices, a.order) < std::tie(a.vertices, b.order);
    });
    if (groups.size() > kMaxInstancedDraws) groups.resize(kMaxInstancedDraws);
}

void DrawList::Instance(const Group& group) {
    const auto [first, count] = group.items;
    InstancedDraw draw{.mesh = items[first].mesh};
    for (Item& item : std::span{items}.subspan(first, count)) {
        item.isInstanced = true;
        draw.casters.count += item.role != Role::SeenOnly;
        draw.seen.count += item.role != Role::CastsOnly;
    }
    draw.casters.first = first;
    // Casters fill the front of the run and seen items its end, overlapping where an item is both.
    // With first 10 and two CastsOnly, three SeenAndCasts and one SeenOnly, casters are 10 to 14
    // and seen items 12 to 15.
    draw.seen.first = first + count - draw.seen.count;
    instanced.push_back(std::move(draw));
}

template <class Accept>
Range DrawList::MergeIndices(const Accept& accept) {
    const size_t first = merged.indices.size();
    for (const Item* item : loose) {
        if (!accept(*item)) continue;
        const std::vector<uint32_t>& indices = item->mesh->indices;
        const auto copy = merged.indices.insert(merged.indices.end(), indices.begin(), indices.end());
        // Mesh indices count from 0, so they are shifted to where Merge put the vertices: with
        // firstVertex 100, 0 1 2 becomes 100 101 102, or 102 101 100 once mirrored.
        std::for_each(copy, merged.indices.end(),
                      [base = item->firstVertex](uint32_t& index) { index += base; });
        // A mirror turns triangles inside out, and reading them backwards turns them back.
        if (item->mirrored) std::reverse(copy, merged.indices.end());
    }
    return {static_cast<int>(first), static_cast<int>(merged.indices.size() - first)};
}

void DrawList::Merge() {
    loose.clear();
    merged.vertices.clear();
    merged.itemOfVertex.clear();
    merged.indices.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].isInstanced) continue;
        const std::vector<Vertex>& vertices = items[i].mesh->vertices;
        items[i].firstVertex = static_cast<uint32_t>(merged.vertices.size());
        merged.vertices.insert(merged.vertices.end(), vertices.begin(), vertices.end());
        // Only the newly added vertices get this value; earlier ones keep theirs.
        merged.itemOfVertex.resize(merged.vertices.size(), static_cast<float>(i));
        loose.push_back(&items[i]);
    }

    // Solid items keep the order they came in, so that of two faces in one plane the same one always wins.
    const auto key = [](const Item* item) {
        // Depths 8 and 3 become -8 and -3, so the farther is drawn first. Solid items may land
        // among the others, but each range picks its own layer.
        return std::tuple{item->layer == Layer::Solid ? 0 : -item->depth, item->order};
    };
    std::sort(loose.begin(), loose.end(), [&](const Item* a, const Item* b) { return key(a) < key(b); });
    const auto seenIn = [](Layer layer) {
        return [layer](const Item& item) { return item.layer == layer && item.role != Role::CastsOnly; };
    };
    // An item that is seen and casts has its indices in two ranges, while its vertices are stored
    // once.
    merged.casters = MergeIndices([](const Item& item) { return item.role != Role::SeenOnly; });
    merged.solid = MergeIndices(seenIn(Layer::Solid));
    merged.pictured = MergeIndices(seenIn(Layer::Pictured));
    merged.seeThrough = MergeIndices(seenIn(Layer::SeeThrough));
}

}  // namespace spud
