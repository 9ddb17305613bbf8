// The built programs, started the way a person starts them.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "platform/host/host.h"
#include "platform/host/native/temporary_folder.h"

namespace spud {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The exit status as the shell gives it, or 255 if the shell itself was ended by a signal, and all
// that was printed.
struct Outcome {
    int status;
    std::string output;
};

class ProgramsTest : public testing::Test {
protected:
    /// Runs a shell command in an empty folder, with the programs on the path and no display.
    Outcome Shell(const std::string& command) const {
        const auto build = std::filesystem::path(AssetFoldersBesideProgram().source).parent_path();
        // The command goes in unquoted, so it may use pipes and $BUILD. The doubled braces come
        // out as single ones and group it, which makes 2>&1 cover each part of a pipeline.
        const std::string line = fmt::format(
            "cd '{}' && BUILD='{}' && PATH=\"$BUILD/bin:$PATH\" && unset DISPLAY WAYLAND_DISPLAY "
            "XDG_RUNTIME_DIR && {{ {} ; }} 2>&1",
            folder.Path(), build.string(), command);
        FILE* pipe = popen(line.c_str(), "r");
        std::string output;
        // An int, because a char could not tell the byte 0xff from EOF. Reading to the end before
        // pclose keeps the command from blocking on a full pipe.
        for (int c = 0; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
        const int status = pclose(pipe);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 255, output};
    }

    // New for each test, but shared by the Shell calls within one, so a later call finds the files
    // of an earlier one.
    TemporaryFolder folder;
};

TEST_F(ProgramsTest, BadInputIsRefusedInWordsAndWithoutACrash) {
    // A command, and a text that its output must contain. The last one breaks a copy of the
    // settings: cp -L follows links, so that sed does not edit the build's own assets, and the
    // line it inserts as the second is the one the message must name.
    const std::pair<const char*, const char*> cases[] = {
        {"spudline --save s", "no display"},
        {"spudline --fast", "--fast"},
        {"spudline --size big", "540x960"},
        {"playtest --clock noon </dev/null", "2026-01-31T09:00:00Z"},
        {"playtest missing.txt", "missing.txt"},
        {"mkdir bin && cp $BUILD/bin/playtest bin && cp -rL $BUILD/assets $BUILD/baked . && "
         "sed -i '2i oops' assets/settings.toml && bin/playtest </dev/null",
         "assets/settings.toml:2"},
    };
    for (const auto& [command, message] : cases) {
        const Outcome outcome = Shell(command);
        // A shell reports a program killed by a signal as 128 plus its number, 139 for a
        // segmentation fault, so this range means that it ended by itself with a failure.
        EXPECT_TRUE(outcome.status > 0 && outcome.status < 128) << command << " ended with " << outcome.status;
        EXPECT_THAT(outcome.output, HasSubstr(message)) << command;
    }
}

TEST_F(ProgramsTest, PlaytestAnswersEveryBadLineAndPlaysOn) {
    const std::vector<std::string> bad{"dance",   "wait",      "wait -1",     "wait nan", "wait 1 2",
                                       "press 1", "tap Ghost", "get #999999", "video on", "shot no/such.png",
                                       "\xff\xfe"};
    // uniq -c counts neighbouring equal lines, so the 11 bad lines must give one unbroken run of
    // 11 refusals, followed by one success for the state.
    const Outcome outcome = Shell(fmt::format(
        "printf '{}\\nstate\\n' | playtest | grep -o '\"ok\":[a-z]*' | uniq -c", fmt::join(bad, "\\n")));
    EXPECT_THAT(outcome.output,
                AllOf(HasSubstr(fmt::format("{} \"ok\":false", bad.size())), HasSubstr("1 \"ok\":true")));
    // Run apart, because a pipeline has the status of its last command, which above is uniq.
    EXPECT_EQ(Shell("echo dance | playtest").status, 1);
}

TEST_F(ProgramsTest, PlaytestBootsAFreshInstallAndSavesAtQuit) {
    // The line after quit must get no answer.
    const Outcome outcome =
        Shell("printf 'wait 6\\nstate\\nwith Singleton\\nquit\\ndance\\n' | playtest --save s");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, AllOf(HasSubstr("\"sceneIndex\":3"), HasSubstr("\"errors\":0"),
                                      HasSubstr("\"LM\""), Not(HasSubstr("dance"))));
    // A second process on the same folder, which can know the level only from what the first one
    // saved.
    EXPECT_THAT(Shell("echo prefs | playtest --save s").output, HasSubstr("\"Level_V102\":3"));
}

}  // namespace
}  // namespace spud
