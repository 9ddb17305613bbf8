#include "platform/host/native/folder_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace spud {
namespace {

/// Makes a system call, again if a signal cuts it short, and throws when it fails.
template <class Call>
auto Checked(const std::string& name, Call call) {
    while (true) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), name);
    }
}

class OpenFile {
public:
    // Without O_NONBLOCK, a pipe that stood in a file's place would hang the game.
    OpenFile(int folder, const std::string& name, int flags)
        : name(name), file(Checked(name, [&] {
              return openat(folder, name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
          })) {}
    ~OpenFile() { close(file); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() const {
        std::string text;
        char buffer[16384];
        while (const ssize_t count = Checked(name, [&] { return read(file, buffer, sizeof buffer); })) {
            text.append(buffer, static_cast<size_t>(count));
        }
        return text;
    }

    void WriteAll(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t count = Checked(name, [&] { return write(file, text.data(), text.size()); });
            text.remove_prefix(static_cast<size_t>(count));
        }
    }

    void Sync() const {
        Checked(name, [&] { return fsync(file); });
    }

private:
    std::string name;
    int file;
};

}  // namespace

FolderFiles::FolderFiles(std::string folderPath) : path(std::move(folderPath)) {
    std::error_code making;
    std::filesystem::create_directories(path, making);
    folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        openingError = making ? making.value() : errno;
        return;
    }
    // A lock on the folder itself works on a read-only disk too, and ends with the process however it dies.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        throw std::runtime_error("The save in " + path +
                                 " is in use by another running game. Close that one, or choose another "
                                 "folder with --save.");
    }
}

FolderFiles::~FolderFiles() {
    if (folder < 0) return;
    // A browser that was started for a link may hold a copy of the descriptor for a moment.
    flock(folder, LOCK_UN);
    close(folder);
}

int FolderFiles::Folder() const {
    if (folder < 0) throw std::system_error(openingError, std::generic_category());
    return folder;
}

std::optional<size_t> FolderFiles::Size(const std::string& name) {
    if (folder < 0) return std::nullopt;
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, 0) == 0) return static_cast<size_t>(status.st_size);
    if (errno == ENOENT) return std::nullopt;
    throw std::system_error(errno, std::generic_category(), name);
}

std::optional<std::string> FolderFiles::Read(const std::string& name) {
    if (!Size(name)) return std::nullopt;
    return OpenFile(Folder(), name, O_RDONLY).ReadAll();
}

void FolderFiles::Write(const std::string& name, std::string_view text) {
    OpenFile(Folder(), name, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(text);
}

void FolderFiles::Append(const std::string& name, std::string_view text) {
    OpenFile(Folder(), name, O_WRONLY | O_CREAT | O_APPEND).WriteAll(text);
}

void FolderFiles::Sync(const std::string& name) { OpenFile(Folder(), name, O_RDONLY).Sync(); }

void FolderFiles::Rename(const std::string& from, const std::string& to) {
    Checked(from, [&] { return renameat(Folder(), from.c_str(), Folder(), to.c_str()); });
}

}  // namespace spud
