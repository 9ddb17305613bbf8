/*
 * Turns the command line into options for the host and a seed for the engine, starts the game and
 * leaves the rest to the host's Run; a std::exception that escapes on the way becomes one line on
 * stderr and exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "content/game.h"
#include "platform/host/desktop/desktop_host.h"
#include "platform/host/engine.h"
#include "platform/host/surface_size.h"

int main(int argc, char** argv) try {
    spud::DesktopOptions options;
    std::string size;
    std::string network = "device";
    uint64_t seed = std::random_device{}();

    CLI::App app("Spudline: peel, cut, fry and sell. Drag with the mouse to steer.", "spudline");
    app.add_option("--save", options.saveFolder, "Where progress is kept (default: your data folder)")
        ->type_name("DIR");
    app.add_option("--size", size, "The window's size")->type_name("WxH")->check(spud::SurfaceSizeProblem);
    app.add_option("--seed", seed, "Makes the game's chance repeatable")->type_name("N");
    app.add_option("--network", network, "Whether the game sees a network (default: ask the device)")
        ->check(CLI::IsMember({"device", "online", "offline"}));
    CLI11_PARSE(app, argc, argv);
    options.windowSize = spud::ParseSurfaceSize(size);
    // For "device" the option is left alone, so the default in DesktopOptions stands.
    if (network != "device") options.online = network == "online";

    // The engine is given the host, so the host is declared first and therefore destroyed last.
    spud::DesktopHost host(options);
    spud::Engine engine(host, seed);
    spud::StartGame();
    host.Run(engine);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "spudline: %s\n", error.what());
    return 1;
}
