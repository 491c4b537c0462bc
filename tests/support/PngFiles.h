#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/Pictures.h"

/// PNG files written and read by libpng itself, and chunks added to them, for what a decoder must give of them.
namespace vorlane::test {

/// A picture of random samples in one of PNG's layouts.
struct PngKind {
    std::string name;
    int colour_type;  ///< PNG_COLOR_TYPE_*
    int bit_depth;
    uint32_t width = 13, height = 7;
    bool interlaced = false;
    /// For a palette, an alpha for each entry; otherwise the colour of the first pixel, which others may have.
    bool transparency = false;
};

/// Every layout of pixels that PNG allows, each bit depth of it, with and without transparency and interlacing.
std::vector<PngKind> png_kinds();

/// Written by libpng, with its samples drawn from `seed`.
Bytes png_written(const PngKind& kind, uint32_t seed = 1);

/// What libpng's own reader makes of the file with palettes, low bit depths and transparency expanded and grey made
/// RGB: four floats for each pixel, each sample divided by 256 or 65,536. A grey picture's transparency is ignored, and
/// an opaque picture's alpha is the largest sample.
std::vector<float> rgba_by_libpng(const Bytes& png);

/// Text chunks as writers make them, `count` alike: "tEXt", or "zTXt" and "iTXt" whose text inflates to `length`.
Bytes text_chunks(std::string_view type, size_t length, size_t count);

/// The PNG with these chunks after its header, and these before its end.
Bytes with_chunks(const Bytes& png, const Bytes& before_pixels, const Bytes& after_pixels);

/// The PNG whose zlib stream of image data goes on, after the rows, with `zeros` zero bytes, and still ends properly.
/// A few bytes of it hold a mebibyte of zeros, so that a gibibyte takes a megabyte.
Bytes with_zeros_after_rows(const Bytes& png, uint64_t zeros);

/// The PNG with its image data cut in the middle of the rows.
Bytes with_rows_cut_short(const Bytes& png);

}  // namespace vorlane::test
