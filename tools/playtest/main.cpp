/*
 * Plays the game from a script without a screen. Options are parsed first, then Play builds host,
 * engine and Playtest in that order, starts the game and feeds it lines, answering each line it
 * executes with a line of JSON on standard output. Once the options are accepted, the exit code is
 * 0 if all lines succeeded, 1 if one failed and 2 if an exception ended the run.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "content/game.h"
#include "platform/core/display.h"
#include "platform/host/engine.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/native/temporary_folder.h"
#include "platform/host/surface_size.h"
#include "playtest/playtest.h"

namespace spud {
namespace {

struct Options {
    std::string saveFolder;
    uint64_t seed = 1;
    int framesPerSecond = 60;
    std::string size = "540x960";
    std::string clock = "2026-01-31T09:00:00Z";
    std::string script;
};

void DeclareOptions(CLI::App& app, Options& options) {
    const auto clockProblem = [](const std::string& text) -> std::string {
        // To CLI11 an empty answer means valid and any other text is the error. This check is why
        // Play can dereference the parsed clock without testing it.
        return DateTime::ParseIso(text) ? "" : "must be like 2026-01-31T09:00:00Z";
    };
    app.add_option("--save", options.saveFolder, "The save's folder (default: a fresh install)")
        ->type_name("DIR");
    app.add_option("--seed", options.seed, "Seeds the game and the monkey")->type_name("N");
    app.add_option("--fps", options.framesPerSecond, "Frames a second")->check(CLI::Range(3, 1000));
    app.add_option("--size", options.size, "The size of pictures")->type_name("WxH")->check(SurfaceSizeProblem);
    app.add_option("--clock", options.clock, "The device clock at the start, in UTC")->check(clockProblem);
    app.add_option("SCRIPT", options.script, "The commands (default: standard input)")
        ->check(CLI::ExistingFile);
}

/// Answers whether every line succeeded.
bool RunScript(Playtest& playtest, std::istream& script) {
    bool allOk = true;
    // HasQuit is tested before reading, so nothing is taken from the input after a quit.
    for (std::string line; !playtest.HasQuit() && std::cout && std::getline(script, line);) {
        const Json answer = playtest.Execute(line);
        // A failed line is remembered but does not stop the script.
        allOk &= answer["ok"].get<bool>();
        // Without the replace handler, dump throws on text that is not valid UTF-8. endl flushes,
        // so a program driving this through pipes can wait for an answer before sending its next
        // line.
        std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allOk;
}

bool Play(const Options& options) {
    // Declared before host and engine so that it is destroyed after them. It stays empty when a
    // save folder was given.
    std::optional<TemporaryFolder> freshInstall;
    HeadlessHost host;
    host.saveFolder = options.saveFolder.empty() ? freshInstall.emplace().Path() : options.saveFolder;
    host.SetClock(*DateTime::ParseIso(options.clock));

    Engine engine(host, options.seed);
    Screen().Resize(Vec2(*ParseSurfaceSize(options.size)));
    Playtest playtest(host, engine, options.framesPerSecond, options.seed);
    StartGame();

    std::ifstream file(options.script);
    if (!options.script.empty() && !file) throw std::runtime_error("cannot read " + options.script);
    const bool allOk = RunScript(playtest, file ? file : std::cin);
    engine.Quit();
    return allOk;
}

}  // namespace
}  // namespace spud

int main(int argc, char** argv) try {
    // A reader that goes away ends the script; the game still quits and saves.
    std::signal(SIGPIPE, SIG_IGN);
    spud::Options options;
    CLI::App app("Plays Spudline without a screen, a line at a time. See tools/playtest/README.md.",
                 "playtest");
    spud::DeclareOptions(app, options);
    // On a bad option or a call for help this macro returns from main with CLI11's own exit code.
    CLI11_PARSE(app, argc, argv);
    return spud::Play(options) ? 0 : 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 2;
}
