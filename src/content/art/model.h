#pragma once

#include <string>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"

namespace spud {

/// Adds a child that draws the mesh, and answers with that child.
inline Object& AddModel(Object& parent, std::string name, MeshRef mesh, Vec3 position = Vec3{0},
                        const Material& material = {}) {
    Object& model = parent.AddChild(std::move(name), position);
    model.Add<MeshRenderer>(std::move(mesh), material);
    return model;
}

}  // namespace spud
