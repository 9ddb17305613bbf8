#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace spud {

struct Key {
    float at;  ///< 0..1 of the clip, so that a clip is retimed by its length alone
    float value;
    /// How the value gets here from the key before. Without one it runs smoothly and never overshoots.
    std::optional<Ease> ease{};
};
using Keys = std::vector<Key>;

/// One number over a clip. Before its first key and after its last it holds, unless the clip loops: then it
/// runs on from the last key to the first.
class KeyCurve {
public:
    KeyCurve() = default;
    /// Throws unless there are keys, in order and within 0..1.
    KeyCurve(Keys keys, bool loops);

    bool IsEmpty() const { return points.empty(); }
    float At(float phase) const;
    /// The value of the latest key reached, with nothing in between.
    float HeldAt(float phase) const;

private:
    struct Point : Key {
        float slope = 0;
    };

    size_t PointBefore(float phase) const;

    std::vector<Point> points;
};

/// What a clip does to one property of one object.
struct Track {
    enum class Property : uint8_t { Position, Rotation, Scale, Shown };

    std::string path;
    Property property;
    std::array<KeyCurve, 3> axes;

    /// The axes at `phase`, with `unkeyed` for those that have no curve.
    Vec3 VectorAt(float phase, float unkeyed) const;
    Quat RotationAt(float phase) const;
};

/// Keyframes on named children, relative to the pose they were built in: moves add to it, turns turn from
/// it and scales multiply it. A path that a model does not have is left out, so one clip serves many models.
///
///     Clip::Looping(0.6f)
///         .On("Body").MoveY({{0, 0}, {0.25f, 0.1f}, {0.5f, 0}, {0.75f, 0.1f}})
///         .On("Body/LeftLeg").TurnX(Swing(35))
///         .On("Body/RightLeg").TurnX(Swing(-35))
///         .Raise(0.25f, "FootStep").Raise(0.75f, "FootStep")
class Clip {
public:
    struct Marker {
        float at;
        std::string name;
    };

    /// Animates nothing, and is over at once.
    Clip() = default;
    /// Plays once and holds its last pose.
    static Clip Once(float seconds) { return {seconds, false}; }
    static Clip Looping(float seconds) { return {seconds, true}; }

    /// Chooses the object for the calls that follow. At first, and with "", it is the animator's own.
    Clip& On(std::string childPath);

    /// Along the parent's axes.
    Clip& MoveX(Keys keys) { return Set(Track::Property::Position, 0, std::move(keys)); }
    Clip& MoveY(Keys keys) { return Set(Track::Property::Position, 1, std::move(keys)); }
    Clip& MoveZ(Keys keys) { return Set(Track::Property::Position, 2, std::move(keys)); }
    /// Degrees about the object's own axes; they may be 360 and more.
    Clip& TurnX(Keys keys) { return Set(Track::Property::Rotation, 0, std::move(keys)); }
    Clip& TurnY(Keys keys) { return Set(Track::Property::Rotation, 1, std::move(keys)); }
    Clip& TurnZ(Keys keys) { return Set(Track::Property::Rotation, 2, std::move(keys)); }
    Clip& ScaleX(Keys keys) { return Set(Track::Property::Scale, 0, std::move(keys)); }
    Clip& ScaleY(Keys keys) { return Set(Track::Property::Scale, 1, std::move(keys)); }
    Clip& ScaleZ(Keys keys) { return Set(Track::Property::Scale, 2, std::move(keys)); }
    Clip& Scale(const Keys& keys) { return ScaleX(keys).ScaleY(keys).ScaleZ(keys); }
    /// Scales the height, and the width against it so that the volume stays.
    Clip& Squash(Keys heights);
    /// 1 shows the object from that key on, 0 hides it.
    Clip& Show(Keys keys) { return Set(Track::Property::Shown, 0, std::move(keys)); }
    /// Raises the animator's `onClipEvent` each time the clip passes `at`, 0..1.
    Clip& Raise(float at, std::string name);

    float Length() const { return length; }
    bool Loops() const { return loops; }
    const std::vector<Track>& Tracks() const { return tracks; }
    /// In the order of time.
    const std::vector<Marker>& Markers() const { return markers; }

private:
    Clip(float seconds, bool loops);

    Clip& Set(Track::Property property, size_t axis, Keys keys);

    float length = 0;  ///< seconds
    bool loops = false;
    std::string path;
    std::vector<Track> tracks;
    std::vector<Marker> markers;
};

/// One value throughout.
inline Keys Hold(float value) { return {{0, value}}; }
/// From one value to another over the whole clip.
inline Keys Ramp(float from, float to, Ease ease = Ease::Linear) { return {{0, from}, {1, to, ease}}; }
/// There and back once in a looping clip: at `from` when the clip is at `start`, at `to` half a clip later.
Keys Wave(float from, float to, float start = 0);
inline Keys Swing(float reach, float start = 0) { return Wave(reach, -reach, start); }

}  // namespace spud
