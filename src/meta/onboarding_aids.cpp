/*
 * Two components that look at the onboarding in every frame and switch signs of their own. One
 * puts a money or gem card in the helper's place when the current step cannot be paid for, the
 * other shows a sign to a player who is near the target with the stick still held. Both only read
 * the manager, which they reach through the registry.
 */
#include "meta/onboarding_aids.h"

#include "economy/gem_manager.h"
#include "economy/money_manager.h"
#include "idle/player/joystick_control.h"
#include "meta/onboarding.h"
#include "platform/core/game_clock.h"
#include "platform/render/sprite_atlas.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr float kLetGoReach = 2.2f;  // metres from the target
/// Seconds. The missing bills may be in the air.
constexpr float kGraceTime = 1.2f;

}  // namespace

void SavingHint::Card::Show(const std::string& picture, float have, float need) const {
    goal->sprite = SpriteNamed(picture);
    // The need has to be above 0, as it is the divisor. 30 of 120 fills a quarter.
    fill->SetFillAmount(have / need);
    // What is there is rounded down and the need up, so a small gap does not read as full: 69.8 of
    // 70 shows 69/70.
    amount->SetText(std::to_string(static_cast<int>(have)) + "/" +
                    std::to_string(static_cast<int>(std::ceil(need))));
}

void SavingHint::Update() {
    const Onboarding& onboarding = *Registry().onboardingManager;
    const Onboardings* step = onboarding.CurrentStep();
    if (!step) return;
    // Adds up only while the shortage lasts without a break; one frame with enough money starts it
    // again from 0.
    shortFor = step->IsShortOfMoney() ? shortFor + Time().Delta() : 0;
    const bool lacksMoney = shortFor > kGraceTime;
    if (lacksMoney) money.Show(step->helperImageText, MoneyManager::Instance()->money, step->MoneyWanted());

    bool lacksGems = false;
    for (const GemPrice& price : gemPrices) {
        if (price.marker != step->transform || !onboarding.IsPresenting()) continue;
        const float balance = GemManager::Instance()->currencyAmount;
        lacksGems = balance < price.gems;
        gems.Show(step->helperImageText, balance, price.gems);
    }
    money.root->SetActive(lacksMoney);
    gems.root->SetActive(lacksGems);
    // This is the object around the panel, so hiding it leaves the panel's own switch alone, which
    // OpenArrow reads.
    helper->SetActive(!lacksMoney && !lacksGems);
}

void SavingHint::Destroyed() {
    Destroy(money.root);
    Destroy(gems.root);
}

void LetGoHint::Update() {
    const GameComponents& registry = Registry();
    const Onboarding& onboarding = *registry.onboardingManager;
    const Vec3 target = onboarding.currentTarget;
    sign->SetActive(onboarding.arrowDown->IsActive() && !registry.joystickControl->isRelase &&
                    FlatDistance(registry.player->Position(), target) < kLetGoReach &&
                    !Contains(walkOvers, target));
}

void LetGoHint::Destroyed() { Destroy(sign); }

}  // namespace spud
