/*
 * Checks the pieces of the runner's track. HazardTest builds one trap alone and compares, step by
 * step, the span it foretells with what thin rods feel. TrackPiecesTest boots a first level
 * written for the case, runs the player past the pieces and looks at potatoes, chosen skins, lent
 * billboards and triangle counts. SkinDoorTest repeats one run for several outcomes of a rewarded
 * video. The helpers look up the potato and the managers at each call, so they still serve after a
 * scene is entered again.
 */
#include "content/runner/track_pieces.h"

#include <fmt/format.h>

#include "content/game_data.h"
#include "content/runner/hazard.h"
#include "content/runner/tool_models.h"
#include "content/runner/track_measures.h"
#include "economy/item_shop_manager.h"
#include "economy/skin_loaders.h"
#include "platform/core/game_clock.h"
#include "platform/physics/body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "runner/potato.h"
#include "runner/run_manager.h"
#include "runner/track_tags.h"
#include "services/billboard_pool.h"
#include "services/rewarded_ad_manager.h"
#include "support/game_test.h"

namespace spud {
namespace {

using Tool = ShopItemTypes::Types;

/// A thin rod as high as a potato, which knows whether a trigger is on it.
class Feeler : public Component {
public:
    // Holds from entering to leaving. It keeps no count, so it suits a rod that meets one trigger
    // at a time.
    bool touched = false;

    void TriggerEntered(Collider&) override { touched = true; }
    void TriggerExited(Collider&) override { touched = false; }
};

class HazardTest : public RuntimeTest, public testing::WithParamInterface<PieceKind> {
protected:
    Feeler& AddFeeler(Vec3 foot) {
        constexpr float kTop = track::kPotatoHeight + track::kPotatoRadius;
        Object& rod = NewObject("Rod", foot);
        rod.Add<KinematicBody>();
        // Raised by half its height, so the rod stands on foot instead of reaching below it.
        rod.Add<BoxCollider>(Vec3{0.01f, kTop, 0.01f}, Vec3{0, kTop / 2, 0});
        return rod.Add<Feeler>();
    }
};

TEST_P(HazardTest, ItsTriggerIsWhereItWasForetoldToBe) {
    constexpr float kSlack = 0.06f;
    const GameData data = GameData::Load();
    const PieceSpec piece{GetParam(), {-1.5f, track::kDeckHeight, 30}, 0, 1.5f, 1.7f, 0.3f};
    Build([&](Scene& scene) { AddTrackPiece(scene.Add("Track"), piece, data); });
    const Hazard& hazard = *FindByType<Hazard>();
    // Rods every 0.4 across the track, just inside the near edge of the trap's depth. The one
    // called before stands as far in front of that edge and must stay untouched.
    std::vector<Feeler*> feelers;
    for (float x = -7; x < 5; x += 0.4f)
        feelers.push_back(&AddFeeler({x, piece.position.y, hazard.Depth().min + kSlack}));
    const Feeler& before = AddFeeler({piece.position.x, piece.position.y, hazard.Depth().min - kSlack});

    // One frame per physics step, so that each frame can be matched with one pose.
    framesPerSecond = 1 / static_cast<double>(kPhysicsStep);
    Frames(2);
    int touches = 0;
    // DangerAt is asked before Frames moves the clock on. No danger becomes an empty span at 99,
    // far beyond the rods, so all of them must then be untouched.
    for (int frame = 0; frame < 100; ++frame) {
        // A step meets the pose of the frame before it.
        const TrackSpan danger = hazard.DangerAt(Time().Now()).value_or(TrackSpan{99, 99});
        Frames();
        for (const Feeler* feeler : feelers) {
            const float x = feeler->Owner().Position().x;
            // Distance to the nearer edge, positive within the span: for a span of -2 to 1, x =
            // -1.5 gives 0.5 and x = -2.5 gives -0.5. Rods within kSlack of an edge are passed
            // over.
            const float inside = std::min(x - danger.min, danger.max - x);
            if (std::abs(inside) < kSlack) continue;
            ASSERT_EQ(feeler->touched, inside > 0) << "x " << x << ", frame " << frame;
            touches += feeler->touched;
        }
        ASSERT_FALSE(before.touched);
    }
    // Without this, a trap that is neither felt nor foretold would pass.
    EXPECT_GT(touches, 50);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, HazardTest,
                         testing::Values(PieceKind::Masher, PieceKind::Saw, PieceKind::Swing, PieceKind::Hammer,
                                         PieceKind::Wall, PieceKind::Roller, PieceKind::Bin));

class TrackPiecesTest : public GameTest {
protected:
    /// Boots into a first level that holds just these things.
    void BootOn(std::string_view things, int potatoes = 3) {
        // The override must be in place before the engine restarts and Boot loads the first level.
        host.assetFolders.overrides["levels/level01.toml"] =
            fmt::format("theme = 'farm'\nlength = 250\nstart = {}\ntrack = [{}]", potatoes, things);
        RestartEngine();
        Boot();
    }
    void RunTo(float z) {
        // Only the first call in a level starts the run; later ones just wait for the player to
        // get further.
        if (!GManager::Instance()->isGameStarted) {
            Press({540, 500});
            Release();
        }
        ASSERT_TRUE(RunUntil([z] { return GManager::Instance()->Player->Position().z > z; }, 30));
    }
    static PotatoX& FirstPotato() { return *FindByTag(track_tags::kLinePotato)->Get<PotatoX>(); }
    static int WornSkin() { return ItemShopManager::Instance()->LoadSelectedObjectIndex(Tool::Potato); }
};

TEST_F(TrackPiecesTest, OfTwoGatesSideBySideOnlyOneActsAndAFryerDipsOnce) {
    // The gates share an edge at x = -0.5: the peeler reaches from 2 - 2.5 to 2 + 2.5, and the
    // cutter from -2.75 - 2.25 to -2.75 + 2.25.
    BootOn(
        "{z=20, piece='peeler', x=2, width=5}, {z=20, piece='cutter', x=-2.75, width=4.5},"
        "{z=40, piece='fryer', width=10}",
        1);
    RunTo(25);
    EXPECT_TRUE(FirstPotato().SoyulduMu);
    EXPECT_FALSE(FirstPotato().KesildiMi);

    // Empties the record, so that the count below covers only the stretch with the fryer.
    TakeEffects(Effect::Haptic);
    RunTo(50);
    EXPECT_TRUE(FirstPotato().PisirildiMi);
    EXPECT_EQ(TakeEffects(Effect::Haptic).size(), 1);
    EXPECT_NEAR(FirstPotato().Owner().Position().y, track::kPotatoHeight, 0.01f);
}

TEST_F(TrackPiecesTest, AGateShowsTheChosenSkinAtOnce) {
    BootOn("{z=20, piece='cutter'}, {z=40, piece='peeler'}");
    ItemShopManager::Instance()->SaveSelectedObjectIndex(Tool::Cutter, 2);
    // No frame runs between saving and looking, so the gate must change within the call.
    EXPECT_TRUE(Get("Cutter/Look/Skins/Skin2").IsActive());
    EXPECT_FALSE(Get("Cutter/Look/Skins/Skin0").IsActive());
    EXPECT_TRUE(Get("Peeler/Look/Skins/Skin0").IsActive());
}

TEST_F(TrackPiecesTest, BillboardsAreLentAndSurviveTheSceneSwitch) {
    BootOn(
        "{z=20, piece='billboard', x=7.5}, {z=30, piece='billboard', x=-7.5, variant=1},"
        "{z=40, piece='billboard', x=7.5, variant=3}, {z=60, piece='plane'}");
    // The second pass sees the scene entered anew, where each pool slot must still hold an object
    // and the same four must be lent.
    for (int visit = 0; visit < 2; ++visit) {
        std::vector<int> lent;
        const std::vector<Ref<Object>>& ads = BillboardPool::Instance()->Ads;
        for (size_t slot = 0; slot < ads.size(); ++slot) {
            ASSERT_TRUE(ads[slot]);
            if (ads[slot]->IsActive() && ads[slot]->Parent()->name == "ads")
                lent.push_back(static_cast<int>(slot));
        }
        EXPECT_THAT(lent, testing::ElementsAre(0, 3, 6, 9));
        Enter(Scenes().ActiveIndex());
    }
}

TEST_F(TrackPiecesTest, EveryPieceKeepsToItsTriangles) {
    Boot();
    const GameData data = GameData::Load();
    for (int skin = 0; skin < kToolSkinCount; ++skin) {
        for (const Tool tool : {Tool::Peeler, Tool::Cutter, Tool::Fryer})
            ItemShopManager::Instance()->SaveSelectedObjectIndex(tool, skin);
        for (int index = 0; index <= static_cast<int>(PieceKind::Plane); ++index) {
            const auto kind = static_cast<PieceKind>(index);
            // Relies on the order of PieceKind: the kinds up to Fryer are built across the whole
            // track, and the rest are given a width of 0.
            const float width = kind <= PieceKind::Fryer ? 2 * track::kHalfWidth : 0;
            const Ref<Object> root = Instantiate([&](Object& parent) {
                AddTrackPiece(parent, {kind, {0, 0, 90}, width, 1}, data);
            });
            int triangles = 0;
            for (const auto& part : root->GetAllInChildren<MeshRenderer>())
                triangles += part->mesh->TriangleCount();
            EXPECT_LE(triangles, 1500) << root->Child(0)->name << ", skin " << skin;
        }
    }
}

struct DoorCase {
    const char* name;
    VideoMode mode;
    bool free;
    int variant;
    int skin;  ///< worn after the door
};

class SkinDoorTest : public TrackPiecesTest, public testing::WithParamInterface<DoorCase> {};

TEST_P(SkinDoorTest, TheRunGoesOnAndALentSkinLastsForTheLevel) {
    const DoorCase& door = GetParam();
    // Doubled braces come out of fmt as single ones, so variant 1 gives {z=25, piece='skin_door',
    // variant=1}.
    BootOn(fmt::format("{{z=25, piece='skin_door', variant={}}}", door.variant));
    Videos().SetMode(door.mode);
    Prefs().SetInt(kNoAdToggleKey, door.free ? 1 : 0);
    const int plainIncome = FirstPotato().MoneyIncomePerPotato;
    const auto shownColor = [] {
        return FirstPotato().Owner().Find("_Holder")->Child(0)->Get<MeshRenderer>()->material.color;
    };
    const Color plainColor = shownColor();

    RunTo(35);
    EXPECT_EQ(WornSkin(), door.skin);
    // Compares two truths: a lent skin must raise the income, and skin 0 must leave it no higher.
    EXPECT_EQ(FirstPotato().MoneyIncomePerPotato > plainIncome, door.skin != 0);
    EXPECT_EQ(shownColor() != plainColor, door.skin != 0);

    // Entering the scene again ends the loan: the skin and the extra income must both be gone.
    Enter(Scenes().ActiveIndex());
    EXPECT_EQ(WornSkin(), 0);
    EXPECT_EQ(FirstPotato().MoneyIncomePerPotato, plainIncome);
}

TEST_F(TrackPiecesTest, ALentSkinIsWornAtOnceAlsoAfterTheShopWasOpenedOnAnEarlierVisit) {
    BootOn("{z=25, piece='skin_door', variant=1}");
    Videos().SetMode(VideoMode::Reward);
    Tap("ShopButton");
    RunFor(1);
    Tap("CloseShop/CloseButton");
    RunFor(1);
    Enter(Scenes().ActiveIndex());
    const Object& potato = FirstPotato().Owner();
    const Color plainColor = potato.Find("_Holder")->Child(0)->Get<MeshRenderer>()->material.color;

    RunTo(35);
    // Stops here on a wrong skin, since the hat below is looked up at index 5.
    ASSERT_EQ(WornSkin(), 5);
    EXPECT_NE(potato.Find("_Holder")->Child(0)->Get<MeshRenderer>()->material.color, plainColor);
    EXPECT_TRUE(potato.GetInChildren<ShopItemLoader>()->items.at(5)->IsActiveSelf()) << "its hat";
}

// A skin is lent for a rewarded video or through the no-ad toggle; the Free case has no video to
// show and still gets one.
INSTANTIATE_TEST_SUITE_P(Videos, SkinDoorTest,
                         testing::Values(DoorCase{"Rewarded", VideoMode::Reward, false, 1, 5},
                                         DoorCase{"Skipped", VideoMode::Skip, false, 0, 0},
                                         DoorCase{"Failed", VideoMode::Fail, false, 0, 0},
                                         DoorCase{"Unavailable", VideoMode::None, false, 0, 0},
                                         DoorCase{"Free", VideoMode::None, true, 0, 4}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace spud
