/*
 * Owns the engine under a test and gathers what its journal reports. Lines at error level or above
 * go to one list, the rest to another, and effects are sorted by kind. The lists belong to the
 * test, so they outlast a restart, and the destructor fails the test if errors are left.
 */
#include "support/runtime_test.h"

#include <cmath>

#include "platform/core/input.h"

namespace spud {

RuntimeTest::RuntimeTest() { RestartEngine(); }

RuntimeTest::~RuntimeTest() {
    // Before the check, since an error logged later would go unseen.
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors that the test did not expect";
}

void RuntimeTest::RestartEngine() {
    // Without this the new engine would be built while the old one still lives.
    engine.reset();
    engine = std::make_unique<Engine>(host, 1);
    Journal& journal = Journal::Current();
    journal.echo = false;
    journal.noted.Subscribe(*this,
                            [this](Effect kind, std::string_view text) { effects[kind].emplace_back(text); });
    journal.logged.Subscribe(*this, [this](const LogLine& line) {
        std::string text(line.message);
        if (!line.where.empty()) text.append(" in ").append(line.where);
        (line.level >= LogLevel::Error ? errors : log).push_back(text);
    });
}

void RuntimeTest::Frames(int count) {
    for (int i = 0; i < count; ++i) engine->Frame(1 / framesPerSecond);
}

// Rounded to whole frames: at 60 a second, 0.5 s makes 30 frames and 0.005 s makes none.
void RuntimeTest::RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * framesPerSecond))); }

Object& RuntimeTest::NewObject(std::string name, Vec3 position) {
    return Instantiate([&](Object& root) { root.name = name; }, position, kNoRotation);
}

void RuntimeTest::Press(Vec2 screenPoint) {
    Input().Press(screenPoint);
    Frames();
}

void RuntimeTest::MoveTo(Vec2 screenPoint) {
    Input().Move(screenPoint);
    Frames();
}

void RuntimeTest::Release() {
    Input().Release();
    Frames();
}

}  // namespace spud

// In the namespace of glm, where GoogleTest finds it by the type of its argument.
void glm::PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

void glm::PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
