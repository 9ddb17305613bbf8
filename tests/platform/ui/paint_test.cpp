/*
 * Paints a canvas into an Overlay without a screen and checks the vertices: their area, bounds,
 * colours, order and outline. Each test builds widgets, calls Painted and reads the onScreen or
 * overWorld batch, where an image without borders takes four vertices, so steps of four walk from
 * shape to shape in painting order. The last test reads the sprite atlas and the typeface instead,
 * and compares their indexes with the actual pixels.
 */
#include "platform/core/assets.h"
#include "platform/render/typeface.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_fixture.h"
#include "platform/ui/text.h"

namespace spud {
namespace {

using PaintTest = InterfaceFixture;

Bounds BoundsOf(const OverlayBatch& batch) {
    Bounds bounds;
    for (const OverlayVertex& vertex : batch.vertices) bounds.Include(vertex.position);
    return bounds;
}

// Sums the triangles, each half the length of the cross product of two of its sides. Overlapping
// triangles count twice, so a shape that covers itself comes out too large. The index count has to
// be a multiple of three.
float AreaOf(const OverlayBatch& batch) {
    float area = 0;
    for (size_t i = 0; i < batch.indices.size(); i += 3) {
        const auto corner = [&](size_t n) { return batch.vertices[batch.indices[i + n]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

// Share runs from uv.min at {0, 0} to uv.max at {1, 1}, and the result is truncated to a whole
// pixel. The pointer leads into the bitmap's own pixels, so the bitmap must outlive it.
const uint8_t* PixelAt(const Bitmap& bitmap, Rect uv, Vec2 share) {
    const glm::ivec2 at = glm::mix(uv.min, uv.max, share) * Vec2(bitmap.width, bitmap.height);
    return &bitmap.pixels.at((at.y * bitmap.width + at.x) * bitmap.channels);
}

TEST_F(PaintTest, FillCoversItsShareOfTheRectangleClampedToTheWhole) {
    auto& image = WidgetAt(middle, {400, 100}).Add<Image>();
    image.sprite = SpriteNamed("pill");
    image.type = ImageType::Sliced;
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial}) {
        for (const float fill : {-1.0f, 0.375f, 0.625f, 7.0f}) {
            image.fillMethod = method;
            image.SetFillAmount(fill);
            // The whole is 400 * 100 = 40000, so 0.375 gives 15000, while -1 and 7 are held to
            // nothing and everything.
            EXPECT_NEAR(AreaOf(Painted().onScreen), 40000 * Clamp01(fill), 1) << fill;
        }
    }
    image.SetFillAmount(0.25f);
    // The method is still Radial from the loop. A quarter fills just the upper right, whose lowest
    // corner is the middle of the image.
    EXPECT_THAT(BoundsOf(Painted().onScreen).min, IsNear(Vec3{middle, 0}));
}

TEST_F(PaintTest, GroupsFadeAndAControlThatIsOffGreysAllBelowIt) {
    screen.Add<CanvasGroup>().alpha = 0.5f;
    Object& button = WidgetAt(middle);
    button.Add<Button>().interactable = false;
    button.Add<CanvasGroup>().alpha = 0.4f;
    AddWidget(button, "Icon").Add<Image>();
    WidgetAt(middle).Add<Image>();

    const auto vertices = Painted().onScreen.vertices;
    // The button has no image of its own, so the eight vertices are the icon's four and then the
    // later sibling's four.
    ASSERT_EQ(vertices.size(), 8u);
    // Group alphas multiply down the tree: 0.5 * 0.4 * 255 = 51. The sibling is under the outer
    // group alone and gets 127.5, rounded to 128.
    EXPECT_EQ(vertices.front().color.a, 51);
    EXPECT_EQ(vertices.front().greyness, 255);
    EXPECT_EQ(vertices.back().color.a, 128);
    EXPECT_EQ(vertices.back().greyness, 0);
}

TEST_F(PaintTest, AHeldButtonLaysItsPressedColourOverItsFaceAlone) {
    Object& root = WidgetAt(middle);
    root.Add<Image>();
    Button& button = root.Add<Button>();
    button.face = AddWidget(root, "Face");
    button.face->Add<Image>().color = {1, 0.5f, 1, 0.5f};
    AddWidget(*button.face, "Icon").Add<Image>();
    button.pressedColor = {0.6f, 0.6f, 0.6f, 1};
    // The red and alpha of the plate, the face and the icon, one corner each.
    const auto drawn = [] {
        std::vector<std::pair<int, int>> shapes;
        const std::vector<OverlayVertex> vertices = Painted().onScreen.vertices;
        for (size_t i = 0; i < vertices.size(); i += 4)
            shapes.emplace_back(vertices[i].color.r, vertices[i].color.a);
        return shapes;
    };
    const auto kLoose = testing::ElementsAre(std::pair(255, 255), std::pair(255, 128), std::pair(255, 255));

    EXPECT_THAT(drawn(), kLoose);
    Press(middle);
    // Red becomes 0.6 * 255 = 153 on the face, whose own alpha stays at 128. Unlike a group's
    // alpha, the tint does not pass to the icon below the face.
    EXPECT_THAT(drawn(), testing::ElementsAre(std::pair(255, 255), std::pair(153, 128), std::pair(255, 255)));
    Release();
    EXPECT_THAT(drawn(), kLoose);
}

TEST_F(PaintTest, WorldCanvasesArePaintedBackToFront) {
    // The depths are deliberately out of order, so neither the order of creation nor its reverse
    // would pass.
    for (const float z : {5.0f, 9.0f, 2.0f}) WorldCanvasAt({0, 0, z}).Add<Image>();
    const auto vertices = Painted().overWorld.vertices;
    // 200 units at a scale of 0.01 make a square of 2, so its first corner lies 1 left of and 1
    // below the centre. Vertex 8 begins the third square, the nearest.
    EXPECT_EQ(vertices.at(0).position, Vec3(-1, -1, 9));
    EXPECT_EQ(vertices.at(8).position.z, 2);
}

TEST_F(PaintTest, TextIsCentredOnItsCapitalsWithOutlinesUnderAllFills) {
    auto& text = WidgetAt(middle, {600, 200}).Add<Text>();
    text.fontSize = 100;
    text.outlineWidth = 0.1f;
    text.SetText("H H");
    const OverlayBatch batch = Painted().onScreen;
    EXPECT_THAT(BoundsOf(batch).Center(), IsNear(Vec3{middle, 0}, 2));
    // The space draws nothing, so two letters with an outline and a fill each make 2 * 2 * 4 = 16.
    // Both outlines come first, or the second letter's outline could cover the first one's fill.
    ASSERT_EQ(batch.vertices.size(), 16u);
    for (size_t i = 0; i < 16; ++i) EXPECT_EQ(batch.vertices[i].outlineWidth > 0, i < 8);
}

TEST_F(PaintTest, TextShrinksOrWrapsToFit) {
    auto& text = WidgetAt(middle, {300, 200}).Add<Text>();
    text.SetText("Short");
    EXPECT_EQ(text.FittedSize(), text.fontSize);
    text.SetText("Peel them and fry them");
    // Without wrapping the text stays on one line and shrinks until it fills the width; with
    // wrapping it keeps its size and grows in height.
    EXPECT_NEAR(text.MeasuredSize().x, 300, 0.1f);
    text.wrap = true;
    EXPECT_EQ(text.FittedSize(), text.fontSize);
    EXPECT_GT(text.MeasuredSize().y, 2 * text.fontSize);

    // A word with nowhere to break, more lines than fit at full size, and bytes that are not valid
    // UTF-8, ending in a sequence cut short. Wrapping is still on.
    for (const char* awkward :
         {"Unbreakablepotatoword", "a\n\nb\nc d e f g h i j k l m n\no\n", "\xFF\x80\x80 \xE2"}) {
        text.SetText(awkward);
        EXPECT_LE(text.MeasuredSize().x, 300.1f) << awkward;
        EXPECT_LE(text.MeasuredSize().y, 200.1f) << awkward;
    }
}

TEST_F(PaintTest, BakedIndexesPointAtTheRightPixels) {
    const Bitmap atlas = SpriteAtlas::Current().LoadPixels();
    const Rect ring = SpriteNamed("ring").uv;
    EXPECT_EQ(PixelAt(atlas, ring, {0.5f, 0.5f})[3], 0);
    EXPECT_EQ(PixelAt(atlas, ring, {0.5f, 0.93f})[3], 255);
    EXPECT_GT(SpriteNamed("panel").border.x, 0);
    // A name that is merely the beginning of another must throw, not find its neighbour.
    EXPECT_THROW(SpriteNamed("pane"), DataError);

    const Typeface& typeface = Typeface::Current();
    const Bitmap field = typeface.LoadPixels();
    const Rect letter = ToRect(typeface.Glyph('L').uv);
    // The foot of the L reaches to the right at 0.27 of the height, and at 0.73 there is only its
    // stem on the left. A glyph stored upside down would swap the two.
    EXPECT_GT(*PixelAt(field, letter, {0.65f, 0.27f}), 128);
    EXPECT_LT(*PixelAt(field, letter, {0.65f, 0.73f}), 128);
    EXPECT_LT(typeface.Kerning(typeface.Glyph('A'), typeface.Glyph('V')), 0);
    // Comparing the code shows that the glyph is the one asked for and not a substitute.
    EXPECT_EQ(typeface.Glyph(U'×').code, U'×');
}

}  // namespace
}  // namespace spud
