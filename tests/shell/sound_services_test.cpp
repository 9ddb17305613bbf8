/*
 * Drives two sound players and reads back the names of the clips they started: the service plays
 * library effects, footsteps and music, the runner plays clips by SoundType. The fixture builds
 * both in one scene, next to a GManager whose isGameStarted flag must be set for the runner to be
 * heard. Heard also empties the record, so a check sees only what was played since the one before.
 */
#include "content/shell/sound_services.h"

#include <set>

#include "platform/audio/audio_clip.h"
#include "platform/storage/store.h"
#include "runner/run_manager.h"
#include "shell/setting_keys.h"
#include "shell/sound_manager.h"
#include "shell/sound_manager_general.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using SoundType = SoundManager::SoundType;

class SoundServicesTest : public RuntimeTest {
protected:
    SoundServicesTest() {
        Build([this](Scene& scene) {
            service = AddSoundService(scene.Add("Services"));
            runner = AddRunnerSounds(scene);
            run = scene.Add("Run").Add<GManager>();
            run->SetEnabled(false);  // there is no level for it to start
            run->isGameStarted = true;
        });
    }

    std::vector<std::string> Heard() { return TakeEffects(Effect::Sound); }

    Ref<SoundManagerGeneral> service;
    Ref<SoundManager> runner;
    Ref<GManager> run;
};

TEST_F(SoundServicesTest, TheRunnerIsSilentUntilTheRunStarts) {
    run->isGameStarted = false;
    runner->PlaySound(SoundType::Stack, true);
    EXPECT_THAT(Heard(), testing::IsEmpty());
}

TEST_F(SoundServicesTest, EachPlayerReadsTheSettingInItsOwnWayAndMusicNotAtAll) {
    const auto playEverything = [this] {
        const Sounds& library = service->Sounds();
        PlayLibraryEffect(&Sounds::buying);
        service->PlayRandomSoundEffect({&library.upgrade, 1});
        service->PlayFootstepSound(library.footStepSoundsOnRock[0]);
        service->PlayMusic(library.chickenRestaurantBackgroundMusic);
        runner->PlaySound(SoundType::Zipzip, true);
        return Heard();
    };
    // Before a value is stored, the service's effects and footsteps are off but the runner's sound
    // is on. A stored 0 silences the runner too, and 1 lets all five through. Music plays in all
    // three cases.
    EXPECT_THAT(playEverything(), ElementsAre("restaurant_music", "jump"));
    Prefs().SetInt(kSoundSettingKey, 0);
    EXPECT_THAT(playEverything(), ElementsAre("restaurant_music"));
    Prefs().SetInt(kSoundSettingKey, 1);
    EXPECT_THAT(playEverything(), ElementsAre("buying", "upgrade", "step_rock_1", "restaurant_music", "jump"));
}

TEST_F(SoundServicesTest, AnEffectTakesTheFirstFreeSourceOrElseTheLast) {
    Prefs().SetInt(kSoundSettingKey, 1);
    auto& sources = service->effectsSources;
    sources.resize(3);
    // Four effects for three sources: the first three fill sources 0 to 2, and getMoney finds none
    // free, so it replaces upgrade on the last.
    for (const auto effect : {&Sounds::buying, &Sounds::stack, &Sounds::upgrade, &Sounds::getMoney}) {
        PlayLibraryEffect(effect);
    }
    RunFor(0.2);
    // By now source 1 has finished its clip while source 0 is still busy, so the first free source
    // is 1.
    service->PlayEffect({service->Sounds().spending.clip, 0.5f});
    EXPECT_EQ(sources[0]->clip->Name(), "buying");
    EXPECT_EQ(sources[1]->clip->Name(), "spending");
    EXPECT_EQ(sources[1]->volume, 0.5f);
    EXPECT_EQ(sources[2]->clip->Name(), "get_money");
}

TEST_F(SoundServicesTest, FootstepsAreDrawnFromTheWholeList) {
    Prefs().SetInt(kSoundSettingKey, 1);
    const auto& steps = service->Sounds().footStepSoundsOnWater;
    service->PlayRandomFootstepSound({});
    EXPECT_THAT(Heard(), IsEmpty());
    // With 60 draws it is unlikely that a clip of the list is missed. The comparison also relies
    // on the clips having different names.
    for (int i = 0; i < 60; ++i) service->PlayRandomFootstepSound(steps);
    const auto heard = Heard();
    EXPECT_EQ(std::set(heard.begin(), heard.end()).size(), steps.size());
}

TEST_F(SoundServicesTest, MusicLoopsOnThroughAnAbsentSoundAndAChangeOfScene) {
    const Sound music = service->Sounds().chickenRestaurantBackgroundMusic;
    service->PlayMusic(music);
    // A Sound without a clip must leave the current music running, not stop it.
    service->PlayMusic({});
    World::Current().DestroyScene();
    // One second past the end of the clip, so only looping music can still be playing.
    RunFor(music.clip->Duration() + 1);
    EXPECT_TRUE(service->musicSource->IsPlaying());
    EXPECT_FALSE(runner);

    Destroy(service->Owner());
    Frames();
    // With the service destroyed there is no player to reach, and the call must do nothing rather
    // than throw.
    EXPECT_NO_THROW(PlayLibraryEffect(&Sounds::stack));
}

TEST_F(SoundServicesTest, ARunnerSoundRestartsOnlyWhenAskedToOrOnceItIsSilent) {
    // The numbers are cast straight to the enum, so the names expected below follow the order of
    // its values. Fis is 1, hence "receipt".
    for (int type = 0; type < 9; ++type) runner->PlaySound(static_cast<SoundType>(type), false);
    EXPECT_THAT(Heard(), ElementsAre("stack_pop", "receipt", "money", "frying", "cash_register", "obstacle_hit",
                                     "cutting", "peeling", "jump"));
    RunFor(1.5);
    runner->PlaySound(SoundType::Fis, false);
    EXPECT_THAT(Heard(), IsEmpty());
    runner->PlaySound(SoundType::Fis, true);
    // The forced restart began the clip anew, so it is still playing after another 1.5 s. The
    // unforced call that follows therefore adds no second "receipt".
    RunFor(1.5);
    runner->PlaySound(SoundType::Fis, false);
    EXPECT_THAT(Heard(), ElementsAre("receipt"));
    // Stopping makes the sound silent, so the next call plays it even without the restart flag.
    runner->StopSound(SoundType::Fis);
    runner->PlaySound(SoundType::Fis, false);
    EXPECT_THAT(Heard(), ElementsAre("receipt"));
}

}  // namespace
}  // namespace spud
