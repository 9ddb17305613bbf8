/*
 * Collects the meshes of an object, keeps them as named portraits in numbered cells of one page,
 * and works out the view that frames each. PartsOf flattens an object tree into parts, and
 * PortraitOf hands parts to the gallery and returns a sprite whose uv lies in the portrait's cell.
 * CellAt leads from such a uv back to the cell, InCell from there to the portrait, and Framed to
 * its view.
 */
#include "platform/render/portraits.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

// Matrices are relative to the root, whose own pose is left out. An inactive child hides
// everything below it, but the root's own active state is not checked.
void GatherParts(const Object& object, const Mat4& matrix, std::vector<ModelPart>& parts) {
    for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->mesh)
            parts.push_back({renderer->mesh, renderer->material, matrix});
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Mat4 local = Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        GatherParts(*child, matrix * local, parts);
    }
}

template <class Transform>
Bounds BoundsOf(const std::vector<ModelPart>& parts, const Transform& transform) {
    Bounds bounds;
    for (const ModelPart& part : parts) {
        if (!part.mesh) continue;
        for (const Vertex& vertex : part.mesh->vertices) {
            bounds.Include(transform(Vec3{part.matrix * Vec4{vertex.position, 1}}));
        }
    }
    return bounds;
}

}  // namespace

View Portrait::Framed() const {
    constexpr float kDistance = 2.5f;  // in diameters of the model: a mild perspective
    constexpr float kMargin = 1.08f;
    View view{.rotation = Euler(framing.viewAngles)};
    const Bounds model = BoundsOf(parts, [](Vec3 point) { return point; });
    const float diameter = model.IsEmpty() ? 0 : glm::length(model.Size());
    // With no extent there is nothing to frame, and the divisions below would fail.
    if (diameter == 0) return view;
    view.position = model.Center() - view.rotation * kForward * diameter * kDistance;
    // The model lies within half a diameter of its centre, so between 2 and 3 diameters from the
    // eye; planes at 1.5 and 3.5 leave room on both sides.
    view.nearest = diameter * (kDistance - 1);
    view.farthest = diameter * (kDistance + 1);

    const Bounds outline = BoundsOf(parts, [&](Vec3 point) {
        const Vec3 seen = glm::inverse(view.rotation) * (point - view.position);
        // Dividing by depth projects the point onto the plane at distance 1, where the window is
        // measured.
        return seen / seen.z;
    });
    const Vec2 middle = Vec2{outline.min} + Vec2{outline.Size()} * framing.center;
    // The longer side sets both, so the window is square like the cell. A zoom of 2 halves it and
    // shows the model twice as large.
    const float half = std::max(outline.Size().x, outline.Size().y) / 2 * kMargin / framing.zoom;
    view.window = {middle - half, middle + half};
    return view;
}

Sprite PortraitGallery::Add(Portrait portrait) {
    // A name already present keeps its first portrait and cell; the new parts are dropped.
    const auto known = std::find_if(portraits.begin(), portraits.end(),
                                    [&](const auto& other) { return other->name == portrait.name; });
    // For a new name this is the next free cell. It equals kCapacity only if the page is full and
    // the name unknown, so known names still work then.
    const int cell = static_cast<int>(known - portraits.begin());
    if (cell == kCapacity) throw std::length_error("No room for the portrait " + portrait.name);
    if (known == portraits.end()) portraits.push_back(std::make_shared<Portrait>(std::move(portrait)));

    // A pixel in from the edge, so that every corner of the picture names this cell and not its neighbour.
    constexpr float kPagePixels = kCellPixels * kCellsAcross;
    const Vec2 corner{CornerOf(cell)};
    const Vec2 size{kCellPixels};
    return {.page = SpritePage::Portraits,
            .uv = {(corner + 1.0f) / kPagePixels, (corner + size - 1.0f) / kPagePixels},
            .size = size};
}

std::shared_ptr<const Portrait> PortraitGallery::InCell(int cell) const {
    return cell < static_cast<int>(portraits.size()) ? portraits[cell] : nullptr;
}

int PortraitGallery::CellAt(Vec2 uv) {
    // The clamp puts a uv of exactly 1 in the last cell instead of one past it.
    const glm::ivec2 place = glm::clamp(glm::ivec2{uv * float{kCellsAcross}}, 0, kCellsAcross - 1);
    return place.y * kCellsAcross + place.x;
}

Sprite PortraitOf(std::string_view name, std::vector<ModelPart> parts, const PortraitFraming& framing) {
    return PortraitGallery::Current().Add({std::string(name), std::move(parts), framing});
}

std::vector<ModelPart> PartsOf(const Object& root) {
    std::vector<ModelPart> parts;
    GatherParts(root, Mat4{1}, parts);
    return parts;
}

}  // namespace spud
