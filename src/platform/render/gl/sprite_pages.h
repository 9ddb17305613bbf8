#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <memory>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/gl/gl_objects.h"
#include "platform/render/overlay.h"
#include "platform/render/portraits.h"

namespace spud::gl {

/// The atlas, the typeface and the page of portraits. Each is a single pixel until something shows it.
class SpritePages {
public:
    using PaintPortrait = std::function<void(const Portrait&, const SmoothTarget&)>;

    SpritePages();

    void Require(const OverlayBatch& batch);
    void Require(const DrawList& list);
    /// Until this is asked for, sprites that are drawn much smaller than they were baked look rough.
    void RequireMipmaps();
    /// Draws the required portraits that are not on the page yet.
    void PaintPortraits(const PaintPortrait& paint);

private:
    void RequireAtlas();
    void RequireTypeface();

    Texture atlas{Unit::Atlas, GL_LINEAR};
    Texture typeface{Unit::Typeface, GL_LINEAR};
    Texture portraits{Unit::Portraits, GL_LINEAR};
    bool hasAtlas = false;
    bool hasMipmaps = false;
    bool hasTypeface = false;
    std::optional<SmoothTarget> easel;
    std::bitset<PortraitGallery::kCapacity> requiredCells;
    /// What each cell shows. These expire with their engine, whose successor gives the cells out anew.
    std::array<std::weak_ptr<const Portrait>, PortraitGallery::kCapacity> painted;
};

}  // namespace spud::gl
