#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace spud {

inline constexpr int kSampleRate = 44100;  ///< samples a second, of every clip

/// Mono sound, each sample within -1..1 once it is finished.
using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

/// A named sound that is synthesised only when a device first needs it, so a run without one never pays.
class AudioClip {
public:
    /// Does the next few milliseconds of work on the samples, and says whether they are now finished. They
    /// start as silence of the clip's length.
    using Synthesis = std::function<bool(Samples&)>;

    AudioClip(std::string name, double seconds, Synthesis synthesis);

    const std::string& Name() const { return name; }
    double Duration() const { return duration; }

    /// Does one more slice of the synthesis if any is left, and says whether the samples are ready.
    bool Prepare() const;
    /// Finishes the synthesis first. The samples never change or move after that.
    const Samples& GetSamples() const;

private:
    std::string name;
    double duration;
    mutable Synthesis synthesis;  ///< empty once it has finished
    mutable Samples samples;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace spud
