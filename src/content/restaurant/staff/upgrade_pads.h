#pragma once

#include "platform/core/math.h"

namespace spud {

class ChickenBucketMachine;
class Upgrades;
class Worker;
struct UpgradeLadder;

// Each adds the levels, hidden, with their pad on the floor at `spot` in the world.

/// They go to the buy pad that sells the fryer.
void AddFryerUpgrades(ChickenBucketMachine& fryer, const UpgradeLadder& ladder, Vec3 spot);
Upgrades& AddWorkerUpgrades(Worker& worker, const UpgradeLadder& ladder, Vec3 spot);

}  // namespace spud
