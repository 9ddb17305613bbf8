#pragma once

#include <vector>

#include "platform/render/material.h"
#include "platform/scene/world.h"
#include "platform/tween/tween.h"
#include "shell/singleton.h"

namespace spud {

class MainPlatformManager;
class ParticleSystem;
class SoundManager;
class SwerveController;
class VirtualCamera;

/// The run manager: starts a runner level, loses it, or takes it through the finish to its payout.
/// It must be built before the level's screen, which asks it about the side buttons as it starts.
class GManager : public Singleton<GManager> {
public:
    // Set by the scene.
    std::vector<Material> PotatoMats;  ///< raw and then fried, for each of a potato's four models
    Template PotatoPrefab;
    Template PotatoFis_Prefab;  ///< a row of the receipt ("fis")
    bool isIdle = false;        ///< the first tap only brings up the stick
    bool bonusLevel = false;
    int idleButtonOpeningLevelCount = 0;  ///< the level from which the restaurant is open
    Ref<Object> bonusLevelToLevelUI;      ///< optional; hidden at the first tap

    bool isGameStarted = false;  ///< from the first tap until the run is lost
    bool isGamePaused = false;
    bool IsFinishLineReached = false;
    bool isRewardedAdWatched = false;  ///< the wheel's bonus has been paid
    std::vector<int> FinishPotatosPrices;

    // Found in the scene.
    Ref<Object> Player;
    Ref<SwerveController> si;
    Ref<MainPlatformManager> mainPlatformManager;
    Ref<SoundManager> soundManager;
    Ref<VirtualCamera> finishCam;
    std::vector<Ref<Object>> interactObjsAndPotatos;  ///< the level's potatoes, gates and obstacles

    void StartGame();
    void GameOver();

    // The finish; see run_finish.cpp.

    void FinishLineReached();
    void FinishCup(Object& potato);
    /// Pays for a potato that found no cup of its own.
    void FinishExtraPotatoCup(Object& potato);
    void TotallyFinished();
    int GetFinishPotatosTotalPrices() const;
    void SetCameraPos();
    void FinisWithDelay();
    /// The wheel's video was watched ("izlendi"): pays the level's earnings again, times the multiplier less
    /// one.
    void FinishRewardAdsIzlendi();

    // The buttons to the shop and the restaurant; see run_buttons.cpp.

    void CheckForShopAndIdleButtons();
    void OpenShopButton();
    void CloseShopButton();
    void OpenIdleButton();
    void CloseIdleButton();
    void OpenIdleWaitingImage();
    void CloseIdleWaitingImage();
    void ShakeIdleButton();

private:
    void Started() override;
    /// Cuts a running shake short as the level goes, or the next level's shake would start off its place.
    void Disabled() override { shake.Kill(); }

    void FindSceneParts();
    void ListTrackObjects();
    void CenterPlayer();
    Sequence FinishSequence();
    void PrintReceipt();
    void RollOutReceipt();
    void PlayBigMoneyAt(Vec3 position);

    Ref<Object> finishHand;
    Ref<Object> fisref;  ///< the receipt's anchor
    Ref<ParticleSystem> bigMoney;
    Ref<Object> shopButton;
    Ref<Object> idleButton;
    Ref<Object> idleWaitingImage;
    Tween shake;
    bool finishing = false;
};

}  // namespace spud
