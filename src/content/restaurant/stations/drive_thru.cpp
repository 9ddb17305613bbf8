/*
 * Builds the drive-thru: the hatch with its register, the painted bay, the road sign and the lane
 * where cars queue. The lane comes first, because the drop-off and the cash desk are both attached
 * to its Line. A Reception on the lane's object then ties together the holder for delivered
 * packages and the pile of money, and DriveThruStartAcceptCar gets that same holder. The plan's
 * positions have the counter's subtracted, since everything here is placed relative to it.
 */
#include "content/art/model.h"
#include "content/art/toy_cars.h"
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/money_pile.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/stations/counter.h"
#include "content/ui/canvases.h"
#include "content/ui/pictures.h"
#include "idle/customers/line.h"
#include "idle/production/item_placer.h"
#include "idle/production/reception.h"
#include "idle/tags.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kLength = 3.8f;  ///< north to south
constexpr float kDepth = 1.2f;
constexpr float kSignHeight = 3.3f;  ///< of its middle
constexpr float kSignTilt = 25;      ///< degrees, back towards the camera's line of sight

MeshRef HatchModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({kDepth - 0.1f, 0.98f, kLength - 0.1f}), kMainPaint)
            .Banded(kAccentPaint, kForward, 0.4f)
            .On({0, 0, 0});
        // The top is 0.16 thick and centred 0.08 below kCounterHeight, so its upper face lies
        // exactly at that height, where the register and the tray are placed.
        m.Add(RoundedBox({kDepth + 0.3f, 0.16f, kLength + 0.1f}, 0.07f, 2), kWood)
            .At({0, kCounterHeight - 0.08f, 0});
        // The mat marks where packages are put down. Its z of 1 has to agree with the tray given
        // in BuildDriveThru.
        m.Add(RoundedBox({1.2f, 0.06f, 1.3f}, 0.03f), kMainPaint).At({0, kCounterHeight, 1});
        // A narrow awning on the lane's side, which hides neither the counter nor the driver.
        m.Add(Cylinder(0.09f, 3, 0, 6), kWhite).On({0.62f, 0, kLength / 2 - 0.05f}).MirroredZ();
        // The tilt lowers the edge over the lane: the outer side hangs at about 2.8, the inner one
        // at about 3.1.
        m.Add(Box({0.8f, 0.1f, kLength + 0.2f}), kMainPaint)
            .Banded(kAccentPaint, kForward, 0.5f)
            .Turned({0, 0, -22})
            .At({0.86f, 2.95f, 0});
    });
}

MeshRef BayModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Tile({0.16f, 4.8f}), kWhite).At({1.55f, 0.03f, 0}).MirroredX();
        // The end stripes reach the outer edges of the side stripes, 2 * 1.55 + 0.16 = 3.26, which
        // closes the corners.
        m.Add(Tile({3.26f, 0.16f}), kWhite).At({0, 0.03f, 2.4f}).MirroredZ();
    });
}

MeshRef SignModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cone(0.5f, 0.36f, 0.3f, 0, 8), kCream).On({0, 0, 0.2f});
        // The pole ends at 2.6, behind the board, whose lower edge hangs at about 2.17.
        m.Add(Cylinder(0.13f, 2.6f, 0, 8), kWhite).Banded(kRed, kUp, 0.35f).On({0, 0, 0.2f});
        m.Add(RoundedBox({2.5f, 2.5f, 0.26f}, 0.12f), kYellow)
            .Turned({kSignTilt, 0, 0})
            .At({0, kSignHeight, 0});
    });
}

void AddSign(const Station& station) {
    Object& sign = station.AddPiece("Sign", SignModel(), plan::kDriveThruSign - plan::kDriveThruCounter);
    const Quat tilt = Euler(kSignTilt, 0, 0);
    // The lettering must lie parallel to the tilted board, so its offset is turned by the same
    // angle. The board is 0.13 thick on each side of its middle, so 0.15 leaves the face 0.02 in
    // front of it; without the turn it would cut into the board.
    Object& face = AddWorldCanvas(sign, "Face", kUp * kSignHeight - tilt * kForward * 0.15f, {300, 300}, 2.24f);
    face.SetLocalRotation(tilt);
    AddPlate(face, "Board", Fill(), kRed, 24);
    AddIcon(face, "Icon", "car", Centered({150, 130}, {0, 80}));
    AddLabel(face, "Drive", "DRIVE", Centered({280, 84}, {0, -20}), 78);
    AddLabel(face, "Thru", "THRU", Centered({280, 84}, {0, -96}), 78, kYellow);
}

Line& AddLane(Object& root) {
    Object& head = root.AddChild("Line", plan::kDriveThruHead - plan::kDriveThruCounter);
    // Straight down the lane, since a car cannot turn on the spot.
    head.AddChild("LookAtPoint", -kForward * 20.0f);
    auto& line = head.Add<ReceptionLine>();
    // The queue grows towards +z, the opposite way to the point the cars look at, so those waiting
    // stand behind the first.
    line.lineAxis = Line::LineAxis::Z;
    line.lineDirection = Line::LineDirection::Plus;
    // One car's length and a gap of 1.9, so a longer toy car spreads the queue by itself.
    line.lineDistance = kToyCarLength + 1.9f;
    return line;
}

}  // namespace

void BuildDriveThru(const Station& station, const RestaurantParts& parts) {
    const Vec3 origin = plan::kDriveThruCounter;
    Object& root = station.root;
    root.name = "DriveThru";
    station.AddPiece("Model", HatchModel(), Vec3{0}, {.color = kRed, .accent = kCream, .gloss = 0.4f});
    station.AddPiece("Register", RegisterModel(), {-0.05f, kCounterHeight, -1.05f}, {.gloss = 0.5f});
    // Flat paint on the ground, which has no use for a shadow.
    station.AddPiece("Bay", BayModel(), plan::kDriveThruHead - origin).Get<MeshRenderer>()->castsShadow = false;
    AddSign(station);
    AddFootprint(root, {kDepth, kLength});

    Line& line = AddLane(root);
    // Sits on the same object as the line.
    auto& reception = line.Owner().Add<Reception>();
    // Takes packed boxes only by tag, so the tag here must be the one that the packages carry.
    reception.itemHolder = AddDropOff(station, line,
                                      {.name = "DriveThruDropOff",
                                       .itemTag = Tags::ChickenBucketPackage,
                                       .icon = "package",
                                       .zone = plan::kDriveThruDropOff - origin,
                                       .tray = {0, kCounterHeight, 1}});
    reception.moneyArea = AddMoneyPile(root, "DriveThruMoney", plan::kDriveThruMoney - origin, "DriveThru");
    AddCashDesk(station, line, plan::kDriveThruDesk - origin, parts.data.visitors.driveThru.ringTime);
    // Needs the holder, so it has to follow the drop-off.
    root.Add<DriveThruStartAcceptCar>().itemHolder = reception.itemHolder;
}

}  // namespace spud
