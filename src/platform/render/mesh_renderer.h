#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace spud {

/// Draws a mesh at its object's pose while it is enabled.
class MeshRenderer : public Component {
public:
    MeshRef mesh;
    Material material;
    bool castsShadow = true;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshRef mesh, Material material = {}) : mesh(std::move(mesh)), material(material) {}

private:
    void Created() override;
};

}  // namespace spud
