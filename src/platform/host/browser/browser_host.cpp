#include "platform/host/browser/browser_host.h"

#include <cmath>
#include <cstdlib>

#include "platform/host/browser/imports.h"

namespace spud {
namespace {

constexpr int kSaveCopies = 2;
constexpr int kPulseMilliseconds = 20;

/// page/local_save.js tells the player of its own problems, as the page has room for a notice.
class LocalSave : public SaveMedium {
public:
    void Load(const Reader& read) override {
        for (int copy = 0; copy < kSaveCopies; ++copy) {
            const std::unique_ptr<char, void (*)(void*)> text(PageReadSave(copy), std::free);
            if (!text) continue;
            const bool sound = read(text.get());
            PageJudgeSave(copy, sound);
            if (sound) return;
        }
    }

    void Save(std::string text) override { PageWriteSave(text.c_str()); }
    void AppendEvent(std::string_view line) override { PageAppendEvent(std::string(line).c_str()); }
};

}  // namespace

std::unique_ptr<SaveMedium> BrowserHost::OpenSave() { return std::make_unique<LocalSave>(); }

DateTime BrowserHost::UtcNow() { return DateTime::FromUnixSeconds(PageUnixSeconds()); }

int BrowserHost::UtcOffsetSeconds() { return PageUtcOffsetSeconds(); }

bool BrowserHost::IsNetworkReachable() { return PageIsOnline(); }

bool BrowserHost::OpenLink(const std::string& url) { return PageOpenLink(url.c_str()); }

/// A browser can only switch the motor on and off, so strength is the share of each short pulse that it is on.
void BrowserHost::Vibrate(HapticEnvelope envelope) {
    constexpr float kPulse = kPulseMilliseconds / 1000.0f;
    std::vector<int> pattern;
    for (float middle = kPulse / 2; middle < envelope.back().time; middle += kPulse) {
        const auto on = static_cast<int>(std::lround(AmplitudeAt(envelope, middle) * kPulseMilliseconds));
        pattern.insert(pattern.end(), {on, kPulseMilliseconds - on});
    }
    PageVibrate(pattern.data(), static_cast<int>(pattern.size()));
}

}  // namespace spud
