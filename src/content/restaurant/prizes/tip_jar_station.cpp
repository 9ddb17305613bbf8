/*
 * Builds the tip jar's station: a stand, a jar with a hundred hidden bills and coins, a floating
 * counter and a mark on the floor. A single TipJarRV on the station is handed the pieces as the
 * helpers make them, so it has to be added before they run. Last of all the station joins the
 * lists of the pads that sell a counter, which ties it to that purchase.
 */
#include "content/game_data.h"
#include "content/restaurant/building/masonry.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/prizes/prize_models.h"
#include "content/restaurant/prizes/prizes.h"
#include "content/ui/flourishes.h"
#include "content/ui/meters.h"
#include "idle/building/buy_new_thing.h"
#include "idle/tags.h"
#include "meta/tip_jar.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace spud {
namespace {

using namespace palette;

constexpr int kBillCount = 100;  ///< it is brim-full at its first cap

/// A spiral from the bottom up, with a coin now and then.
void AddBills(Object& jar, TipJarRV& rules) {
    constexpr float kGoldenAngle = 137.5f;
    // The pieces join the list from the bottom up, so the first n of them are a jar filled to some
    // level. Piece 0 lies at 0.08, piece 25 at about 0.47 and piece 50 at about 0.73, where even
    // steps would give 0.36 and 0.63.
    for (int i = 0; i < kBillCount; ++i) {
        const auto place = static_cast<float>(i);
        const Quat turn = Euler(0, kGoldenAngle * place, 0);
        // The first ones count for more, so that the jar is soon seen to fill.
        const float height = 0.08f + (kTipJarHeight - 0.05f) * std::pow(place / kBillCount, 0.75f);
        Object& bill = AddFlat(jar, "Bill", i % 4 == 2 ? TipCoinModel() : TipBillModel(),
                               turn * Vec3{0, height, i % 3 == 0 ? 0.14f : 0.3f});
        bill.SetLocalRotation(turn * Euler(18, 0, i % 2 == 0 ? 12 : -12));
        bill.Get<MeshRenderer>()->material.glow = 0.3f;
        bill.SetActive(false);
        rules.monies.emplace_back(bill);
    }
}

void AddJar(Object& station, TipJarRV& rules) {
    static const SharedController kRocking = AnimatorController::Playing(
        Clip::Looping(1.2f).TurnZ({{0, 0}, {0.1f, 8}, {0.25f, -8}, {0.4f, 5}, {0.55f, 0}}));
    // The glass and the bills hang from this object, so the rocking carries them along while the
    // stand keeps still.
    Object& jar = AddModel(station, "Jar", TipJarTrimModel(), kUp * kTipStandHeight, {.gloss = 0.7f});
    AddFlat(jar, "Glass", TipJarGlassModel()).Get<MeshRenderer>()->material = {
        .color = kGlass.WithAlpha(0.42f), .gloss = 0.9f, .glow = 0.3f};
    AddBills(jar, rules);
    rules.animator = jar.Add<Animator>(kRocking);
    rules.animator->SetEnabled(false);
}

void AddTipCounter(Object& display, TipJarRV& rules) {
    const Vec2 size{210, 76};
    Object& sign = AddFloatingCanvas(display, "Sign", {0, kTipStandHeight + kTipJarHeight + 0.55f, 0.5f}, size);
    rules.moneyText = AddCounter(sign, "Counter", "money", Centered(size)).text;
    Object& max = AddCard(sign, "Max", Centered({140, 64}, {0, 66}), kRed, 32);
    max.Add<Pulse>();
    AddLabel(max, "Text", "MAX", Fill({12, 4}), 42);
    max.SetActive(false);
    rules.maxText = max;
}

void AddTipZone(Object& display, TipJarRV& rules) {
    // The difference of the two plan points is the mark's place as seen from the station, which
    // holds only while the station is unturned.
    const FloorZone zone = AddFloorZone(display, "Mark", "TipZone", Tags::TipJar,
                                        plan::kTipJarZone - plan::kTipJar, {"video", kAmber, true, 1.8f});
    // It is switched off under the player, and would never be told to stop glowing.
    zone.trigger.layer = 0;
    rules.trigger = zone.collider;
    rules.fillingImage = zone.ring;
    rules.freeText =
        AddLabel(zone.canvas, "Free", "FREE TIPS", At(kBottomCenter, {0, -10}, {290, 80}), 56).Owner();
    rules.loading = AddImage(zone.canvas, "Loading", "circle", Centered({130, 130}), kInk).Owner();
    Whirl(AddIcon(*rules.loading, "Spinner", "loading", Fill({14, 14})).Owner(), 240);
}

}  // namespace

void AddTipJar(RestaurantParts& parts) {
    Object& station = parts.scene.Add("TipJar", plan::kTipJar);
    auto& rules = station.Add<TipJarRV>();
    AddModel(station, "Stand", TipStandModel());
    AddSolid(station, {0.1f, 0}, {0.1f, 0}, 1.1f);
    AddJar(station, rules);
    // The counter and the mark share this parent, so both can be hidden at once and leave the jar
    // in view.
    rules.canvas = station.AddChild("Display");
    AddTipCounter(*rules.canvas, rules);
    AddTipZone(*rules.canvas, rules);

    // Pad i belongs to entry i of the unlock chain, so both lists must keep the same order. With
    // no pads yet, the loop ties the jar to nothing.
    for (size_t i = 0; i < parts.pads.size(); ++i) {
        if (parts.data.unlockChain[i].sells != PadData::Sells::Counter) continue;
        parts.pads[i]->objectsToOpenAfterBuy.emplace_back(station);
    }
}

}  // namespace spud
