#include "content/runner/line_effects.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"
#include "runner/track_tags.h"
#include "shell/lists.h"

namespace spud {
namespace {

/// Compares the line with that of the frame before. It looks late in the frame, when a smashed potato has left
/// the line but is not destroyed yet.
class LineEffects : public Component {
public:
    Ref<MainPlatformManager> line;
    Ref<ParticleSystem> joined;
    Ref<ParticleSystem> lost;

private:
    void LateUpdate() override {
        const std::vector<Ref<Object>>& now = line->platformList;
        if (now == before) return;
        for (const Ref<Object>& potato : now) {
            if (GManager::Instance()->isGameStarted && !Contains(before, potato)) PlayAt(*joined, *potato);
        }
        for (const Ref<Object>& potato : before) {
            // The cups and the trash machine have effects of their own.
            if (potato && !Contains(now, potato) && !potato->HasTag(track_tags::kGonePotato))
                PlayAt(*lost, *potato);
        }
        before = now;
    }

    static void PlayAt(ParticleSystem& effect, const Object& potato) {
        effect.Owner().SetPosition(potato.Position() + kUp * 0.4f);
        effect.Play();
    }

    std::vector<Ref<Object>> before;
};

}  // namespace

void AddLineEffects(Object& parent, MainPlatformManager& line) {
    ParticleSettings sparkle = effects::Sparkle();
    sparkle.burst = 6;
    sparkle.speed = {4, 7};
    sparkle.lifetime = {0.3f, 0.5f};

    Object& root = parent.AddChild("LineEffects");
    LineEffects& watcher = root.Add<LineEffects>();
    watcher.line = line;
    watcher.joined = AddEffect(root, "Joined", sparkle);
    watcher.lost = AddEffect(root, "Lost", effects::Chips(palette::kPeeled));
}

}  // namespace spud
