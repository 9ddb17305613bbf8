/*
 * Turns a chicken bucket into a pooled dirty one at the given position, and any other tag into an
 * absent reference.
 */
#include "idle/customers/food_transformation.h"

#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"

namespace spud {

Ref<Object> FoodTransformation::SpawnDirtyFood(std::string_view tag, Vec3 position) {
    if (tag != Tags::ChickenBucket) return {};
    return Restaurant().dirtyPotatoBucketPool->SpawnAndGetObject(position);
}

}  // namespace spud
