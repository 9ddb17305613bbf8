/*
 * Tests the drive-through lane with its cars, its hatch and its desk, and then the street traffic
 * on its own. In the lane a car drives up, joins the queue, takes its packages from the hatch, is
 * paid for at the desk and leaves, after which the spawner may send another. The street tests
 * build one car with a start, an end and an obstacle. Most checks read positions or counts after
 * letting game time run, so the waits are part of what is tested.
 */
#include <algorithm>
#include <cmath>

#include "content/art/toy_cars.h"
#include "content/restaurant/floor_plan.h"
#include "idle/building/money.h"
#include "idle/customers/car_customer.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/customers/traffic.h"
#include "idle/customers/vip_customer.h"
#include "idle/player/character_animation.h"
#include "idle/production/item_placer.h"
#include "idle/production/pool.h"
#include "idle/production/reception.h"
#include "idle/production/restaurant_components.h"
#include "platform/animation/spin.h"
#include "platform/core/game_clock.h"
#include "platform/physics/body.h"
#include "playtest/autopilot/autopilot.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class DriveThruTest : public RestaurantTest {
protected:
    // The pads have to be owned before the scene opens, so that the lane is there from the start.
    void SetUp() override {
        OwnAllPads();
        Open();
    }

    static Line& Lane() { return *Restaurant().driveThruLine; }
    static Reception& Hatch() { return *Lane().Owner().Get<Reception>(); }
    static Payment& Desk() { return *Restaurant().paymentDriveThru; }
    static Ref<Object> NewPackage() {
        return Restaurant().potatoBucketPackagePool->SpawnAndGetObject(plan::kDriveThruDropOff);
    }
};

/// Whether a corner of the first car lies within the second.
bool PokesInto(const Object& car, const Object& other) {
    const Vec2 half = Vec2{kToyCarWidth, kToyCarLength} / 2.0f;
    // The fifth point is the middle of the front edge. When one car runs straight into the tail of
    // another of the same width, the front corners lie on the other's side edges, where rounding
    // decides, but the middle is well inside.
    for (const Vec2 corner : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{0, 1}}) {
        const Vec3 at = other.ToLocal(car.ToWorld({corner.x * half.x, 0, corner.y * half.y}));
        if (Rect{-half, half}.Contains({at.x, at.z})) return true;
    }
    return false;
}

TEST_F(DriveThruTest, TheFirstCarsComeAWhileApartAndEachTakesItsOrderPaysLeavesAndIsReplaced) {
    std::vector<double> arrivals;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Notes at most one arrival per check and relies on no car leaving meanwhile, which
            // holds because nobody is serving yet.
            if (Lane().CustomerCount() > Count(arrivals)) arrivals.push_back(Time().Now());
            return arrivals.size() == 4;
        },
        70));
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_THAT(arrivals[i] - arrivals[i - 1], testing::AllOf(testing::Ge(6.9), testing::Le(15.1)));

    const Ref<CustomerManagerForCar> car = Lane().FirstCustomer()->Get<CustomerManagerForCar>();
    // CustomerCount already includes a car that is still driving up; customersInLine gets it
    // later, so this waits for the queue itself to hold four.
    ASSERT_TRUE(RunUntil([] { return Lane().customersInLine.size() == 4; }, 20));
    car->currentOrder.countsToTakeMeatInLines = 2;
    // Payment stays closed until the order has been filled.
    EXPECT_FALSE(Desk().ColliderIsEnable());

    // Three packages for an order of 2: one has to stay on the hatch, and the next car picks it up
    // later.
    for (int i = 0; i < 3; ++i) Hands().TakeObjectToHand(NewPackage());
    WalkTo(plan::kDriveThruDropOff);
    RunFor(1.5);
    EXPECT_EQ(Hatch().itemHolder->ItemCount(), 1);
    EXPECT_FALSE(car->foodsBought.at(0)->IsActive());

    WalkTo(plan::kDriveThruDesk);
    ASSERT_TRUE(RunUntil([&] { return !car->AmIWaitingInLine(); }, 2));
    Frames(2);
    // One car has left the queue and another was sent in its place, so 4 - 1 + 1 is still 4.
    EXPECT_EQ(Lane().CustomerCount(), 4);
    // Away from the desk the player cannot serve the next car, so the money area holds the payment
    // of one customer.
    WalkTo(plan::kDriveThruDropOff);
    ASSERT_TRUE(RunUntil([&] { return !car; }, 20));
    EXPECT_EQ(Hatch().moneyArea->openMoneycount, Restaurant().customerMoneyCount);
    EXPECT_EQ(Hatch().itemHolder->ItemCount(), 0) << "the next car takes what was left";
    EXPECT_THAT(Lane().FirstCustomer()->Position(), IsNear(plan::kDriveThruHead, 0.01f));
}

TEST_F(DriveThruTest, TheLaneHoldsFiveCarsAndOneThatPaysFromAFullLaneIsNotReplaced) {
    // Two more than the lane holds; the surplus must not join it. The frames in between let each
    // request be handled on its own.
    for (int i = 0; i < 7; ++i) {
        Restaurant().carSpawner->SpawnNewCustomer();
        Frames(2);
    }
    RunFor(20);
    ASSERT_EQ(Lane().CustomerCount(), 5);
    Object& second = *Lane().SecondCustomer();
    EXPECT_EQ(second.Get<CustomerManager>()->CustomerInFrontInLine(), Lane().FirstCustomer());
    // Turns the car well out of line so that it has to steer back by itself. The height is dropped
    // from the comparison, and a dot product above 0.999 means within about 2.6 degrees.
    second.SetEulerAngles({0, 120, 0});
    RunFor(1);
    Vec3 ahead = Lane().Owner().Find("LookAtPoint")->Position() - second.Position();
    ahead.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(ahead), second.Forward()), 0.999f) << "the second car faces the way out";

    // Pays for the first car of a full lane. The count falls from 5 to 4, where a lane of four was
    // filled up again at once.
    Desk().Action(true, *Registry().idleCharacterAnimation);
    Frames(2);
    EXPECT_EQ(Lane().CustomerCount(), 4);
}

TEST_F(DriveThruTest, TheLaneKeepsServingAndItsCarsKeepApartWhileThePlayerHoldsUpTheStreetNowAndThen) {
    framesPerSecond = 30;
    int sales = 0;
    // 3000 steps of 0.1 s are 300 s of play, or ten rounds of blocking and clearing.
    for (int step = 0; step < 3000; ++step) {
        // In the way of the street's cars that pass the end of the lane, for 10 s in every 30.
        const bool blocks = step % 300 < 100;
        // Moves the player only when a 10 s stretch begins; in between the player stays where the
        // physics leaves them.
        if (step % 100 == 0) PlayerObject().SetPosition({16, 0, blocks ? -15.4f : -11});
        // The hatch is kept stocked and the desk is served as soon as it opens, so only the
        // movement of the cars can hold up the sales.
        if (Hatch().itemHolder->ItemCount() == 0) Hatch().itemHolder->TakeItem(NewPackage(), true);
        if (Desk().ColliderIsEnable()) {
            Desk().Action(true, *Registry().idleCharacterAnimation);
            ++sales;
        }
        RunFor(0.1);

        const std::vector<Ref<Object>>& waiting = Lane().customersInLine;
        // Goes through both orders of a pair, because PokesInto tests the points of its first car
        // only.
        for (const Ref<Object>& a : waiting) {
            for (const Ref<Object>& b : waiting)
                ASSERT_FALSE(a != b && PokesInto(*a, *b)) << "two cars of the queue touch at " << step;
        }
    }
    // 50 sales in 300 s are one in 6 s on average, which a lane that stops for good part of the
    // way would miss.
    EXPECT_GT(sales, 50) << "the lane has jammed";
}

TEST_F(DriveThruTest, ACarsWheelsRollAsFarAsItDrivesAndStandStillWhileItWaits) {
    ASSERT_TRUE(RunUntil([] { return Lane().CustomerCount() == 1; }, 20));
    Object& car = *Lane().FirstCustomer();
    const Object& axle = *car.Find("Axle");
    // The up direction turned by the axle, in the frame of its parent, so that the car's own
    // turning does not count as rolling.
    const auto wheelTop = [&axle] { return axle.LocalRotation() * kUp; };
    int rolls = 0;
    // The cap on frames ends the loop if the car hardly moves; the check on rolls afterwards then
    // fails.
    for (int frame = 0; frame < 600 && rolls < 20; ++frame) {
        const Vec3 from = car.Position();
        const Vec3 top = wheelTop();
        Frames(1);
        const float driven = glm::dot(car.Position() - from, car.Forward());
        // Frames with little movement are skipped: the angle would be too small to measure well
        // from a dot product near 1.
        if (driven < 0.05f) continue;
        ++rolls;
        // Rounding can push the dot product of two unit vectors just past 1, for which acos gives
        // no number. The angle should be distance over radius.
        const float turned = std::acos(std::clamp(glm::dot(top, wheelTop()), -1.0f, 1.0f));
        EXPECT_NEAR(turned, driven / kToyCarWheelRadius, 0.01f);
        // The acos above has no sign, so rolling backwards would pass it; the cross product tells
        // the direction.
        EXPECT_GT(glm::dot(glm::cross(top, wheelTop()), kRight), 0) << "the top of a wheel goes forwards";
    }
    EXPECT_EQ(rolls, 20);

    // The car was counted while it was still driving up. Once it is in the queue it gets another
    // second to come to rest before its wheels are compared.
    ASSERT_TRUE(RunUntil([] { return Lane().customersInLine.size() == 1; }, 20));
    RunFor(1);
    const Quat standing = axle.LocalRotation();
    RunFor(2);
    EXPECT_EQ(axle.LocalRotation(), standing);
}

TEST_F(DriveThruTest, TheAutopilotServesCarsAndVips) {
    framesPerSecond = 30;
    std::vector<Ref<CustomerManagerForCar>> cars;
    std::vector<Ref<VIPCustomerManagerForRestaurant>> vips;
    // The guest type is deduced from the list, which fixes the type of the state. A guest stays in
    // a state over several looks, so those already seen are skipped and each counts once.
    const auto note = []<class Guest>(std::vector<Ref<Guest>>& seen, typename Guest::States state) {
        for (const Ref<Guest>& guest : FindAllByType<Guest>()) {
            if (guest->state == state && !Contains(seen, guest)) seen.push_back(guest);
        }
    };
    Autopilot pilot(*finger, PlayMode::Restaurant);
    for (int i = 0; i < 900 && (cars.size() < 3 || vips.size() < 2); ++i) {
        // The guests are looked at only between turns of play, so a state that came and went
        // within one turn would be missed.
        pilot.Play(2);
        note(cars, CustomerManagerForCar::States::Leave);
        note(vips, VIPCustomerManagerForRestaurant::States::Eat);
    }
    EXPECT_GE(cars.size(), 3u);
    EXPECT_GE(vips.size(), 2u);
}

class TrafficTest : public RuntimeTest {
protected:
    void SetUp() override {
        // A small scene of its own: one car, a wheel and a road of 20 along x, at speed 1, so that
        // seconds and distance are the same number.
        Build([this](Scene& scene) {
            Object& street = scene.Add("Traffic");
            street.Add<CarManager>();
            Object& root = street.AddChild("ACar");
            root.Add<KinematicBody>();
            root.Add<BoxCollider>(Vec3{2}).AsTrigger();
            wheel = root.AddChild("Wheel").Add<Spin>();
            car = root.Add<Car>();
            car->speed = 1;
            car->startPos = scene.Add("Start");
            car->endPos = scene.Add("End", {20, 0, 0});
        });
    }

    Object& PutInTheWay(std::string tag) {
        // Placed on the car itself, wherever it has got to by now. The frames that follow let the
        // trigger notice the overlap before the test goes on.
        Object& obstacle = NewObject("Obstacle", car->Owner().Position());
        obstacle.tag = std::move(tag);
        obstacle.Add<SphereCollider>();
        Frames(3);
        return obstacle;
    }
    bool MovesWithin(double seconds) {
        // Compared exactly, so the slightest creep counts as moving.
        const Vec3 before = car->Owner().Position();
        RunFor(seconds);
        return car->Owner().Position() != before;
    }

    Ref<Car> car;
    Ref<Spin> wheel;
};

TEST_F(TrafficTest, ACarWaitsUntilAWhileAfterItsLastObstacleHasGoneInAnyWay) {
    // Moved off, switched off or destroyed: an obstacle that vanishes may give no ordinary sign of
    // leaving, and the car must not wait for it forever.
    const std::function<void(Object&)> waysToGo[] = {[](Object& o) {
                                                         o.SetPosition({0, 0, 9});
                                                     },
                                                     [](Object& o) { o.SetActive(false); },
                                                     [](Object& o) { Destroy(o); }};
    for (const auto& go : waysToGo) {
        Object& player = PutInTheWay("Player");
        // The first of the two obstacles goes and the player stays, so the car must go on waiting.
        go(PutInTheWay("Car"));
        EXPECT_FALSE(MovesWithin(2));
        go(player);
        // Counted from the moment the last obstacle goes, the car stands for 1.15 s and is moving
        // before 1.4 s. The wheel stops and starts with it.
        EXPECT_FALSE(MovesWithin(1.15));
        EXPECT_FALSE(wheel->IsEnabled());
        EXPECT_TRUE(MovesWithin(0.25));
        EXPECT_TRUE(wheel->IsEnabled());
    }
}

TEST_F(TrafficTest, ACarIgnoresOtherThingsAndStartsAgainAtItsEnd) {
    // This tag does not stop a car, although the object lies right in its way.
    PutInTheWay("Money");
    // 42 s at speed 1 are two runs of 20 and 2 more, so the car should be at x = 2. The manager
    // must still list one car after the two restarts.
    RunFor(42);
    EXPECT_NEAR(car->Owner().Position().x, 2, 0.2);
    EXPECT_EQ(FindByType<CarManager>()->cars.size(), 1u);
}

}  // namespace
}  // namespace spud
