/*
 * Builds the guiding arrows, the helper panel and the pointing hand, and gives the parts that
 * change later to Onboarding and HelperPlacement. The arrows, the hand and the pieces of the panel
 * begin hidden, while the panel's root stays active. The helper's pieces are made before its
 * placement, which takes its card from an onboarding field that is set along with them.
 */
#include "content/restaurant/guidance/onboarding_looks.h"

#include "content/art/model.h"
#include "content/restaurant/guidance/helper_placement.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/meters.h"
#include "meta/item_pointer.h"
#include "meta/onboarding.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/sprite_atlas.h"
#include "shell/sprite_from_atlas.h"

namespace spud {
namespace {

using namespace palette;

/// Metres. The rules hold the second arrow's object this far above the floor.
constexpr float kHoverHeight = 8;
/// From the top of the helper text's parent, where the rules keep it.
constexpr float kTextHeight = -597;

// These fit together across the card, measured from its centre: the picture covers -288 to -160
// and the text -143 to 287, which leaves 17 between them.
constexpr float kPictureSize = 128;
constexpr Vec2 kPicturePlace{-224, 0};  ///< on a card
constexpr float kTextShift = 72;        ///< to the right, clear of the picture
constexpr float kTextWidth = 430;

// The outlines are drawn upright with the tip at +y, then turned to lie flat. The yellow face is
// thicker than the ink rim and sits 0.04 higher, so it stands out of the rim instead of flickering
// with it.
MeshRef GuidingArrowModel() {
    return CachedMesh([](MeshBuilder& m) {
        const std::vector<Vec2> face{{0, 1},          {0.7f, 0.1f},   {0.28f, 0.1f}, {0.28f, -0.6f},
                                     {-0.28f, -0.6f}, {-0.28f, 0.1f}, {-0.7f, 0.1f}};
        const std::vector<Vec2> rim{{0, 1.17f},      {0.9f, 0},   {0.38f, 0}, {0.38f, -0.7f},
                                    {-0.38f, -0.7f}, {-0.38f, 0}, {-0.9f, 0}};
        m.Add(Extrusion(face, 0.22f, 0.06f), kYellow).Turned({90, 0, 0}).At({0, 0.04f, 0});
        m.Add(Extrusion(rim, 0.12f), kInk).Turned({90, 0, 0});
    });
}

// Heights are meant from the floor, so kHoverHeight is taken off: the bounce point is 2.9 - 8 =
// -5.1 from `hover`, which makes 2.9 above the floor, and the halo ends up 0.09 above it. Both
// depend on `hover` being held at that height.
void AddTargetMarks(Object& hover) {
    Object& bounce = hover.AddChild("Bounce", kUp * (2.9f - kHoverHeight));
    bounce.Add<Hop>(0.7f, 0.7f);
    // Drawn over the helper, which would otherwise hide it from a player who is a few steps south.
    Object& canvas = MakeScreenCanvas(hover.AddChild("Sign"), canvas_order::kHud + 1);
    AddIcon(canvas, "Pointer", "arrow_down", Centered({160, 160})).Owner().Add<PopIn>();
    auto& pointer = canvas.Add<ItemPointer>();
    pointer.target = bounce;
    pointer.arrow = pointer.sign = SpriteNamed("arrow_down");
    pointer.borderSize = -200;  // it leaves the screen with its target

    Object& floor = AddWorldCanvas(hover, "Halo", kUp * (0.09f - kHoverHeight), {400, 400}, 3.5f);
    floor.SetLocalEulerAngles({90, 0, 0});
    AddImage(floor, "Ring", "halo", Fill(), kYellow).Owner().Add<Pulse>(0.07f, 0.7f);
}

Object& AddHelperCard(Object& parent, std::string name) {
    Object& card = AddCard(parent, std::move(name), hud::Helper(), kCream, 48);
    AddImage(card, "Glow", "circle", Centered(Vec2{kPictureSize + 12}, kPicturePlace),
             kYellow.WithAlpha(0.55f));
    return card;
}

struct AmountBar {
    MeterParts meter;
    Text& amount;
};

// Shifted like the text to clear the picture: 380 wide around 86, it runs from -104 to 276 across
// the card.
AmountBar AddAmountBar(Object& parent, Vec2 anchor, Vec2 place, Color color) {
    const MeterParts meter =
        AddBar(parent, "Bar", At(anchor, place + Vec2{kTextShift + 14, -40}, {kTextWidth - 50, 54}), color);
    return {meter, AddLabel(meter.root, "Amount", "", Fill(), 40)};
}

void AddStepHelper(Object& root, Onboarding& onboarding) {
    const Vec2 place = hud::Helper().position;
    onboarding.helperBackground = AddHelperCard(root, "Background");

    Image& picture =
        AddIcon(root, "Picture", "hand", At(kTopCenter, place + kPicturePlace, Vec2{kPictureSize}));
    picture.Owner().Add<Pulse>();
    auto& loader = picture.Owner().Add<SpriteFromAtlas>();
    loader.spriteName = "hand";
    loader.imageType = ImageType::Fitted;
    onboarding.onboardingHelperImage = picture;

    // The text must keep kTextHeight within its parent, so the parent moves instead. With place.y
    // at -500 the panel goes up by 97, and -597 + 97 puts the text at -500.
    Placement raised = Fill();
    raised.position.y = place.y - kTextHeight;
    Object& panel = AddWidget(root, "Panel", raised);
    Text& text = AddText(panel, "HelperText", "",
                         At(kTopCenter, {place.x + kTextShift, kTextHeight}, {kTextWidth, 140}), 46);
    onboarding.onboardingHelperText = text;
    onboarding.helperText = text.Owner().Get<Widget>();

    const AmountBar bar = AddAmountBar(root, kTopCenter, place, kGreen);
    onboarding.bar = bar.meter.root;
    onboarding.barImage = bar.meter.fill;
    onboarding.barText = bar.amount;
    // Has to come last, as it hides just the children that exist by now. The text goes with its
    // panel.
    for (Object* part : root.Children()) part->SetActive(false);
}

}  // namespace

void AddGuidingArrows(Object& manager) {
    Object& arrow = manager.AddChild("Cube", kUp * 1.5f);
    // Stands 2.5 ahead of the pivot, so a turn of the parent carries it round in a circle.
    Object& model =
        AddModel(arrow, "Model", GuidingArrowModel(), kForward * 2.5f, {.gloss = 0.1f, .glow = 0.7f});
    model.Add<Bob>(kForward * 0.25f, 0.7f);
    arrow.SetActive(false);

    Object& hover = manager.AddChild("CubeDown");
    AddTargetMarks(hover);
    hover.SetActive(false);
}

Object& AddHelperPanel(Object& hud, Onboarding& onboarding) {
    Object& root = AddWidget(hud, "Helper");
    AddStepHelper(root, onboarding);
    auto& placement = root.Add<HelperPlacement>();
    placement.onboarding = onboarding;
    placement.card = onboarding.helperBackground->Get<Widget>();
    placement.lowCentre = hud::LoweredHelper().position.y;
    return root;
}

Object& AddPointingHand(Object& button, bool fromTheLeft) {
    const Vec2 size{170, 170};
    const Placement place =
        fromTheLeft ? At(kMiddleLeft, {-70, -14}, size) : At(kBottomCenter, {40, -50}, size);
    Object& hand = AddIcon(button, "Hand", "hand", place).Owner();
    // Brings the hand's upward direction round to the right, towards the button.
    if (fromTheLeft) hand.SetLocalEulerAngles({0, 0, -90});
    hand.SetActive(false);
    return hand;
}

}  // namespace spud
