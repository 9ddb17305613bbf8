/*
 * Declares the functions that add the restaurant's rooms and grounds under a given parent, the
 * indoor ones defined apart from the outdoor ones.
 */
#pragma once

#include "content/restaurant/building/building.h"

namespace spud {

// rooms.cpp
void AddDiningRoom(Object& parent);
void AddKitchen(Object& parent);
void AddLounge(Object& parent, RestaurantBuilding& building);
void AddPackagingCorner(Object& parent, RestaurantBuilding& building);

// grounds.cpp
void AddGarden(Object& parent, RestaurantBuilding& building);
void AddYard(Object& parent);
void AddNeighbourhood(Object& parent);

}  // namespace spud
