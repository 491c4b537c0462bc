#include "support/Pictures.h"

#include <algorithm>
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

/// A JPEG of the picture whose frame header is made to declare a square of this side; its scans stay those of the
/// picture, and the rest is what a decoder makes of data that ends early.
Bytes jpeg_declaring(const cv::Mat& picture, uint16_t side, const std::vector<int>& options = {}) {
    Bytes bytes;
    cv::imencode(".jpg", picture, bytes, options);
    for (size_t k = 2; k + 9 < bytes.size(); ++k) {
        if (bytes[k] != 0xFF || (bytes[k + 1] != 0xC0 && bytes[k + 1] != 0xC2)) continue;
        bytes[k + 5] = bytes[k + 7] = side >> 8;
        bytes[k + 6] = bytes[k + 8] = side & 0xFF;
        break;
    }
    return bytes;
}

/// One element of a medical picture's header in explicit little-endian form: its group, number, kind and value.
void append_medical_element(Bytes& bytes, uint16_t group, uint16_t number, std::string_view kind, const Bytes& value) {
    append_little_endian(bytes, group, 2);
    append_little_endian(bytes, number, 2);
    append(bytes, kind);
    if (kind == "OW") append_little_endian(bytes, 0, 2);
    append_little_endian(bytes, value.size(), kind == "OW" ? 4 : 2);
    bytes.insert(bytes.end(), value.begin(), value.end());
}

/// An 8x8 lossy WebP whose frame libwebp refuses, and behind it, at byte 128, the mark and header of a medical picture
/// of 16384 x 16384 that the decoder of such pictures takes up when libwebp has let the bytes go.
Bytes webp_over_a_medical_picture() {
    Bytes bytes = bytes_of(std::string_view("RIFF\0\0\0\0WEBPVP8 \0\0\0\0", 20));
    // The tag of a frame that is no key frame, then the start code.
    bytes.insert(bytes.end(), {0x9D, 0x01, 0x2A, 0x9D, 0x01, 0x2A});
    append_little_endian(bytes, 8, 2);
    append_little_endian(bytes, 8, 2);
    bytes.resize(128, 0);
    append(bytes, "DICM");
    const auto number = [](uint16_t value) { return Bytes{uint8_t(value & 0xFF), uint8_t(value >> 8)}; };
    append_medical_element(bytes, 0x0002, 0x0010, "UI", bytes_of(std::string_view("1.2.840.10008.1.2.1\0", 20)));
    append_medical_element(bytes, 0x0028, 0x0002, "US", number(1));
    append_medical_element(bytes, 0x0028, 0x0004, "CS", bytes_of("MONOCHROME2 "));
    append_medical_element(bytes, 0x0028, 0x0010, "US", number(16384));
    append_medical_element(bytes, 0x0028, 0x0011, "US", number(16384));
    append_medical_element(bytes, 0x0028, 0x0100, "US", number(16));
    append_medical_element(bytes, 0x0028, 0x0101, "US", number(16));
    append_medical_element(bytes, 0x0028, 0x0102, "US", number(15));
    append_medical_element(bytes, 0x0028, 0x0103, "US", number(0));
    append_medical_element(bytes, 0x7FE0, 0x0010, "OW", Bytes(16, 0));
    const uint32_t riff_size = bytes.size() - 8;
    for (int k = 0; k < 4; ++k) bytes[4 + k] = riff_size >> 8 * k & 0xFF;
    return bytes;
}

/// A JPEG that declares 16384 x 16384, behind a small frame header where the first marker after the
/// start is a stuffed zero: a careless reader takes it for a segment and lands on the small frame, which lies in a
/// segment that libjpeg skips on its way to the large one.
Bytes jpeg_behind_a_stuffed_zero() {
    const Bytes jpeg = jpeg_declaring(cv::Mat(8, 8, CV_8UC1, cv::Scalar(100)), 16384);
    Bytes bytes = {0xFF, 0xD8, 0xFF, 0x00, 0x00, 0x06};
    bytes.insert(bytes.end(), {0xFF, 0xE1, 0x00, 0x11});
    bytes.insert(bytes.end(),
                 {0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x08, 0x00, 0x08, 0x01, 0x01, 0x11, 0x00, 0x00, 0x00});
    bytes.insert(bytes.end(), jpeg.begin() + 2, jpeg.end());
    return bytes;
}

/// The tags of width, height, bits, colours, tile width and tile height; and the types of numbers.
enum : uint16_t { kWidth = 256, kHeight = 257, kBits = 258, kPhotometric = 262, kTileWidth = 322, kTileHeight = 323 };
enum : uint16_t { kShort = 3, kLong = 4, kSignedLong = 9 };

using TiffEntries = std::vector<std::tuple<uint16_t, uint16_t, uint32_t>>;

/// A little-endian TIFF of one directory with these entries, each a tag, a type and a value, in order of their tags,
/// and those that place 64 bytes of pixels in one strip, or in one tile when a tile's size is given.
Bytes tiff(TiffEntries entries) {
    const bool tiled = std::ranges::any_of(entries, [](const auto& entry) { return std::get<0>(entry) == kTileWidth; });
    const uint32_t pixels = 8 + 2 + 12 * (entries.size() + 2) + 4;
    entries.insert(entries.end(), {{tiled ? 324 : 273, kLong, pixels}, {tiled ? 325 : 279, kLong, 64}});
    std::ranges::stable_sort(entries, {}, [](const auto& entry) { return std::get<0>(entry); });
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

Bytes uncompressed_png(uint32_t width, uint32_t height) {
    constexpr size_t kImageChunk = 8192;
    const Bytes rows(size_t{height} * (1 + size_t{width} * 8), 0);  // each behind its filter byte
    uLongf length = compressBound(rows.size());
    Bytes stream(length);
    if (compress2(stream.data(), &length, rows.data(), rows.size(), Z_NO_COMPRESSION) != Z_OK) return {};
    stream.resize(length);

    Bytes png = bytes_of("\x89PNG\r\n\x1a\n"), header;
    png.reserve(stream.size() + (stream.size() / kImageChunk + 1) * 12 + 64);
    append_big_endian(header, width);
    append_big_endian(header, height);
    header.insert(header.end(), {16, 6, 0, 0, 0});  // 16-bit RGBA, deflate, adaptive filters, not interlaced
    append_png_chunk(png, "IHDR", header);
    for (size_t offset = 0; offset < stream.size(); offset += kImageChunk) {
        const auto end = stream.begin() + std::min(offset + kImageChunk, stream.size());
        append_png_chunk(png, "IDAT", Bytes(stream.begin() + offset, end));
    }
    append_png_chunk(png, "IEND", {});
    return png;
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
        {"a WebP that libwebp refuses over a medical picture", webp_over_a_medical_picture()},
        {"a JPEG frame behind a stuffed zero", jpeg_behind_a_stuffed_zero()},
        {"a TIFF whose size is given twice", tiff({{kWidth, kLong, 16384},
                                                   {kHeight, kLong, 16384},
                                                   {kWidth, kShort, 8},
                                                   {kHeight, kShort, 8},
                                                   {kBits, kShort, 8},
                                                   {kPhotometric, kShort, 1}})},
        {"a TIFF whose size is of signed numbers", tiff({{kWidth, kSignedLong, 16384},
                                                         {kHeight, kSignedLong, 16384},
                                                         {kBits, kShort, 8},
                                                         {kPhotometric, kShort, 1}})},
        {"a small TIFF in one huge tile", tiff({{kWidth, kShort, 8},
                                                {kHeight, kShort, 8},
                                                {kBits, kShort, 8},
                                                {kPhotometric, kShort, 1},
                                                {kTileWidth, kLong, 1u << 15},
                                                {kTileHeight, kLong, 1u << 15}})},
        {"a progressive JPEG of the largest LUT's size",
         jpeg_declaring(cv::Mat(8, 8, CV_8UC3, cv::Scalar(10, 20, 30)), 4096, {cv::IMWRITE_JPEG_PROGRESSIVE, 1})},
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
