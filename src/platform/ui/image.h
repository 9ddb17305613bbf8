#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace spud {

enum class ImageType {
    Simple,  ///< stretched over the rectangle
    Fitted,  ///< as large as fits, keeping its shape
    Sliced,  ///< the sprite's borders keep their size
};
enum class FillMethod {
    Horizontal,  ///< from the left
    Radial,      ///< clockwise from the top
};

class Image : public Graphic {
public:
    Sprite sprite;
    ImageType type = ImageType::Simple;
    float pixelsPerUnitMultiplier = 1;  ///< sliced borders are divided by this
    FillMethod fillMethod = FillMethod::Horizontal;

    float FillAmount() const { return fill; }
    /// Clamped to 0..1, and 0 for what is not a number.
    void SetFillAmount(float amount) { fill = amount > 0 ? std::min(amount, 1.0f) : 0.0f; }

    void Paint(Painter& painter, Rect rect) const override;

private:
    float fill = 1;
};

}  // namespace spud
