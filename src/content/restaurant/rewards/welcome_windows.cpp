/*
 * Builds the login calendar and the offline earnings window, both hidden at first. Each has a root
 * object in the scene that carries its manager, and a child canvas that holds what the player
 * sees. Only the canvas is switched off, so the root and its manager stay active while the window
 * is closed. Amounts and rates come from ReturningData and are handed to the managers, while the
 * labels for them start empty.
 */
#include "content/restaurant/rewards/welcome_windows.h"

#include "content/game_data.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "meta/daily_reward_manager.h"
#include "meta/offline_reward_manager.h"

namespace spud {
namespace {

using namespace palette;

// Answers with a canvas that is already inactive, so callers fill it while it is hidden.
Object& AddWindowCanvas(Object& manager) {
    Object& canvas = MakeScreenCanvas(manager.AddChild("Canvas"), canvas_order::kPanels);
    canvas.SetActive(false);
    return canvas;
}

// The spots are fractions of reach, measured from centre: with a reach of (96, 52) the first
// twinkle lands 96 to the left and 31.2 up. The head starts run 0.45, 0.9, 1.35 and 1.8, which
// keeps the four from pulsing in step.
void AddTwinkles(Object& parent, Vec2 centre, Vec2 reach) {
    constexpr Vec2 kSpots[] = {{-1, 0.6f}, {0.9f, 0.9f}, {-0.75f, -0.7f}, {1, -0.4f}};
    float headStart = 0;
    for (const Vec2 spot : kSpots) {
        Image& twinkle = AddImage(parent, "Twinkle", "sparkle", Centered(Vec2{56}, centre + spot * reach));
        twinkle.Owner().Add<Pulse>(0.4f, 1.3f).headStart = headStart += 0.45f;
    }
}

// The calendar

/// Today's look covers the tick of the unlocked look, which it lies on, so only past days show one.
void AddTileLooks(Object& tile, Vec2 size, Vec2 picture, Color color) {
    const auto addHeader = [](Object& card) {
        // Anchored to both top corners, so the plate follows the tile's width. The -40 leaves 20
        // free at either side, on the narrow tiles and the wide one alike.
        AddPlate(card, "Header", {kTopLeft, kTopRight, kCenter, {0, -44}, {-40, 56}}, kWhite, 28);
    };
    addHeader(AddCard(tile, "DailyLockedBg", Fill(), color));

    Object& unlocked = AddCard(tile, "DailyUnLockedBg", Fill(), Mix(kLime, kWhite, 0.55f));
    addHeader(unlocked);
    AddIcon(unlocked, "Tick", "check", At(kMiddleRight, {-44, 34}, Vec2{72}));

    Object& today = AddWidget(tile, "DailyLockedGlow");
    // The negative margin lets the halo show 14 beyond the card that is laid over it.
    AddPlate(today, "Halo", Fill(Vec2{-14}), kGold, 50).Owner().Add<Pulse>(0.015f, 0.9f);
    AddCard(today, "Card", Fill(), kGreen);
    // The shorter side sets the size, so the rays stay inside: 272 * 0.95 = 258.4 on a small tile,
    // 290 * 0.95 = 275.5 on the last.
    AddSunburst(today, Centered(Vec2{std::min(size.x, size.y) * 0.95f}, picture), kWhite);
    addHeader(today);
    AddTwinkles(today, picture, {96, 52});
}

// Days count from 0 and fill rows of three, with columns -1, 0 and 1. Day 5 gets row 1 and column
// 1, so it lies at x = 296 and y = -330 - 322 = -652. The last day has a row to itself and is as
// wide as three tiles with their gaps: 2 * 296 + 272 = 864. This grid suits a calendar of seven
// days; another count needs a new layout.
Object& AddTile(Object& window, int day) {
    const bool isLast = day == DailyRewardManager::kDays - 1;
    const Vec2 size = isLast ? Vec2{864, 290} : Vec2{272, 300};
    const int row = day / 3;
    const Vec2 cell{static_cast<float>(isLast ? 0 : day % 3 - 1), static_cast<float>(row)};
    const Vec2 picture = isLast ? Vec2{-110, -32} : Vec2{0, -4};
    Object& tile = AddWidget(window, "Day" + std::to_string(day + 1),
                             At(kTopCenter, {cell.x * 296, -330 - cell.y * 322}, size));
    AddTileLooks(tile, size, picture, isLast ? kLilac : kPeeled);
    // The wording and the picture are added after the looks, so they lie on top of whichever look
    // is showing.
    AddText(tile, "Day", "DAY " + std::to_string(day + 1), At(kTopCenter, {0, -44}, {200, 56}), 40);
    AddIcon(tile, "RewardImageSize", "gift", Centered(Vec2{isLast ? 210.0f : 150.0f}, picture));
    const Placement amount = isLast ? Centered({240, 140}, {130, -32}) : At(kBottomCenter, {0, 50}, {240, 68});
    AddLabel(tile, "RewardName", "", amount, isLast ? 120 : 56);
    return tile;
}

void AddCalendar(Scene& scene, const ReturningData& data) {
    Object& root = scene.Add("DailyReward");
    Object& window =
        AddPanel(AddWindowCanvas(root), "Calendar", "DAILY REWARD", {960, 1370}, Closable::No).window;
    window.Get<Widget>()->SetAnchoredPosition({0, -50});  // its ribbon clears the counters
    AddText(window, "Hint", "A new gift for every day you come by!", At(kTopCenter, {0, -120}, {860, 60}), 42);

    auto& calendar = root.Add<DailyRewardManager>();
    calendar.rewards = data.days;
    // Tiles are added in the order of the days, so a tile and its reward share an index.
    // ReturningData::Read has already made sure that there are kDays rewards.
    for (int day = 0; day < DailyRewardManager::kDays; ++day) calendar.days.emplace_back(AddTile(window, day));
    const ButtonParts claim =
        AddButton(window, "ClaimDay", At(kBottomCenter, {0, 136}, {480, 160}), kGreen, "gift", "CLAIM");
    claim.root.Add<Pulse>(0.03f, 1.1f);
    // The button starts out dead to presses. The calendar is given the button itself, not its
    // object, and can switch it on from there.
    claim.button.interactable = false;
    calendar.claim = claim.button;
}

// The offline earnings

void AddNightPicture(Object& window) {
    // Built from back to front: rays and moon first, then the two heaps, and the sack last so that
    // it stands before them.
    Object& night = AddCard(window, "Night", At(kTopCenter, {0, -330}, {760, 460}), kNavy, 48);
    AddSunburst(night, Centered(Vec2{440}), kYellow.WithAlpha(0.8f));
    AddIcon(night, "Moon", "moon", At(kTopLeft, {100, -96}, Vec2{130})).Owner().Add<Sway>(8.0f, 4.0f);
    AddTwinkles(night, {0, -20}, {290, 120});
    AddIcon(night, "Heap", "money_heap", Centered(Vec2{210}, {-170, -100}));
    AddIcon(night, "Heap", "money_heap", Centered(Vec2{180}, {180, -112}));
    AddIcon(night, "Sack", "money_sack", Centered(Vec2{340}, {0, -24})).Owner().Add<Hop>(14.0f, 1.2f);
}

// These parts hang from the canvas, not from the window, so their positions count from the centre
// of the canvas. The calls must come after the window is added, or the window would cover them.
void AddOfflineClaims(Object& canvas) {
    Object& amount = AddCard(canvas, "ReardAmountBg", Centered({560, 150}, {0, -190}), kWhite, 75);
    AddIcon(amount, "Icon", "money", At(kMiddleLeft, {90, 4}, Vec2{130}));
    AddLabel(amount, "RewardAmountText", "", Inset(160, 12, 50, 6), 92, kGreen);
    amount.Add<PopIn>(0.1f);

    // Two buttons 370 wide, centred at -195 and 195, leave a gap of 20 between them.
    const Vec2 size{370, 160};
    AddButton(canvas, "ClaimButton", Centered(size, {-195, -384}), kGreen, "money", "CLAIM")
        .root.Add<PopIn>(0.15f);
    const ButtonParts video = AddVideoButton(canvas, "ClaimButtonx2", Centered(size, {195, -384}), "CLAIM");
    video.root.Add<PopIn>(0.15f);
    Whirl(AddIcon(video.root, "LoadingCircle", "loading", At(kTopRight, {-16, -16}, Vec2{76})).Owner(), 240);
}

void AddOfflineWindow(Scene& scene, const ReturningData& data) {
    Object& root = scene.Add("OfflineReward");
    Object& canvas = AddWindowCanvas(root);
    Object& window = AddPanel(canvas, "Earnings", "WELCOME BACK", {880, 1140}, Closable::No).window;
    AddNightPicture(window);
    AddText(window, "Text", "While you were away you earned", At(kTopCenter, {0, -624}, {780, 70}), 46);
    AddText(window, "Note", "Both buttons pay the same", At(kBottomCenter, {0, 68}, {780, 50}), kSmallText);
    AddOfflineClaims(canvas);
    root.Add<OfflineRewardManager>().rewardAmountPer5Minutes = data.offlineMoney;
}

}  // namespace

// Both windows draw on the same data: the calendar takes the list of days, the other the offline
// rate.
void AddWelcomeWindows(RestaurantParts& parts) {
    AddCalendar(parts.scene, parts.data.returning);
    AddOfflineWindow(parts.scene, parts.data.returning);
}

}  // namespace spud
