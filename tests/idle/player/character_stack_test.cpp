/*
 * Checks the column of items the player carries: how they fly in and settle, how the column leans
 * while running, which item is handed out and when a full hand refuses. Items are created beside
 * the player and given to the hand directly, so game time has to run before their places are
 * final. The pool that supplies such objects and the badges that announce them are tested here
 * too, mainly for reuse without leftovers.
 */
#include "idle/player/character_stack.h"

#include "idle/player/plus_stack.h"
#include "idle/player/stack_object.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class CharacterStackTest : public RestaurantTest {
protected:
    void SetUp() override { Open(); }

    // Returns while the item is still on its way from 2 units to the right. Callers that compare
    // positions must run time first.
    Object& Take(std::string_view tag = Tags::ChickenBucket) {
        Object& item = NewObject("Item", PlayerObject().Position() + 2.0f * kRight);
        item.tag = tag;
        Hands().TakeObjectToHand(item);
        return item;
    }
    static Vec3 InHand(float height) { return Hands().handStackPoint->Position() + height * kUp; }
    // The collider's radius depends on the load: the tests expect 15 with items in hand and 3.7
    // once the hand is empty.
    static float DoorRadius() { return Get("Player/DoorCollider").Get<CapsuleCollider>()->radius; }
};

TEST_F(CharacterStackTest, ItemsTakenInQuickSuccessionEndInAnExactColumn) {
    Object& first = Take();
    RunFor(0.1);
    Object& tall = Take();
    // The height is set after this item is taken but before the next one, whose place depends on
    // it.
    tall.Add<StackObject>().specificStackHeight = 0.5f;
    RunFor(0.1);
    Object& top = Take();

    // The items were taken at 0, 0.1 and 0.2 s. At 0.4 s the last is still in the air, and by 0.9
    // s all three have landed.
    RunFor(0.2);
    EXPECT_TRUE(Hands().stackJumpingToPlayer) << "the landing of an earlier item does not count";
    RunFor(0.5);
    EXPECT_FALSE(Hands().stackJumpingToPlayer);
    EXPECT_THAT(first.Position(), IsNear(InHand(0)));
    EXPECT_THAT(tall.Position(), IsNear(InHand(0.3f)));
    // An item without its own height takes up 0.3, so the tall one starts at 0.3 and the one above
    // it at 0.3 + 0.5 = 0.8.
    EXPECT_THAT(top.Position(), IsNear(InHand(0.8f)));
    EXPECT_EQ(DoorRadius(), 15);

    const Vec3 onFoot = Hands().handStackPoint->Position();
    Hands().OnHoverboard();
    // Riding lifts the stack point by 6.012 * 0.07, about 0.42. Getting off must restore the old
    // place exactly, or repeated rides would shift the column.
    EXPECT_NEAR(Hands().handStackPoint->Position().y, onFoot.y + 6.012f * 0.07f, 1e-3f);
    Hands().OffHoverboard();
    EXPECT_THAT(Hands().handStackPoint->Position(), IsNear(onFoot));
}

TEST_F(CharacterStackTest, GivesTheTopmostMatchAndClosesTheGap) {
    Object& bottom = Take();
    Object& middle = Take();
    Object& dirty = Take(Tags::DirtyChickenBucket);
    RunFor(1);

    // A tag nobody carries and an empty reference both yield nothing and leave the column as it
    // was.
    EXPECT_FALSE(Hands().GetObjectFromHandAndRemove(Tags::Ball));
    EXPECT_FALSE(Hands().GetObjectFromHandAndRemove(Ref<Object>()));
    // Two buckets match and the higher one goes, although an unmatched item lies on top. That item
    // drops into the 0.3 slot at once, with no time run in between.
    EXPECT_EQ(Hands().GetObjectFromHandAndRemove(Tags::ChickenBucket).Get(), &middle);
    EXPECT_THAT(dirty.Position(), IsNear(InHand(0.3f)));
    const std::vector<std::string> either{"ChickenBucket", "DirtyChickenBucket"};
    EXPECT_EQ(Hands().GetObjectFromHandAndRemove(either).Get(), &dirty);
    EXPECT_EQ(Hands().GetLastObjectFromHandAndRemove().Get(), &bottom);
    EXPECT_FALSE(Hands().GetLastObjectFromHandAndRemove());
    EXPECT_EQ(DoorRadius(), 3.7f);
}

TEST_F(CharacterStackTest, TheColumnTrailsMoreTheHigherItIs) {
    std::vector<Object*> column;
    column.reserve(4);
    for (int i = 0; i < 4; ++i) column.push_back(&Take());
    RunFor(1);
    Press({540, 400});
    MoveTo({540, 700});
    RunFor(0.4);

    // The lowest item stays with the hand. Each one above must lag its lower neighbour by more
    // than 0.02 against the direction of travel.
    EXPECT_THAT(column[0]->Position(), IsNear(InHand(0), 0.01f));
    for (int i = 1; i < 4; ++i) EXPECT_LT(column[i]->Position().z, column[i - 1]->Position().z - 0.02f);
}

TEST_F(CharacterStackTest, AFullHandRefusesAndShowsItsLabelForTwoSeconds) {
    // The two limits add up: with 1 + 1 the hand still accepts while holding one item and refuses
    // at two.
    Hands().maxObjectCountInHand = 1;
    Hands().magicGloveStackCount = 1;
    Take();
    EXPECT_FALSE(Hands().CharacterHandStackable()) << "too soon";
    RunFor(0.3);
    EXPECT_TRUE(Hands().CharacterHandStackable());
    EXPECT_FALSE(Hands().fullText->IsActive());

    Take();
    RunFor(2);
    EXPECT_FALSE(Hands().CharacterHandStackable());
    EXPECT_TRUE(Hands().fullText->IsActive());
    // The label is up 2 s after the second item and gone by 2.4 s, even though the hand was asked
    // again in between.
    RunFor(0.4);
    EXPECT_FALSE(Hands().fullText->IsActive()) << "asking again does not extend it";
}

TEST_F(CharacterStackTest, APoolGrowsAndTakesACopyBackOnceAndAtRest) {
    Pool& pool = *Registry().potatoRestaurantComponents->potatoBucketPackagePool;
    // Emptying the list forces growth: five copies are made and one is handed out, leaving 4.
    pool.pool.clear();
    const Ref<Object> box = pool.SpawnAndGetObject({1, 2, 3});
    EXPECT_EQ(pool.Count(), 4);

    box->SetLocalScale(0.2f);
    // The copy goes back shrunk and in the middle of a ten-second move. Unless both are undone,
    // the next user would get a small box that slides away.
    Tween::Move(*box, Vec3{9}, 10);
    pool.pool.clear();
    pool.CloseObjectAndAddList(box);
    // The second return must not list the box again, or two later spawns could receive the same
    // object.
    pool.CloseObjectAndAddList(box);
    EXPECT_EQ(pool.Count(), 1);
    EXPECT_FALSE(box->IsActive());

    EXPECT_EQ(pool.SpawnAndGetObject({4, 5, 6}), box);
    // Handing out the only copy also adds five: 1 + 5 - 1 = 5.
    EXPECT_EQ(pool.Count(), 5);
    RunFor(0.5);
    EXPECT_THAT(box->Position(), IsNear(Vec3{4, 5, 6}));
    EXPECT_THAT(box->LocalScale(), IsNear(Vec3{1}));
}

TEST_F(CharacterStackTest, BadgesRiseFadeAndAreUsedAgain) {
    Object& root = Instantiate([](Object& object) {
        auto& badges = object.Add<PlusStack>();
        badges.parent = object;
        badges.startingPoint = object.AddChild("Start");
        badges.endingPoint = object.AddChild("End");
        badges.poolObject = [](Object& badge) {
            badge.AddChild("Icon").Add<Image>();
            badge.AddChild("Text").Add<Text>();
        };
    });
    PlusStack& badges = *(Hands().plusStackUI = root.Get<PlusStack>());
    Object& first = *badges.pool.front();
    // Six requests meet five badges. The extra one must pass without effect, as the count shows by
    // returning to 5 rather than more.
    for (int i = 0; i < 6; ++i) Hands().OpenPlusStackAI(first, 2);
    RunFor(1);
    EXPECT_EQ(badges.Count(), 0);
    EXPECT_LT(first.GetInChildren<Image>()->color.a, 0.5f);

    RunFor(1.1);
    EXPECT_EQ(badges.Count(), 5);
    EXPECT_FLOAT_EQ(first.LocalPosition().y, 5);
    // The fade has to be undone on return, or the badge would start its next use invisible.
    EXPECT_EQ(first.Child(1)->Get<Text>()->color.a, 1);
}

}  // namespace
}  // namespace spud
