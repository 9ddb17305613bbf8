#include <gtest/gtest.h>

#include "idle/building/buy_new_thing.h"
#include "idle/staff/worker.h"
#include "platform/core/game_clock.h"
#include "playtest/monkey.h"
#include "playtest/scene_query.h"
#include "soak/soak_setup.h"
#include "soak/watched_game.h"

namespace spud {
namespace {

/// Of the scene's components of one kind, inactive ones too, the share that has been paid for.
template <class T>
double Share(bool (T::*isOurs)() const) {
    const std::vector<Object*> all = ObjectsWhere([](Object& object) { return !!object.Get<T>(); });
    const auto ours = std::count_if(all.begin(), all.end(),
                                    [isOurs](Object* o) { return o->IsActive() && (*o->Get<T>().*isOurs)(); });
    return static_cast<double>(ours) / static_cast<double>(all.size());
}

TEST(Saves, AreMadeByPlayingFromAFreshInstall) {
    WatchedGame game({}, 1);
    Autopilot pilot(*game.finger, PlayMode::Both);
    const auto playUntil = [&](const std::function<bool()>& goal) {
        constexpr double kLimit = 2 * 3600;
        // A look goes through the whole scene, so it is not taken in every frame.
        const auto isMet = [&, met = false]() mutable {
            return met = met || (IsInRestaurant() && Time().FrameNumber() % 100 == 0 && goal());
        };
        return pilot.PlayUntil(isMet, kLimit);
    };

    ASSERT_TRUE(playUntil([] { return Share(&BuyNewThing::IsOpen) >= 0.5; })) << game.Situation();
    KeepSave(Progress::HalfWay, Prefs().All());
    ASSERT_TRUE(playUntil([] { return Share(&BuyNewThing::IsOpen) == 1 && Share(&Worker::Bought) == 1; }))
        << game.Situation();
    KeepSave(Progress::Finished, Prefs().All());

    Monkey monkey(*game.finger, 1);
    for (const PlayMode mode : {PlayMode::Restaurant, PlayMode::Runner}) {
        EXPECT_TRUE(game.Reaches(mode)) << game.Situation();
        monkey.Play(300);
    }
    KeepSave(Progress::Rummaged, Prefs().All());
}

}  // namespace
}  // namespace spud
