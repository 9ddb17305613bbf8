#pragma once

// What the soak tests start from. README.md lists the environment variables.

#include <filesystem>
#include <string>

#include "platform/storage/store.h"

namespace spud {

/// The number in an environment variable, if it is set.
double SoakSetting(const char* variable, double fallback);

std::filesystem::path BuildFolder();
/// Empty when there is no such file.
std::string ReadWholeFile(const std::filesystem::path& path);

enum class Progress {
    Fresh,
    HalfWay,   ///< half of the pads are bought
    Finished,  ///< every pad is bought and every worker hired
    Rummaged,  ///< finished, and then a monkey has been through the menus
};

std::string NameOf(Progress progress);
void KeepSave(Progress progress, const Store::Entries& save);
/// Throws when the test that makes the saves has not run yet.
Store::Entries SaveAt(Progress progress);

}  // namespace spud
