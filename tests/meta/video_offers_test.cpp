// Every offer that asks for a rewarded video, under every way a video can end. Each pays once for a video
// watched to the end or a free one and nothing otherwise, ignores a second press while it waits, and leaves the
// player with the stick and the buttons.

#include "content/restaurant/floor_plan.h"
#include "economy/balances.h"
#include "economy/gem_manager.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/buy_new_thing_with_selection.h"
#include "idle/building/buy_with_options.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/customers/vip_customer.h"
#include "idle/customers/vip_spawner.h"
#include "idle/player/character_animation.h"
#include "idle/production/item_placer.h"
#include "idle/production/pool.h"
#include "idle/production/reception.h"
#include "idle/production/restaurant_components.h"
#include "idle/staff/worker.h"
#include "idle/tags.h"
#include "meta/gem_offer.h"
#include "meta/gift_wheel.h"
#include "meta/prize.h"
#include "meta/rv.h"
#include "meta/rv_spawner.h"
#include "meta/special_animal.h"
#include "platform/services/device.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/floating_stick.h"
#include "playtest/scene_query.h"
#include "services/rewarded_ad_manager.h"
#include "shell/scene_names.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

/// How the videos behave: the four ways of the service, and free videos from the developer console.
enum class Play { Reward, Skip, Fail, None, Free };
// Indexed by the numeric value of Play, so its order has to follow the enumerators. The words end
// up in the test names.
constexpr const char* kPlayNames[] = {"Rewarded", "ClosedEarly", "FailsToDisplay", "NoneLoaded", "Free"};

// Declared ahead because Offer holds a pointer to one of its methods, while the fixture itself
// takes Offer as a parameter.
class VideoOffersTest;

struct Offer {
    // First half of the test name, so it has to be unique within kOffers and made of letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    /// Opens the game as the offer needs it, brings the offer up, and fills in the test's reading.
    void (VideoOffersTest::*bringUp)();
};

// The public methods each prepare one offer and fill in the readings at the end of the class; the
// single test body then works through those readings without knowing which offer it has. They are
// public because kOffers takes their addresses from outside the class.
class VideoOffersTest : public RestaurantTest, public testing::WithParamInterface<std::tuple<Offer, Play>> {
public:
    void Vip();
    void Variant();
    void Hire();
    void GemOffer();
    void Pickup();
    void OfflineEarnings();
    void Hen();
    void TipJar();
    void GiftWheel();
    void CharacterShop();
    void ItemShop();

protected:
    // The restaurant's idea of control: the stick runs and the settings button's object is active.
    // Offers outside the restaurant have to replace it through inControl.
    static bool HasControl() {
        return Registry().floatingJoystick->IsRunning() && Registry().settingsUI->IsActive();
    }
    static float Gems() { return GemManager::Instance()->currencyAmount; }
    static Play VideosPlay() { return std::get<Play>(GetParam()); }

    // Preferences that an offer depends on are written before this call, so that they are already
    // stored when the game opens.
    void Begin() {
        Open();
        UseVideos();
    }
    void UseVideos() {
        constexpr VideoMode kModes[] = {VideoMode::Reward, VideoMode::Skip, VideoMode::Fail, VideoMode::None,
                                        VideoMode::None};
        // Indexed by Play. Free shares VideoMode::None with None, so a payment under Free can come
        // only from the toggle below and not from a video that happened to play.
        Videos().SetMode(kModes[static_cast<int>(VideosPlay())]);
        // Written as 0 as well as 1, so the result never depends on what the store held before.
        Prefs().SetInt(kNoAdToggleKey, VideosPlay() == Play::Free ? 1 : 0);
        RunFor(0.5);
    }
    /// Straight there, past whatever lies on the way.
    void StandAt(Vec3 point, double seconds) {
        PlayerObject().SetPosition(point);
        finger->Wait(seconds);
    }
    // Does nothing for an empty reference or a button that can't be pressed. That lets dismiss run
    // in every case, also when the payment has already closed the window.
    void TapIfUsable(const Ref<Button>& target) {
        if (target && IsPressableButton(target->Owner())) finger->Tap(target->Owner());
    }

    // What bringing the offer up leaves for the test.

    /// Its video button; empty for an offer that asks for its video by itself, when the player does this.
    Ref<Button> button;
    std::function<void()> ask;
    /// What it has paid so far, and by how much one payment raises that.
    std::function<float()> paid;
    // One suits the readings that are merely yes or no, 0 before and 1 after. Offers that pay an
    // amount overwrite it.
    float once = 1;
    /// Takes the offer away as a player would, when nothing it paid has done so.
    std::function<void()> dismiss = [] {};
    /// Whether the player has the screen back.
    std::function<bool()> inControl = HasControl;
};

void VideoOffersTest::Vip() {
    Prefs().SetInt("vipPigRestaurantCustomerFreeOnce", 1);
    OwnPads({"CounterPad", "FryerPad1", "TablePad1"});
    Begin();
    Registry().customerSpawnerForLine->Owner().SetActive(false);
    ItemPlacer& counter = *Registry().payDesk->Owner().Get<Reception>()->itemHolder;
    for (int i = 0; i < 5; ++i)
        counter.TakeItem(Restaurant().potatoBucketPool->SpawnAndGetObject(Vec3{0}), true);
    RunFor(0.6);
    // The flag only asks for a customer; the two frames after it give the spawner time to fill
    // currentCustomer, which is read next.
    Registry().vipCustomerSpawner->spawn = true;
    Frames(2);
    const Ref<VIPCustomerManagerForRestaurant> vip =
        Registry().vipCustomerSpawner->currentCustomer->Owner().Get<VIPCustomerManagerForRestaurant>();
    // The ring is walked to only once the customer shows its canvas, for which it gets up to
    // twenty seconds.
    ASSERT_TRUE(RunUntil([&] { return vip->floorCanvas->IsActive(); }, 20));
    WalkTo(Get("VipRing").Position());
    ASSERT_TRUE(RunUntil([] { return Get("VipPanel").IsActive(); }, 2));
    RunFor(0.5);
    button = Get("AcceptVipButton").Get<Button>();
    // Reads 1 once the customer has left WaitForPlayer. The captured reference is tested first
    // because the customer may be gone by the time of the second reading, which then counts as 0.
    paid = [vip] {
        return vip && vip->state != VIPCustomerManagerForRestaurant::States::WaitForPlayer ? 1.0f : 0;
    };
    dismiss = [this] { TapIfUsable(Get("VipPanel/Window/CloseButton").Get<Button>()); };
}

void VideoOffersTest::Variant() {
    OwnPads({"CounterPad", "FryerPad1", "TablePad1", "TablePad2", "TablePad3"});
    Prefs().SetInt("StarLevel", 20);
    Prefs().SetFloat("Money", 10000);
    Begin();
    WalkTo(Get("TablePad4").Position());
    const auto panelIsOpen = [] { return BuyWithOptions::Instance()->upgradeCanvas->IsActive(); };
    ASSERT_TRUE(RunUntil(panelIsOpen, 3));
    RunFor(1);
    button = Get("Option3").Get<Button>();
    // Needs all three signs: the panel closed, the premium object shown and the normal one hidden.
    // A panel that merely closed, or a pad that opened with its normal object, reads as 0.
    paid = [panelIsOpen] {
        const BuyNewThingWithSelection& pad = *Get("TablePad4").Get<BuyNewThingWithSelection>();
        return !panelIsOpen() && pad.premiumObject->IsActive() && !pad.normalObject->IsActive() ? 1.0f : 0;
    };
    dismiss = [this] {
        TapIfUsable(
            BuyWithOptions::Instance()->upgradeCanvas->Find("SafeArea/Window/CloseButton")->Get<Button>());
    };
}

void VideoOffersTest::Hire() {
    OwnAllPads();
    Begin();
    Worker& cashier = *Get("Staff/Cashier").Get<Worker>();
    // Goes to a point four units in front of the cashier on the negative z side first, so the
    // canvas on the ground is approached from there.
    WalkTo(cashier.Owner().Position() + kForward * -4.0f);
    WalkTo(cashier.groundCanvas->Position());
    ASSERT_TRUE(RunUntil([&] { return cashier.buyWorkerCanvas->IsActive(); }, 2));
    RunFor(0.5);
    button = cashier.adButton;
    // Holds the worker by reference, so the cashier has to stay alive until the last reading.
    paid = [&cashier] { return cashier.Bought() ? 1.0f : 0; };
    dismiss = [this, &cashier] { TapIfUsable(cashier.closeButton); };
}

void VideoOffersTest::GemOffer() {
    Begin();
    BuyNewThing& pad = *Get("CounterPad").Get<BuyNewThing>();
    StandAt(plan::kCounter - kForward * 3.0f, 0.2);
    // Set while the player stands three units off the pad. With 2900 of 3000 already paid, 100 are
    // left, and standing on the pad then brings up the gem offer.
    pad.cost = 3000;
    pad.openedPart = pad.cost - 100;
    StandAt(plan::kCounter, 1.5);
    ASSERT_TRUE(Registry().diamondRVForBuying->Owner().IsActive());
    button = Registry().diamondRVForBuying->adButton;
    paid = [&pad] { return pad.IsOpen() ? 1.0f : 0; };
    dismiss = [this] { StandAt(plan::kPlayerStart, 0.5); };
}

void VideoOffersTest::Pickup() {
    Prefs().SetInt("FirstFree", 1);
    Begin();
    RVSpawner& spawner = *RVSpawner::Instance();
    // Stops the running spawn sequences and pushes the random wait to 10000 seconds, so no other
    // pickup turns up during the test.
    spawner.StopAllSequences();
    spawner.minRandomTime = spawner.maxRandomTime = 1e4f;
    constexpr Vec3 kSpot{1.5f, 0, -7};
    // Every entry gets the same single point, so the pickup can appear only at kSpot and the walk
    // below finds it.
    for (MainRV& entry : spawner.rvs) entry.randomPoints = {NewObject("Point", kSpot)};
    spawner.InstantaiteRV(RvTypes::diamondBag, 0);
    Frames(2);
    // Takes the last object with the tag as the one just spawned.
    const Ref<RV> offer = RV::Of(*FindAllByTag(Tags::RV).back());
    WalkTo(kSpot);
    RunFor(0.5);
    ASSERT_TRUE(offer->canvas->IsActive());
    button = offer->adBtn;
    paid = [] { return Gems(); };
    once = 3;
    dismiss = [this] { StandAt({-1.5f, 0, -7}, 0.5); };
}

void VideoOffersTest::OfflineEarnings() {
    Begin();
    RunFor(3);
    // Dated 31 minutes back while the game runs, then the restaurant is entered again, because the
    // offer is worked out on entering. Those 31 minutes are worth 60.
    Prefs().SetString("LastOfflineRewardTime", UtcNow().PlusSeconds(-31 * 60.0).StoredText());
    Enter(kRestaurantBuildIndex);
    ASSERT_TRUE(RunUntil([] { return Get("OfflineReward/Canvas").IsActive(); }, 5));
    RunFor(1);
    button = Get("ClaimButtonx2").Get<Button>();
    paid = [] { return MoneyBalance::Get(); };
    once = 60;
    // The plain claim pays too, which is why the test reads the gain before it calls dismiss.
    dismiss = [this] {
        if (Get("OfflineReward/Canvas").IsActive())
            TapIfUsable(Get("OfflineReward/Canvas/ClaimButton").Get<Button>());
    };
}

void VideoOffersTest::Hen() {
    Begin();
    StandAt(plan::kAnimalSpot, 1);
    const SpecialAnimalPopup& popup = *FindByType<SpecialAnimalPopup>();
    button = popup.adButton;
    paid = [] { return Gems(); };
    once = SpecialAnimalPopup::kVideoGems;
    dismiss = [this, normal = popup.normalButton] { TapIfUsable(normal); };
}

void VideoOffersTest::TipJar() {
    OwnPads({"CounterPad"});
    // A jar that already holds something shows that the payment adds to it: 37 becomes 287, not
    // 250.
    Prefs().SetInt("MoneyValueTipJar", 37);
    Begin();
    ASSERT_TRUE(RunUntil([] { return Get("TipJar").IsActive(); }, 10));
    RunFor(8);
    // Standing in its zone fills a ring, and a full ring asks for the video.
    ask = [this] { StandAt(plan::kTipJarZone, 10); };
    paid = [] { return static_cast<float>(Prefs().GetInt("MoneyValueTipJar")); };
    once = 250;
    dismiss = [this] { StandAt(plan::kPlayerStart, 0.5); };
}

void VideoOffersTest::GiftWheel() {
    Prefs().SetInt("SpinAdFree", 0);
    Begin();
    RVGiftWheel& wheel = *Get("GiftWheel").Get<RVGiftWheel>();
    // An hour is far longer than the test runs, so the wheel can't come back for a second spin.
    wheel.reActivationTimeInMinutes = 60;
    // With every prize worth two diamonds the gain is 2 wherever the spin stops, and the test
    // needs no control over chance.
    for (Prize& prize : wheel.prizes) prize = {PrizeTypes::Diamond, 2};
    const Vec3 zone = Get("GiftWheel/PlayerPosition").Position();
    // Starts outside the zone so that the next step really enters it, then stays 1.6 seconds for
    // the wheel to open.
    StandAt(zone - kForward * 3.0f, 0.2);
    StandAt(zone, 1.6);
    ASSERT_TRUE(wheel.IsOpen());
    button = Get("GiftWheel/ShelfUpgradeOverlayCanvas/Canvas/AdButton").Get<Button>();
    paid = [] { return Gems(); };
    once = 2;
    dismiss = [this] { TapIfUsable(Get("GiftWheel/ShelfUpgradeOverlayCanvas/Canvas/CloseBtn").Get<Button>()); };
}

void VideoOffersTest::CharacterShop() {
    Begin();
    Tap("CharacterShopButton");
    Frames(2);
    Tap("ShadowCard/Preview");
    Frames(2);
    button = Get("BuyPanel/AdButton").Get<Button>();
    // The purchase shows in the character being worn: its name turns to Shadow.
    paid = [] { return Registry().idleCharacterAnimation->character->name == "Shadow" ? 1.0f : 0; };
    dismiss = [this] { TapIfUsable(Get("CloseShop/CloseButton").Get<Button>()); };
}

void VideoOffersTest::ItemShop() {
    Prefs().SetFloat("Money", 0);
    // Boots without entering the restaurant, since this shop opens from the menu. Begin would go
    // too far, so the videos are set up by hand.
    Boot();
    UseVideos();
    RunFor(3);
    Tap("ShopButton");
    RunFor(0.5);
    Tap("PeelerTab");
    RunFor(0.5);
    button = Get("Royal Peeler/BuyButton").Get<Button>();
    // Two videos buy it; the button counts them.
    paid = [] { return static_cast<float>(TextOf("Royal Peeler/BuyButton/Faces/Videos").front() - '0'); };
    dismiss = [this] { TapIfUsable(Get("CloseShop/CloseButton").Get<Button>()); };
    // No restaurant is open here, so control means that the menu's own buttons can be pressed
    // again.
    inControl = [] {
        return IsPressableButton(Get("ShopButton")) && IsPressableButton(Get("UIM/FullscreenButton"));
    };
}

TEST_P(VideoOffersTest, PaysOnceOrNotAtAllAndLeavesThePlayerInControl) {
    const auto& [offer, videos] = GetParam();
    (this->*offer.bringUp)();
    // A failed ASSERT inside bringUp leaves only that method. Without this check the test would go
    // on with readings that were never filled in.
    if (HasFatalFailure()) return;
    const float before = paid();

    if (button) {
        // A greyed button that gets a press anyway must not pay either.
        if (IsPressableButton(button->Owner())) {
            finger->Tap(button->Owner());
        } else {
            // Only a missing video may grey the button out; for the other four ways a greyed
            // button is a failure. Raising onClick directly skips the check for whether it can be
            // pressed.
            EXPECT_EQ(videos, Play::None) << "the button is not usable";
            button->onClick.Raise();
        }
        // Again while the request waits for its video; a free one is over before the press returns.
        if (videos != Play::Free && button) button->onClick.Raise();
    } else {
        ask();
    }
    EXPECT_TRUE(RunUntil([] { return !Videos().IsShowing(); }, 40));
    // Leaves time for a payment that arrives late or twice to show up before the gain is read.
    RunFor(10);

    const bool pays = videos == Play::Reward || videos == Play::Free;
    const float gain = paid() - before;
    // Compared exactly: the amounts are small whole numbers, which a float holds without rounding.
    EXPECT_EQ(gain, pays ? once : 0);
    dismiss();
    EXPECT_TRUE(RunUntil(inControl, 12));
}

constexpr Offer kOffers[] = {
    {"VipDialog", &VideoOffersTest::Vip},       {"PadVariant", &VideoOffersTest::Variant},
    {"HiringAWorker", &VideoOffersTest::Hire},  {"GemOfferOnAPad", &VideoOffersTest::GemOffer},
    {"Pickup", &VideoOffersTest::Pickup},       {"OfflineEarnings", &VideoOffersTest::OfflineEarnings},
    {"GoldenHen", &VideoOffersTest::Hen},       {"TipJar", &VideoOffersTest::TipJar},
    {"GiftWheel", &VideoOffersTest::GiftWheel}, {"CharacterShop", &VideoOffersTest::CharacterShop},
    {"ItemShop", &VideoOffersTest::ItemShop},
};

// Eleven offers times five ways gives 55 tests, each of which opens its own game.
INSTANTIATE_TEST_SUITE_P(VideoOffers, VideoOffersTest,
                         testing::Combine(testing::ValuesIn(kOffers),
                                          testing::Values(Play::Reward, Play::Skip, Play::Fail, Play::None,
                                                          Play::Free)),
                         [](const auto& info) {
                             // Builds names such as GoldenHen_ClosedEarly, so a failure tells the
                             // offer and the ending at once.
                             return std::string(std::get<Offer>(info.param).name) + "_" +
                                    kPlayNames[static_cast<int>(std::get<Play>(info.param))];
                         });

}  // namespace
}  // namespace spud
