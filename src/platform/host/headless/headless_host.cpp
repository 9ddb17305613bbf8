/*
 * Stands in for a device with plain fields and a clock that moves only by frames or SetClock.
 * Saves go to a folder, or to a string on the host that outlasts each engine.
 */
#include "platform/host/headless/headless_host.h"

#include "platform/host/native/folder_save.h"

namespace spud {
namespace {

class MemorySave : public SaveMedium {
public:
    explicit MemorySave(std::string& saved) : saved(saved) {}

    void Load(const Reader& read) override { read(saved); }
    void Save(std::string text) override { saved = std::move(text); }

private:
    // Refers to the host's own string, so the host must outlive this.
    std::string& saved;
};

}  // namespace

AssetFolders HeadlessHost::GetAssetFolders() { return assetFolders; }

std::unique_ptr<SaveMedium> HeadlessHost::OpenSave() {
    if (saveFolder.empty()) return std::make_unique<MemorySave>(savedText);
    return OpenFolderSave(saveFolder);
}

void HeadlessHost::SetClock(DateTime utc) {
    clockSetTo = utc;
    secondsSinceClockSet = 0;
}

bool HeadlessHost::OpenLink(const std::string& url) {
    // Every text begins with an empty prefix, so without the first test no link would open.
    return unopenableLinks.empty() || !url.starts_with(unopenableLinks);
}

}  // namespace spud
