#pragma once

#include <vector>

#include "platform/core/ambient.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sky.h"
#include "platform/scene/roster.h"

namespace spud {

/// Takes the meshes of one frame. It culls and batches them, so submit freely and in any order.
class MeshSink {
public:
    virtual void Submit(const MeshRef& mesh, const Material& material, const Mat4& matrix,
                        bool castsShadow) = 0;

protected:
    ~MeshSink() = default;
};

/// A component that draws any number of meshes, as a particle system does.
class MeshSource : public Component {
public:
    /// Called while the component is running, for each frame that is drawn and for no other.
    virtual void SubmitMeshes(MeshSink& sink) const = 0;

protected:
    /// An override must call this one.
    void Created() override;
};

/// All that there is to draw in the world.
class Stage : public Ambient<Stage> {
public:
    void SubmitAll(MeshSink& sink);
    const Sky& CurrentSky() const { return skies.empty() ? defaultSky : *skies.back(); }

private:
    friend class MeshRenderer;
    friend class MeshSource;
    friend class Sky;

    Roster<MeshRenderer> renderers;
    Roster<MeshSource> sources;
    std::vector<const Sky*> skies;  ///< those running, in the order they were enabled
    Sky defaultSky;
};

}  // namespace spud
