/*
 * Draws whole frames into an offscreen picture and reads pixels back to judge light, shadow,
 * blending, batching and portraits. Models are placed under a camera that looks straight down;
 * ColorOf projects a world point through the main camera and passes it to ColorAt, so it needs
 * LookDown first. Colours mean something only after Draw has filled the picture.
 */
#include "platform/core/display.h"
#include "platform/host/headless/offscreen.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/portraits.h"
#include "platform/render/sky.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

constexpr Color kGrass = Hex(0x7FD154);
constexpr Color kRed = Hex(0xE8453C);
constexpr Color kBlue = Hex(0x3D8BF2);

MeshRef MeshOf(const Mesh& shape) {
    return BuildMesh([&](MeshBuilder& m) { m.Add(shape, kMainPaint); });
}

auto LooksLike(Color color, float tolerance = 0.01f) {
    return IsNear(Vec3{color.r, color.g, color.b}, tolerance);
}

class RendererTest : public RuntimeTest {
protected:
    RendererTest() { Screen().Resize({180, 320}); }

    void LookDown() {
        Object& eye = NewObject("Camera", {0, 20, 0});
        eye.SetEulerAngles({90, 0, 0});
        eye.Add<Camera>();
    }
    Object& Place(const MeshRef& mesh, Vec3 position, const Material& material = {}) {
        return NewObject("Model", position).Add<MeshRenderer>(mesh, material).Owner();
    }
    Vec3 ColorAt(Vec2 screenPoint) const {
        const Bitmap& picture = offscreen.Pixels();
        // Screen points are in units of Screen().Size(), so they are scaled to the viewport and
        // shifted by its corner. A negative x therefore lands left of the viewport.
        const glm::ivec2 at{Screen().Viewport().min +
                            screenPoint / Screen().Size() * Screen().Viewport().Size()};
        // Screen y grows upwards while the rows of the picture start at the top, hence the flipped
        // row. A pixel takes 4 bytes, of which the fourth is ignored. The point must fall inside
        // the picture.
        const uint8_t* pixel = &picture.pixels[((picture.height - 1 - at.y) * picture.width + at.x) * 4];
        return Vec3{pixel[0], pixel[1], pixel[2]} / 255.0f;
    }
    Vec3 ColorOf(Vec3 worldPoint) const { return ColorAt(Camera::Main()->WorldToScreen(worldPoint)); }

    Offscreen offscreen;
};

TEST_F(RendererTest, SunlitGroundKeepsItsColourAndWhatIsOutOfViewStillShadesIt) {
    Screen().Resize({400, 320});
    LookDown();
    NewObject("Sky").Add<Sky>().sunAngles = {45, 90, 0};
    Place(MeshOf(Tile({100, 100})), {0, 0, 0}, {.color = kGrass, .gloss = 0});
    // The sun shines down at 45 degrees towards positive x, so a box 10 up and 10 to the left
    // throws its shadow on x = 0, z = 4, the spot read below. The spot at z = -4 stays in the sun.
    Place(MeshOf(Box({2, 2, 2})), {-10, 10, 4});
    offscreen.Draw(*engine);

    const Vec3 sunlit = ColorOf({0, 0, -4});
    EXPECT_THAT(sunlit, LooksLike(kGrass, 0.03f));
    EXPECT_THAT(ColorOf({0, 0, 4}).g / sunlit.g, testing::AllOf(testing::Gt(0.55f), testing::Lt(0.8f)));
    EXPECT_THAT(ColorAt({-100, 900}), LooksLike(Hex(0x3A2A4D)));
}

TEST_F(RendererTest, MirroredMeshesAreLitAlikeAndSeeThroughOnesBlendFarToNear) {
    LookDown();
    const MeshRef tile = MeshOf(Tile({3, 3}));
    Place(tile, {-3, 0, 6}, {.color = kRed, .gloss = 0});
    // The negative x scale reverses the winding of the triangles on screen, so the renderer has to
    // allow for it or the tile would count as seen from behind.
    Place(tile, {3, 0, 6}, {.color = kRed, .gloss = 0}).SetLocalScale({-1, 0.1f, 1.5f});
    // The nearest tile is placed first, so drawing in order of creation would put blue over red.
    // The expected colour needs white first, then blue, then red on top.
    Place(tile, {0, 2, 0}, {.color = kRed.WithAlpha(0.5f), .glow = 1});
    Place(tile, {0, 1, 0}, {.color = kBlue.WithAlpha(0.5f), .glow = 1});
    Place(tile, {0, 0, 0}, {.color = kWhite, .glow = 1});
    offscreen.Draw(*engine);

    EXPECT_THAT(ColorOf({3, 0, 6}), IsNear(ColorOf({-3, 0, 6}), 0.01f));
    EXPECT_THAT(ColorOf({0, 0, 0}), LooksLike(Mix(Mix(kWhite, kBlue, 0.5f), kRed, 0.5f)));
}

TEST_F(RendererTest, ACrowdedViewTakesFewCallsAndWhatIsFarOffCostsNothing) {
    LookDown();
    const MeshRef shared = MeshOf(Sphere(0.2f));
    std::vector<std::pair<Vec3, Color>> placed;
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 20; ++column) {
            const Vec3 at{(column - 10) * 0.5f, 0, (row - 15) * 0.5f};
            const Color color{row / 30.0f, column / 20.0f, 0.5f};
            // Odd rows share one mesh and even rows build one per sphere, so 600 spheres use 301
            // meshes. With at most 80 calls allowed, different meshes have to share calls too, and
            // each sphere must still show its own colour in its own place.
            Place(row % 2 ? shared : MeshOf(Sphere(0.2f, column < 5 ? 26 : 6)), at,
                  {.color = color, .glow = 1});
            placed.emplace_back(at, color);
        }
    }
    const FrameStats crowded = offscreen.Draw(*engine);
    EXPECT_LE(crowded.drawCalls, 80);
    for (const auto& [at, color] : placed) ASSERT_THAT(ColorOf(at), LooksLike(color));

    // The third position is in line with the view but 320 units below the camera, so leaving out
    // what lies to the sides is not enough.
    for (const Vec3 away : {Vec3{40, 0, 0}, Vec3{0, 0, -40}, Vec3{0, -300, 0}}) Place(shared, away);
    Place(shared, {0, 1, 0}).SetActive(false);
    EXPECT_EQ(offscreen.Draw(*engine).triangles, crowded.triangles);
}

TEST_F(RendererTest, APortraitShowsItsModelOnAClearBackgroundInEachNewEngine) {
    for (const Color color : {kRed, kBlue}) {
        RestartEngine();
        Screen().Resize({180, 320});
        Object& model = Place(MeshOf(Sphere(3)), {50, 0, 0}, {.color = color, .glow = 1});
        Object& hidden = model.AddChild("Hidden");
        hidden.Add<MeshRenderer>(MeshOf(Sphere(9)));
        // If the inactive child were included, a white sphere three times as large would cover the
        // ball or make it small within the frame, and the pixel near the card's top would not show
        // the ball's colour.
        hidden.SetActive(false);

        Object& canvas = NewObject("Canvas");
        canvas.Add<Canvas>();
        AddWidget(canvas, "Back").Add<Image>().color = kGrass;
        const Sprite portrait = PortraitOf("ball", PartsOf(model));
        AddWidget(canvas, "Card", At(kBottomLeft, {500, 500}, {1000, 1000})).Add<Image>().sprite = portrait;
        // The name is the key: asking again gives the same sprite even with no parts. The second
        // pass uses the same name for a blue ball, so a portrait kept from the earlier engine
        // would show up as red.
        EXPECT_EQ(PortraitOf("ball", {}), portrait);
        offscreen.Draw(*engine);

        EXPECT_THAT(ColorAt({500, 880}), LooksLike(color));
        EXPECT_THAT(ColorAt({60, 60}), LooksLike(kGrass));
    }
}

}  // namespace
}  // namespace spud
