#pragma once

#include <cstdint>
#include <string>

#include "idle/building/material_changers.h"
#include "platform/scene/world.h"

namespace spud {

class BuyNewThing;

/// Stands beside a buy pad that sells three variants: two colours of one object, and a premium object. Both
/// objects are children of the pad's `newArea` and carry its Buyables; the one that shows is made the first.
class BuyNewThingWithSelection : public Component {
public:
    Sprite option1Sprite, option2Sprite, optionPremiumSprite;
    Sprite premiumBackgroundImage, premiumDescriptionImage, premiumButtonImage, premiumIcon;
    NamedMaterial normalMaterial1, normalMaterial2;
    Ref<Object> normalObject;  ///< has a MaterialChanger
    Ref<Object> premiumObject;
    bool createPremium = false;  ///< `premiumObject` is made from `premiumTemplate` when it is first shown
    Template premiumTemplate;
    Ref<Object> premiumPosition;          ///< where it is made, and under this one's parent
    Ref<Object> camera;                   ///< shown while the panel is open
    Ref<Object> openWhenSelectionActive;  ///< optional; shown with any variant
    std::string adPlacement;

    /// Takes the input away and opens the panel. Closing it without a choice takes the first option.
    void OpenCanvas();
    void CloseCanvas();
    void SetCanvasValues();
    /// Shows the variant of a stored type.
    void Restore(int type);

    void OpenNormalObject(const NamedMaterial& material);
    void OpenPremiumObject();
    // Neither destroys anything: the other variant is moved to the front.
    void DestroyPremiumObjectInStart() { normalObject->SetSiblingIndex(0); }
    void DestroyNormalObjectInStart() { premiumObject->SetSiblingIndex(0); }

    void OnClickInspect1() { OpenNormalObject(normalMaterial1); }
    void OnClickInspect2() { OpenNormalObject(normalMaterial2); }
    void OnClickInspect3() { OpenPremiumObject(); }
    void OnClickedUpgrade1() { Take(1); }
    void OnClickedUpgrade2() { Take(2); }
    void OnClickedUpgrade3() { Take(3); }

private:
    void Created() override;
    void Take(uint8_t type);
    /// Calls `visit` with each of the panel's events and its handler here.
    template <class Visit>
    static void ForEachPanelEvent(Visit visit);

    Ref<BuyNewThing> buyNewThing;
};

}  // namespace spud
