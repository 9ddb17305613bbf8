/*
 * Makes a uniquely named folder under the system's temporary directory, and deletes it with its
 * contents on destruction.
 */
#include "platform/host/native/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace spud {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "spudline-XXXXXX") {
    // mkdtemp puts the real name over the X's inside `path` itself.
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace spud
