/*
 * Sets up the two sound players. AddSoundService makes the lasting one, with a library of clips
 * and separate sources for effects, music and footsteps. AddRunnerSounds makes a level's own,
 * where each sound has a child with its clip already in place.
 */
#include "content/shell/sound_services.h"

#include "content/art/music.h"
#include "content/art/sounds.h"
#include "platform/scene/world.h"
#include "shell/sound_manager.h"
#include "shell/sound_manager_general.h"

namespace spud {
namespace {

constexpr int kEffectSourceCount = 6;

AudioSource& AddSource(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<AudioSource>();
}

void FillLibrary(Sounds& library) {
    for (const AudioClipRef& clip : RockFootstepSounds()) library.footStepSoundsOnRock.push_back({clip});
    for (const AudioClipRef& clip : WaterFootstepSounds()) library.footStepSoundsOnWater.push_back({clip});
    library.chickenRestaurantBackgroundMusic = {RestaurantMusic()};
    library.stack = {StackSound()};
    library.buying = {BuyingSound()};
    library.spending = {SpendingSound()};
    library.getMoney = {GetMoneySound()};
    library.upgrade = {UpgradeSound()};
}

}  // namespace

SoundManagerGeneral& AddSoundService(Object& parent) {
    Object& root = parent.AddChild("SoundManagerGeneral");
    // The library is filled on the same object before the service joins it.
    FillLibrary(root.Add<Sounds>());
    auto& service = root.Add<SoundManagerGeneral>();
    // Several sources let effects overlap; music and footsteps have their own, so an effect need
    // not cut them off.
    for (int i = 0; i < kEffectSourceCount; ++i) service.effectsSources.emplace_back(AddSource(root, "Effect"));
    service.musicSource = AddSource(root, "Music");
    service.footstepSource = AddSource(root, "Footstep");
    return service;
}

SoundManager& AddRunnerSounds(Scene& scene) {
    Object& root = scene.Add("SoundManager");
    // In the order of SoundManager::SoundType.
    AddSource(root, "Stack").clip = StackPopSound();
    // A child's place stands for its SoundType, so a source added or moved here shifts the meaning
    // of those after it.
    AddSource(root, "Fis").clip = ReceiptSound();
    AddSource(root, "Money").clip = MoneySound();
    AddSource(root, "Kizartma").clip = FryingSound();
    AddSource(root, "MoneyTrinkk").clip = CashRegisterSound();
    AddSource(root, "Engel").clip = ObstacleHitSound();
    AddSource(root, "Kesme").clip = CuttingSound();
    AddSource(root, "Soyma").clip = PeelingSound();
    AddSource(root, "Zipzip").clip = JumpSound();
    // Added last, once all nine children are there in their order.
    return root.Add<SoundManager>();
}

}  // namespace spud
