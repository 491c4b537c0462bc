#include "support/Pictures.h"

#include <tuple>

#include <opencv2/imgcodecs.hpp>
#include <zlib.h>

namespace vorlane::test {
namespace {

Bytes bytes_of(std::string_view text) { return {text.begin(), text.end()}; }

void append(Bytes& bytes, std::string_view text) { bytes.insert(bytes.end(), text.begin(), text.end()); }

void append_little_endian(Bytes& bytes, uint32_t value, int length) {
    for (int k = 0; k < length; ++k) bytes.push_back(value >> 8 * k & 0xFF);
}

Bytes encoded(const char* extension, const std::vector<int>& options = {}) {
    const cv::Mat picture(8, 8, CV_8UC3, cv::Scalar(10, 20, 30));
    Bytes bytes;
    cv::imencode(extension, picture, bytes, options);
    return bytes;
}

/// An 8x8 lossy WebP whose frame libwebp refuses, carrying the mark of a medical picture at byte 128.
Bytes webp_over_a_medical_mark() {
    Bytes bytes = bytes_of("RIFF");
    append_little_endian(bytes, 254, 4);
    append(bytes, "WEBPVP8 ");
    append_little_endian(bytes, 242, 4);
    bytes.insert(bytes.end(),
                 {0x9D, 0x01, 0x2A, 0x9D, 0x01, 0x2A});  // the tag of a frame that is no key frame, then the start code
    append_little_endian(bytes, 8, 2);
    append_little_endian(bytes, 8, 2);
    bytes.resize(128, 0xFF);
    append(bytes, "DICM");
    bytes.resize(262, 0);
    return bytes;
}

/// A small frame header where the first marker after the start is a stuffed zero that a careless reader takes for a
/// segment, while libjpeg skips on to the frame of 16384 x 16384 behind it.
Bytes jpeg_behind_a_stuffed_zero() {
    Bytes bytes = {0xFF, 0xD8, 0xFF, 0x00, 0x00, 0x06};
    bytes.insert(bytes.end(), {0xFF, 0xE1, 0x00, 0x11});  // a segment that libjpeg skips, holding the small frame
    bytes.insert(bytes.end(), {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00});
    bytes.resize(bytes.size() + 2, 0);
    bytes.insert(bytes.end(), {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x40, 0x00, 0x40, 0x00, 0x01, 0x01, 0x11, 0x00});
    bytes.insert(bytes.end(), {0xFF, 0xD9});
    return bytes;
}

/// A little-endian TIFF of one directory with these entries, each a tag, a type and a value.
Bytes tiff(const std::vector<std::tuple<uint16_t, uint16_t, uint32_t>>& entries) {
    Bytes bytes = bytes_of(std::string_view("II*\0\x08\0\0\0", 8));
    append_little_endian(bytes, entries.size(), 2);
    for (const auto& [tag, type, value] : entries) {
        append_little_endian(bytes, tag, 2);
        append_little_endian(bytes, type, 2);
        append_little_endian(bytes, 1, 4);
        append_little_endian(bytes, value, 4);
    }
    append_little_endian(bytes, 0, 4);
    bytes.resize(bytes.size() + 64, 0x80);
    return bytes;
}

/// The tags of width, height, bits, compression, colours, tile width and tile height; and the types of numbers.
enum : uint16_t { kWidth = 256, kHeight = 257, kBits = 258, kPhotometric = 262, kTileWidth = 322, kTileHeight = 323 };
enum : uint16_t { kShort = 3, kLong = 4, kSignedLong = 9 };

/// A progressive frame of the largest LUT's size, whose scans could be numberless.
Bytes progressive_jpeg() {
    Bytes bytes = encoded(".jpg", {cv::IMWRITE_JPEG_PROGRESSIVE, 1});
    for (size_t k = 2; k + 9 < bytes.size(); ++k) {
        if (bytes[k] != 0xFF || bytes[k + 1] != 0xC2) continue;
        bytes[k + 5] = bytes[k + 7] = 0x10;
        bytes[k + 6] = bytes[k + 8] = 0x00;
        break;
    }
    return bytes;
}

}  // namespace

void append_big_endian(Bytes& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(value >> shift & 0xFF);
}

void append_png_chunk(Bytes& png, std::string_view type, const Bytes& data) {
    append_big_endian(png, data.size());
    const size_t start = png.size();
    append(png, type);
    png.insert(png.end(), data.begin(), data.end());
    append_big_endian(png, crc32(0, png.data() + start, png.size() - start));
}

Bytes with_mark(const Bytes& png, std::string_view mark, size_t offset) {
    constexpr size_t kAfterHeader = 8 + 25, kData = kAfterHeader + 8;
    Bytes data(offset - kData, 0);
    append(data, mark);
    Bytes marked(png.begin(), png.begin() + kAfterHeader);
    append_png_chunk(marked, "vrLn", data);
    marked.insert(marked.end(), png.begin() + kAfterHeader, png.end());
    return marked;
}

std::vector<std::pair<std::string, Bytes>> pictures_not_png() {
    Bytes png_without_header = bytes_of("\x89PNG\r\n\x1A\n");
    append_png_chunk(png_without_header, "tEXt", bytes_of(std::string_view("a\0b", 3)));
    const Bytes whole_png = encoded(".png");
    const std::string_view jpeg_2000(
        "\0\0\0\x0CjP  \r\n\x87\n\0\0\0\x14"
        "ftypjp2 \0\0\0\0jp2 ",
        32);
    return {
        {"a WebP that libwebp refuses, with a medical mark", webp_over_a_medical_mark()},
        {"a JPEG frame behind a stuffed zero", jpeg_behind_a_stuffed_zero()},
        {"a TIFF whose size is given twice", tiff({{kWidth, kLong, 16384},
                                                   {kHeight, kLong, 16384},
                                                   {kWidth, kShort, 8},
                                                   {kHeight, kShort, 8},
                                                   {kBits, kShort, 8},
                                                   {kPhotometric, kShort, 1}})},
        {"a TIFF whose size is of signed numbers",
         tiff({{kWidth, kSignedLong, 16384}, {kHeight, kSignedLong, 16384}, {kBits, kShort, 8}})},
        {"a small TIFF in one huge tile", tiff({{kWidth, kShort, 8},
                                                {kHeight, kShort, 8},
                                                {kBits, kShort, 8},
                                                {kPhotometric, kShort, 1},
                                                {kTileWidth, kLong, 1u << 20},
                                                {kTileHeight, kLong, 1u << 20}})},
        {"a progressive JPEG", progressive_jpeg()},
        {"a JPEG", encoded(".jpg")},
        {"a TIFF", encoded(".tiff")},
        {"a WebP", encoded(".webp")},
        {"a BMP", encoded(".bmp")},
        {"a PNM", encoded(".ppm")},
        {"a JPEG 2000 file", bytes_of(jpeg_2000)},
        {"a Radiance picture", bytes_of("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 8 +X 8\n")},
        {"a PNG whose first chunk is not its header", png_without_header},
        {"a PNG cut inside its header", Bytes(whole_png.begin(), whole_png.begin() + 32)},
        {"the PNG signature alone", bytes_of("\x89PNG\r\n\x1A\n")},
        {"a few bytes", {1, 2, 3}},
        {"nothing", {}},
    };
}

}  // namespace vorlane::test
