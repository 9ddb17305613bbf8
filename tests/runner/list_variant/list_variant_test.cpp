/*
 * Builds small lines of potatoes in code and brings obstacles, gates and a finish into contact
 * with them, one touch at a time. MakeLine sets up the player, the list and the potatoes; AddPiece
 * parks a trigger far away; Touch carries it to one potato and back, so physics makes the contact
 * and the components do the rest. The fixture's `potatoes` keeps the order of joining, with the
 * seed at 0, even after the list has dropped a potato. Two further tests call the authoring
 * components directly, without a line.
 */
#include "platform/animation/follow_constraint.h"
#include "platform/animation/spin.h"
#include "platform/core/game_clock.h"
#include "platform/physics/body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "runner/list_variant/authoring.h"
#include "runner/list_variant/cook_gate.h"
#include "runner/list_variant/finish_control.h"
#include "runner/list_variant/obstacle.h"
#include "runner/list_variant/patoto_entity.h"
#include "runner/list_variant/patoto_list.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"
#include "shell/lists.h"
#include "support/game_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

/// A material that a test can tell by a number.
Material Marked(float mark) { return {.gloss = mark}; }

// Makes a whole potato with its three looks: the shell on the body, the chopped pieces and the
// peeled model. Just the shell is active at first, and all carry mark 0, so any other mark must
// have been put there by a gate. The list follows the root while the triggers meet the body, which
// is why the entity needs `mainModel` to get from one to the other.
PatotoEntity& BuildListPotato(Object& root) {
    root.SetLocalEulerAngles({0, -90, 90});
    root.Add<CopyPatotoManager>().SetEnabled(false);
    FollowConstraint& link = root.Add<FollowConstraint>();
    // The link to the line works along z alone; following the player sideways is done elsewhere,
    // so cutting this link does not stop it.
    link.followX = link.followY = false;

    Object& body = root.AddChild("Body");
    body.tag = "Patoto";
    body.Add<KinematicBody>();
    body.Add<SphereCollider>(0.4f).AsTrigger();
    Object& cut = body.AddChild("Cut");
    for (int i = 0; i < 20; ++i) cut.AddChild("Piece").Add<MeshRenderer>().material = Marked(0);
    cut.SetActive(false);
    Object& peeled = body.AddChild("Peeled");
    peeled.Add<MeshRenderer>().material = Marked(0);
    peeled.SetActive(false);

    PatotoEntity& potato = body.Add<PatotoEntity>();
    potato.mainModel = root;
    potato.shellModel = body.Add<MeshRenderer>(MeshRef{}, Marked(0));
    potato.autoRotate = body.Add<Spin>();
    potato.autoRotate->SetEnabled(false);
    return potato;
}

class ListVariantTest : public GameTest {
protected:
    /// The seed and `joined` potatoes ahead of it.
    void MakeLine(int joined) {
        Build([this](Scene& scene) {
            list = scene.Add("PATOTO_LIST").Add<PatotoListManager>();
            player = FindByTag("Player");
            // A player left by an earlier Boot is used again, so the line hangs on the one the
            // game knows.
            if (!player) player = scene.Add("_Player");
            player->tag = "Player";
        });
        const auto place = [this](Ref<Object> parent) -> Object& {
            // Each potato is noted while it is built, so its place in `potatoes` is its order of
            // joining. A second MakeLine in one test needs the vector cleared first, or
            // `potatoes[0]` would be a stale seed.
            return Instantiate([this](Object& root) { potatoes.push_back(BuildListPotato(root)); }, parent);
        };
        Object& seed = place(player);
        seed.name = "_Patoto_Main";
        // Marked before the first frame runs, so the seed is already the main potato when the
        // others join.
        potatoes[0]->mainPatoto = true;
        Frames();
        // The others are built without a parent and join through the seed, each going to the
        // front.
        for (int i = 0; i < joined; ++i) seed.Get<CopyPatotoManager>()->ParentCons(place({}));
        // Until physics has seen them in their places, they are still on their way there from the seed.
        RunFor(kPhysicsStep * 2);
    }

    /// A trigger with an effect, out of the way until Touch.
    template <class T>
    T& AddPiece() {
        // Far to the side of the line, so nothing touches the piece by accident.
        Object& piece = NewObject("Piece", {50, 0, 0});
        piece.Add<SphereCollider>(0.2f).AsTrigger();
        piece.Add<ParticleSystem>();
        return piece.Add<T>();
    }

    Obstacle& AddObstacle(Obstacle::Type type) {
        Obstacle& obstacle = AddPiece<Obstacle>();
        obstacle.obstacleType = type;
        // One particle system serves as both effects, since the tests do not tell them apart.
        obstacle.wallVFX = obstacle.meshVFX = obstacle.Owner().Get<ParticleSystem>();
        obstacle.patotoMesher = obstacle.Owner().AddChild("Stamp");
        obstacle.meshedPatoto = obstacle.Owner().AddChild("Raw");
        obstacle.meshedPatotoFry = obstacle.Owner().AddChild("Fried");
        obstacle.meshedPatoto->SetActive(false);
        obstacle.meshedPatotoFry->SetActive(false);
        return obstacle;
    }

    // Moves the piece onto the potato's body, where the collider is, and away again. The frames
    // after each move let physics see the contact begin and end; without the second pair, a
    // following Touch could count as the same contact. The potato must still exist.
    void Touch(Component& piece, int potato) {
        piece.Owner().SetPosition(potatoes[potato]->Owner().Position());
        Frames(2);
        piece.Owner().SetPosition({50, 0, 0});
        Frames(2);
    }

    Vec3 PositionOf(int potato) const { return potatoes[potato]->mainModel->Position(); }

    Ref<Object> player;
    Ref<PatotoListManager> list;
    std::vector<Ref<PatotoEntity>> potatoes;
};

TEST_F(ListVariantTest, JoinedPotatoesLineUpAheadSwellFromTheFrontAndTrailASwerve) {
    MakeLine(3);
    // Checked while the swell is still running: it starts at the front, so potato 3 is ahead of
    // potato 1 in size.
    EXPECT_GT(potatoes[3]->mainModel->LocalScale().x, potatoes[1]->mainModel->LocalScale().x);
    player->SetPosition({2, 0, 10});
    RunFor(0.1);
    // Shortly after the swerve the potato nearest the player has moved further across than the
    // front one.
    EXPECT_GT(PositionOf(1).x, PositionOf(3).x);
    RunFor(1);
    for (int i = 1; i <= 3; ++i) {
        // The places are 1.5 apart: with the player at z = 10 the three stand at 11.5, 13 and
        // 14.5.
        EXPECT_THAT(PositionOf(i), IsNear(Vec3{2, 0, 10 + 1.5f * static_cast<float>(i)}, 0.01f));
        EXPECT_THAT(potatoes[i]->mainModel->LocalScale(), IsNear(Vec3{1}));
        EXPECT_TRUE(potatoes[i]->autoRotate->IsEnabled());
    }
}

TEST_F(ListVariantTest, EachObstacleTakesItsToll) {
    struct Case {
        Obstacle::Type type;
        // `left` includes the seed, so an untouched line counts 4. A killer takes the one it hits
        // and leaves 3. A wall on potato 1 destroys it and also drops 2 and 3, leaving the seed.
        // The rubbish wall takes the front potato but spares one in the middle.
        int hit, left;
        bool destroyed;
        const char* haptic;
    };
    for (const Case& c :
         {Case{Obstacle::kKiller, 1, 3, true, "LightImpact"}, Case{Obstacle::kWall, 3, 3, true, "HeavyImpact"},
          Case{Obstacle::kWall, 1, 1, true, "HeavyImpact"}, Case{Obstacle::kMasher, 2, 2, true, "MediumImpact"},
          Case{Obstacle::kMasher, 0, 4, false, "MediumImpact"},
          Case{Obstacle::kRubbishWall, 3, 3, true, "MediumImpact"},
          Case{Obstacle::kRubbishWall, 2, 4, false, "MediumImpact"}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " on " << c.hit);
        RestartEngine();
        // The references belong to the engine that has just been restarted, and MakeLine expects
        // to find the vector empty.
        potatoes.clear();
        MakeLine(3);
        Obstacle& obstacle = AddObstacle(c.type);
        Touch(obstacle, c.hit);
        EXPECT_EQ(Count(list->patotos), c.left);
        // A reference to a destroyed object turns false, so this tells a smashed potato from one
        // that merely left the line.
        EXPECT_EQ(!potatoes[c.hit], c.destroyed);
        EXPECT_EQ(obstacle.meshedPatoto->IsActive(), c.type == Obstacle::kMasher);
        EXPECT_THAT(TakeEffects(Effect::Haptic), ElementsAre(c.haptic));
    }
}

TEST_F(ListVariantTest, AThrownPotatoLandsAheadOutOfTheLineYetKeepsToThePlayersSide) {
    MakeLine(3);
    Obstacle& wall = AddObstacle(Obstacle::kWall);
    Touch(wall, 2);
    EXPECT_TRUE(potatoes[3]->throwed);
    // Its link to the line is cut, so it stays where it lands; the sideways follow is its own and goes on.
    player->SetPosition({3, 0, 10});
    RunFor(1);
    EXPECT_NEAR(PositionOf(3).x, 3, 0.05f);
    // It was in place 3, at z = 4.5, and lands 15 to 20 further on. The player's move to z = 10
    // must not show in this figure.
    EXPECT_NEAR(PositionOf(3).z, 4.5f + 17.5f, 2.5f);
    EXPECT_EQ(potatoes[3]->mainModel->tag, "Collect");
    EXPECT_FALSE(potatoes[3]->throwed || potatoes[3]->autoRotate->IsEnabled());
    // Potato 3 is no longer in the line, so hitting it again leaves the count at 2: the seed and
    // potato 1.
    Touch(wall, 3);
    EXPECT_EQ(Count(list->patotos), 2);
}

TEST_F(ListVariantTest, AWallPushesTheSeedBackAndDown) {
    MakeLine(0);
    player->SetPosition({0, 5, 0});
    Touch(AddObstacle(Obstacle::kWall), 0);
    RunFor(2);
    EXPECT_THAT(player->Position(), IsNear(Vec3{0, 1.4f, -3.5f}, 0.15f));
}

TEST_F(ListVariantTest, WallsAndStampsStartMovingAfterASecond) {
    Obstacle& wall = AddObstacle(Obstacle::kWall);
    wall.move = true;
    const Object& stamp = *AddObstacle(Obstacle::kMasher).patotoMesher;
    // Just short of the second, the wall must not have moved at all, hence the exact comparison
    // that follows.
    RunFor(0.95);
    EXPECT_EQ(wall.Owner().Position().x, 50);
    RunFor(0.35);
    EXPECT_NEAR(stamp.LocalPosition().y, 1, 0.1f);
    RunFor(0.7);
    // At 2 s the wall is at the far end of its way, near x = -2, and a second later it is back
    // near 50.
    EXPECT_NEAR(wall.Owner().Position().x, -2, 2);
    RunFor(1);
    EXPECT_NEAR(wall.Owner().Position().x, 50, 2);
}

TEST_F(ListVariantTest, GatesInAnyOrderShowOneModelInTheRightMaterial) {
    struct Case {
        // Letters are applied from left to right, so "fp" is fried first and peeled after. Marks 1
        // to 5 are the gate's materials set below and 0 is the potato's own. "cpp" peels twice to
        // show that the second pass changes nothing.
        std::string_view gates;  ///< peel, fry, chop
        const char* model;
        float mark, height;
    };
    for (const Case& c : {Case{"p", "Peeled", 0, 0}, Case{"c", "Piece", 0, 0}, Case{"pc", "Piece", 3, 0},
                          Case{"cpp", "Piece", 3, 0}, Case{"f", "Body", 5, 1.7f}, Case{"fp", "Peeled", 4, 1.7f},
                          Case{"cf", "Piece", 2, 1.4f}, Case{"fcp", "Piece", 1, 1.4f}}) {
        SCOPED_TRACE(c.gates);
        RestartEngine();
        potatoes.clear();
        MakeLine(0);
        CookGate& gate = AddPiece<CookGate>();
        gate.chopNoShellFry = Marked(1);
        gate.chopShellFry = Marked(2);
        gate.chopNoShell = Marked(3);
        gate.noShellFry = Marked(4);
        gate.normalFry = Marked(5);
        for (const char letter : c.gates) {
            // One gate plays all the parts: its type is changed between touches, while the potato
            // keeps what earlier passes did to it.
            gate.cookType = letter == 'p' ? CookGate::kPeel : letter == 'f' ? CookGate::kFry : CookGate::kChop;
            Touch(gate, 0);
        }
        // Frying lifts the potato gradually, so the height is read after it has settled.
        RunFor(1.2);
        EXPECT_NEAR(PositionOf(0).y, c.height, 0.01f);
        int shown = 0;
        for (const Ref<MeshRenderer>& model : player->GetAllInChildren<MeshRenderer>()) {
            if (!model->IsEnabled()) continue;
            ++shown;
            EXPECT_EQ(model->Owner().name, c.model);
            EXPECT_EQ(model->material.gloss, c.mark);
        }
        // The chopped look is made of many pieces and the others of one renderer, so no exact
        // number is asked for.
        EXPECT_GT(shown, 0);
    }
}

TEST_F(ListVariantTest, TheFinishIsAnnouncedOnceTwoSecondsAfterTheFirstPotato) {
    MakeLine(1);
    NewObject().Add<SwerveController>().SetEnabled(false);
    FinishControl& finish = AddPiece<FinishControl>();
    int finishes = 0;
    finish.onFinished.Subscribe(*this, [&finishes] { ++finishes; });
    Frames();
    Touch(finish, 1);
    Touch(finish, 0);
    // The two touches take eight frames, so this point is still short of two seconds after the
    // first. The second touch must neither start the wait afresh nor add another announcement.
    RunFor(1.7);
    EXPECT_EQ(finishes, 0);
    RunFor(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(ListVariantTest, KillingTheSeedLosesTheRun) {
    Boot();
    MakeLine(0);
    // Set by hand because no press starts this run; otherwise the flag would be false from the
    // outset and prove nothing.
    GManager::Instance()->isGameStarted = true;
    Touch(AddObstacle(Obstacle::kKiller), 0);
    EXPECT_FALSE(GManager::Instance()->isGameStarted);
}

using AuthoringTest = RuntimeTest;

TEST_F(AuthoringTest, TheEditorManagerIsPlacedOnce) {
    int placed = 0;
    LevelEditor& editor = NewObject().Add<LevelEditor>();
    editor.levelEditorManager = [&placed](Object&) { ++placed; };
    editor.ValuesChanged();
    LevelEditor::CreateLevelEditorManager();
    LevelEditor::CreateLevelEditorManager();
    EXPECT_EQ(placed, 1);
    // The one line logged comes from the second call; the first places the manager silently.
    EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith("You already have")));
}

TEST_F(AuthoringTest, ADoorShowsJustTheModelsOfItsType) {
    TransformDoorManager& door = NewObject().Add<TransformDoorManager>();
    door.models = {NewObject("Clover"), NewObject("BigHeart2"), NewObject("Hat")};
    // The matching model starts hidden and the others shown, so the door has to switch each of
    // them. "BigHeart2" also shows that the type's name need only be a part of the model's.
    door.models[1]->SetActive(false);
    door.type = TransformDoorManager::TransformType::Heart;
    door.ValuesChanged();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(door.models[i]->IsActive(), i == 1);
}

}  // namespace
}  // namespace spud
