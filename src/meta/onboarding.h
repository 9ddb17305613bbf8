#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace spud {

class BuyNewThing;
class IdleCharacterStack;
class Image;
class OnboardingPoint;
class Text;
class Widget;

/// One step of the onboarding. All but its marker is optional.
struct Onboardings {
    Ref<Object> transform;  ///< the marker: it names the step, is the arrow's target and carries the point
    Ref<Object> camera;     ///< a shot, switched on when the step is presented
    float showTime = 0;     ///< seconds from its turn to its presentation
    bool isShowed = false;  ///< completed
    /// For a deed that cannot be done twice, such as a purchase: whether it has been. Once it has, the step is
    /// completed even while the onboarding turns deeds away.
    std::function<bool()> isDoneForGood;

    std::vector<Ref<Object>> openGameObjects;  ///< when it is presented
    std::vector<Ref<Collider>> openColliders;
    std::vector<Ref<Object>> openGameObjectsAfter;  ///< when it is completed
    std::vector<Ref<Collider>> openCollidersAfter;
    std::vector<Ref<Object>> closeGameObjectsAfter;
    std::vector<Ref<Object>>
        openGameObjectsAfterOnlyOnNextTutorial;        ///< with the next step, and never restored
    std::vector<Ref<Object>> resetIfLastPointOnBegin;  ///< markers of steps to redo if a visit begins here

    // What it waits for before it is presented. The first that is set holds.
    bool needMoney = false;
    int moneyNeed = 0;
    Ref<BuyNewThing> buyScript;  ///< the money that this pad still asks
    bool needItem = false;
    int itemCountNeed = 0;  ///< on the player's back; with 0 the step is presented, and any item completes it
    Ref<Object> needObjectOpened;

    bool dontNeedArrow = false;  ///< it shows arrow2D instead
    Ref<Object> arrow2D;
    std::string helperImageText;  ///< a sprite's name
    std::string helperText;

    OnboardingPoint& Point() const;
    /// The wallet holds less than `moneyNeed`, when it needs money.
    bool LacksMoneyNeed() const;
    /// The wallet holds less than what the pad still asks, when it has a pad.
    bool LacksPadPrice() const;
    bool IsShortOfMoney() const { return LacksMoneyNeed() || LacksPadPrice(); }
};

/// Leads a new player through the restaurant, step by step. Its object follows the player and turns to the
/// target; its child "Cube" is the arrow there, and its child "CubeDown" the one over the target.
///
/// From a step's completion until the next step's hint is up, it turns deeds away, except those that can never
/// be done again.
class Onboarding : public Component {
public:
    /// Ends in the scene type. While it is 1, every step counts as completed.
    static constexpr std::string_view kAllDoneKey = "AllTutorialsDone";

    std::vector<Onboardings> onboardings;
    float transitionTimeBetweenCameras = 1.5f;  ///< seconds for which a step's shot is held

    // The helper panel.
    Ref<Image> onboardingHelperImage;  ///< beside a SpriteFromAtlas
    Ref<Text> onboardingHelperText;    ///< its parent is the panel
    Ref<Widget> helperText;            ///< that text's rectangle
    Ref<Object> helperBackground;
    Ref<Object> bar;
    Ref<Image> barImage;
    Ref<Text> barText;

    Ref<Object> arrow;
    Ref<Object> arrowDown;
    Vec3 currentTarget{0};              ///< zero for none
    bool isInTransitioProcess = false;  ///< a step has been completed, and the next is not presented yet
    bool isWaitForMoney = false;
    bool isWaitForItem = false;
    bool isWaitForAnObjectOpened = false;
    int currentOnboardingNumber = 0;  ///< how many steps are completed

    /// The first that is not completed, or null.
    const Onboardings* CurrentStep() const;
    /// Completes the step of this marker.
    void SetOnboardingShowed(Object& tra, bool inStart);
    /// Tells the point in half a second, if the player has something on the back by then.
    void SetNext(Ref<OnboardingPoint> onboardingPoint);

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void LateUpdate() override;
    void Disabled() override;

    void ResetStepsToRedo();
    void TakeStoredProgress();
    void TakeRemoteMoneyNeeds();
    void Dispatch();
    void WaitForItems(const Onboardings& step);
    void CountItems(const Onboardings& step);
    void Present(const Onboardings& step);
    Sequence PresentAfterDelay(const Onboardings* step);
    void Reveal(const Onboardings& step);
    Sequence EndShot(Ref<Object> camera);
    void Finish();
    bool IsDoneOnEarlierVisit(const Onboardings& step) const;
    bool CannotBeRedone(const Onboardings& step) const;
    bool IsWaiting() const;
    int ItemCount() const;

    // onboarding_display.cpp
    void OpenHelper(const std::string& image, const std::string& text);
    void CloseHelper();
    void ShowItemBar(bool shown);
    void UpdateArrow();
    void OpenArrow();
    void PlaceArrow();
    void CloseArrow();

    Ref<IdleCharacterStack> stack;
    SequenceId presentation = SequenceId::None;
    const Onboardings* presented = nullptr;  ///< the last step whose hint was put up, or is on its way
    bool arrowActive = false;
    bool workedOnce = true;    ///< an item step without a count may still be followed up, once a visit
    float arrowStartingY = 0;  ///< metres
    /// Markers of steps still to come whose points took their deed on an earlier visit.
    std::vector<Ref<Object>> doneOnEarlierVisit;
};

}  // namespace spud
