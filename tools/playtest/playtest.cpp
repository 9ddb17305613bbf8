/*
 * Carries out one line of text at a time on the running game and answers in JSON. Execute wraps
 * the line in Arguments, Dispatch looks the first word up in a table, and the handler found there
 * reads the remaining words before acting. Problems are thrown as exceptions and become an error
 * answer in Execute, so a failed command does not end the session. Time advances only in handlers
 * that go through the finger, directly or by way of the walker, autopilot or monkey. Log lines and
 * effects gather in the background until they are asked for.
 */
#include "playtest/playtest.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/core/journal.h"
#include "platform/host/headless/headless_host.h"
#include "platform/host/headless/offscreen.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scheduler.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "playtest/scene_query.h"
#include "playtest/stick_walker.h"

namespace spud {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Gives the object queries one shape of answer, and includes inactive objects unless the predicate
// refuses them.
Json Objects(const std::function<bool(Object&)>& matches) {
    return {{"objects", Describe(ObjectsWhere(matches))}};
}

}  // namespace

/// Reads a line from the left. A command reads all its arguments, and calls End, before it does anything.
class Playtest::Arguments {
public:
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps round to 0, which leaves an
    // empty view.
    explicit Arguments(std::string_view line) : rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
        Skip(0);
    }

    bool IsEmpty() const { return rest.empty(); }
    void End() const {
        if (!IsEmpty()) throw PlayError(fmt::format("unexpected '{}'", rest));
    }
    // For the last word find_first_of gives npos, and substr then takes all that is left.
    std::string_view Word(std::string_view what) { return Take(rest.find_first_of(kBlanks), what); }
    // Takes blanks inside the text too, so object names and typed text may contain them without
    // quotes.
    std::string_view Rest(std::string_view what) { return Take(rest.size(), what); }

    double Number(std::string_view what, double min, double max) {
        const std::string_view word = Word(what);
        double value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word has to be used up, so "12x" is refused. The range is written as two
        // positive comparisons because from_chars accepts "nan", which fails both.
        if (error == std::errc{} && end == word.data() + word.size() && value >= min && value <= max)
            return value;
        throw PlayError(fmt::format("{} must be a number from {} to {}, not '{}'", what, min, max, word));
    }
    double Seconds() { return Number("SECONDS", 0, 1e7); }
    Vec2 Point() {
        const double x = Number("X", -1e5, 1e5);
        // X was read in a statement of its own, which keeps the words in the order of the line.
        return {x, Number("Y", -1e5, 1e5)};
    }
    /// The position of the next word among `names`.
    int Choice(std::initializer_list<std::string_view> names) {
        const std::string choices = fmt::format("one of {}", fmt::join(names, ", "));
        const std::string_view word = Word(choices);
        const auto* found = std::find(names.begin(), names.end(), word);
        if (found == names.end()) throw PlayError(fmt::format("expected {}, not '{}'", choices, word));
        // Callers cast this index to an enum or compare it with a number, so the order of their
        // names carries meaning.
        return static_cast<int>(found - names.begin());
    }
    /// For the last argument: passes it on if nothing follows.
    template <class T>
    T Last(T value) const {
        // The argument is evaluated before this body runs, so in Last(Seconds()) the number has
        // already been taken and End sees only what follows it.
        End();
        return value;
    }

private:
    std::string_view Take(size_t length, std::string_view what) {
        if (IsEmpty()) throw PlayError(fmt::format("expected {}", what));
        const std::string_view taken = rest.substr(0, length);
        Skip(taken.size());
        return taken;
    }
    // Drops `from` characters and the blanks after them. With "tap  Shop" and 3, the next
    // non-blank is at 5 and "Shop" remains. When nothing follows, npos is cut down to the size and
    // the view becomes empty.
    void Skip(size_t from) { rest.remove_prefix(std::min(rest.find_first_not_of(kBlanks, from), rest.size())); }

    // A view into the caller's line, as are the words taken from it, so none of them may be kept
    // beyond the command.
    std::string_view rest;
};

// The engine is given the same seed by main. The inverted one starts the monkey's random numbers
// from a different value, yet a run can still be repeated from one seed.
Playtest::Playtest(HeadlessHost& host, Engine& engine, double framesPerSecond, uint64_t seed)
    : host(host), engine(engine), finger(engine, framesPerSecond), autopilot(finger), monkey(finger, ~seed) {
    const auto record = [this](const char* kind, std::string_view text) {
        // The JSON value copies the text, so the event does not depend on the view after the
        // callback returns.
        events.push_back({{"kind", kind}, {"text", text}});
    };
    Journal::Current().logged.Subscribe(*this, [record](const LogLine& line) { record("log", line.message); });
    Journal::Current().noted.Subscribe(*this, [record](Effect effect, std::string_view text) {
        // Indexed by the value of Effect: names and enumerators must stay in the same order, and a
        // new effect needs a name here.
        constexpr const char* kKinds[] = {"sound", "haptic", "analytics", "video", "link"};
        record(kKinds[static_cast<int>(effect)], text);
    });
}

// Defined here, where Offscreen is a complete type, because the unique_ptr has to delete it.
Playtest::~Playtest() = default;

Json Playtest::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        // A blank line or a comment is answered too, so that a script's lines and answers stay in step.
        const std::string_view command = arguments.IsEmpty() ? "#" : arguments.Word("a command");
        // A word that merely starts with '#', such as "#note", is a comment as well, and the rest
        // of its line is not looked at.
        Json answer = command.starts_with('#') ? Json() : Dispatch(command, arguments);
        // Handlers with nothing to report return null, which the first assignment by key turns
        // into an object. A handler must return null or an object, since indexing any other kind
        // by key throws.
        answer["ok"] = true;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

Json Playtest::Dispatch(std::string_view command, Arguments& arguments) {
    // A new command needs an entry here and a declaration in the class. Names must match exactly,
    // including case.
    static constexpr std::pair<std::string_view, Json (Playtest::*)(Arguments&)> kCommands[] = {
        {"wait", &Playtest::Wait},         {"press", &Playtest::Press},     {"move", &Playtest::Move},
        {"release", &Playtest::Release},   {"tap", &Playtest::Tap},         {"type", &Playtest::Type},
        {"monkey", &Playtest::PlayMonkey}, {"get", &Playtest::Get},         {"tree", &Playtest::Tree},
        {"find", &Playtest::Find},         {"with", &Playtest::With},       {"texts", &Playtest::Texts},
        {"buttons", &Playtest::Buttons},   {"state", &Playtest::State},     {"prefs", &Playtest::StoredValues},
        {"events", &Playtest::Events},     {"shot", &Playtest::Shot},       {"video", &Playtest::Video},
        {"network", &Playtest::Network},   {"quit", &Playtest::Quit},       {"walk", &Playtest::Walk},
        {"auto", &Playtest::Auto},         {"touches", &Playtest::Touches},
    };
    for (const auto& [name, run] : kCommands) {
        if (name == command) return (this->*run)(arguments);
    }
    throw PlayError(fmt::format("unknown command '{}'", command));
}

Json Playtest::Wait(Arguments& arguments) {
    finger.Wait(arguments.Last(arguments.Seconds()));
    return {};
}

Json Playtest::Press(Arguments& arguments) {
    finger.Press(arguments.Last(arguments.Point()));
    return {};
}

Json Playtest::Move(Arguments& arguments) {
    finger.Move(arguments.Last(arguments.Point()));
    return {};
}

Json Playtest::Release(Arguments& arguments) {
    arguments.End();
    finger.Release();
    return {};
}

Json Playtest::Tap(Arguments& arguments) {
    finger.Tap(ResolveObject(arguments.Rest("OBJECT")));
    return {};
}

Json Playtest::Walk(Arguments& arguments) {
    // The position is read once, so a target that moves afterwards is not followed. WalkTo throws
    // when it gets stuck, and that becomes the error answer.
    StickWalker(finger).WalkTo(ResolveObject(arguments.Rest("OBJECT")).Position());
    return {};
}

Json Playtest::Type(Arguments& arguments) {
    const std::string_view text = arguments.Rest("TEXT");
    // Checked first, so that text is not sent when no field is waiting for it.
    if (!Input().wantsKeyboard) throw PlayError("no text field is being edited");
    Input().Type(text);
    // Runs a frame so that the game can act on the text before the answer is given.
    finger.Frame();
    return {};
}

Json Playtest::Auto(Arguments& arguments) {
    const double seconds = arguments.Seconds();
    // Set anew by each call, so an earlier choice does not linger. The index from Choice is cast
    // directly: PlayMode must begin with the runner, then the restaurant.
    autopilot.mode = arguments.IsEmpty() ? PlayMode::Both
                                         : static_cast<PlayMode>(arguments.Choice({"runner", "restaurant"}));
    autopilot.Play(arguments.Last(seconds));
    return {};
}

Json Playtest::PlayMonkey(Arguments& arguments) {
    monkey.Play(arguments.Last(arguments.Seconds()));
    return {};
}

Json Playtest::Get(Arguments& arguments) {
    return {{"object", Describe(ResolveObject(arguments.Rest("OBJECT")))}};
}

Json Playtest::Tree(Arguments& arguments) {
    const Object* top = arguments.IsEmpty() ? nullptr : &ResolveObject(arguments.Rest("OBJECT"));
    // With no argument `top` is null and the whole scene matches.
    return Objects([top](const Object& object) { return !top || object.IsUnder(*top); });
}

Json Playtest::Find(Arguments& arguments) {
    // The captured tag is a view into the line, which is enough because the search ends before
    // this returns.
    return Objects([tag = arguments.Rest("TAG")](const Object& object) { return object.HasTag(tag); });
}

Json Playtest::With(Arguments& arguments) {
    return Objects(
        [name = arguments.Rest("CLASS")](const Object& object) { return HasComponentNamed(object, name); });
}

Json Playtest::Texts(Arguments& arguments) {
    arguments.End();
    return Objects([](const Object& object) { return object.IsActive() && object.Get<Text>(); });
}

Json Playtest::Buttons(Arguments& arguments) {
    arguments.End();
    return Objects(IsPressableButton);
}

Json Playtest::State(Arguments& arguments) {
    arguments.End();
    return {{"scene", Scenes().ActiveName()},
            {"sceneIndex", Scenes().ActiveIndex()},
            {"time", Time().Now()},
            {"unscaledTime", Time().UnscaledNow()},
            {"objects", World::Current().ObjectCount()},
            {"sequences", Scheduler::Current().SequenceCount()},
            {"tweens", Tween::Count()},
            {"errors", Journal::Current().ErrorCount()}};
}

Json Playtest::StoredValues(Arguments& arguments) {
    arguments.End();
    // Values are split by type, since JSON alone would not tell a whole float from an int. The
    // three groups are present even when empty.
    Json answer{{"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : Prefs().All()) {
        if (const int* whole = std::get_if<int>(&value)) answer["ints"][key] = *whole;
        if (const float* number = std::get_if<float>(&value)) answer["floats"][key] = *number;
        if (const std::string* text = std::get_if<std::string>(&value)) answer["strings"][key] = *text;
    }
    return answer;
}

Json Playtest::Events(Arguments& arguments) {
    arguments.End();
    // Hands over the list and leaves a fresh one, so the next call reports only what came after
    // this one.
    return {{"events", std::exchange(events, Json::array())}};
}

Json Playtest::Touches(Arguments& arguments) {
    arguments.End();
    // Only from the first asking on, or hours of play would pile up for nobody.
    finger.beforeFrame = [this] {
        // Runs before each frame of the finger, whoever moves it: [x, y] while it is down, null
        // while it is up.
        touches.push_back(finger.IsDown() ? Json{finger.Position().x, finger.Position().y} : Json());
    };
    // The first answer is an empty list, as recording has only just begun.
    return {{"touches", std::exchange(touches, Json::array())}};
}

Json Playtest::Shot(Arguments& arguments) {
    const std::string path(arguments.Rest("FILE"));
    // Created at the first picture and kept for later ones, so runs without pictures do without
    // it.
    if (!offscreen) offscreen = std::make_unique<Offscreen>();
    const FrameStats stats = offscreen->SavePng(engine, path);
    return {{"drawCalls", stats.drawCalls}, {"triangles", stats.triangles}};
}

Json Playtest::Video(Arguments& arguments) {
    const int mode = arguments.Last(arguments.Choice({"reward", "skip", "fail", "none"}));
    // The words above must stay in the order of VideoMode, because their index is cast to it.
    Videos().SetMode(static_cast<VideoMode>(mode));
    return {};
}

Json Playtest::Network(Arguments& arguments) {
    // "on" is at index 0, hence the comparison.
    host.reachable = arguments.Last(arguments.Choice({"on", "off"})) == 0;
    return {};
}

Json Playtest::Quit(Arguments& arguments) {
    arguments.End();
    // Only raises a flag. This command is still answered, and the loop that feeds the lines stops
    // before reading another.
    quit = true;
    return {};
}

}  // namespace spud
