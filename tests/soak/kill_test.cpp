// The real program, writing to a real disk, is killed. The same seed gives the same run, so a rehearsal in this
// process knows every save that the program may leave behind, and has had each of them checked by the ledger.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "platform/core/random.h"
#include "platform/host/native/temporary_folder.h"
#include "platform/storage/save_format.h"
#include "soak/ledger.h"
#include "soak/soak_setup.h"
#include "soak/watched_game.h"

namespace spud {
namespace {

constexpr int kShards = 4;
constexpr int kPlayTime = 75;  // seconds

struct Rehearsal {
    std::map<std::string, int> lastFrameOf;  ///< by the text of a save
    std::vector<int> earning;                ///< frames
    std::vector<int> paying;

    Rehearsal(const Store::Entries& start, uint64_t seed, PlayMode mode) {
        WatchedGame game(start, seed);
        int frame = 0;
        std::string text = FormatSave(start);
        lastFrameOf[text] = frame;
        game.betweenFrames = [&](const Store::Entries& before, const Store::Entries& after) {
            if (before != after) text = FormatSave(after);
            lastFrameOf[text] = ++frame;
            const float gain = MoneyGained(before, after);
            // What happens in the last second may never be committed.
            if (gain != 0 && frame < (kPlayTime - 1) * WatchedGame::kFramesPerSecond)
                (gain > 0 ? earning : paying).push_back(frame);
        };
        Autopilot(*game.finger, mode).Play(kPlayTime);
        game.finger->Frame();
    }
};

/// `playtest` on a save folder. Its input stays open, so it never ends unless it is told to.
class PlaytestProcess {
public:
    PlaytestProcess(const std::string& folder, uint64_t seed, const std::string& script) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        input = ends[1];
        std::ignore = write(input, script.data(), script.size());

        std::string command =
            fmt::format("exec '{0}/bin/playtest' --save '{1}' --seed {2} --fps {3} >'{1}/output' 2>&1",
                        BuildFolder().string(), folder, seed, WatchedGame::kFramesPerSecond);
        char shell[] = "sh";
        char option[] = "-c";
        char* arguments[] = {shell, option, command.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
        const int error = posix_spawnp(&id, shell, &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[0]);
        if (error != 0) throw std::runtime_error("cannot start playtest");
    }

    ~PlaytestProcess() {
        if (IsRunning()) kill(id, SIGKILL);
        Wait();
        close(input);
    }

    bool IsRunning() { return !Ended(WNOHANG); }
    void Wait() { Ended(0); }

private:
    bool Ended(int options) { return ended = ended || waitpid(id, nullptr, options) == id; }

    pid_t id = 0;
    int input = -1;
    bool ended = false;
};

/// Kills it a little after the disk shows that it has got this far. How much after is up to the machine, and
/// makes no difference to what must hold.
void KillAt(int frame, const Rehearsal& rehearsal, const std::string& folder, uint64_t seed, PlayMode mode) {
    PlaytestProcess game(
        folder, seed,
        fmt::format("auto {} {}\n", kPlayTime, mode == PlayMode::Runner ? "runner" : "restaurant"));
    for (;; usleep(500)) {
        ASSERT_TRUE(game.IsRunning()) << ReadWholeFile(folder + "/output");
        const std::string text = ReadWholeFile(folder + "/save.json");
        ASSERT_TRUE(rehearsal.lastFrameOf.contains(text)) << "no frame ended with this save: " << text;
        if (rehearsal.lastFrameOf.at(text) >= frame) break;
    }
    usleep(Random(seed).Int(0, 2000));
}

void ExpectStartsAgain(const std::string& folder) {
    PlaytestProcess(folder, 1, "auto 15 restaurant\nstate\nquit\n").Wait();
    const std::string output = ReadWholeFile(folder + "/output");
    EXPECT_TRUE(output.find("\"errors\":0") != output.npos && output.find("damaged") == output.npos) << output;
}

class KillTest : public testing::TestWithParam<int> {};

TEST_P(KillTest, TheSaveLoadsAndHoldsNoChargeWithoutItsPurchase) {
    // With something in hand there is paying from the first steps on.
    Store::Entries start = SaveAt(Progress::HalfWay);
    start["Money"] = 900.0f;
    start["Gem"] = 20.0f;

    for (int kill = GetParam(); kill < SoakSetting("SOAK_KILLS", 12); kill += kShards) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        const PlayMode mode = kill % 6 == 0 ? PlayMode::Runner : PlayMode::Restaurant;
        const Rehearsal rehearsal(start, kill, mode);
        const std::vector<int>& moments = kill % 2 == 0 ? rehearsal.earning : rehearsal.paying;
        ASSERT_FALSE(moments.empty());

        const TemporaryFolder folder;
        const std::string file = folder.Path() + "/save.json";
        std::ofstream(file) << FormatSave(start);
        const int moment = moments[Random(kill).Int(0, static_cast<int>(moments.size()))];
        ASSERT_NO_FATAL_FAILURE(KillAt(moment, rehearsal, folder.Path(), kill, mode));
        EXPECT_TRUE(rehearsal.lastFrameOf.contains(ReadWholeFile(file))) << ReadWholeFile(file);
        ExpectStartsAgain(folder.Path());
    }
}

INSTANTIATE_TEST_SUITE_P(, KillTest, testing::Range(0, kShards));

}  // namespace
}  // namespace spud
