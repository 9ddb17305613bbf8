/*
 * Builds each control from plates, icons and text, then adds the component that runs it to the
 * control's root and hands it references to the parts it moves or shows. Children lie over the
 * ones added before them, so the calls go from back to front. The helpers at the top share out the
 * knobs, switch tracks and text lines.
 */
#include "content/ui/inputs.h"

#include "content/ui/meters.h"
#include "platform/render/sprite_atlas.h"

namespace spud {
namespace {

// The face's radius is half the height less the outline, which keeps it round inside the dark
// disc: 104 / 2 - 6 = 46.
Object& AddKnob(Object& parent, const Placement& placement, Color color) {
    Object& knob = AddImage(parent, "Handle", "circle", placement, palette::kInk).Owner();
    AddShadedPlate(knob, "Face", Fill(Vec2{kOutlineWidth}), color, placement.size.y / 2 - kOutlineWidth);
    return knob;
}

// The word sits 44 off the middle, on the side away from the knob, which stands at +60 when on and
// -60 when off.
Object& AddSwitchTrack(Object& root, bool on) {
    Object& track = AddPlate(root, on ? "On" : "Off", Fill({0, 20}), palette::kInk, 46).Owner();
    AddShadedPlate(track, "Face", Fill(Vec2{kOutlineWidth}), on ? palette::kGreen : palette::kStone, 40);
    AddLabel(track, "Text", on ? "ON" : "OFF", Centered({104, 60}, {on ? -44 : 44, 0}), kSmallText);
    return track;
}

void AddSwitchKnob(Object& parent, float x) { AddKnob(parent, Centered({104, 104}, {x, 0}), kWhite); }

// AddText turns wrapping on, so it is turned off again here. The bottom margin of 6 lifts the line
// by 3, to the middle of the card's face, whose bottom margin is also 6 more than its top one.
Text& AddLine(Object& box, std::string name, std::string_view words, float rightMargin) {
    Text& line = AddText(box, std::move(name), words, Inset(36, 6, rightMargin, 0));
    line.alignment = kMiddleLeft;
    line.wrap = false;
    return line;
}

}  // namespace

// "Off" has to come first to lie under "On", and the knob last to lie over both.
void AddSwitchPicture(Object& root) {
    AddSwitchTrack(root, false);
    AddSwitchTrack(root, true);
    AddSwitchKnob(root, 0);
}

// Each track has a knob of its own as a child, so showing one track and hiding the other also
// moves the knob across.
Toggle& AddSwitch(Object& parent, std::string name, Vec2 anchor, Vec2 position) {
    Object& root = AddWidget(parent, std::move(name), At(anchor, position, {220, kMinTouchSize}));
    Object& on = AddSwitchTrack(root, true);
    Object& off = AddSwitchTrack(root, false);
    AddSwitchKnob(on, kSwitchTravel);
    AddSwitchKnob(off, -kSwitchTravel);
    Toggle& toggle = root.Add<Toggle>();
    toggle.onVisual = on;
    toggle.offVisual = off;
    return toggle;
}

// The track is one knob shorter than the root, so the knob stays inside the root at both ends: a
// width of 500 gives a track of 408, with 46 left over on each side.
Slider& AddSlider(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width) {
    constexpr float kKnobSize = 92;
    Object& root = AddWidget(parent, std::move(name), At(anchor, position, {width, kMinTouchSize}));
    const MeterParts track = AddBar(root, "Track", Centered({width - kKnobSize, 48}), palette::kGem);
    Object& knob = AddKnob(track.root, Centered(Vec2{kKnobSize}), kWhite);
    Slider& slider = root.Add<Slider>();
    slider.fill = track.fill;
    slider.handle = knob;
    return slider;
}

DropDown& AddDropDown(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width,
                      std::vector<std::string> options) {
    Object& box = AddCard(parent, std::move(name), At(anchor, position, {width, kMinTouchSize}));
    AddIcon(box, "Arrow", "arrow_down", At(kMiddleRight, {-62, 2}, {64, 64}));
    DropDown& dropDown = box.Add<DropDown>();
    // The arrow's centre is 62 from the right edge and half its width is 32, so it begins at 94; a
    // margin of 104 keeps the caption clear of it.
    dropDown.caption = AddLine(box, "Text", {}, 104);
    dropDown.rowSprite = SpriteNamed("bar");
    dropDown.frameColor = palette::kInk;
    dropDown.chosenRowColor = palette::kYellow;
    dropDown.SetOptions(std::move(options));
    return dropDown;
}

TextField& AddTextField(Object& parent, std::string name, Vec2 anchor, Vec2 position, float width,
                        std::string_view hint) {
    Object& box = AddCard(parent, std::move(name), At(anchor, position, {width, kMinTouchSize}));
    Text& placeholder = AddLine(box, "Placeholder", hint, 36);
    placeholder.color = Mix(palette::kInk, kWhite, 0.3f);
    TextField& field = box.Add<TextField>();
    field.placeholder = placeholder.Owner();
    // It has the same margins as the placeholder, so typed text begins where the hint stood. The
    // caret is a child of this text and is placed relative to it.
    field.label = AddLine(box, "Text", {}, 36);
    field.caret = AddImage(field.label->Owner(), "Caret", {}, Centered({5, 56}), palette::kBlue).Owner();
    return field;
}

FloatingStick& AddFloatingStick(Object& parent, std::string name) {
    Object& root = AddWidget(parent, std::move(name));
    Object& base =
        AddImage(root, "Background", "circle", Centered({300, 300}), palette::kInk.WithAlpha(0.3f)).Owner();
    AddImage(base, "Rim", "ring", Fill({8, 8}), kWhite.WithAlpha(0.45f));
    Object& knob = AddKnob(base, Centered({136, 136}), kWhite);
    FloatingStick& stick = root.Add<FloatingStick>();
    stick.handle = knob;
    return stick;
}

}  // namespace spud
