#include "platform/render/portraits.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

void GatherParts(const Object& object, const Mat4& matrix, std::vector<ModelPart>& parts) {
    for (const Ref<MeshRenderer>& renderer : object.GetAll<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->mesh) parts.push_back({renderer->mesh, renderer->material, matrix});
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Mat4 local = Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        GatherParts(*child, matrix * local, parts);
    }
}

}  // namespace

Sprite PortraitGallery::Add(Portrait portrait) {
    const auto known = std::find_if(portraits.begin(), portraits.end(),
                                    [&](const Portrait& other) { return other.name == portrait.name; });
    const int cell = static_cast<int>(known - portraits.begin());
    if (cell == kCapacity) throw std::length_error("No room for the portrait " + portrait.name);
    if (known == portraits.end()) portraits.push_back(std::move(portrait));

    // A pixel in from the edge, so that every corner of the picture names this cell and not its neighbour.
    constexpr float kPagePixels = kCellPixels * kCellsAcross;
    const Vec2 corner{CornerOf(cell)};
    const Vec2 size{kCellPixels};
    return {.page = SpritePage::Portraits,
            .uv = {(corner + 1.0f) / kPagePixels, (corner + size - 1.0f) / kPagePixels},
            .size = size};
}

const Portrait* PortraitGallery::InCell(int cell) const {
    return cell < static_cast<int>(portraits.size()) ? &portraits[cell] : nullptr;
}

int PortraitGallery::CellAt(Vec2 uv) {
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
