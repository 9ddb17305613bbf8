/*
 * Turns earned experience into star icons that fly to a counter, and holds buy pads shut until the
 * star level is high enough. IncreaseExp promises the whole sum to PendingCredits, SendStars
 * launches the icons one after another, and each landing delivers on the same ticket. The ticket's
 * callback runs AddPoint, which counts, stores and redraws. A level gained raises starGained, to
 * which the pads that began locked listen. The list of idle icons is shared by all flights: an
 * icon leaves it at take-off and returns on landing.
 */
#include "idle/building/star_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "economy/icon_flights.h"
#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/lists.h"

namespace spud {

namespace {
constexpr int kMostStored = 1'000'000;
constexpr int kScatter = 150;           ///< reference pixels each way
constexpr float kStarInterval = 0.05f;  ///< seconds
constexpr float kHoverTime = 0.1f;      ///< seconds
constexpr float kFlightTime = 1;        ///< seconds
}  // namespace

void StarManager::Created() {
    Singleton::Created();
    level = Prefs().GetInt(levelKey, 1, 1, kMostStored);
    exp = Prefs().GetInt(expKey, 0, 0, kMostStored);
}

// Level 1 reads row 0. With 3 rows, level 5 gives min(5, 3) - 1 = 2, the last row. The list needs
// at least one row, or at() throws.
const StarLevel& StarManager::CurrentRow() const { return levels.at(std::min(level, Count(levels)) - 1); }

void StarManager::IncreaseExp(int plusExp, Vec3 position) {
    const PendingCredits::Ticket ticket = PendingCredits::Of(*this).Promise(plusExp, [this](int points) {
        for (int i = 0; i < points; ++i) AddPoint();
    });
    Run(SendStars(plusExp, position, ticket));
}

Sequence StarManager::SendStars(int count, Vec3 position, PendingCredits::Ticket ticket) {
    for (int i = 0; i < count; ++i) {
        // Every pass leads to one delivery, now or on landing. An icon is away for 0.1 + 1 seconds
        // and one starts every 0.05, so a long run keeps about 22 busy; with fewer, some points
        // are delivered without a flight.
        if (stars.empty()) {
            PendingCredits::Of(*this).Deliver(ticket);
        } else {
            Run(FlyStar(position, ticket));
        }
        co_await Seconds(kStarInterval);
    }
}

Sequence StarManager::FlyStar(Vec3 position, PendingCredits::Ticket ticket) {
    // Relies on SendStars having found the list not empty.
    const Ref<Object> star = stars.front();
    stars.erase(stars.begin());
    star->SetPosition(ScreenPointOf(position) + RandomOffset(kScatter));
    star->SetActive(true);
    co_await Seconds(kHoverTime);
    Tween::LocalMove(*star, Vec3{0}, kFlightTime).SetOwner(*this).OnComplete([this, star, ticket] {
        star->SetActive(false);
        stars.push_back(star);
        PendingCredits::Of(*this).Deliver(ticket);
    });
}

void StarManager::AddPoint() {
    // The need is read before the level rises, so the finished row's price is what gets
    // subtracted. With a need of 5, the fifth point leaves 0 towards the next level. The level
    // must also rise before the event, because CheckLevel reads it.
    if (const int need = CurrentRow().exp; ++exp >= need) {
        ++level;
        exp -= need;
        starGained.Raise();
    }
    Prefs().SetInt(levelKey, level);
    Prefs().SetInt(expKey, exp);
    Draw();
}

void StarManager::Draw() {
    const StarLevel& row = CurrentRow();
    levelUI->SetText(std::to_string(level));
    expFillingImage->SetFillAmount(static_cast<float>(exp) / static_cast<float>(row.exp));
    expUI->SetText(fmt::format("{} / {}", exp, row.exp));
    giftIconUI->sprite = row.giftImage;
}

// Compares with the level that StarManager loads in its own Created, so that has to have run
// first.
void BuyNewThingStarValue::Created() {
    const bool locked = StarManager::Instance()->Level() < needStarLevel && !IsBought();
    starUI->SetActive(locked);
    if (!locked) return;
    buyUI->SetActive(false);
    needStarUI->SetText(std::to_string(needStarLevel));
    StarManager::starGained.Subscribe(*this, &BuyNewThingStarValue::CheckLevel);
}

void BuyNewThingStarValue::CheckLevel() {
    // The subscription outlives the unlocking, so later level-ups come here too; the test for a
    // purchase keeps them from showing the buy display again.
    if (IsBought() || StarManager::Instance()->Level() < needStarLevel) return;
    buyUI->SetActive(true);
    starUI->SetActive(false);
}

void BuyNewThingStarValue::Bought() {
    StarManager::Instance()->IncreaseExp(expToEarn, Owner().Position());
    Prefs().SetInt(Key(), 1);
}

bool BuyNewThingStarValue::IsBought() const { return Prefs().GetInt(Key()) == 1; }

std::string BuyNewThingStarValue::Key() const { return saveKey + Owner().name; }

}  // namespace spud
