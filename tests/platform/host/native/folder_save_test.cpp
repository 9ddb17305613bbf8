/*
 * Runs the folder save against real files in a temporary folder and checks that no damage, failed
 * operation, full disk or stuck disk loses more than the newest save. Some tests restart the whole
 * engine on the folder. Others open the save medium directly over files that fail on demand, and
 * play a short game through a Store. In both cases the previous holder has to be destroyed before
 * the next opens the folder, because one running game locks out another.
 */
#include "platform/host/native/folder_save.h"

#include <fmt/format.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>

#include "platform/host/native/save_files.h"
#include "platform/services/analytics.h"
#include "platform/storage/save_format.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Real files, with a say before each operation. A write that is refused leaves half of its text behind.
class FaultyFiles : public FolderFiles {
public:
    FaultyFiles(const std::string& path, std::function<bool()> fails)
        : FolderFiles(path), fails(std::move(fails)) {}

    std::optional<size_t> Size(const std::string& name) override {
        MayFail();
        return FolderFiles::Size(name);
    }
    // The half is written before asking, so a refusal leaves a torn file as a real disk might. If
    // the operation is allowed, the second write replaces that half with the full text.
    void Write(const std::string& name, std::string_view text) override {
        FolderFiles::Write(name, text.substr(0, text.size() / 2));
        MayFail();
        FolderFiles::Write(name, text);
    }
    // Nothing is synced here. The call only counts as one more operation that can fail, which is
    // enough because the tests read the files back without a real power cut.
    void Sync(const std::string&) override { MayFail(); }
    void Rename(const std::string& from, const std::string& to) override {
        MayFail();
        FolderFiles::Rename(from, to);
    }

private:
    void MayFail() const {
        if (fails()) throw std::system_error(ENOSPC, std::generic_category());
    }

    // Asked once per operation, and possibly on another thread than the one that calls Save, so a
    // state shared with a running test has to be atomic or otherwise synchronised.
    std::function<bool()> fails;
};

std::string SaveWith(int money) { return FormatSave({{"money", money}}); }

class FolderSaveTest : public RuntimeTest {
protected:
    FolderSaveTest() { Empty(); }
    ~FolderSaveTest() override {
        // The engine goes before its folder, so that nothing still writes into the folder while it
        // is being removed.
        engine.reset();
        fs::remove_all(folder);
    }

    void Empty() const {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file when Put
    // returns.
    void Put(const std::string& name, const std::string& text) const { std::ofstream(folder / name) << text; }
    // A file that is absent or cannot be opened reads as an empty string.
    static std::string Read(const fs::path& path) {
        std::ifstream file(path);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // The order of a directory listing is unspecified, so callers must match these contents
    // without regard to order.
    std::vector<std::string> AllContents() const {
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(folder)) contents.push_back(Read(entry));
        return contents;
    }

    void StartOn(const fs::path& path) {
        host.saveFolder = path;
        RestartEngine();
    }
    std::unique_ptr<SaveMedium> Open(std::function<bool()> fails) const {
        return OpenFolderSave(std::make_unique<FaultyFiles>(folder, std::move(fails)));
    }
    /// One whole game that finds some money, stores `money` and quits. Needs the engine out of the way.
    int Play(int money, std::function<bool()> fails) const {
        // The medium is declared before the store that refers to it, so it is destroyed after it.
        const auto medium = Open(std::move(fails));
        Store store(*medium);
        const int found = store.GetInt("money");
        store.SetInt("money", money);
        store.Commit();
        // Commit alone does not promise that the text has reached the files. Flush waits for that,
        // or for the attempt to fail.
        medium->Flush();
        return found;
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("spudline-save-test-{}", getpid());
};

TEST_F(FolderSaveTest, ADamagedSaveIsSetAsideAndThePreviousOneLoads) {
    const std::vector<std::string> damages = {
        "",
        SaveWith(9).substr(0, 30),
        std::string("\0\xff garbage", 10),
        std::string(100000, '['),
        "[1, 2]",
        R"({"version": 1})",
        R"({"version": 2, "ints": {}, "floats": {}, "strings": {}})",
        R"({"version": 1, "ints": [], "floats": {}, "strings": {}})",
        R"({"version": 1, "ints": {"money": "9"}, "floats": {}, "strings": {}})",
    };
    StartOn(folder);
    int money = 0;
    for (const std::string& damage : damages) {
        // Two saves are needed so that the previous file holds money - 1. In the first round 1 and
        // then 2 are saved, save.json is damaged, and 1 must load. The next round saves 3 and 4,
        // and 3 must load.
        for (int save = 0; save < 2; ++save) {
            Prefs().SetInt("money", ++money);
            engine->Quit();
        }
        engine.reset();
        Put("save.json", damage);
        RestartEngine();
        Frames();
        EXPECT_EQ(Prefs().GetInt("money"), money - 1);
        EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("save.json is damaged")));
    }
    // Each damaged text must still exist in a file of its own, so a later one may not overwrite an
    // earlier one that was set aside.
    EXPECT_THAT(AllContents(), testing::IsSupersetOf(damages));
}

TEST_F(FolderSaveTest, WhicheverOperationFailsTheOldStateOrTheNewOneLoads) {
    engine.reset();
    // A disk that fails from some point on is also what a power cut at that point leaves.
    for (const bool lasting : {false, true}) {
        for (const bool damaged : {false, true}) {
            bool failed = true;
            // Each round lets operation number `failing` fail, counted from 0, until a game
            // finishes with fewer operations than that. If a game needs 6, rounds 0 to 5 meet a
            // failure and round 6 is the clean run that ends the loop.
            for (int failing = 0; failed; ++failing) {
                SCOPED_TRACE(fmt::format("operation {}, lasting {}, damaged {}", failing, lasting, damaged));
                Empty();
                // Either way the old state is 2: it is in save.json, or in the previous file when
                // save.json is garbage.
                Put("save.json", damaged ? "garbage" : SaveWith(2));
                Put("save.previous.json", SaveWith(damaged ? 2 : 1));
                int count = 0;
                Play(3, [&] { return lasting ? count++ >= failing : count++ == failing; });
                // Reading the plain counter is sound here because Play has flushed and destroyed
                // its medium before it returns.
                failed = count > failing;

                // A single failure must be made good within the same game, so 3 is required. Only
                // a disk that goes on failing may leave the old 2.
                EXPECT_THAT(Play(4, [] { return false; }), AnyOf(lasting && failed ? 2 : 3, 3));
                EXPECT_EQ(Read(folder / "save.json"), SaveWith(4));
                if (damaged) {
                    EXPECT_THAT(AllContents(), Contains("garbage"));
                }
            }
        }
    }
}

TEST_F(FolderSaveTest, AFullDiskIsReportedOnceAndTheSaveCatchesUpLater) {
    std::atomic<bool> full = true;
    const auto medium = Open([&] { return full.load(); });
    for (int money = 1; money <= 3; ++money) {
        medium->Save(SaveWith(money));
        medium->Flush();
    }
    EXPECT_THAT(medium->TakeProblems(), ElementsAre(HasSubstr("not being saved")));

    full = false;
    // No new Save is made. The flush has to retry the newest text that was kept, which is 3.
    medium->Flush();
    EXPECT_EQ(Read(folder / "save.json"), SaveWith(3));
}

TEST_F(FolderSaveTest, PlayGoesOnWithoutAFolder) {
    Put("file", "");
    // "file" is an ordinary file, so no folder can be created beneath it, and the game has to go
    // on with values held in memory.
    StartOn(folder / "file" / "save");
    Prefs().SetInt("money", 5);
    engine->Quit();
    EXPECT_EQ(Prefs().GetInt("money"), 5);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("not being saved")));
}

TEST_F(FolderSaveTest, SavingDoesNotWaitForAStuckDisk) {
    std::promise<void> release;
    // A std::function must be copyable and a plain future is not, hence the shared one. Once
    // released, it lets all later waits through at once.
    const auto medium = Open([stuck = release.get_future().share()] {
        stuck.wait();
        return false;
    });
    for (int money = 1; money <= 100; ++money) {
        // If Save or AppendEvent waited for the disk, the test would hang here, since the release
        // comes after the loop.
        medium->Save(SaveWith(money));
        medium->AppendEvent("{}");
        EXPECT_TRUE(medium->TakeProblems().empty());
    }
    release.set_value();
    medium->Flush();
    EXPECT_EQ(Read(folder / "save.json"), SaveWith(100));
}

TEST_F(FolderSaveTest, ASecondGameIsRefusedUntilTheFirstEnds) {
    auto first = OpenFolderSave(folder);
    EXPECT_THAT([&] { StartOn(folder); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("in use by another running game")));
    first.reset();
    EXPECT_NO_THROW(StartOn(folder));
}

TEST_F(FolderSaveTest, AnalyticsEventsGoToACappedLog) {
    // Ten bytes of room are less than the first event needs, so the full log must move aside whole
    // and both events start a new one.
    const std::string almostFull(SaveFiles::kEventLogCap - 10, '\n');
    Put("analytics.jsonl", almostFull);
    StartOn(folder);
    Analytics().SendProgression(Progression::Fail, "level_1");
    Analytics().SendDesignEvent("Hat");
    engine->Quit();
    EXPECT_EQ(Read(folder / "analytics.jsonl"),
              R"({"id":"level_1","status":"fail","time":"2026-01-31T09:00:00Z","type":"progression"})"
              "\n"
              R"({"id":"Hat","time":"2026-01-31T09:00:00Z","type":"design"})"
              "\n");
    EXPECT_EQ(fs::file_size(folder / "analytics.previous.jsonl"), almostFull.size());
}

}  // namespace
}  // namespace spud
