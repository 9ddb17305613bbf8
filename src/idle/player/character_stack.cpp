/*
 * Keeps the carried column as a list of items and works out the height of each. A taken item is
 * listed at once and then jumps to its place; when it lands, the whole column is set right again.
 * Giving takes an item off the list and returns it to the caller. Callers have to ask the pace and
 * room checks first, because taking doesn't test them. Filling or emptying the hand also switches
 * the animation and, for the player, the door collider.
 */
#include "idle/player/character_stack.h"

#include "idle/player/character_animation.h"
#include "idle/player/plus_stack.h"
#include "idle/player/stack_object.h"
#include "meta/onboarding.h"
#include "platform/core/game_clock.h"
#include "platform/physics/character_controller.h"
#include "platform/tween/tween.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"
#include "shell/lists.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr float kTakeTime = 0.25f;          // seconds
constexpr float kFullTextTime = 2;          // seconds
constexpr float kFullTextClearance = 1.5f;  // metres above the column
constexpr float kFullTextClearanceOverArrow = 2.5f;

// In the character's own units, of which about 14 make a metre.
constexpr float kHoverboardLift = 6.012f;
// By the scale above about 0.53 m; the door radii below are about 1.07 m while carrying and 0.26 m
// with an empty hand.
constexpr float kBodyRadius = 7.37f;
constexpr float kCarryingDoorRadius = 15;
constexpr float kEmptyDoorRadius = 3.7f;

// An item without a StackObject, or with a height of 0 in it, takes the shared height.
float StepOf(const Object& item) {
    const Ref<StackObject> own = item.Get<StackObject>();
    return own && own->specificStackHeight > 0 ? own->specificStackHeight : Registry().stackHeight;
}

}  // namespace

void CharacterStack::Created() {
    backStackPoint = Owner().Find("BackStackPoint");
    handStackPoint = Owner().Find("HandStackPoint");
    animation = Owner().Get<CharacterAnimation>();
}

void CharacterStack::Started() { fullTextStartingYPosition = fullText->Position().y; }

// Pace and room

bool CharacterStack::CharacterHandStackable() {
    if (HandCount() < MaxHandStackCount()) return Time().Now() - lastCollectionTime > getObjectTime;
    OpenFullText();
    return false;
}

bool CharacterStack::CharacterCanSetItem() const { return Time().Now() - lastCollectionTime > setObjectTime; }

bool CharacterStack::CheckHandStackIsFull() {
    const bool hasRoom = HandCount() < MaxHandStackCount();
    hasRoom ? CloseFullText() : OpenFullText();
    return hasRoom;
}

// Taking calls this itself, but removing an item doesn't, so whoever gives one away has to call it
// to keep the pace.
void CharacterStack::ArrangeStackTime() { lastCollectionTime = Time().Now(); }

// Taking

void CharacterStack::TakeObjectToHand(Ref<Object> obj) {
    if (!obj) return;
    if (!isAI) PlayLibraryEffect(&Sounds::stack);

    // Read before the item is listed, so it is the new item's index and HeightOfPlace measures
    // from the present top.
    const int place = HandCount();
    obj->SetParent(nullptr);
    StackObjectMovement& follower = obj->Add<StackObjectMovement>();
    follower.index = place;
    follower.followedCube = handStackPoint;

    stackJumpingToPlayer = true;
    jumpingStack = obj;
    const Vec3 hand = handStackPoint->Position();
    // The target is fixed at this moment. If the item below is still in the air, the height is off
    // until Landed corrects it.
    Tween::Jump(*obj, {hand.x, HeightOfPlace(place), hand.z}, static_cast<float>(place + 1), 1, kTakeTime)
        .SetOwner(*this)
        .OnComplete([this, item = obj.Get()] { Landed(item); });
    Tween::LocalRotate(*obj, Vec3{0}, 0.1f);

    // Listed before it lands, so that the room check counts it at once, and before the carrying
    // check, which needs the new count.
    handStackingList.push_back(obj);
    ArrangeStackTime();
    CheckIfCharacterCarryingSomethingInHand();
}

// The pointer is only compared, not dereferenced, so the item may have left the hand by now. With
// two items in the air, the first landing leaves the flag set, because jumpingStack is already the
// second.
void CharacterStack::Landed(const Object* item) {
    Vibrations::Stack(isAI);
    ArrangeHandStack();
    CheckHandStackIsFull();
    if (jumpingStack.Get() == item) stackJumpingToPlayer = false;
}

// Takes 0 up to HandCount(), the latter being the free place above the top item.
float CharacterStack::HeightOfPlace(int index) const {
    if (index == 0) return handStackPoint->Position().y;
    const Object& below = *handStackingList[index - 1];
    return below.Position().y + StepOf(below);
}

void CharacterStack::ArrangeHandStack() {
    // Goes bottom up, because each height is read from the item below after that one has been
    // moved. With the hand at 1.0 and the lower two steps 0.3 and 0.5, three items sit at 1.0, 1.3
    // and 1.8.
    for (int i = 0; i < HandCount(); ++i) {
        Object& item = *handStackingList[i];
        item.Get<StackObjectMovement>()->index = i;
        ChangeY(item, HeightOfPlace(i));
    }
}

// Giving

template <class Matches>
int CharacterStack::TopmostIndex(Matches matches) const {
    // Without a match, or with an empty hand, the index runs down to -1, which RemoveAt takes as
    // nothing to remove.
    int index = HandCount() - 1;
    while (index >= 0 && !matches(*handStackingList[index])) --index;
    return index;
}

bool CharacterStack::HaveThisItemInHand(std::string_view itemName) const {
    return static_cast<bool>(GetObjectFromHandNotRemove(itemName));
}

Ref<Object> CharacterStack::GetObjectFromHandNotRemove(std::string_view tag) const {
    const int index = TopmostIndex([tag](const Object& item) { return item.HasTag(tag); });
    return index < 0 ? nullptr : handStackingList[index];
}

Ref<Object> CharacterStack::GetObjectFromHandAndRemove(std::string_view tag) {
    const Ref<Object> item = GetObjectFromHandAndRemove(GetObjectFromHandNotRemove(tag));
    if (item) ArrangeHandStack();
    return item;
}

Ref<Object> CharacterStack::GetObjectFromHandAndRemove(Ref<Object> obj) {
    return RemoveAt(IndexOf(handStackingList, obj));
}

Ref<Object> CharacterStack::GetObjectFromHandAndRemove(const std::vector<std::string>& tags) {
    return RemoveAt(TopmostIndex([&tags](const Object& item) { return Contains(tags, item.tag); }));
}

Ref<Object> CharacterStack::GetLastObjectFromHandAndRemove() { return RemoveAt(HandCount() - 1); }

Ref<Object> CharacterStack::RemoveAt(int index) {
    if (index < 0) return nullptr;
    const Ref<Object> item = handStackingList[index];
    // Items above drop one index here but keep their height and their follower's index until
    // ArrangeHandStack runs.
    handStackingList.erase(handStackingList.begin() + index);
    CheckIfCharacterCarryingSomethingInHand();
    return item;
}

// Looks

void CharacterStack::ShowHand(bool shown) {
    for (const Ref<Object>& item : handStackingList) item->SetActive(shown);
}

void CharacterStack::CheckIfCharacterCarryingSomethingInHand() {
    // A second or later item changes nothing for the animation, so the trigger isn't sent again.
    // Falling from 2 items to 1 does repeat it.
    if (HandCount() <= 1) CheckIfCharacterCarryingSomethingInHandAfterCharacterChanged();
}

void CharacterStack::CheckIfCharacterCarryingSomethingInHandAfterCharacterChanged() {
    if (HandCount() > 0) {
        animation->CarryingInHand();
        BiggerCharacterControllerAndDoorPhysicCollider();
    } else {
        animation->NotCarryingInHand();
        SmallerCharacterControllerAndDoorPhysicCollider();
    }
}

// Measures from the item below the top one, adding one shared height to reach the top item and one
// for that item itself. With the lower at 1.3, a height of 0.3 and a difference of 1.5, the result
// is 1.3 + 0.6 + 1.5 = 3.4.
float CharacterStack::TopMostStackY(float differenceY) const {
    if (HandCount() < 2) return differenceY;
    // The top item may still be in the air.
    const float top = handStackingList[HandCount() - 2]->Position().y + 2 * Registry().stackHeight;
    return std::max(top, 0.0f) + differenceY;
}

void CharacterStack::ArrangeFullTextPosition() {
    const Ref<Onboarding> onboarding = Registry().onboardingManager;
    const bool arrowIsUp = onboarding && onboarding->arrowDown && onboarding->arrowDown->IsActive();
    const float clearance = arrowIsUp ? kFullTextClearanceOverArrow : kFullTextClearance;
    // A low column leaves the label at its starting height; only a taller one pushes it up.
    ChangeY(*fullText, std::max(TopMostStackY(clearance), fullTextStartingYPosition));
}

void CharacterStack::OpenFullText() {
    // While the label is up, further calls neither move it nor schedule another closing.
    if (fullText->IsActiveSelf()) return;
    ArrangeFullTextPosition();
    fullText->SetActive(true);
    CallLater("CloseFullText", kFullTextTime, [this] { CloseFullText(); });
}

void CharacterStack::CloseFullText() {
    ChangeY(*fullText, fullTextStartingYPosition);
    fullText->SetActive(false);
}

// The lift is relative, so each call needs its OffHoverboard: two in a row would leave the points
// 12.024 units up.
void CharacterStack::OnHoverboard() { LiftStackPoints(kHoverboardLift); }

void CharacterStack::OffHoverboard() { LiftStackPoints(-kHoverboardLift); }

void CharacterStack::LiftStackPoints(float lift) {
    for (const Ref<Object>& point : {backStackPoint, handStackPoint}) {
        point->SetLocalPosition(point->LocalPosition() + lift * kUp);
    }
}

void CharacterStack::OpenPlusStackAI(const Object& obj, float lastObjectY) {
    if (!isAI) plusStackUI->OpenPlusStackUI(obj.tag, lastObjectY);
}

void IdleCharacterStack::Started() {
    // The base records the label's starting height; without it CloseFullText would put the label
    // at 0.
    CharacterStack::Started();
    setObjectTime = Registry().stackSetTimeForPlayer;
    getObjectTime = Registry().stackGetTimeForPlayer;
}

void IdleCharacterStack::BiggerCharacterControllerAndDoorPhysicCollider() { SetRadii(kCarryingDoorRadius); }

void IdleCharacterStack::SmallerCharacterControllerAndDoorPhysicCollider() { SetRadii(kEmptyDoorRadius); }

// The body gets the same radius in both cases; only the door collider changes with the load.
void IdleCharacterStack::SetRadii(float doorRadius) {
    Owner().Get<CharacterController>()->radius = kBodyRadius;
    doorPhysicCollider->radius = doorRadius;
}

}  // namespace spud
