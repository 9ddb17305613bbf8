#pragma once

#include <string>
#include <vector>

#include "platform/scene/object.h"

namespace spud {

class Animator;
class OnboardingPoint;

/// A bin: it swallows carried items and returns them to their pools.
class Trash : public Component {
public:
    enum class Types { Restaurant, Factory };

    Types type = Types::Restaurant;  ///< a factory bin's cover ignores workers
    Ref<Object> insidePoint;
    Ref<Animator> coverAnimator;
    Ref<Object> dirtVFXinside;  ///< shown while the cover is open
    Ref<Object> dirtVFXdust;    ///< shown while an item flies in
    bool coverAnimationActive = false;
    std::vector<std::string> itemsCanThrown;  ///< tags, all of pooled objects
    Ref<OnboardingPoint> onboardingPoint;     ///< optional

    void OpenCover();
    void CloseCover();
    /// An absent item is ignored.
    void TakeTrashesInside(Ref<Object> obj, bool isAI);
};

}  // namespace spud
