#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace spud {

/// Where a device keeps the text of the save. Only Load and Flush may wait for it, and nothing throws.
class SaveMedium {
public:
    /// Answers whether the text was a sound save.
    using Reader = std::function<bool(std::string_view text)>;

    virtual ~SaveMedium() = default;

    /// Offers its copies, newest first, until one is taken. A refused copy is never overwritten.
    virtual void Load(const Reader& read) = 0;
    /// Replaces the save as a whole, or not at all.
    virtual void Save(std::string text) = 0;
    /// Adds a line to the size-capped event log beside the save, if the medium has room for one.
    virtual void AppendEvent(std::string_view /*line*/) {}
    /// Returns once all that was handed over is written, or has failed to be.
    virtual void Flush() {}
    /// What the player should be told since this was last asked. A lasting fault is told once.
    virtual std::vector<std::string> TakeProblems() { return {}; }
};

}  // namespace spud
