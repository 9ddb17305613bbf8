#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace spud {

class Animator;
class Canvas;
class CanvasGroup;
class Raycaster;

/// The loading curtain: a canvas that covers the screen when its scene starts and then gets out of the way.
class LoadingC : public Component {
public:
    static constexpr std::string_view OpenAnimatorHash = "open";
    static constexpr std::string_view CloseAnimatorHash = "close";

    Ref<Animator> animator;  ///< the one in use
    Ref<Animator> doorAnimator;
    Ref<Animator> worldMapAnimator;

    /// Makes the curtain invisible and lets touches through.
    void AnimationEnded();
    void OnWorldMapButtonClicked();
    void OnTerminalButtonClicked();

private:
    void Created() override;
    void Started() override;
    void Show(Ref<Animator> shown, Ref<Animator> hidden, std::string_view trigger);

    Ref<CanvasGroup> canvasGroup;
    Ref<Canvas> canvas;
    Ref<Raycaster> raycaster;
};

/// On the curtain's animated object; the event at the end of each of its clips is bound to this.
class AnimatorTrigger : public Component {
public:
    Ref<LoadingC> loadingCanvas;

    void AnimationEnded() { loadingCanvas->AnimationEnded(); }
};

}  // namespace spud
