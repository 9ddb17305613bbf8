#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/journal.h"
#include "platform/host/engine.h"
#include "platform/host/headless/headless_host.h"
#include "platform/scene/world.h"

namespace spud {

/// The real engine without a screen, holding an empty world. The test fails on any error or exception line
/// that it has not taken with TakeErrors.
class RuntimeTest : public testing::Test, public Trackable {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Ends the engine as it stands, without quitting first, and starts a new one on the same host.
    void RestartEngine();

    void Frames(int count = 1);
    /// Runs frames for this much unscaled time.
    void RunFor(double seconds);
    /// Adds objects the way a scene does.
    void Build(const std::function<void(Scene&)>& build) { World::Current().Build(build); }
    /// A new, active root object.
    Object& NewObject(std::string name = "Object", Vec3 position = Vec3{0});

    /// Each runs one frame.
    void Press(Vec2 screenPoint);
    void MoveTo(Vec2 screenPoint);
    void Release();

    // Each of these answers with what has gathered since it was last asked.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    /// Plain lines and warnings.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
    std::vector<std::string> TakeEffects(Effect kind) { return std::exchange(effects[kind], {}); }

    HeadlessHost host;
    std::unique_ptr<Engine> engine;
    double framesPerSecond = 60;

private:
    std::vector<std::string> errors;
    std::vector<std::string> log;
    std::map<Effect, std::vector<std::string>> effects;
};

MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }
inline auto IsNear(Vec3 expected, float tolerance = 1e-3f) { return IsWithin(tolerance, expected); }
inline auto IsNear(Vec2 expected, float tolerance = 1e-3f) { return IsWithin(tolerance, expected); }

}  // namespace spud

namespace glm {
void PrintTo(const vec2& v, std::ostream* out);
void PrintTo(const vec3& v, std::ostream* out);
}  // namespace glm
