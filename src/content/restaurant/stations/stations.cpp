/*
 * Lets the builders add parts in one way, with or without variants: while `normal` is unset, parts
 * hang on the root and pop in one after another.
 */
#include "content/restaurant/stations/stations.h"

#include "content/art/model.h"
#include "idle/building/buy_new_thing.h"
#include "platform/physics/collider.h"
#include "shell/scaling.h"

namespace spud {

std::vector<Ref<Object>> Station::Carriers() const {
    if (normal) return {normal, premium};
    return {root};
}

Object& Station::PopsIn(Object& child) const {
    child.Add<ScaleThreeAxis>();
    pad.objectsToOpenInOrderAfterBuy.emplace_back(child);
    return child;
}

Object& Station::AddPiece(std::string name, MeshRef mesh, Vec3 position, const Material& material) const {
    // The holder has a PopIn of its own from WithVariants, so its models come up together and are
    // not queued on the pad.
    if (normal) return AddModel(*normal, std::move(name), std::move(mesh), position, material);
    return PopsIn(AddModel(root, std::move(name), std::move(mesh), position, material));
}

void Station::SendBuyerTo(Vec3 position) const {
    pad.Owner().AddChild("PlayerPositionAfterOpened").SetPosition(position);
}

void AddFootprint(Object& station, Vec2 size, Vec3 center) {
    station.AddChild("Footprint", center).Add<BoxCollider>(Vec3{size.x, 2, size.y}, kUp);
}

}  // namespace spud
