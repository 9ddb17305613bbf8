/*
 * Turns the picture of each drawing into palette indices and packs them all on one atlas.
 * LoadSprite finds the PNG by the drawing's name, reads the borders and scale from the SVG's root
 * element, and returns the picture, shrunk if asked. BakeSprites reduces its colours and keeps
 * records, pictures and palettes in the order of the drawings until the atlas areas are handed
 * out. An error in one drawing stops the bake, with the drawing's path put before the message.
 */
#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "bake/bake.h"
#include "bake/palette.h"

namespace spud {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kMargin = 4;  ///< pixels; keeps neighbours apart down to a quarter of the size

/// The numbers in an attribute of the root element, which must be as many as in `fallback`.
std::vector<float> RootNumbers(const std::string& svg, const std::string& attribute,
                               std::vector<float> fallback) {
    const size_t root = svg.find("<svg");
    const size_t found = svg.find(attribute + "=", root);
    // A missing attribute gives npos, which is past any '>', so it takes the fallback just as a
    // match in a later element does.
    if (found >= svg.find('>', root)) return fallback;

    // The character after the equals sign is the opening quote, single or double, and the value
    // ends at the next one of the same kind.
    const size_t quote = found + attribute.size() + 1;
    std::istringstream words(svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1));
    std::vector<float> numbers;
    for (float number = 0; words >> number && number >= 0;) numbers.push_back(number);
    // Text that is not a number stops the reading before the end, and a short list such as "4 4 4"
    // for four borders fails on the count.
    if (!words.eof() || numbers.size() != fallback.size()) {
        throw std::runtime_error(attribute + " must be " + std::to_string(fallback.size()) +
                                 " numbers from 0 up");
    }
    return numbers;
}

Picture LoadPremultiplied(const std::string& path) {
    int width = 0, height = 0;
    uint8_t* pixels = stbi_load(path.c_str(), &width, &height, nullptr, 4);
    if (!pixels) throw std::runtime_error(path + " cannot be read");
    Picture picture(width, height, 4);
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        // Setting the low two bits leads from any byte of a pixel to its alpha: bytes 4 to 7 all
        // give 7.
        const int alpha = pixels[i | 3];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100.
        // Clear pixels turn to zero, so their hidden colour cannot leak into the average when
        // shrinking.
        picture.pixels[i] = static_cast<uint8_t>(i % 4 == 3 ? alpha : (pixels[i] * alpha + 127) / 255);
    }
    stbi_image_free(pixels);
    return picture;
}

Picture Shrunk(const Picture& picture, float scale) {
    if (scale <= 0 || scale > 1) throw std::runtime_error("data-scale must be above 0 and at most 1");
    if (scale == 1) return picture;
    // Rounding up keeps at least one pixel of a thin picture: 5 at a scale of 0.5 becomes 3.
    const auto scaled = [scale](int side) {
        return static_cast<int>(std::ceil(static_cast<float>(side) * scale));
    };
    Picture small(scaled(picture.width), scaled(picture.height), 4);
    stbir_resize_uint8_generic(picture.pixels.data(), picture.width, picture.height, 0, small.pixels.data(),
                               small.width, small.height, 0, 4, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
                               STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR, nullptr);
    return small;
}

/// Fills in all of `record` but its place in the atlas.
Picture LoadSprite(const std::string& drawing, const std::string& pictureFolder, BakedSprite& record) {
    const std::string name = std::filesystem::path(drawing).stem().string();
    // The copy below adds no terminator, so the name must leave at least one byte of the field
    // untouched.
    if (name.size() >= sizeof record.name) throw std::runtime_error("the name is too long");
    name.copy(record.name, name.size());

    const Picture picture = LoadPremultiplied(pictureFolder + "/" + name + ".png");
    // The size is taken before shrinking, so data-scale lowers the detail in the atlas but not the
    // recorded size, and the borders are measured against the full picture.
    record.width = static_cast<float>(picture.width);
    record.height = static_cast<float>(picture.height);

    const std::string svg = ReadFile(drawing);
    const std::vector<float> slice = RootNumbers(svg, "data-slice", {0, 0, 0, 0});
    if (slice[0] + slice[2] > record.width || slice[1] + slice[3] > record.height) {
        throw std::runtime_error("the borders in data-slice overlap");
    }
    record.border = {slice[0], slice[1], slice[2], slice[3]};
    return Shrunk(picture, RootNumbers(svg, "data-scale", {1})[0]);
}

}  // namespace

void BakeSprites(const std::vector<std::string>& drawings, const std::string& pictureFolder,
                 const std::string& outFolder) {
    std::vector<BakedSprite> records;
    std::vector<Picture> pictures;
    std::string palettes;
    for (const std::string& drawing : drawings) {
        try {
            const IndexedPicture reduced =
                ReduceColors(LoadSprite(drawing, pictureFolder, records.emplace_back()));
            pictures.push_back(reduced.indices);
            palettes += WriteTable(reduced.palette);
        } catch (const std::exception& error) {
            throw std::runtime_error(drawing + ": " + error.what());
        }
    }

    std::optional<Sheet> sheet = PackSheet(pictures, kAtlasSide, kAtlasSide, kMargin);
    // A second try with twice the width, made when the square is too small.
    if (!sheet) sheet = PackSheet(pictures, 2 * kAtlasSide, kAtlasSide, kMargin);
    if (!sheet) throw std::runtime_error("the sprites do not fit in the atlas: give the largest a data-scale");
    // The areas follow the order of the drawings, so they must be assigned before the records are
    // sorted. Cells and palettes stay unsorted and keep matching each other.
    for (size_t i = 0; i < records.size(); ++i) records[i].uv = sheet->areas[i];
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.Name() < b.Name(); });

    WritePng(outFolder + "/sprites.png", sheet->picture, Values::Indices);
    WriteFile(outFolder + "/sprites.colors", WriteTable(sheet->cells) + palettes);
    WriteFile(outFolder + "/sprites.index", WriteTable(records));
}

}  // namespace spud
