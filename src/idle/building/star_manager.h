#pragma once

#include <string>
#include <vector>

#include "economy/pending_credits.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"
#include "shell/singleton.h"

namespace spud {

class Image;
class Text;

struct StarLevel {
    int exp = 1;  ///< stars needed to finish this level; 1 or more
    Sprite giftImage;
};

/// The player's rank in the restaurant. Each star that reaches the bar is a point of experience.
class StarManager : public Singleton<StarManager> {
public:
    /// Raised once for each level gained.
    static inline Event<> starGained;

    std::vector<StarLevel> levels;  ///< from level 1; the last row holds for ever
    std::string expKey = "StarLevelExp";
    std::string levelKey = "StarLevel";
    Ref<Text> levelUI;
    Ref<Text> expUI;
    Ref<Image> expFillingImage;
    Ref<Image> giftIconUI;
    std::vector<Ref<Object>> stars;  ///< the idle icons, whose local origin is the counter

    int Level() const { return level; }
    /// Sends stars from a place in the world. Those still on their way count when the scene is left.
    void IncreaseExp(int plusExp, Vec3 position);

private:
    void Created() override;
    void Started() override { Draw(); }
    const StarLevel& CurrentRow() const;
    Sequence SendStars(int count, Vec3 position, PendingCredits::Ticket ticket);
    Sequence FlyStar(Vec3 position, PendingCredits::Ticket ticket);
    void AddPoint();
    void Draw();

    int level = 1;
    int exp = 0;
};

/// Stands beside a buy pad: locks it until a star level, and grants stars when it is bought.
class BuyNewThingStarValue : public Component {
public:
    int needStarLevel = 1;  ///< 1 is no gate
    int expToEarn = 0;
    std::string saveKey;  ///< the stored flag is this and the object's name
    Ref<Object> starUI;   ///< the lock
    Ref<Object> buyUI;    ///< hidden while it is locked
    Ref<Text> needStarUI;

    void Bought();
    bool IsBought() const;

private:
    void Created() override;
    /// On every level-up, for as long as the scene lasts, once it has been found locked.
    void CheckLevel();
    std::string Key() const;
};

}  // namespace spud
