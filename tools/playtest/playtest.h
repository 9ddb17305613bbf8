/*
 * Joins the tools that act on the game, namely finger, autopilot and monkey, behind a single entry
 * point that takes text and returns JSON. Execute picks a private handler by name; handlers share
 * the members below, so a finger left down by one command is still down for the next. The caller
 * goes on feeding lines until HasQuit answers true.
 */
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/core/ref.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/describe.h"
#include "playtest/finger.h"
#include "playtest/monkey.h"

namespace spud {

class HeadlessHost;
class Offscreen;

/// Carries out playtest's commands on a running game.
class Playtest : public Trackable {
public:
    Playtest(HeadlessHost& host, Engine& engine, double framesPerSecond, uint64_t seed);
    ~Playtest() override;

    /// Answers {"ok": true, ...} or {"ok": false, "error": "..."}.
    Json Execute(std::string_view line);
    bool HasQuit() const { return quit; }

private:
    // Defined in the source file; the handlers take it by reference, so the declaration is enough
    // here.
    class Arguments;
    Json Dispatch(std::string_view command, Arguments& arguments);

    // The finger.
    Json Wait(Arguments& arguments);
    Json Press(Arguments& arguments);
    Json Move(Arguments& arguments);
    Json Release(Arguments& arguments);
    Json Tap(Arguments& arguments);
    Json Walk(Arguments& arguments);
    Json Type(Arguments& arguments);
    Json Auto(Arguments& arguments);
    Json PlayMonkey(Arguments& arguments);

    // Looking.
    Json Get(Arguments& arguments);
    Json Tree(Arguments& arguments);
    Json Find(Arguments& arguments);
    Json With(Arguments& arguments);
    Json Texts(Arguments& arguments);
    Json Buttons(Arguments& arguments);
    Json State(Arguments& arguments);
    Json StoredValues(Arguments& arguments);
    Json Events(Arguments& arguments);
    Json Touches(Arguments& arguments);
    Json Shot(Arguments& arguments);

    // The world outside.
    Json Video(Arguments& arguments);
    Json Network(Arguments& arguments);
    Json Quit(Arguments& arguments);

    // Host and engine are not owned and must outlive this object.
    HeadlessHost& host;
    Engine& engine;
    // Must stay above autopilot and monkey: members are initialised in order of declaration, and
    // both are built on this finger.
    Finger finger;
    Autopilot autopilot;
    Monkey monkey;
    std::unique_ptr<Offscreen> offscreen;  ///< made by the first shot
    // Starts as an array and not as null, so that asking before anything has happened gives [].
    Json events = Json::array();
    Json touches = Json::array();
    bool quit = false;
};

}  // namespace spud
