#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host/native/folder_files.h"
#include "platform/storage/save_medium.h"

namespace spud {

/// What lies in the save folder, and the order of steps that keeps it whole whichever of them fails. Every
/// call waits for the disk.
class SaveFiles {
public:
    /// Bytes. A full event log replaces the one before it, so the two never take more than twice this.
    static constexpr size_t kEventLogCap = size_t{256} * 1024;

    explicit SaveFiles(std::unique_ptr<FolderFiles> files) : files(std::move(files)) {}

    const std::string& Path() const { return files->Path(); }

    /// Like SaveMedium::Load. Answers with a message for each damaged file.
    std::vector<std::string> Load(const SaveMedium::Reader& read);
    /// These two throw std::system_error.
    void Save(const std::string& text);
    void AppendEvents(std::string_view lines);

private:
    std::optional<std::string> ReadOrEmpty(const std::string& name);
    void SetDamagedAside();
    void Replace(const std::string& name, std::string_view text);

    std::unique_ptr<FolderFiles> files;
    std::string lastGood;
    std::vector<std::string> damaged;  ///< files that must be moved away before anything is written
};

}  // namespace spud
