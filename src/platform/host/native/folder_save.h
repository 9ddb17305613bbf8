#pragma once

#include <memory>
#include <string>

#include "platform/host/native/folder_files.h"
#include "platform/storage/save_medium.h"

namespace spud {

/// The save as files in a folder, written by a thread of its own. Throws when another game has the folder.
std::unique_ptr<SaveMedium> OpenFolderSave(const std::string& folder);
std::unique_ptr<SaveMedium> OpenFolderSave(std::unique_ptr<FolderFiles> files);

}  // namespace spud
