/*
 * Lays out the end of a track, from the finish line to the till, under one "Finish" object placed
 * at the line, so that every z below counts from there. Past the arch and its triggers come twelve
 * cups in the middle of the track and a larger last one, each with a coaster off to the side, and
 * then a checkout with a solid wall, the till, the receipt's canvas and the paying hand. The
 * bursts of money and the finish camera hang under the same object. BuildReceiptRow stands apart:
 * it makes the template of one receipt row, with a hidden head and tail.
 */
#include "content/runner/finish_area.h"

#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/art/potato_models.h"
#include "content/runner/finish_models.h"
#include "content/runner/till_models.h"
#include "content/runner/track_measures.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/pictures.h"
#include "economy/item_shop_manager.h"
#include "economy/skin_loaders.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "runner/finish_props.h"
#include "runner/track_objects.h"
#include "runner/track_tags.h"

namespace spud {
namespace {

using namespace palette;

// Along the track, in metres from the finish line.
constexpr int kCupCount = 12;
// With twelve cups 3 apart, the row runs from 6 to 39, which leaves 5 before the last cup at 44.
constexpr float kFirstCupZ = 6;
constexpr float kCupPitch = 3;  ///< more than a cup's trigger and a potato together, so none touches two
constexpr float kLastCupZ = 44;
constexpr float kCheckoutZ = 53;
// AddTrigger starts its box 0.4 past the cup, so this one covers 0.4 to 1.6, and the next cup's
// begins at 3.4. That leaves 1.8 between them for a potato.
constexpr float kCupTriggerDepth = 1.2f;

// The receipt is drawn in pixels, on a canvas that measures in metres.
constexpr float kRowPixels = 90;
// About 0.0138, which makes a row of 90 pixels 1.24 metres high and the paper of 380 pixels some
// 5.24 metres wide.
constexpr float kMetresPerPixel = 1.24f / kRowPixels;
constexpr float kPaperWidth = 380;
constexpr float kHeadPixels = 100;
constexpr float kTailPixels = 200;
/// How far below the slot the first row waits. The last one stops 5.04 above that, with the tail under it.
constexpr float kReceiptDepth = 2.4f;

/// Spans the track, since the front of a long line is still drifting to the middle when it gets here.
Object& AddTrigger(Object& parent, std::string name, std::string_view tag, float z, float depth) {
    // The box reaches 1 beyond the track on either side, and from 2 below the floor to 12 above
    // it.
    Object& object = parent.AddChild(std::move(name), {0, 0, z});
    object.tag = tag;
    // It begins a little beyond the object, so that a potato stops with its middle there.
    object.Add<BoxCollider>(Vec3{2 * track::kHalfWidth + 2, 14, depth}, Vec3{0, 5, 0.4f + depth / 2})
        .AsTrigger();
    return object;
}

void AddBanner(Object& area) {
    const Vec3 middle = kUp * kArchBannerHeight;
    Object& banner = AddModel(area, "Banner", FinishBannerModel(), middle, {.glow = 0.15f});
    AddLabel(AddWorldCanvas(banner, "Face", {0, 0, -0.3f}, {600, 110}, 8), "Text", "FINISH", Fill(), 100);
    ParticleSettings confetti = effects::Confetti();
    confetti.box = {2 * track::kHalfWidth, 2, 0};
    confetti.cone = 120;
    banner.Add<FinishBanner>().confetti = AddEffect(area, "Confetti", confetti, middle);
}

void AddFinishLine(Object& area) {
    AddModel(area, "Arch", FinishArchModel(), Vec3{0}, {.glow = 0.15f});
    AddBanner(area);
    AddTrigger(area, "FinishX", track_tags::kFinishLine, 0, track::kTriggerDepth);
    AddTrigger(area, "FinishZero", "Untagged", 2, track::kTriggerDepth).Add<FinishZero>();
    AddTrigger(area, "NewControlWin", "Untagged", 0, track::kTriggerDepth).Add<NewControlWin>();
}

// The cup and its trigger start in the middle of the track at `z`; `hop` is the way from there to
// the coaster.
void AddCup(Object& area, std::string_view tag, float z, float size, Color color, Vec3 hop) {
    // A child of the area and not of the cup, so it stays in place when the cup moves.
    Object& coaster = AddModel(area, "Coaster", CoasterModel(), Vec3{0, 0, z} + hop, {.color = color});
    // Only the width and depth grow with the cup. The height stays at 1, so the coaster keeps
    // lying just above the floor.
    coaster.SetLocalScale({size, 1, size});
    coaster.Get<MeshRenderer>()->castsShadow = false;

    Object& cup = AddTrigger(area, std::string(tag), tag, z, kCupTriggerDepth);
    const Material paint{.color = color, .accent = Mix(kFried, kYellow, 0.85f), .glow = 0.2f};
    // The bucket takes index 0, which is what puts the filling at 1. A child added before either
    // of them would shift that.
    AddModel(cup, "Bucket", EmptyBucketModel(), Vec3{0}, paint).SetLocalScale(size);
    Object& filling = AddModel(cup, "Filling", BucketFillingModel(), Vec3{0}, paint);  // must be child 1
    filling.SetLocalScale(size);
    const Vec3 mouth{0, 0.8f * size, 0};
    cup.AddChild("_FakePatoto", mouth);

    ParticleSettings coins = effects::Coins();
    coins.size = {0.33f * size, 0.4f * size};
    Cups& parts = cup.Add<Cups>();
    parts.coinFx = AddEffect(cup, "Coins", coins, mouth);
    AddEffect(parts.coinFx->Owner(), "Sparkle", effects::Sparkle());
    parts.fakePatoto = filling.Get<MeshRenderer>();
    // Only the renderer is switched off. The filling stays an active child, and the bucket looks
    // empty at first.
    parts.fakePatoto->SetEnabled(false);
    cup.Add<CupHop>().hop = hop;
}

void AddCups(Object& area) {
    constexpr Color kColors[] = {kRed, kOrange, kGreen, kTeal, kBlue, kPurple};
    for (int i = 0; i < kCupCount; ++i) {
        const float z = kFirstCupZ + kCupPitch * static_cast<float>(i);
        // Neighbours share a colour and go to opposite sides. Cup 5, for example, stands at 21, is
        // green, and has its coaster at 3.2 to the right and 22 along. Dividing by two uses all
        // six colours for twelve cups, so a higher count needs more colours.
        AddCup(area, track_tags::kCup, z, 1.9f, kColors[i / 2], {i % 2 == 0 ? -3.2f : 3.2f, 0, 1});
    }
    // Its coaster lies at 50.8, just short of the checkout at 53.
    AddCup(area, track_tags::kLastCup, kLastCupZ, 2.9f, kRed, {-3.2f, 0, 6.8f});
}

void AddTill(Object& checkout, Vec3 foot) {
    // The shop switches "Pos" off and on to change its skin, so only the looks are under it.
    Object& skins = checkout.AddChild("Pos", foot).AddChild("Skins");
    skins.tag = ItemShopManager::kLoaderTag;
    ShopItemLoader& loader = skins.Add<ShopItemLoader>();
    loader.type = ShopItemTypes::Types::Pos;
    // The looks are added to the loader in order, so an item's index is its skin number.
    for (int skin = 0; skin < kTillSkinCount; ++skin) {
        Object& look = skins.AddChild("Skin" + std::to_string(skin));
        AddTillLook(look, skin);
        loader.items.emplace_back(look);
    }

    Object& display = AddWorldCanvas(checkout, "Display", foot + till::kDisplay, {380, 120}, 3.8f);
    AddIcon(display, "Icon", "fries", At(kMiddleLeft, {85, 0}, {104, 104}));
    AddLabel(display, "PriceText", "0", Inset(140, 0, 20, 0), 104, kLime);

    // The receipt hangs beside "Pos" rather than under it, and so is unaffected when the shop
    // switches that off and on.
    Object& receipt = checkout.AddChild("FisRef", foot + till::kSlot - kUp * kReceiptDepth);
    receipt.tag = track_tags::kReceipt;
    receipt.Add<Canvas>(0, CanvasSpace::InWorld);
    receipt.Add<CanvasGroup>();
    receipt.Add<FadeBehindSuccess>();
}

void AddCheckout(Object& area) {
    constexpr float kCounterZ = 4.4f;
    Object& checkout = area.AddChild("Checkout", {0, 0, kCheckoutZ});
    AddTrigger(checkout, "FinishHand", track_tags::kFinishHand, -2.4f, 3);
    // Not a trigger but a solid stop. Its face is at 0, ahead of the counter top, whose front edge
    // is at 4.4 - 3.25 = 1.15.
    checkout.AddChild("Wall").Add<BoxCollider>(Vec3{2 * track::kHalfWidth + 2, 14, 4}, Vec3{0, 5, 2});
    AddModel(checkout, "Stall", StallModel(), {0, 0, kCounterZ}, {.glow = 0.15f});
    AddTill(checkout, {0, kCounterHeight, kCounterZ});
    // Parked 50 below the floor, out of sight.
    AddModel(checkout, "HighScore", PennantModel(), {-4.6f, -50, 1});

    Object& hand = checkout.AddChild("Hand", {14, 2.5f, 0});
    Object& glove = AddModel(hand, "Glove", PayingHandModel(), Vec3{0}, {.glow = 0.3f});
    glove.SetLocalEulerAngles({25, 0, -14});
    glove.SetLocalScale(0.85f);
    // The swaying is on the glove, which leaves the position of "Hand" itself free to be set from
    // outside.
    glove.Add<Bob>(Vec3{0.15f, -0.1f, 0}, 0.9f);
    hand.SetActive(false);
    checkout.AddChild("HandRef", {3.5f, 3.2f, 0.3f});
}

// Takes the settings by value, so the effect passed in is only a starting point. Its size is
// scaled, while count, box, direction, cone, speed and lifetime are replaced. The direction leans
// slightly to -z, the side that the finish camera films from.
ParticleSettings Lavish(ParticleSettings settings, int count, Spread speed, float sizeFactor) {
    settings.burst = count;
    settings.box = {4, 0.5f, 1};
    settings.direction = glm::normalize(Vec3{0, 1, -0.2f});
    settings.cone = 58;
    settings.speed = speed;
    settings.lifetime = {2, 3};
    settings.size = {settings.size.min * sizeFactor, settings.size.max * sizeFactor};
    return settings;
}

void AddBigMoney(Object& area) {
    Object& burst =
        AddEffect(area, "BigMoney", Lavish(effects::Bills(), 60, {14, 40}, 1.5f), {0, 1.5f, 0}).Owner();
    // Coins and confetti are children of the bills, so the whole burst hangs on one object.
    AddEffect(burst, "Coins", Lavish(effects::Coins(), 36, {10, 20}, 1.6f));
    AddEffect(burst, "Confetti", Lavish(effects::Confetti(), 130, {14, 50}, 1.3f));
}

void AddFinishCamera(Object& area) {
    VirtualCamera& shot = area.AddChild("_FinishCam").Add<VirtualCamera>();
    shot.priority = 0;
    shot.fieldOfView = 50;
    shot.followOffset = {0, 18.3f, -18.8f};
}

/// A length of paper, `pixels` high, whose middle is `y` pixels above the row's.
Object& AddPaper(Object& row, std::string name, float y, float pixels, Color color) {
    // A pixel of overlap keeps the background from showing between two lengths.
    const Placement placement = Centered({kPaperWidth, pixels + 1}, {0, y * kMetresPerPixel});
    Object& paper = AddImage(row, std::move(name), {}, placement, color).Owner();
    // The size was given in pixels and is shrunk here, so whatever is put on the paper is measured
    // in pixels too. The offset was outside this scale and had to be converted by hand.
    paper.SetLocalScale(kMetresPerPixel);
    return paper;
}

void AddReceiptHead(Object& row) {
    // The middle is (90 + 100) / 2 = 95 pixels above the row's, which sets the lower edge of the
    // head at 45, exactly on the row's upper edge.
    Object& head = AddPaper(row, "Head", (kRowPixels + kHeadPixels) / 2, kHeadPixels, kWhite);
    AddImage(head, "Teeth", "torn_edge", At(kTopCenter, {0, 7}, {kPaperWidth, 20}));
    AddText(head, "Name", "SPUDLINE", Inset(20, 14, 20, 0), 58).color = kRed;
    AddImage(head, "Rule", {}, At(kBottomCenter, {0, 8}, {kPaperWidth - 40, 5}), kInk);
    // Every row carries a head and a tail, both hidden, so any row can serve as the first or the
    // last.
    head.SetActive(false);
}

void AddReceiptTail(Object& row) {
    Object& tail = AddPaper(row, "Tail", -(kRowPixels + kTailPixels) / 2, kTailPixels, kWhite);
    // Measured from the top of the tail. The first rule, at 86, is up on the row itself, 4 below
    // its upper edge, and the second is 2 below its lower edge, so the two enclose the row.
    for (const float y : {kRowPixels - 4, -2.0f}) {
        AddImage(tail, "Rule", {}, At(kTopCenter, {0, y}, {kPaperWidth - 40, 5}), kInk);
    }
    AddText(tail, "Thanks", "THANK YOU!", At(kTopCenter, {0, -38}, {kPaperWidth - 40, 56}), 40).color = kRed;
    AddImage(tail, "Barcode", "barcode", At(kTopCenter, {0, -96}, {280, 50}), kInk);
    tail.SetActive(false);
}

}  // namespace

void AddFinishArea(Object& parent, float finishZ) {
    Object& area = parent.AddChild("Finish", {0, 0, finishZ});
    AddFinishLine(area);
    AddCups(area);
    AddCheckout(area);
    AddBigMoney(area);
    AddFinishCamera(area);
}

void BuildReceiptRow(Object& root) {
    root.name = "ReceiptRow";
    AddText(AddPaper(root, "Paper", 0, kRowPixels, kCream.Shaded(0.95f)), "Text", "", Fill({16, 0}), 46).wrap =
        false;
    AddReceiptHead(root);
    AddReceiptTail(root);
}

}  // namespace spud
