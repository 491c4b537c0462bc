#pragma once

#include <filesystem>

#include "host/Picture.h"

namespace vorlane::host {

enum class Depth { bits8, bits16, floats };

/// A picture with the depth of its file. Whole numbers stand for 0 to 1; no value is converted in any other way.
struct PictureFile {
    Picture picture;
    Depth depth = Depth::bits8;
};

/// Reads any format that OpenCV does. Throws when it cannot.
PictureFile read_picture(const std::filesystem::path& path);

/// Writes the format that the extension names, at the depth nearest to `depth` that it has, and makes the folders
/// above it. Alpha is left out when all of it is 1. Throws when it cannot.
void write_picture(const std::filesystem::path& path, const Picture& picture, Depth depth = Depth::bits8);

}  // namespace vorlane::host
