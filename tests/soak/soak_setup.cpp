/*
 * Carries saves from one soak test to a later one through files. KeepSave formats the entries into
 * one folder per Progress, and SaveAt parses them back, except that a fresh start answers with no
 * entries and touches no file. Both get the path from PathOf, so SOAK_SAVES must not change
 * between them.
 */
#include "soak/soak_setup.h"

#include <cstdlib>
#include <fstream>

#include "platform/host/host.h"
#include "platform/storage/save_format.h"

namespace spud {
namespace {

std::filesystem::path PathOf(Progress progress) {
    // Without the variable, HalfWay is kept in soak_saves/HalfWay/save.json inside the build
    // folder.
    const char* folder = std::getenv("SOAK_SAVES");
    return (folder ? folder : BuildFolder() / "soak_saves") / NameOf(progress) / "save.json";
}

}  // namespace

double SoakSetting(const char* variable, double fallback) {
    const char* text = std::getenv(variable);
    return text ? std::stod(text) : fallback;
}

std::filesystem::path BuildFolder() {
    return std::filesystem::path(AssetFoldersBesideProgram().source).parent_path();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string NameOf(Progress progress) {
    // In the order of the enumerators, whose values are the indices: Finished is 2 and picks the
    // third name.
    constexpr const char* kNames[] = {"Fresh", "HalfWay", "Finished", "Rummaged"};
    return kNames[static_cast<int>(progress)];
}

void KeepSave(Progress progress, const Store::Entries& save) {
    std::filesystem::create_directories(PathOf(progress).parent_path());
    std::ofstream(PathOf(progress)) << FormatSave(save);
}

Store::Entries SaveAt(Progress progress) {
    if (progress == Progress::Fresh) return {};
    const std::optional<Store::Entries> save = ParseSave(ReadWholeFile(PathOf(progress)));
    if (!save) throw std::runtime_error("Saves.* must run first, to make " + PathOf(progress).string());
    return *save;
}

}  // namespace spud
