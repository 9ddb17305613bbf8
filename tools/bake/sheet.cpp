/*
 * Packs many small pictures onto one sheet and writes files to disk. PackSheet lets Arrange place
 * the pictures in units of the margin, turns the cells back into pixels, and has CopyExtruded fill
 * each one. Pictures, cells and areas share one index throughout. Pictures that do not fit give an
 * empty result, while a file that cannot be read or written throws.
 */
#include "bake/sheet.h"

#include <png.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace spud {
namespace {

// Clamping the source position repeats the nearest edge pixel in the border, so `from` needs at
// least one pixel each way, and `to` needs `margin` free pixels on all sides of the place.
void CopyExtruded(const Picture& from, Picture& to, int left, int top, int margin) {
    for (int y = -margin; y < from.height + margin; ++y) {
        for (int x = -margin; x < from.width + margin; ++x) {
            const uint8_t* pixel = from.At(std::clamp(x, 0, from.width - 1), std::clamp(y, 0, from.height - 1));
            std::copy_n(pixel, from.channels, to.At(left + x, top + y));
        }
    }
}

/// One cell for each picture, measured in margins; none when they do not fit.
std::optional<std::vector<stbrp_rect>> Arrange(const std::vector<Picture>& pictures, int columns, int rows,
                                               int margin) {
    // Rounds up to whole margins and adds one for the border on either side: 10 pixels with a
    // margin of 4 take 3 + 2 = 5 units.
    const auto span = [margin](int pixels) { return (pixels + margin - 1) / margin + 2; };
    std::vector<stbrp_rect> cells;
    cells.reserve(pictures.size());
    for (const Picture& picture : pictures)
        cells.push_back({.w = span(picture.width), .h = span(picture.height)});

    stbrp_context packer;
    std::vector<stbrp_node> nodes(columns);
    stbrp_init_target(&packer, columns, rows, nodes.data(), columns);
    // The packer restores the order given before it returns, so cell i still belongs to picture i.
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return {};
    return cells;
}

}  // namespace

std::optional<Sheet> PackSheet(const std::vector<Picture>& pictures, int width, int maxHeight, int margin) {
    const auto cells = Arrange(pictures, width / margin, maxHeight / margin, margin);
    if (!cells) return {};
    int height = margin;
    for (const stbrp_rect& cell : *cells) height = std::max(height, (cell.y + cell.h) * margin);

    Sheet sheet{Picture(width, height, 1), {}, {}};
    const auto u = [&](int x) { return static_cast<float>(x) / static_cast<float>(width); };
    const auto v = [&](int y) { return static_cast<float>(y) / static_cast<float>(height); };
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int left = ((*cells)[i].x + 1) * margin;
        const int top = ((*cells)[i].y + 1) * margin;
        CopyExtruded(pictures[i], sheet.picture, left, top, margin);
        // Rows run downwards, so the lower edge, with the larger v, comes second and the upper
        // edge last.
        sheet.areas.push_back({u(left), v(top + pictures[i].height), u(left + pictures[i].width), v(top)});
        sheet.cells.push_back(
            {left - margin, top - margin, pictures[i].width + 2 * margin, pictures[i].height + 2 * margin});
    }
    return sheet;
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error(path + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::string& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings out a failure that would otherwise pass unseen when the
    // stream closes.
    if (!(file << contents << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

/// Through libpng, because stb's writer compresses these sheets far less.
void WritePng(const std::string& path, const Picture& picture, Values values) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp writer, png_bytep bytes, size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(bytes, bytes + count);
    };
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_compression_level(png, 9);
    // Paeth predicts a byte from its neighbours, which pays for smooth values; nearness between
    // palette indices means nothing.
    png_set_filter(png, 0, values == Values::Smooth ? PNG_FILTER_PAETH : PNG_FILTER_NONE);
    png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) png_write_row(png, picture.At(0, y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    WriteFile(path, file);
}

}  // namespace spud
