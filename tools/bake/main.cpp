// Run by the build (cmake/Assets.cmake) to make the files that the game draws its interface from.

#include <iostream>

#include "bake/bake.h"

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        if (words.size() >= 3 && words[0] == "sprites") {
            spud::BakeSprites({words.begin() + 3, words.end()}, words[2], words[1]);
        } else if (words.size() == 3 && words[0] == "typeface") {
            spud::BakeTypeface(words[2], words[1]);
        } else {
            throw std::runtime_error("use 'sprites OUT_DIR PNG_DIR SVG...' or 'typeface OUT_DIR FONT'");
        }
    } catch (const std::exception& error) {
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
}
