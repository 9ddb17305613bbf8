#pragma once

#include <string>

#include "idle/customers/ai_movement.h"

namespace spud {

class Button;
class Image;
class OnboardingPoint;
class Text;
class WorkerCollision;
class WorkerStack;
class WorkerUI;

/// Base of the staff. A worker waits by its hire spot until it is hired, for gems or a video, and works on its
/// own from then on. Its levels are on its child "Upgrades".
class Worker : public AIMovement {
public:
    std::string saveName;  ///< ends the stored key, after the object's name
    float needDiamondCount = 0;
    Ref<Object> character;  ///< the model
    Ref<Object> camera;     ///< the shot that introduces it; gone from the next start once it is hired
    Ref<Object> upgradeCamera;
    Ref<OnboardingPoint> onboardingPoint;  ///< optional
    bool isGoingToFirstPos = false;

    // The hire spot.
    Ref<Object> groundCanvas;  ///< a child; it holds the trigger, tagged "BuyWorker"
    Ref<Image> fillingImage;

    // The hiring panel.
    Ref<Object> buyWorkerCanvas;
    Ref<Text> diamondText;
    Ref<Button> buyButton;
    Ref<Button> closeButton;
    Ref<Button> adButton;
    Ref<Object> loadingCircle;

    // Where its upgrades stop.
    float maximumSpeed = 0;  ///< metres a second
    float maximumHandStack = 0;
    float maximumBackStack = 0;
    float minimumFillingImageTime = 0.1f;  ///< seconds; above 0

    Ref<WorkerStack> stack;
    Ref<WorkerCollision> collision;

    bool Bought() const;
    const std::string& SaveKey() const { return saveKey; }
    /// Opens the hiring panel, unless another panel is open.
    void OpenCanvas();
    void EmployeeHired(bool inStart);
    /// Lets it go: it walks back to where it first stood, and can be hired anew.
    void ResetWorker();
    /// One frame of that walk.
    void ConfigureGoFirstPos();

    float Speed() const;
    void SetSpeed(float speed);
    void IncreaseSpeed(float increaseValue) { SetSpeed(Speed() + increaseValue); }

protected:
    void Created() override;
    void Started() override;

    virtual void StartingToWork() = 0;
    /// One frame of work.
    virtual void Work() = 0;
    /// It is back in its first place.
    virtual void SetCurrentSituation() {}
    /// Slides onto the spot that it has all but reached.
    void StepOnto(Vec3 spot);

private:
    void Update() override;
    void Initialize();
    void FacePlayer();
    void WaitToBeHired();

    void OnClickedBuyButton();
    void OnClickedAdButton();
    void OnClickedCloseButton();
    void Events_onRewardedVideoAdRewardedEvent();
    void ClosePanel();

    std::string saveKey;
    Ref<WorkerUI> ui;
    Vec3 firstPosition{0};
    Quat firstRotation = kNoRotation;
    Vec3 characteRotationAngle{0};  ///< the model's own, from before it turned to the player
};

}  // namespace spud
