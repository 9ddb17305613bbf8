/*
 * Plays the runner's item shop from the first tap to the potatoes on the track: buying, earning by
 * video, selecting and previewing. Stored preferences tie the steps together: tests write the
 * balance or the chosen items there before the boot, and reopen the game to see what was kept.
 * Results are compared with the shop catalog, the item cards and the item loaders in the level.
 */
#include "content/shop/shop_catalog.h"
#include "economy/buyable_item.h"
#include "economy/item_shop_manager.h"
#include "economy/item_shop_menu.h"
#include "economy/money_manager.h"
#include "economy/skin_loaders.h"
#include "platform/core/data_file.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "runner/potato.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace spud {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Types = ShopItemTypes::Types;

class ItemShopTest : public GameTest {
protected:
    // The balance has to be stored before the boot, so that the wallet starts with it.
    void OpenShopWith(float money) {
        Prefs().SetFloat("Money", money);
        Boot();
        TapAndWait("ShopButton");
    }

    void TapAndWait(std::string_view name) {
        Tap(name);
        RunFor(0.5);
    }

    // Waits up to 20 seconds for the button to become usable, and up to 10 for the video to go
    // away, then a little longer for the outcome to reach the card. A failed ASSERT here leaves
    // only this helper, and the calling test goes on.
    void WatchVideoFor(const std::string& item, VideoMode mode) {
        Videos().SetMode(mode);
        ASSERT_TRUE(RunUntil([&] { return CanPress(item); }, 20));
        TapAndWait(item + "/BuyButton");
        ASSERT_TRUE(RunUntil([] { return !Videos().IsShowing(); }, 10));
        RunFor(0.2);
    }

    static bool CanPress(const std::string& item) { return Get(item + "/BuyButton").Get<Button>()->IsUsable(); }
    static bool IsInUse(const std::string& item) { return Get(item + "/Selected").IsActive(); }
    // The Select face marks an item that is owned but not in use.
    static bool IsSelectable(const std::string& item) {
        return Get(item + "/BuyButton/Faces/Select").IsActive();
    }

    // The skin number is an index both into the catalog's potatoes and into each loader's items,
    // so the two lists must keep the same order. Income, material and hat are compared on every
    // potato found.
    static void ExpectPotatoesWear(int skin) {
        const PotatoSkin expected = ShopCatalog::Load().potatoes.at(skin);
        // Without any potatoes the loop would check nothing and still pass.
        ASSERT_FALSE(FindAllByType<PotatoX>().empty());
        for (const Ref<PotatoX>& potato : FindAllByType<PotatoX>()) {
            ASSERT_EQ(potato->MoneyIncomePerPotato, expected.income);
            ASSERT_EQ(potato->Owner().Find("_Holder")->GetInChildren<MeshRenderer>()->material,
                      expected.colors.Raw());
            const Object& hat = *potato->Owner().GetInChildren<ShopItemLoader>()->items.at(skin);
            ASSERT_TRUE(hat.IsActive());
            ASSERT_THAT(hat.Up(), IsNear(kUp, 0.01f));
        }
    }
};

TEST_F(ItemShopTest, APurchaseIsChargedOnceAndWornAtOnceAndFromThenOn) {
    OpenShopWith(1000);
    EXPECT_TRUE(IsInUse("Russet"));
    EXPECT_TRUE(CanPress("Wizard"));
    EXPECT_FALSE(CanPress("King"));

    TapAndWait("Ruby/BuyButton");
    // Ruby costs 250, which leaves 750 of the 1000.
    EXPECT_EQ(TextOf("ShopMoney"), "750");
    EXPECT_TRUE(IsInUse("Ruby"));
    ExpectPotatoesWear(1);

    // Going back to Russet and then to Ruby again must be free; the balance is still 750 at the
    // end of the test.
    TapAndWait("Russet/BuyButton");
    ExpectPotatoesWear(0);
    TapAndWait("Ruby/BuyButton");
    TapAndWait("CloseShop/CloseButton");
    Enter(kFirstLevelBuildIndex + 1);
    ExpectPotatoesWear(1);

    // The loaders of a later level are refreshed too.
    TapAndWait("ShopButton");
    // Wizard was within reach at 1000 and is not at 750, though its card has not been touched.
    EXPECT_FALSE(CanPress("Wizard")) << "the prices are tested again when the shop opens";
    TapAndWait("Russet/BuyButton");
    ExpectPotatoesWear(0);

    Reopen();
    TapAndWait("ShopButton");
    // Russet was chosen last, so after the restart Ruby must be offered for selection and not for
    // sale.
    EXPECT_TRUE(IsSelectable("Ruby"));
    EXPECT_EQ(MoneyManager::Instance()->money, 750);
}

TEST_F(ItemShopTest, AHatStaysOnThroughCookingAndGoesIntoTheCup) {
    // Puts on the hat of item 1 directly, without a visit to the shop.
    Prefs().SetInt("Potato_SelectedItem", 1);
    Boot();
    Press({540, 600});
    GManager& run = *GManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return run.IsFinishLineReached; }, 60));
    // Takes hold of the last potato in the list and its hat at the finish line, so that the same
    // hat can be followed until it disappears.
    const Ref<Object> front = run.mainPlatformManager->platformList.back();
    const Ref<Object> hat = front->GetInChildren<ShopItemLoader>()->items.at(1);
    EXPECT_TRUE(hat->IsActive());
    EXPECT_THAT(hat->Up(), IsNear(kUp, 0.01f));

    ASSERT_TRUE(RunUntil([&] { return !hat->IsActive(); }, 10));
    EXPECT_EQ(run.FinishPotatosPrices.at(0), ShopCatalog::Load().potatoes.at(1).income);
}

TEST_F(ItemShopTest, ThePriceIsTestedAtThePress) {
    // One unit less than Ruby's price of 250.
    OpenShopWith(249);
    ASSERT_FALSE(CanPress("Ruby"));
    // Forces the dead button on, so that the tap reaches the purchase itself. That has to refuse
    // on its own: the money stays, the item is stored as 0, and the button is dead again.
    Get("Ruby/BuyButton").Get<Button>()->interactable = true;
    TapAndWait("Ruby/BuyButton");
    EXPECT_EQ(MoneyManager::Instance()->money, 249);
    EXPECT_EQ(Prefs().GetInt("Potato_1_Item", -1), 0);
    EXPECT_FALSE(CanPress("Ruby"));
}

TEST_F(ItemShopTest, OnlyAVideoWatchedToItsEndCounts) {
    OpenShopWith(0);
    TapAndWait("PeelerTab");
    // The peeler needs two videos. A skipped one leaves the count at 0, a rewarded one makes it 1,
    // and a failed one leaves it there.
    const std::pair<VideoMode, const char*> steps[] = {
        {VideoMode::Skip, "0/2"}, {VideoMode::Reward, "1/2"}, {VideoMode::Fail, "1/2"}};
    for (const auto& [mode, count] : steps) {
        WatchVideoFor("Royal Peeler", mode);
        EXPECT_EQ(TextOf("Royal Peeler/BuyButton/Faces/Videos"), count);
        EXPECT_FALSE(IsInUse("Royal Peeler"));
    }

    // While no video is to be had, the button must be unusable and show its loading face. The one
    // video already counted is kept, so a single reward afterwards completes the purchase.
    Videos().SetMode(VideoMode::None);
    RunFor(4);
    EXPECT_FALSE(CanPress("Royal Peeler"));
    EXPECT_TRUE(Get("Royal Peeler/BuyButton/Faces/Loading").IsActive());

    WatchVideoFor("Royal Peeler", VideoMode::Reward);
    EXPECT_TRUE(IsInUse("Royal Peeler"));
    EXPECT_THAT(TakeEffects(Effect::Analytics), Contains(HasSubstr("Royal Peeler")));
    int peelers = 0;
    for (const Ref<ShopItemLoader>& loader : FindAllByType<ShopItemLoader>()) {
        // Index 2 is the Royal Peeler among the peeler items. Loaders of other types are passed
        // over, because the same index means another item there.
        if (loader->type == Types::Peeler && loader->items.at(2)->IsActive()) ++peelers;
    }
    EXPECT_GT(peelers, 0);
}

TEST_F(ItemShopTest, ASkinWonByVideoStaysOwnedButNotWornOnceAnotherIsChosen) {
    OpenShopWith(0);
    // One video is enough for Sheriff, which is worn at once as skin 2.
    WatchVideoFor("Sheriff", VideoMode::Reward);
    ExpectPotatoesWear(2);
    TapAndWait("Russet/BuyButton");

    Reopen();
    TapAndWait("ShopButton");
    EXPECT_TRUE(IsInUse("Russet"));
    EXPECT_TRUE(IsSelectable("Sheriff"));
    ExpectPotatoesWear(0);
}

TEST_F(ItemShopTest, APreviewIsRememberedAndChangesNothingElse) {
    // With this much money an accidental purchase would go through and show in the balance.
    OpenShopWith(5000);
    TapAndWait("FryerTab");
    TapAndWait("Candy Fryer/Preview");
    TapAndWait("CloseShop/CloseButton");
    TapAndWait("ShopButton");
    // The shop must come back on the fryer tab with the previewed item, while the fryer in use
    // stays the classic one.
    EXPECT_TRUE(Get("FryerPreview1").IsActive());
    EXPECT_FALSE(Get("FryerPreview0").IsActive());
    EXPECT_FALSE(Get("PotatoPreview0").IsActive());
    EXPECT_TRUE(IsInUse("Classic Fryer"));
    EXPECT_EQ(MoneyManager::Instance()->money, 5000);

    ItemShopMenuManager& menus = *FindByType<ItemShopMenuManager>();
    // Checked before a random item is asked for, since the next line uses the result at once. That
    // item must be one that is paid for with videos.
    ASSERT_TRUE(menus.ThereIsNonBoughtItem());
    EXPECT_GT(menus.GetRandomItem()->adCount, 0);
}

TEST_F(ItemShopTest, DamagedIndexesFallBackToTheFirstItem) {
    // The values lie outside the lists on both sides, 99 above and -1 below. For the owned flag of
    // item 1, 99 must not count as owned, so Ruby can't be selected.
    for (const char* key :
         {"ActiveMenu", "ActivePotatoItem", "SelectedPotatoItem", "Potato_SelectedItem", "Potato_1_Item"}) {
        Prefs().SetInt(key, 99);
    }
    Prefs().SetInt("Peeler_SelectedItem", -1);
    OpenShopWith(0);
    EXPECT_TRUE(IsInUse("Russet"));
    EXPECT_FALSE(IsSelectable("Ruby"));
    ExpectPotatoesWear(0);
}

TEST_F(ItemShopTest, TheShopTakesTheWholeScreenAndGivesItBack) {
    Boot();
    const Vec3 trackView = Camera::Main()->Owner().Position();
    TapAndWait("ShopButton");
    // The shop is viewed from a place more than 500 units away from the track, and closing it must
    // bring the camera back to within 0.1.
    EXPECT_GT(glm::distance(Camera::Main()->Owner().Position(), trackView), 500);
    // A tap on a control that can't be reached throws, which shows here that the shop has taken
    // over the screen.
    EXPECT_THROW(Tap("ConsoleButton"), PlayError);
    EXPECT_FALSE(Get("UIM/FullscreenButton").IsActive());
    // A press on the open shop must not start the run, while a press after closing does.
    Press({540, 1400});
    Release();
    EXPECT_FALSE(GManager::Instance()->isGameStarted);

    Tap("CloseShop/CloseButton");
    Frames();
    EXPECT_THAT(Camera::Main()->Owner().Position(), IsNear(trackView, 0.1f));
    for (const char* name : {"ShopButton", "RestaurantWaiting"}) EXPECT_TRUE(Get(name).IsActive()) << name;
    EXPECT_TRUE(FindByTag("SettingsButton"));
    EXPECT_FALSE(Get("RestaurantButton").IsActive());
    Press({540, 600});
    EXPECT_TRUE(GManager::Instance()->isGameStarted);
}

// Only the catalog is read, so the plain runtime fixture is enough and no game is booted.
TEST_F(RuntimeTest, AShopItemNeedsExactlyOneKindOfCost) {
    const std::string shipped = Assets().Read("shop.toml");
    // In turn: two costs at once, an unknown key instead of a price, and a negative price.
    for (const char* wrong : {"price = 200, videos = 1", "prize = 200", "price = -200"}) {
        std::string text = shipped;
        // Each pass edits a new copy, so the errors don't add up. The 11 is the length of "price =
        // 200"; if that text ever leaves the shipped file, replace throws and the test fails
        // instead of passing unnoticed.
        host.assetFolders.overrides = {{"shop.toml", text.replace(text.find("price = 200"), 11, wrong)}};
        RestartEngine();
        EXPECT_THROW(ShopCatalog::Load(), DataError) << wrong;
    }
}

}  // namespace
}  // namespace spud
