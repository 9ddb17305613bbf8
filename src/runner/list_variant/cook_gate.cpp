/*
 * Changes a potato's state at a gate and then its looks to match. TriggerEntered finds the potato,
 * Prepare adds a bit to patotoType or Fry sets the fry flag, and both end in Dress. Dress works
 * from those two fields alone, so they must be set before it is called.
 */
#include "runner/list_variant/cook_gate.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "runner/list_variant/patoto_entity.h"
#include "runner/track_tags.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

void PaintPieces(const PatotoEntity& potato, const Material& material) {
    for (const Ref<MeshRenderer>& piece : potato.chopMesh) piece->material = material;
}

}  // namespace

void CookGate::TriggerEntered(Collider& other) {
    const Object& object = other.Owner();
    if (!object.HasTag(track_tags::kLinePotato) && !object.HasTag(track_tags::kPlayer)) return;
    const Ref<PatotoEntity> potato = object.GetInChildren<PatotoEntity>();
    if (!potato) return;
    if (cookType == kFry) return Fry(*potato);
    // Gate types are not the potato's bits: kChop is 3, but the bit it adds is kCut, 2.
    Prepare(*potato, cookType == kPeel ? PatotoEntity::kPeeled : PatotoEntity::kCut);
}

void CookGate::Prepare(PatotoEntity& potato, int step) const {
    // Tested before the bit is set, so that the effect plays just for a potato that gains
    // something.
    if ((potato.patotoType & step) == 0) PlayEffect();
    potato.patotoType |= step;
    Dress(potato);
    Vibrations::Rigid(false);
}

void CookGate::Fry(PatotoEntity& potato) const {
    PlayEffect();
    // This only starts the dip. The fried look is put on at once, not when the potato is down.
    potato.FryDown();
    potato.fry = true;
    Dress(potato);
}

void CookGate::Dress(const PatotoEntity& potato) const {
    const int type = potato.patotoType;
    // One model shows at a time: the whole one for 0, the peeled one for 1, the cut one for 2 and
    // 3.
    potato.shellModel->SetEnabled(type == PatotoEntity::kWhole);
    potato.noShellModel->SetActive(type == PatotoEntity::kPeeled);
    potato.chopModel->SetActive((type & PatotoEntity::kCut) != 0);

    // Types 2 and 3 share the same pieces, so the peeled ones need their own material even when
    // raw.
    if (type == PatotoEntity::kCutPeeled) PaintPieces(potato, potato.fry ? chopNoShellFry : chopNoShell);
    // The other raw states are the models' own materials.
    if (!potato.fry) return;
    if (type == PatotoEntity::kWhole) potato.shellModel->material = normalFry;
    if (type == PatotoEntity::kPeeled) potato.noShellModel->Get<MeshRenderer>()->material = noShellFry;
    if (type == PatotoEntity::kCut) PaintPieces(potato, chopShellFry);
}

void CookGate::PlayEffect() const { Owner().GetInChildren<ParticleSystem>()->Play(); }

}  // namespace spud
