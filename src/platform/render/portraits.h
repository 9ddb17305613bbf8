#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/view.h"

namespace spud {

class Object;

struct ModelPart {
    MeshRef mesh;
    Material material;
    Mat4 matrix{1};
};

struct PortraitFraming {
    /// The way the camera looks, in degrees. The default sees a model that faces +z from its front and above.
    Vec3 viewAngles{20, 205, 0};
    float zoom = 1;  ///< at 1 the whole model just fits
    Vec2 center{0.5f,
                0.5f};  ///< the point of the model's outline that is mid-picture, 0..1 from its lower left
};

struct Portrait {
    std::string name;
    std::vector<ModelPart> parts;
    PortraitFraming framing;

    /// The view that frames the parts.
    View Framed() const;
};

/// Hands out the cells of the SpritePage::Portraits page, and remembers what the renderer is to draw in each.
class PortraitGallery : public Ambient<PortraitGallery> {
public:
    static constexpr int kCellPixels = 320;
    static constexpr int kCellsAcross = 8;
    static constexpr int kCapacity = kCellsAcross * kCellsAcross;

    Sprite Add(Portrait portrait);
    /// Null for a cell that has not been handed out.
    std::shared_ptr<const Portrait> InCell(int cell) const;

    static int CellAt(Vec2 uv);
    /// The cell's lower left corner on the page, in pixels.
    static glm::ivec2 CornerOf(int cell) {
        return glm::ivec2{cell % kCellsAcross, cell / kCellsAcross} * kCellPixels;
    }

private:
    std::vector<std::shared_ptr<const Portrait>> portraits;
};

/// A square picture of a model on a clear background, drawn when it is first shown. A name that was used before
/// answers with that first picture. Throws when the page is full.
Sprite PortraitOf(std::string_view name, std::vector<ModelPart> parts, const PortraitFraming& framing = {});

/// The enabled MeshRenderers of `root` and of its switched-on descendants, in the space of `root`. It also
/// works while the tree is being built, and when `root` itself is switched off.
std::vector<ModelPart> PartsOf(const Object& root);

}  // namespace spud
