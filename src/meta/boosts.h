#pragma once

#include "platform/scene/component.h"

namespace spud {

class CharacterStack;
class IdleCharacterAnimation;
class JoystickControl;
class TimerCanvas;

/// Base of the boosts, which sit on the player's child "RVs" and last as long as their countdown. One started
/// while it runs is applied once more, and all are undone together.
class TimedBoost : public Component {
public:
    float duration = 0;  ///< seconds
    Ref<TimerCanvas> timerCanvas;
    Ref<CharacterStack> stack;

protected:
    explicit TimedBoost(float duration) : duration(duration) {}

    /// Uses up the pickup whose offer is `canvas`.
    void Begin(Object& canvas);
    /// Hides the pickup's root on the way, as the bags do: it is not destroyed.
    virtual void Apply(Object& pickup) = 0;
    virtual void Undo() = 0;

private:
    Sequence TakeOver(Ref<Object> pickup);
    void End();
};

/// The player rides a board: faster, turning faster, and with the stack raised.
class HoverboardRV : public TimedBoost {
public:
    Ref<JoystickControl> joystickControl;
    Ref<Object> hoverboard;

    HoverboardRV() : TimedBoost(60) {}

    /// `isOpen` says whether the board is shown.
    void SetHoverboard(bool isOpen, Object& canvas);

private:
    void Apply(Object& pickup) override;
    void Undo() override;
    void SetRiding(bool riding);

    bool showsBoard = true;
};

/// The player wears gloves, and carries more.
class MagicGloveRV : public TimedBoost {
public:
    static constexpr int kExtraItems = 10;

    Ref<IdleCharacterAnimation> animation;  ///< its current model has the gloves
    bool magicGlovesOpen = false;

    MagicGloveRV() : TimedBoost(180) {}

    void SetGlove(bool /*isOpen*/, Object& canvas) { Begin(canvas); }

private:
    void Apply(Object& pickup) override;
    void Undo() override;
};

}  // namespace spud
