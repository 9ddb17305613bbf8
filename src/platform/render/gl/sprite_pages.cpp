/*
 * Fills the texture pages that sprites sample, only once something drawn needs them. The two
 * Require overloads scan vertices or items, upload the atlas or typeface at once, but merely flag
 * portrait cells in requiredCells. PaintPortraits then renders the flagged cells that are missing
 * and clears the flags, so it has to come after Require.
 */
#include "platform/render/gl/sprite_pages.h"

#include <utility>

#include "platform/render/typeface.h"

namespace spud::gl {
namespace {

void Upload(const Texture& texture, const Bitmap& bitmap) {
    texture.Load({bitmap.width, bitmap.height}, bitmap.channels, bitmap.pixels.data());
}

}  // namespace

SpritePages::SpritePages() {
    for (const Texture* page : {&atlas, &typeface, &portraits}) page->Load({1, 1}, 4, nullptr);
}

void SpritePages::Require(const OverlayBatch& batch) {
    for (const OverlayVertex& vertex : batch.vertices) {
        if (vertex.source == OverlaySource::Atlas) RequireAtlas();
        if (vertex.source == OverlaySource::Typeface) RequireTypeface();
        if (vertex.source == OverlaySource::Portraits) requiredCells.set(PortraitGallery::CellAt(vertex.uv));
    }
}

void SpritePages::Require(const DrawList& list) {
    for (const ItemData& item : list.Items()) {
        // The page number travels in a float of the item's finish.
        const auto page = static_cast<SpritePage>(static_cast<int>(item.finish.z));
        if (page == SpritePage::Atlas) RequireAtlas();
        if (page == SpritePage::Portraits) requiredCells.set(PortraitGallery::CellAt(item.uv.Center()));
    }
}

void SpritePages::PaintPortraits(const PaintPortrait& paint) {
    constexpr int kSide = PortraitGallery::kCellPixels;
    bool paintedAny = false;
    for (int cell = 0; cell < PortraitGallery::kCapacity; ++cell) {
        // A weak_ptr that has expired counts as unpainted, so a cell whose portrait died is
        // painted again with the one now in it.
        if (!requiredCells[cell] || !painted[cell].expired()) continue;
        const std::shared_ptr<const Portrait> portrait = PortraitGallery::Current().InCell(cell);
        if (!portrait) continue;
        if (!easel) {
            easel.emplace(glm::ivec2{kSide});
            // Replaces the single pixel by the full page. Doing this again later would discard the
            // cells already copied.
            portraits.Load(glm::ivec2{kSide * PortraitGallery::kCellsAcross}, 4, nullptr);
        }
        paint(*portrait, *easel);
        easel->Resolve();
        const glm::ivec2 corner = PortraitGallery::CornerOf(cell);
        portraits.Bind();
        // Copies from the bound read framebuffer into the texture just bound, at level 0 only;
        // hence the mipmaps are rebuilt after the loop.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, 0, 0, kSide, kSide);
        painted[cell] = portrait;
        paintedAny = true;
    }
    requiredCells.reset();
    if (paintedAny) portraits.BuildMipmaps();
}

void SpritePages::RequireAtlas() {
    if (!std::exchange(hasAtlas, true)) Upload(atlas, SpriteAtlas::Current().LoadPixels());
}

void SpritePages::RequireMipmaps() {
    // Without an atlas the flag stays unset, so a later call can still build them.
    if (hasAtlas && !std::exchange(hasMipmaps, true)) atlas.BuildMipmaps();
}

void SpritePages::RequireTypeface() {
    if (!std::exchange(hasTypeface, true)) Upload(typeface, Typeface::Current().LoadPixels());
}

}  // namespace spud::gl
