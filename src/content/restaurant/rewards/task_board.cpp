/*
 * Builds the task button on the HUD and the panel with three mission rows and a big gift row, then
 * attaches the manager that runs them. The widgets come first, because the manager is added to the
 * root they hang from and the registry looks the button up among them by name. Texts that depend
 * on a mission start empty, and the panel, the badge and the ticks start switched off. Mission
 * rows and gift row share the same helpers, so their parts carry the same names and line up.
 */
#include "content/restaurant/rewards/task_board.h"

#include "content/game_data.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/meters.h"
#include "content/ui/panels.h"
#include "meta/daily_task_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_atlas.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

constexpr Vec2 kWindowSize{960, 1150};
constexpr Vec2 kRowSize{880, 210};
constexpr float kRowPitch = 226;
constexpr float kNotch = 400;  // reference pixels; more than any screen keeps from its safe area

// The fill is renamed so that it can be told from its frame: the button and all rows then offer
// the same pair, Bar and FinishBar.
void AddProgress(Object& task, const Placement& placement, Color color) {
    const MeterParts bar = AddBar(task, "Bar", placement, color);
    bar.fill.Owner().name = "FinishBar";
    AddLabel(bar.root, "Text", "", Fill(), kSmallText);
}

// The controller is built on the first call and shared after that. Its clip reaches the dial by
// the name TaskImageBG, so renaming that child of the button would stop the shake.
SharedController NotificationMoves() {
    static const SharedController moves = [] {
        AnimatorController c;
        c.AddState("Rest", {});
        // Both tracks are back at their starting values by the key at 0.4, so the dial stands
        // still for the rest of each loop before it shakes again.
        c.AddState("Shake", Clip::Looping(1.6f)
                                .On("TaskImageBG")
                                .TurnZ({{0, 0}, {0.08f, 14}, {0.16f, -14}, {0.24f, 10}, {0.32f, -6}, {0.4f, 0}})
                                .Scale({{0, 1}, {0.12f, 1.14f}, {0.4f, 1}}));
        // The flag is a lasting state, not a one-off signal: the dial goes on shaking until
        // openNotification is cleared.
        c.From("Rest", "Shake").If("openNotification");
        c.From("Shake", "Rest").Unless("openNotification");
        return c.Share();
    }();
    return moves;
}

/// Level with the play button across from it, and above the onboarding's cards.
void AddTaskButton(Object& board) {
    constexpr Vec2 kSize{360, 170};
    const Vec2 slot = hud::LeftSlot(0).position;
    // The offset is added to the HUD's first left slot, so the button moves along when the HUD
    // layout changes.
    Object& button = AddCard(board, "OpenDailyTask", At(kTopLeft, slot + Vec2{140, 14}, kSize), kCream);
    Object& dial = AddImage(button, "TaskImageBG", "circle", At(kMiddleLeft, {28, 0}, Vec2{128}), kInk).Owner();
    AddImage(dial, "Face", "circle", Fill(Vec2{kOutlineWidth}), kBlue);
    AddIcon(dial, "TaskImage", "tasks", Fill(Vec2{14}));
    AddText(button, "TaskText", "", Centered({250, 94}, {42, 30}), kSmallText);
    AddProgress(button, Centered({240, 48}, {42, -42}), kGreen);
    AddBadge(button, "Notification").SetActive(false);
    button.Add<Button>().face = dial;
    button.Add<Animator>(NotificationMoves());
}

/// The claim button at the right end of a row, and the tick that takes its place.
void AddClaim(Object& row, std::string_view currency) {
    // The button's holder and the tick use this one placement, so exchanging them does not shift
    // the row.
    const Placement spot = At(kMiddleRight, {-136, 4}, {228, 160});
    Object& holder = AddWidget(row, "CollectRewardBtn", spot);
    const ButtonParts claim = AddButton(holder, "ClaimButton", Centered(spot.size), kGreen, {});
    AddLabel(claim.face, "Caption", "CLAIM", At(kTopCenter, {0, -34}, {200, 50}), 40);
    AddIcon(claim.face, "Icon", currency, At(kBottomLeft, {52, 42}, Vec2{68}));
    AddLabel(claim.root, "GiftValueText", "", At(kBottomRight, {-80, 62}, {124, 64}), 52);

    Object& done = AddWidget(row, "RewardText", spot);
    done.Add<PopIn>();
    AddIcon(done, "Tick", "check", Centered(Vec2{112}, {0, 24}));
    AddText(done, "Text", "Claimed", At(kBottomCenter, {0, 22}, {220, 50}), 40);
    // A row starts out unclaimed, with the button showing and the tick hidden.
    done.SetActive(false);
}

Object& AddRow(Object& canvas, std::string name, float y, Color color, int order) {
    Object& row = AddCard(canvas, std::move(name), Centered(kRowSize, {0, y}), color);
    row.Add<PopIn>(0.08f + 0.05f * static_cast<float>(order));
    return row;
}

// Positions are those of centres, measured from the row's left end. Wording and bar both begin at
// 202 (412 - 210 and 402 - 200). The wording ends at 622, just short of the claim button, which
// starts at 880 - 136 - 114 = 630. Widening either one means checking that gap.
Placement IconSpot(float size) { return At(kMiddleLeft, {106, 4}, Vec2{size}); }
Placement WordingSpot() { return At(kMiddleLeft, {412, 46}, {420, 90}); }
Placement BarSpot() { return At(kMiddleLeft, {402, -38}, {400, 60}); }

// Slots 0, 1 and 2 put the row's centre at 364, 138 and -88. The pitch of 226 leaves 16 between
// rows that are 210 high.
void AddTaskRow(Object& canvas, std::string name, int slot) {
    Object& row = AddRow(canvas, std::move(name), 364 - kRowPitch * static_cast<float>(slot), kWhite, slot);
    AddImage(row, "Dial", "circle", IconSpot(160), kHorizon.Shaded(0.95f));
    AddIcon(row, "TaskImage", "tasks", IconSpot(132));
    Text& wording = AddText(row, "TaskText", "", WordingSpot());
    wording.alignment = {0, 0.5f};
    // The wording stays on one line, since its box ends just above the bar.
    wording.wrap = false;
    AddProgress(row, BarSpot(), kGreen);
    AddClaim(row, "money");
}

// The last task row ends at -88 - 105 = -193 and this one starts at -400 + 105 = -295. The hint,
// 60 high around -250, fits between them.
void AddBigGiftRow(Object& canvas) {
    AddText(canvas, "GiftHint", "Claim all three to open", Centered({800, 60}, {0, -250}), 42)
        .Owner()
        .Add<PopIn>(0.2f);
    Object& row = AddRow(canvas, "CompleteTask", -400, kPurple, kTasksInBatch);
    AddSunburst(row, IconSpot(210), kYellow);
    AddIcon(row, "Gift", "gift", IconSpot(160)).Owner().Add<Sway>(6.0f, 1.6f);
    AddLabel(row, "Title", "BIG GIFT", WordingSpot(), 60, kYellow).alignment = {0, 0.5f};
    AddProgress(row, BarSpot(), kGold);
    AddClaim(row, "gem");
}

void AddTaskPanel(Object& board) {
    // The negative margin stretches the canvas 400 beyond the HUD on every side, so the panel also
    // covers the strips that a screen keeps outside its safe area. The growth is even, so centred
    // rows stay where they are.
    Object& canvas = AddWidget(board, "Canvas", Fill(Vec2{-kNotch}));
    canvas.Add<Canvas>(canvas_order::kPanels);
    canvas.Add<Raycaster>();
    canvas.Add<DailyTaskOpenedFirstTime>();
    AddPanel(canvas, "Backdrop", "TASKS", kWindowSize, Closable::No);
    // Three rows, to match the batches of three in which the missions must come.
    AddTaskRow(canvas, "Task", 0);
    AddTaskRow(canvas, "Task_1", 1);
    AddTaskRow(canvas, "Task_2", 2);
    AddBigGiftRow(canvas);
    // The panel is made without a close button because this one needs a name of its own. It sits
    // near the window's top right corner, at (480 - 30, 575 - 26) = (450, 549).
    Object& close = AddCloseButton(canvas, kCenter, kWindowSize / 2.0f - Vec2{30, 26}).root;
    close.name = "CloseDailyTask";
    close.Add<PopIn>(0.1f);
    canvas.SetActive(false);
}

// Assigns the whole TaskIcons part at once, so an icon added to that struct but not listed here
// falls back to its default. The missions and the gift, set on the board before this call, are
// left alone.
void SetIcons(TaskIcons& icons) {
    icons = {.moneySprite = SpriteNamed("money"),
             .sellBucketSprite = SpriteNamed("fries"),
             .sellPackageSprite = SpriteNamed("package"),
             .openTableSprite = SpriteNamed("table"),
             .cleanTableSprite = SpriteNamed("broom"),
             .acceptVIPCustomerSprite = SpriteNamed("crown"),
             .hireEmployeeSprite = SpriteNamed("worker"),
             .collectTipsSprite = SpriteNamed("coin"),
             .upgradeWorkerSprite = SpriteNamed("upgrade"),
             .collectBigGiftSprite = SpriteNamed("gift")};
}

}  // namespace

Object& AddTaskWidgets(Object& hud) {
    Object& board = AddWidget(hud, "TaskBoard");
    AddTaskButton(board);
    AddTaskPanel(board);
    return board;
}

void AddTaskBoard(RestaurantParts& parts) {
    Object& root = AddTaskWidgets(*parts.hud);
    auto& board = root.Add<DailyTaskManagerChickenRestaurant>();
    board.missions = parts.data.tasks.missions;
    board.bigGift = parts.data.tasks.bigGift;
    SetIcons(board);
    parts.registry.dailyTaskManagerChickenRestaurant = board;
    // Must be the same name that AddTaskButton gives the button.
    parts.registry.taskUI = root.Find("OpenDailyTask");
}

}  // namespace spud
