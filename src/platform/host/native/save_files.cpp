#include "platform/host/native/save_files.h"

#include <fmt/format.h>

#include <system_error>

namespace spud {
namespace {

constexpr const char* kSave = "save.json";
constexpr const char* kPreviousSave = "save.previous.json";
constexpr const char* kUnfinished = "save.tmp";
constexpr const char* kEventLog = "analytics.jsonl";
constexpr const char* kPreviousEventLog = "analytics.previous.jsonl";
/// A passing fault must not cost the player the newest save.
constexpr int kReadAttempts = 3;

}  // namespace

std::vector<std::string> SaveFiles::Load(const SaveMedium::Reader& read) {
    std::vector<std::string> problems;
    for (const char* name : {kSave, kPreviousSave}) {
        const std::optional<std::string> text = ReadOrEmpty(name);
        if (!text) continue;
        if (read(*text)) {
            lastGood = *text;
            break;
        }
        damaged.emplace_back(name);
        problems.push_back(fmt::format(
            "{}/{} is damaged. It is set aside, and the game goes on from the save before it, if there is one.",
            Path(), name));
    }
    try {
        SetDamagedAside();
    } catch (const std::system_error&) {
        // Save tries again, and reports it.
    }
    return problems;
}

/// A file that cannot be read counts as an empty one, which is to say damaged.
std::optional<std::string> SaveFiles::ReadOrEmpty(const std::string& name) {
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        try {
            return files->Read(name);
        } catch (const std::system_error&) {
            continue;
        }
    }
    return std::string();
}

void SaveFiles::SetDamagedAside() {
    for (int number = 1; !damaged.empty(); ++number) {
        const std::string freshName = fmt::format("save.damaged-{}.json", number);
        if (files->Size(freshName)) continue;
        // The player may have removed it meanwhile.
        if (files->Size(damaged.front())) files->Rename(damaged.front(), freshName);
        damaged.erase(damaged.begin());
    }
}

void SaveFiles::Save(const std::string& text) {
    SetDamagedAside();
    // The previous save is written from memory rather than renamed, so that save.json is never missing.
    Replace(kSave, text);
    if (!lastGood.empty()) Replace(kPreviousSave, lastGood);
    lastGood = text;
    files->Sync(".");
}

void SaveFiles::Replace(const std::string& name, std::string_view text) {
    files->Write(kUnfinished, text);
    files->Sync(kUnfinished);
    files->Rename(kUnfinished, name);
}

void SaveFiles::AppendEvents(std::string_view lines) {
    if (lines.size() > kEventLogCap) return;
    if (files->Size(kEventLog).value_or(0) + lines.size() > kEventLogCap) {
        files->Rename(kEventLog, kPreviousEventLog);
    }
    files->Append(kEventLog, lines);
}

}  // namespace spud
