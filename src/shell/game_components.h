#pragma once

#include <array>

#include "platform/core/color.h"
#include "shell/singleton.h"

namespace spud {

class Camera;
class CustomerSpawnerForLine;
class DailyTaskManagerChickenRestaurant;
class DiamondPool;
class DiamondRVForBuying;
class FloatingStick;
class FootPrintPool;
class IdleCharacterAnimation;
class IdleCharacterCollision;
class JoystickControl;
class Line;
class LineManager;
class Onboarding;
class OpenShop;
class Payment;
class PotatoRestaurantComponents;
class ShopManager;
class UpgradeSystemManager;
class VIPCustomerSpawner;

/// The restaurant's registry, through which its components reach each other. It also takes the stick and the
/// buttons away from the player, and gives them back.
class GameComponents : public Singleton<GameComponents> {
public:
    Ref<Object> player;
    Ref<IdleCharacterCollision> playerCollision;
    Ref<IdleCharacterAnimation> idleCharacterAnimation;
    Ref<JoystickControl> joystickControl;
    Ref<Camera> mainCamera;
    Ref<PotatoRestaurantComponents> potatoRestaurantComponents;  ///< on this same object
    Ref<FloatingStick> floatingJoystick;
    Ref<Object> joystickCanvas;  ///< its first child is the stick
    Ref<FootPrintPool> footPrintPool;
    Ref<DiamondPool> diamondPool;
    Ref<DiamondRVForBuying> diamondRVForBuying;
    Ref<DailyTaskManagerChickenRestaurant> dailyTaskManagerChickenRestaurant;  ///< optional; see ReportTask
    Ref<OpenShop> openShop;                                                    ///< of the character shop
    Ref<Onboarding> onboardingManager;                                         ///< gone after its last step
    Ref<ShopManager> shopManager;
    Ref<UpgradeSystemManager> upgradeSystemManager;

    float stackHeight = 0.3f;             ///< metres from one stacked item to the next
    float stackGetTimeForPlayer = 0.1f;   ///< seconds between two items taken
    float stackSetTimeForPlayer = 0.1f;   ///< seconds between two items put down
    float stackGetTimeForWorker = 0.25f;  ///< seconds
    float stackSetTimeForWorker = 0.25f;  ///< seconds
    float stackSetTransitionTime = 0.2f;  ///< seconds of an item's flight off a stack

    Ref<LineManager> lineManager;
    Ref<CustomerSpawnerForLine> customerSpawnerForLine;
    Ref<VIPCustomerSpawner> vipCustomerSpawner;
    Ref<Line> payDesk;     ///< the cash desk's queue; set when the counter opens
    Ref<Payment> payment;  ///< the cash desk's ring; set when the counter opens

    Ref<Object> barbequeUpgrade;        ///< optional: a panel that closes when the player leaves its zone
    Color buyingCanvasRed{1, 0, 0, 1};  ///< a pad's tint while the player lacks money

    // The buttons that make way for a panel or a camera shot. Each is optional.
    Ref<Object> characterSelectingUI;
    Ref<Object> settingsUI;
    Ref<Object> worldMapUI;
    Ref<Object> taskUI;
    Ref<Object> helperUI;
    Ref<Object> potatoSceneUI;  ///< back to the runner levels
    bool clickableUIsClosed = false;

    void StopAndCloseInput();
    void OpenJoystick();
    /// Of several closes in a row only the first remembers which buttons were shown.
    void CloseAllClickableUIs();
    /// Shows again those that were shown before the first close, and any shown meanwhile.
    void OpenAllClickableUIs();
    /// The pointers over the cash desk, the drive-thru and the machines.
    void CloseAllPointers();
    void OpenAllPointers();

private:
    static constexpr size_t kClickableCount = 6;

    void Started() override;
    std::array<Ref<Object>, kClickableCount> Clickables() const;

    std::array<bool, kClickableCount> wasShown{true, true, true, true, true, true};
};

/// The registry of the scene. Throws outside the restaurant.
inline GameComponents& Registry() { return *GameComponents::Instance(); }

}  // namespace spud
