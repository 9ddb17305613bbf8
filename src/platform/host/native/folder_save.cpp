#include "platform/host/native/folder_save.h"

#include <fmt/format.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/host/native/save_files.h"

namespace spud {
namespace {

/// How often a save that failed is tried again: the player may have made room on the disk.
constexpr std::chrono::seconds kRetryInterval{2};

class FolderSave final : public SaveMedium {
public:
    explicit FolderSave(std::unique_ptr<FolderFiles> folder) : files(std::move(folder)) {}

    ~FolderSave() override {
        Hand([this] { closing = true; });
        writer.join();
    }

    // The writer leaves the files alone until it is handed something, and that comes after loading.
    void Load(const Reader& read) override { problems = files.Load(read); }

    void Save(std::string text) override {
        Hand([&] { nextSave = std::move(text); });
    }

    void AppendEvent(std::string_view line) override {
        Hand([&] { nextEvents.append(line).push_back('\n'); });
    }

    void Flush() override {
        Hand([] {});
        std::unique_lock lock(mutex);
        progress.wait(lock, [this] { return served == requested; });
    }

    std::vector<std::string> TakeProblems() override {
        const std::lock_guard lock(mutex);
        return std::exchange(problems, {});
    }

private:
    /// Changes what the writer is to do, and wakes it.
    template <class Change>
    void Hand(Change change) {
        const std::lock_guard lock(mutex);
        change();
        ++requested;
        progress.notify_all();
    }

    void RunWriter() {
        std::string unsaved;
        std::unique_lock lock(mutex);
        while (!closing || served != requested) {
            progress.wait_for(lock, kRetryInterval, [this] { return served != requested; });
            const uint64_t serving = requested;
            if (!nextSave.empty()) unsaved = std::exchange(nextSave, {});
            const std::string events = std::exchange(nextEvents, {});
            lock.unlock();
            if (!unsaved.empty() && TrySave(unsaved)) unsaved.clear();
            if (!events.empty()) TryAppend(events);
            lock.lock();
            served = serving;
            progress.notify_all();
        }
    }

    bool TrySave(const std::string& text) {
        try {
            files.Save(text);
            return true;
        } catch (const std::system_error& error) {
            const std::lock_guard lock(mutex);
            if (!std::exchange(failureReported, true)) {
                problems.push_back(
                    fmt::format("Progress is not being saved in {}: {}", files.Path(), error.code().message()));
            }
            return false;
        }
    }

    void TryAppend(std::string_view events) {
        try {
            files.AppendEvents(events);
        } catch (const std::system_error&) {
            // The player loses nothing by it, and the save reports a bad disk.
        }
    }

    SaveFiles files;

    std::mutex mutex;  ///< guards what follows, and is never held while the disk works
    std::condition_variable progress;
    std::string nextSave;  ///< only the newest matters
    std::string nextEvents;
    std::vector<std::string> problems;
    uint64_t requested = 0;
    uint64_t served = 0;
    bool failureReported = false;
    bool closing = false;

    std::thread writer{[this] { RunWriter(); }};  ///< last, so that it starts with everything in place
};

}  // namespace

std::unique_ptr<SaveMedium> OpenFolderSave(const std::string& folder) {
    return OpenFolderSave(std::make_unique<FolderFiles>(folder));
}

std::unique_ptr<SaveMedium> OpenFolderSave(std::unique_ptr<FolderFiles> files) {
    return std::make_unique<FolderSave>(std::move(files));
}

}  // namespace spud
