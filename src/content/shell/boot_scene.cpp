/*
 * Builds the picture shown while the game boots: a sky with clouds, a meadow with hopping runners,
 * the logo, a loading bar and a line of text. The scenery hangs on the backdrop, and the logo, bar
 * and text are added to the canvas after it. A separate "Boot" object carries the components that
 * are handed the bar's fill and the text label.
 */
#include "content/shell/boot_scene.h"

#include "content/ui/backdrop.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/meters.h"
#include "platform/core/data_file.h"
#include "platform/scene/world.h"
#include "shell/boot_game.h"

namespace spud {
namespace {

void AddClouds(Object& sky) {
    // x, y and width
    for (const Vec3 spot :
         {Vec3{-370, 740, 380}, Vec3{400, 620, 280}, Vec3{-440, 60, 260}, Vec3{430, 30, 300}}) {
        // z serves as the width: the first cloud is 380 by 209, and its Bob gets 6.3 where the
        // narrowest cloud's gets 4.3.
        const Placement placement = Centered({spot.z, spot.z * 0.55f}, Vec2{spot});
        AddImage(sky, "Cloud", "cloud", placement).Owner().Add<Bob>(Vec3{24, 0, 0}, spot.z / 60);
    }
}

/// Green hills that reach the bottom of any screen, with a line of potatoes hopping after the fries.
void AddMeadow(Object& sky) {
    AddImage(sky, "Hills", "hills", Centered({1100, 320}, {0, -250}));
    // Stretched over the lower half of the screen and lowered by 400, so its top edge is level
    // with the runners' feet at any screen height.
    AddImage(sky, "Grass", {}, {kBottomLeft, kMiddleRight, kTopCenter, {0, -400}, {0, 0}}, palette::kGrass);
    for (const float x : {-460.0f, -60.0f, 420.0f}) {
        // Bushes grow towards the sides: 340 by 187 at x = -60, but 607 by 334 at x = -460.
        const Vec2 size = Vec2{300, 165} * (1 + std::abs(x) / 450);
        AddImage(sky, "Bush", "cloud", At(kBottomCenter, {x, size.y * 0.2f}, size), palette::kLeaf);
    }
    float place = -2;
    for (const char* sprite : {"potato", "potato", "potato", "potato", "fries"}) {
        const Vec2 feet{190 * place, -400};
        // The shadow hangs on the sky, not on the runner, so it stays on the ground during a hop.
        AddImage(sky, "Shadow", "circle", Centered({130, 34}, feet + Vec2{0, 8}), palette::kLeaf);
        Object& runner =
            AddIcon(sky, "Runner", sprite, {kCenter, kCenter, kBottomCenter, feet, {180, 180}}).Owner();
        // Raises place after its last use, so the feet stand at x = -380, -190, 0, 190 and 380,
        // with head starts from -0.2 to 0.2.
        runner.Add<Hop>(70.0f, 0.5f).headStart = 0.1f * place++;
    }
}

}  // namespace

LoadingTextSet ReadLoadingLines() {
    const DataNode file = DataNode::Load("loading_lines.toml");
    file.AllowOnly({"lines"});
    LoadingTextSet set;
    for (const DataNode& line : file["lines"].Items()) set.loadingTexts.push_back(line.String());
    return set;
}

void BuildBootScene(Scene& scene, const LoadingTextSet& loadingLines) {
    Object& canvas = MakeScreenCanvas(scene.Add("BootCanvas"), canvas_order::kHud);
    Object& sky = AddBackdrop(canvas, palette::kSkyTop, 300);
    AddClouds(sky);
    AddMeadow(sky);
    AddLogo(canvas, kCenter, {0, 340}, 980);

    Object& boot = scene.Add("Boot");
    boot.Add<BootGame>().loadingBar =
        AddBar(canvas, "LoadingBar", Centered({820, 76}, {0, -580}), palette::kGold).fill;
    LoadingTextManager& lines = boot.Add<LoadingTextManager>();
    lines.loadingText = AddLabel(canvas, "LoadingText", {}, Centered({980, 80}, {0, -690}), 52);
    lines.textSet = loadingLines;
}

}  // namespace spud
