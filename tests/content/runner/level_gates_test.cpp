#include <algorithm>
#include <set>

#include "content/runner/level_data.h"
#include "content/runner/track_measures.h"
#include "platform/core/assets.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "runner/potato.h"
#include "runner/potato_line.h"
#include "runner/potato_link.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"
#include "runner/track_objects.h"
#include "runner/track_tags.h"
#include "shell/lists.h"
#include "support/game_test.h"

namespace spud {
namespace {

constexpr int kMostToStartWith = 60;  // that a level file may ask for
constexpr float kLaneMargin = 0.5f;   // metres kept inside the edge of what a lane must pass through
// A drag shows a frame late, so each frame drags only part of the way to the lane, or it would overshoot.
constexpr float kSteeringTime = 0.11f;  // seconds
constexpr float kMostOfTheWay = 0.3f;

struct Gate {
    PieceKind kind;
    std::string_view tag;
    const char* name;
};
constexpr Gate kGates[] = {
    {PieceKind::Peeler, track_tags::kPeeler, "peeler"},
    {PieceKind::Cutter, track_tags::kCutter, "cutter"},
    {PieceKind::Fryer, track_tags::kFryer, "fryer"},
    {PieceKind::TrashMachine, track_tags::kTrashMachine, "trash_machine"},
};

const Gate* GateOf(PieceKind kind) {
    for (const Gate& gate : kGates) {
        if (gate.kind == kind) return &gate;
    }
    return nullptr;
}

/// Tells apart the potatoes that pass through the trigger on its object.
class PotatoCount : public Component {
public:
    std::set<const Object*> met;

private:
    void TriggerEntered(Collider& other) override {
        if (other.Owner().Get<PotatoX>()) met.insert(&other.Owner());
    }
};

/// From where the player is at `fromZ` on, the line keeps to `x`.
struct Lane {
    float fromZ;
    float x;
};

/// One lane for as many gates in a row as it can serve, each as near the one before as it can be. The
/// springboard has its own until the player is past it, since the deck after it leaves room to change lanes.
std::vector<Lane> PlanLanes(const LevelData& level) {
    struct Stretch {
        float z, lo, hi;
        bool isSpringboard = false;
    };
    std::vector<Stretch> stretches;
    if (const auto& deck = level.deck) {
        const float half = deck->rampWidth / 2;
        stretches.push_back({deck->ramp.z, deck->ramp.x - half, deck->ramp.x + half, true});
    }
    for (const PieceSpec& piece : level.pieces) {
        if (!GateOf(piece.kind)) continue;
        const float half = (piece.width > 0 ? piece.width : FootprintOf(piece.kind).width) / 2 - kLaneMargin;
        stretches.push_back({piece.position.z, piece.position.x - half, piece.position.x + half});
    }
    std::sort(stretches.begin(), stretches.end(), [](const auto& a, const auto& b) { return a.z < b.z; });

    std::vector<Lane> lanes;
    float from = -kInfinity, lo = -track::kReach, hi = track::kReach;
    const auto close = [&](float next) {
        lanes.push_back({from, glm::clamp(lanes.empty() ? 0 : lanes.back().x, lo, hi)});
        from = next, lo = -track::kReach, hi = track::kReach;
    };
    for (size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        // Once the player is past the one before it.
        if (std::max(lo, stretch.lo) > std::min(hi, stretch.hi))
            close(stretches[i - 1].z + track::kTriggerDepth);
        lo = std::max(lo, stretch.lo), hi = std::min(hi, stretch.hi);
        if (stretch.isSpringboard) close(stretch.z + track::kTriggerDepth);
    }
    close(0);
    return lanes;
}

std::string Format(float value) { return fmt::format("{}", value); }

/// The level with only its deck and gates, all moved on by `shift`.
std::string GatesOnly(const LevelData& level, int potatoes, float shift) {
    std::string track;
    if (const auto& deck = level.deck) {
        track += fmt::format("{{ z = {}, x = {}, width = {}, deck = {} }},\n", Format(deck->ramp.z + shift),
                             Format(deck->ramp.x), Format(deck->rampWidth), Format(deck->end - deck->ramp.z));
    }
    for (const PieceSpec& piece : level.pieces) {
        const Gate* gate = GateOf(piece.kind);
        if (!gate) continue;
        track += fmt::format("{{ piece = '{}', z = {}, x = {}, up = {}{} }},\n", gate->name,
                             Format(piece.position.z + shift), Format(piece.position.x), piece.position.y > 0,
                             piece.width > 0 ? ", width = " + Format(piece.width) : "");
    }
    return fmt::format("theme = 'farm'\nlength = {}\nstart = {}\ntrack = [\n{}]\n",
                       Format(level.length + shift), std::min(potatoes, kMostToStartWith), track);
}

class LevelGatesTest : public GameTest {
protected:
    static GManager& Run() { return *GManager::Instance(); }
    static int Potatoes() { return Count(Run().mainPlatformManager->platformList) - 1; }
    static Vec3 Head() { return Run().Player->Position(); }

    void AddPotatoes(int count) {
        for (int i = 0; i < count; ++i) {
            Instantiate(Run().PotatoPrefab, Head(), Euler(PlatformManager::kPotatoAngles));
            Frames();
        }
    }

    /// One frame, dragging toward the lane unless the player is in the air.
    void SteerFor(float lane) {
        const SwerveController& steering = *Run().si;
        if (steering.spX == 0) return finger->Frame();
        const float share = std::min(static_cast<float>(Time().Delta()) / kSteeringTime, kMostOfTheWay);
        const float pixels = (lane - Head().x) * share / (steering.spX * kPhysicsStep);
        finger->Move(finger->Position() + Vec2{pixels, 0});
    }
};

TEST_F(LevelGatesTest, EveryGateMeetsEveryPotatoOfTheLongestLine) {
    // Read before the first level's file is replaced.
    std::vector<std::pair<std::string, LevelData>> levels;
    for (const char* folder : {"levels", "levels/bonus"}) {
        for (const std::string& path : Assets().List(folder, ".toml"))
            levels.emplace_back(path, LevelData::Load(path));
    }
    ASSERT_GT(levels.size(), 20u);

    for (const auto& [path, level] : levels) {
        SCOPED_TRACE(path);
        // The longest line that the level's potatoes make, all there from the start. Everything moves on by as
        // far as that line is long, and as far again for its front to settle into the player's lane, so that
        // the whole line starts behind the level's first thing and meets it in its lane.
        const int potatoes = level.startingPotatoes + Count(level.potatoes);
        const float shift = 3.5f * static_cast<float>(potatoes);
        host.assetFolders.overrides["levels/level01.toml"] = GatesOnly(level, potatoes, shift);
        RestartEngine();
        Boot();
        AddPotatoes(potatoes - kMostToStartWith);
        ASSERT_TRUE(RunUntil([&] { return Potatoes() == potatoes; }, 5)) << Potatoes() << " potatoes";

        std::vector<std::pair<const Gate*, Ref<PotatoCount>>> counts;
        float lastZ = 0;
        for (const Gate& gate : kGates) {
            for (const Ref<Object>& object : FindAllByTag(gate.tag)) {
                counts.emplace_back(&gate, object->Add<PotatoCount>());
                lastZ = std::max(lastZ, object->Position().z);
            }
        }

        const std::vector<Lane> lanes = PlanLanes(level);
        finger->Press({540, 500});
        const auto laneNow = [&] {
            return std::find_if(lanes.rbegin(), lanes.rend(),
                                [&](const Lane& lane) { return Head().z - shift >= lane.fromZ; })
                ->x;
        };
        const double end = Time().UnscaledNow() + 120;
        // Until the player, the last of the line, is past the last gate.
        while (Head().z < lastZ + FootprintOf(PieceKind::Fryer).length) {
            ASSERT_LT(Time().UnscaledNow(), end) << "stuck at z = " << Head().z - shift;
            SteerFor(laneNow());
        }
        finger->Release();

        if (level.deck) {
            EXPECT_TRUE(Get("Springboard").Get<ZipZip>()->IsOpen()) << "the line ran beneath the deck";
        }
        for (const auto& [gate, count] : counts) {
            const int missed = potatoes - static_cast<int>(count->met.size());
            EXPECT_EQ(missed, 0) << fmt::format("{}: the {} at z = {} missed {} of {} potatoes", path,
                                                gate->name, count->Owner().Position().z - shift, missed,
                                                potatoes);
        }
    }
}

}  // namespace
}  // namespace spud
