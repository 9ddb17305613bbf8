/*
 * Fills the Stage: renderers and sources join once, when created, while skies come and go as they
 * are enabled and disabled. SubmitAll then passes what is running to the sink.
 */
#include "platform/render/stage.h"

#include "platform/scene/object.h"

namespace spud {

void MeshRenderer::Created() { Stage::Current().renderers.Add(*this); }

void MeshSource::Created() { Stage::Current().sources.Add(*this); }

void Sky::Enabled() { Stage::Current().skies.push_back(this); }

// Whichever remaining sky was enabled last takes over.
void Sky::Disabled() { std::erase(Stage::Current().skies, this); }

void Stage::SubmitAll(MeshSink& sink) {
    renderers.ForEachRunning([&](const MeshRenderer& renderer) {
        sink.Submit(renderer.mesh, renderer.material, renderer.Owner().WorldMatrix(), renderer.castsShadow);
    });
    sources.ForEachRunning([&](const MeshSource& source) { source.SubmitMeshes(sink); });
}

}  // namespace spud
