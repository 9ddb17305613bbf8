/*
 * Lets the player preview and choose one of three variants of a pad's purchase. OpenCanvas takes
 * the input, shows the first variant and listens to the shared panel; inspect events then only
 * swap the visible object, while upgrade events also store the type and open the pad. The panel
 * raises the chosen option before Closed, so CloseCanvas runs after the choice, stops listening
 * and opens the area. Restore shows a stored type without the panel.
 */
#include "idle/building/buy_new_thing_with_selection.h"

#include "idle/building/buy_new_thing.h"
#include "idle/building/buy_with_options.h"
#include "idle/player/idle_character_collision.h"
#include "platform/physics/collider.h"
#include "shell/game_components.h"

namespace spud {

void BuyNewThingWithSelection::Created() { buyNewThing = Owner().Get<BuyNewThing>(); }

template <class Visit>
void BuyNewThingWithSelection::ForEachPanelEvent(Visit visit) {
    BuyWithOptions& panel = *BuyWithOptions::Instance();
    visit(panel.OnClickedUpgrade1, &BuyNewThingWithSelection::OnClickedUpgrade1);
    visit(panel.OnClickedUpgrade2, &BuyNewThingWithSelection::OnClickedUpgrade2);
    visit(panel.OnClickedUpgrade3, &BuyNewThingWithSelection::OnClickedUpgrade3);
    visit(panel.OnClickInspect1, &BuyNewThingWithSelection::OnClickInspect1);
    visit(panel.OnClickInspect2, &BuyNewThingWithSelection::OnClickInspect2);
    visit(panel.OnClickInspect3, &BuyNewThingWithSelection::OnClickInspect3);
    visit(panel.Closed, &BuyNewThingWithSelection::CloseCanvas);
}

void BuyNewThingWithSelection::OpenCanvas() {
    Registry().CloseAllClickableUIs();
    Registry().StopAndCloseInput();
    OpenNormalObject(normalMaterial1);
    camera->SetActive(true);
    ForEachPanelEvent([this](Event<>& event, auto handler) { event.Subscribe(*this, handler); });
    SetCanvasValues();
}

void BuyNewThingWithSelection::SetCanvasValues() {
    Registry().playerCollision->Forget(*buyNewThing->canvas->Get<BoxCollider>());
    BuyWithOptions::Instance()->SetCanvasValues(
        {option1Sprite, option2Sprite, optionPremiumSprite},
        {premiumDescriptionImage, premiumButtonImage, premiumIcon, premiumBackgroundImage}, adPlacement);
}

void BuyNewThingWithSelection::CloseCanvas() {
    // It has been paid for, and only opening the pad gives the input back.
    if (!buyNewThing->IsOpen()) OnClickedUpgrade1();
    camera->SetActive(false);
    // The panel is a single shared instance; a subscription left behind would make a later choice
    // at another pad act on this one too.
    ForEachPanelEvent([this](Event<>& event, auto handler) { event.Unsubscribe(*this, handler); });
    buyNewThing->OpenArea();
}

void BuyNewThingWithSelection::Take(uint8_t type) {
    // The chosen object must be first in `newArea` before the pad opens, since that is where its
    // Buyable stands.
    Restore(type);
    buyNewThing->SaveType(type);
    buyNewThing->Open(false);
}

// Only 2 and 3 are tested; any other value, such as 0, shows the first colour.
void BuyNewThingWithSelection::Restore(int type) {
    if (type == 3) return OpenPremiumObject();
    OpenNormalObject(type == 2 ? normalMaterial2 : normalMaterial1);
}

void BuyNewThingWithSelection::OpenNormalObject(const NamedMaterial& material) {
    DestroyPremiumObjectInStart();
    normalObject->Get<MaterialChanger>()->Change(material);
    normalObject->SetActive(true);
    // With `createPremium` set this is null until the premium object is first shown.
    if (premiumObject) premiumObject->SetActive(false);
    if (openWhenSelectionActive) openWhenSelectionActive->SetActive(true);
}

void BuyNewThingWithSelection::OpenPremiumObject() {
    // The flag is cleared on the first pass, so later previews reuse the same object. It must
    // exist before the lines below, which dereference it.
    if (std::exchange(createPremium, false)) {
        premiumObject = Instantiate(premiumTemplate, premiumPosition->Position(), premiumPosition->Rotation(),
                                    premiumPosition->Parent());
    }
    normalObject->SetActive(false);
    premiumObject->SetActive(true);
    DestroyNormalObjectInStart();
    if (openWhenSelectionActive) openWhenSelectionActive->SetActive(true);
}

}  // namespace spud
