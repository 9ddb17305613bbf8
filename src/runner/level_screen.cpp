/*
 * Drives one runner level's screen from the first tap to the choice of the next scene. Started
 * finds the widgets by child name and hides both panels; TtS begins the run, SG or FG then brings
 * up the way out, and that button's tap goes through Leave to NextLevel or BonusNextLevel. Leave
 * records the outcome in isSucces before either of them runs, since both read it.
 */
#include "runner/level_screen.h"

#include "economy/item_shop_manager.h"
#include "platform/core/game_clock.h"
#include "platform/services/analytics.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "runner/bonus_level_loader.h"
#include "runner/level_buttons.h"
#include "runner/level_manager.h"
#include "runner/multiplier_wheel.h"
#include "runner/run_manager.h"
#include "services/billboard_pool.h"
#include "services/video_offer.h"
#include "shell/persistent_objects.h"

namespace spud {
namespace {

/// A bonus level is not the stored level, so it must neither report that level nor use up its report.
void SendOncePerLevel(std::string_view keyPrefix, Progression status) {
    if (GManager::Instance()->bonusLevel) return;
    const std::string id = std::to_string(LM::StoredIndex());
    const std::string key = std::string(keyPrefix) + id;
    // The flag is kept per level index, so a retry of level 7 finds "Is SendedStart7" set and
    // reports nothing more.
    if (Prefs().GetInt(key, 0, 0, 1) != 0) return;
    Prefs().SetInt(key, 1);
    Analytics().SendProgression(status, id);
}

}  // namespace

void UIM::Created() {
    Singleton::Created();
    SplashComponents::Instance()->openCloseCheckForPotatoLevelUIs->InitializeDestroyableUIs();
}

void UIM::Started() {
    tTB = Owner().Find("FullscreenButton")->Get<Button>();
    fP = Owner().Find("FullscreenFail");
    tTR = fP->GetInChildren<Button>();
    sP = Owner().Find("FullscreenSuccess");
    tTC = sP->Find("FullscreenButton")->Get<Button>();

    GManager& run = *GManager::Instance();
    Text& lvlString = *Owner().Find("LevelBar")->GetInChildren<Text>();
    lvlString.SetText(run.bonusLevel ? "BONUS LEVEL"
                                     : "LEVEL " + std::to_string(LM::Instance()->CurrentLevelNormal()));

    tTC->onClick.Subscribe(*this, &UIM::TtC);
    tTR->onClick.Subscribe(*this, &UIM::TtR);
    tTB->onClick.Subscribe(*this, &UIM::TtS);
    sP->SetActive(false);
    fP->SetActive(false);
    tTB->Owner().SetActive(true);
    Analytics().Initialize();
    run.CheckForShopAndIdleButtons();
}

void UIM::Disabled() {
    // The shop may be absent by now, so its instance is tested before use.
    if (const Ref<ItemShopManager> shop = ItemShopManager::Instance()) shop->ResetTempPotato();
}

void UIM::TtS() {
    // At a time scale of zero the run would stay frozen after the tap. Any other scale is left as
    // it is.
    if (Time().Scale() == 0) Time().SetScale(1);
    tTB->onClick.Clear();
    SendOncePerLevel("Is SendedStart", Progression::Start);
    tTB->Owner().SetActive(false);
    if (const Ref<Object> tutorial = FindByName("Tutorial UI")) tutorial->SetActive(false);
    GManager::Instance()->StartGame();
}

void UIM::TtC() { Leave(*tTC, true); }

void UIM::TtR() { Leave(*tTR, false); }

void UIM::Leave(Button& pressed, bool succeeded) {
    isSucces = succeeded;
    // Without this, a second tap before the next scene is up could make NextLevel count the same
    // level twice.
    pressed.onClick.Clear();
    GManager::Instance()->bonusLevel ? BonusNextLevel() : NextLevel();
}

void UIM::NextLevel() {
    TakeBillboardsBack();
    // A success moves the index on, say from 12 to 13, while a retry leaves it at 12. This comes
    // before LLevel, which chooses the scene as soon as it is called.
    if (isSucces) LM::StoreIndex(LM::StoredIndex() + 1);
    Run(LM::Instance()->LLevel(0));
}

void UIM::BonusNextLevel() {
    TakeBillboardsBack();
    BonusLevelLoader& loader = *BonusLevelLoader::Instance();
    isSucces ? loader.LevelFinishedWithSucces() : loader.LevelFinishedWithFail();
}

void UIM::OpenCarkifelek() {
    // The button is brought up to date first, so that the panel does not appear with an old state.
    ClaimButActivate();
    sP->SetActive(true);
    sP->Find("CarkifelekPanel")->SetActive(true);
}

void UIM::SG() {
    SendOncePerLevel("Is SendedComplete", Progression::Complete);
    // This turns on controls inside the success panel, not the panel itself, which OpenCarkifelek
    // shows. Two of them are taken by position, so reordering the panel's children changes what
    // appears.
    for (const Ref<Object>& control : {sP->Child(1), sP->Child(2), sP->Find("FullscreenButton")})
        control->SetActive(true);
    fP->SetActive(false);
}

void UIM::FG() { fP->SetActive(true); }

// The reference is empty until Started has run, and the answer is then false.
bool UIM::IsSuccessShown() const { return sP && sP->IsActive(); }

void UIM::ClaimButActivate() {
    // Either sign of use is enough. The wheel counts as claimed from the moment its pointer is
    // stopped, before a video has been watched.
    const bool used =
        GManager::Instance()->isRewardedAdWatched || ClaimBut->GetInParent<Carkifelek>()->WasClaimed();
    ClaimBut->Get<Button>()->interactable = VideoOffer::IsAvailable() && !used;
}

void UIM::OpenPanel(Object& panel) { panel.SetActive(true); }

void UIM::ClosePanel(Object& panel) { panel.SetActive(false); }

}  // namespace spud
