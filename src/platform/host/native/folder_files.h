#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spud {

/// The files of one folder, which is this object's alone while it lives. Each operation throws
/// std::system_error when it fails, and is virtual so that a test can make it.
class FolderFiles {
public:
    /// Makes the folder if need be, and throws when another game holds it. A folder that cannot be had at all
    /// reads as empty and fails every write.
    explicit FolderFiles(std::string path);
    virtual ~FolderFiles();
    FolderFiles(const FolderFiles&) = delete;
    FolderFiles& operator=(const FolderFiles&) = delete;

    const std::string& Path() const { return path; }

    /// Both answer with nothing when there is no such file.
    virtual std::optional<size_t> Size(const std::string& name);
    virtual std::optional<std::string> Read(const std::string& name);
    virtual void Write(const std::string& name, std::string_view text);
    virtual void Append(const std::string& name, std::string_view text);
    /// Waits until a file's contents, or for "." the folder's names, would survive a power cut.
    virtual void Sync(const std::string& name);
    virtual void Rename(const std::string& from, const std::string& to);

private:
    /// The folder's descriptor.
    int Folder() const;

    std::string path;
    int folder = -1;
    int openingError = 0;
};

}  // namespace spud
