#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

class CapsuleCollider;
class CharacterAnimation;
class PlusStack;

/// The column of items that the player or a worker carries, on its child "HandStackPoint". It says how fast
/// and how many may be taken, and where each sits; the zones decide when.
class CharacterStack : public Component {
public:
    Ref<Object> backStackPoint;
    Ref<Object> handStackPoint;
    Ref<CharacterAnimation> animation;
    Ref<PlusStack> plusStackUI;
    Ref<Object> fullText;     ///< the label over a full column
    Ref<Object> frontCamera;  ///< the shot of a meeting with a special animal

    // Bottom first.
    std::vector<Ref<Object>> backStackingList;
    std::vector<Ref<Object>> handStackingList;

    int maxObjectCountInBack = 0;
    int maxObjectCountInHand = 0;
    uint8_t plusCharacterStack = 0;    ///< the model's bonus
    uint8_t magicGloveStackCount = 0;  ///< the boost's bonus

    bool isAI = false;
    double lastCollectionTime = 0;      ///< game time of the last take or give
    float setObjectTime = 0;            ///< seconds between two gives
    float getObjectTime = 0;            ///< seconds between two takes
    bool stackJumpingToPlayer = false;  ///< the item taken last is still in the air

    int MaxHandStackCount() const { return maxObjectCountInHand + plusCharacterStack + magicGloveStackCount; }
    int MaxBackStackCount() const { return maxObjectCountInBack + plusCharacterStack + magicGloveStackCount; }
    int HandCount() const { return static_cast<int>(handStackingList.size()); }
    void ChangePlusCharacterStack(uint8_t value) { plusCharacterStack = value; }

    /// Whether an item may be taken now. A full hand also shows its label.
    bool CharacterHandStackable();
    /// Whether the pace allows a give; the hand may be empty.
    bool CharacterCanSetItem() const;
    /// Despite its name, true while there is room. It shows or hides the label to match.
    bool CheckHandStackIsFull();
    /// Restarts the pace.
    void ArrangeStackTime();
    bool HaveThisItemInHand(std::string_view itemName) const;
    Ref<Object> GetObjectFromHandNotRemove(std::string_view tag) const;

    /// An absent item is ignored.
    void TakeObjectToHand(Ref<Object> obj);
    // Each takes the topmost match, or answers with nothing. Only the first closes the gap. The item keeps
    // following until its receiver calls StackObjectMovement::RemoveFrom.
    Ref<Object> GetObjectFromHandAndRemove(std::string_view tag);
    Ref<Object> GetObjectFromHandAndRemove(Ref<Object> obj);
    Ref<Object> GetObjectFromHandAndRemove(const std::vector<std::string>& tags);
    Ref<Object> GetLastObjectFromHandAndRemove();
    /// Puts every item at the height of its place.
    void ArrangeHandStack();
    void CloseAllHandStacks() { ShowHand(false); }
    void OpenAllHandStacks() { ShowHand(true); }

    /// Tells the animation when the count has just become 1 or 0.
    void CheckIfCharacterCarryingSomethingInHand();
    /// Tells it whatever the count.
    void CheckIfCharacterCarryingSomethingInHandAfterCharacterChanged();

    float TopMostStackY(float differenceY) const;
    void OpenFullText();
    void CloseFullText();
    void ArrangeFullTextPosition();

    void OnHoverboard();
    void OffHoverboard();
    void OpenPlusStackAI(const Object& obj, float lastObjectY);

protected:
    void Created() override;
    void Started() override;
    virtual void BiggerCharacterControllerAndDoorPhysicCollider() {}
    virtual void SmallerCharacterControllerAndDoorPhysicCollider() {}

private:
    template <class Matches>
    int TopmostIndex(Matches matches) const;
    Ref<Object> RemoveAt(int index);
    float HeightOfPlace(int index) const;
    void Landed(const Object* item);
    void ShowHand(bool shown);
    void LiftStackPoints(float lift);

    float fullTextStartingYPosition = 0;
    Ref<Object> jumpingStack;
};

/// The player's stack.
class IdleCharacterStack : public CharacterStack {
public:
    Ref<CapsuleCollider> doorPhysicCollider;  ///< reaches further while something is carried

protected:
    void Started() override;
    void BiggerCharacterControllerAndDoorPhysicCollider() override;
    void SmallerCharacterControllerAndDoorPhysicCollider() override;

private:
    void SetRadii(float doorRadius);
};

}  // namespace spud
