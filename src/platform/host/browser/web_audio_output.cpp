/*
 * Gives the page a clip's samples the first time it is started, and afterwards refers to it by
 * address alone. Update lets go of clips that nobody else holds; one started again later is loaded
 * afresh.
 */
#include "platform/host/browser/web_audio_output.h"

#include <algorithm>

#include "platform/host/browser/imports.h"

namespace spud {

void WebAudioOutput::Start(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) {
    if (std::find(loaded.begin(), loaded.end(), clip) == loaded.end()) {
        const Samples& samples = clip->GetSamples();
        PageLoadClip(clip.get(), samples.data(), static_cast<int>(samples.size()), kSampleRate);
        loaded.push_back(clip);
    }
    PageStartVoice(static_cast<double>(voice), clip.get(), volume, loop);
}

void WebAudioOutput::SetVolume(VoiceId voice, float volume) {
    PageSetVoiceVolume(static_cast<double>(voice), volume);
}

void WebAudioOutput::Stop(VoiceId voice) { PageStopVoice(static_cast<double>(voice)); }

void WebAudioOutput::Update(bool paused) {
    PagePauseSound(paused);
    std::erase_if(loaded, [](const AudioClipRef& clip) {
        // A count of 1 means that only this list still holds the clip. The page drops it before
        // the erase frees the address.
        const bool forgotten = clip.use_count() == 1;
        if (forgotten) PageDropClip(clip.get());
        return forgotten;
    });
}

}  // namespace spud
