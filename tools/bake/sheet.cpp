#include "bake/sheet.h"

#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace spud {
namespace {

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
    const auto span = [margin](int pixels) { return (pixels + margin - 1) / margin + 2; };
    std::vector<stbrp_rect> cells;
    for (const Picture& picture : pictures) cells.push_back({.w = span(picture.width), .h = span(picture.height)});

    stbrp_context packer;
    std::vector<stbrp_node> nodes(columns);
    stbrp_init_target(&packer, columns, rows, nodes.data(), columns);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return {};
    return cells;
}

}  // namespace

std::optional<Sheet> PackSheet(const std::vector<Picture>& pictures, int width, int maxHeight, int margin) {
    const auto cells = Arrange(pictures, width / margin, maxHeight / margin, margin);
    if (!cells) return {};
    int height = margin;
    for (const stbrp_rect& cell : *cells) height = std::max(height, (cell.y + cell.h) * margin);

    Sheet sheet{Picture(width, height, pictures.empty() ? 4 : pictures[0].channels), {}};
    const auto u = [&](int x) { return static_cast<float>(x) / static_cast<float>(width); };
    const auto v = [&](int y) { return static_cast<float>(y) / static_cast<float>(height); };
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int left = ((*cells)[i].x + 1) * margin;
        const int top = ((*cells)[i].y + 1) * margin;
        CopyExtruded(pictures[i], sheet.picture, left, top, margin);
        sheet.areas.push_back({u(left), v(top + pictures[i].height), u(left + pictures[i].width), v(top)});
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
    if (!(file << contents << std::flush)) throw std::runtime_error(path + ": cannot be written");
}

void WritePng(const std::string& path, const Picture& picture) {
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, picture.channels, picture.pixels.data(), 0)) {
        throw std::runtime_error(path + ": cannot be written");
    }
}

}  // namespace spud
