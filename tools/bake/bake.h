#pragma once

#include <string>
#include <vector>

namespace spud {

/// Writes sprites.png, .colors and .index. Each NAME.svg has been drawn to NAME.png in `pictureFolder`. Its
/// root element may have `data-slice="left bottom right top"`, the borders that keep their size when it is
/// sliced, and `data-scale="0.5"`, to be stored at a lower resolution.
void BakeSprites(const std::vector<std::string>& drawings, const std::string& pictureFolder,
                 const std::string& outFolder);

/// Writes typeface.png and typeface.index, with every character that the font has.
void BakeTypeface(const std::string& fontFile, const std::string& outFolder);

}  // namespace spud
