#pragma once

#include "platform/scene/component.h"

namespace spud {

class ParticleSystem;
class PatotoEntity;

/// An obstacle for the list-based line. To "mesh" is to mash here.
class Obstacle : public Component {
public:
    enum Type { kKiller = 0, kWall = 1, kMasher = 2, kRubbishWall = 3 };

    Type obstacleType = kKiller;
    bool move = false;  ///< a wall slides from side to side
    Ref<ParticleSystem> wallVFX;

    // The masher's parts.
    Ref<ParticleSystem> meshVFX;
    Ref<Object> patotoMesher;  ///< the stamp
    Ref<Object> meshedPatoto;  ///< the mash that a raw potato leaves
    Ref<Object> meshedPatotoFry;

    void TriggerEntered(Collider& other) override;

private:
    void Started() override;
    void StartMoving();
    void Kill(PatotoEntity& potato);
    void Mash(PatotoEntity& potato);
    void Bump(const PatotoEntity& potato);
};

}  // namespace spud
