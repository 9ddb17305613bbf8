#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace spud {

class MeshRenderer;
class PatotoListManager;
class Spin;

/// A potato of the list-based line, on the part of it that touches things. Its first child is the cut model,
/// with a child for each piece, and its second the peeled one.
class PatotoEntity : public Component {
public:
    /// The first bit says peeled, the second cut.
    enum Type { kWhole = 0, kPeeled = 1, kCut = 2, kCutPeeled = 3 };

    // Set by the template.
    bool mainPatoto = false;       ///< the seed
    Ref<Object> mainModel;         ///< the root, which is what the list holds
    Ref<MeshRenderer> shellModel;  ///< whole, with its skin
    Ref<Spin> autoRotate;

    int patotoType = kWhole;
    bool fry = false;
    bool throwed = false;  ///< in the air

    Ref<Object> chopModel;
    Ref<Object> noShellModel;
    std::vector<Ref<MeshRenderer>> chopMesh;

    /// An obstacle hit it: it is lost, and all ahead of it are thrown off. The seed is immune.
    void FirstTouch();
    /// Loses it only if it is at the front, and not the seed.
    void RubbishWall();
    /// Takes it off the list and destroys it.
    void Discard();
    /// Throws it down the track, to lie there loose. Never the seed.
    void Jump();
    /// Dips it in the oil.
    void FryDown();
    void CupsDown();

private:
    void Created() override;
    void Rise();
    void ResetThrowState();

    Ref<PatotoListManager> patotoList;
};

}  // namespace spud
