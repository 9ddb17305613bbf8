/*
 * Puts together the branded backdrop and the rocking logo from images and flourishes. The rays and
 * twinkles are children of the glow, so they all move with focusY.
 */
#include "content/ui/backdrop.h"

#include "content/ui/flourishes.h"

namespace spud {

Object& AddBackdrop(Object& parent, Color color, float focusY) {
    Object& backdrop = AddImage(parent, "Backdrop", {}, Fill(), color).Owner();
    Object& focus =
        AddImage(backdrop, "Glow", "glow", Centered({1900, 1900}, {0, focusY}), kWhite.WithAlpha(0.5f)).Owner();
    AddSunburst(focus, Centered({2600, 2600}), kWhite.WithAlpha(0.32f));
    // x, y and size
    const Vec3 twinkles[] = {
        {-420, 260, 76}, {400, 330, 56}, {-300, -270, 48}, {440, -210, 68}, {-90, 400, 40}};
    for (const Vec3 spot : twinkles) {
        Image& twinkle = AddImage(focus, "Twinkle", "sparkle", Centered(Vec2{spot.z}, Vec2{spot}));
        // Larger twinkles start further into their swing, 1.52 seconds for size 76 against 0.8 for
        // size 40, so they do not beat together.
        twinkle.Owner().Add<Pulse>(0.4f, 1.1f).headStart = spot.z / 50;
    }
    return backdrop;
}

Object& AddLogo(Object& parent, Vec2 anchor, Vec2 position, float width) {
    Object& logo = AddWidget(parent, "Logo", At(anchor, position, {width, width * 0.4f}));
    // Sway writes the rotation and Pulse the scale, so both can work on one object, while the
    // holder keeps its placement.
    Object& lettering = AddIcon(logo, "Lettering", "logo").Owner();
    lettering.Add<Sway>(1.5f, 2.6f);
    lettering.Add<Pulse>(0.02f, 1.3f);
    return logo;
}

}  // namespace spud
