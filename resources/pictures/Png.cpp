/*
 * Builds a PNG in memory as one string. The painted pixels are gathered row by row, compressed as
 * a whole with zlib and wrapped in chunks behind the file signature.
 */
#include "Png.h"

#include <stdexcept>

#include <zlib.h>

namespace vorlane::resources {
namespace {

using namespace std::string_literals;

std::string big_endian(uint32_t value) { return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)}; }

const Bytef* bytes(const std::string& text) { return reinterpret_cast<const Bytef*>(text.data()); }

std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, but the checksum covers the type as well. IEND has no
    // data, so its length is 0 and its checksum is that of the four letters.
    return big_endian(data.size()) + body + big_endian(crc32(0, bytes(body), body.size()));
}

std::string deflated(const std::string& data) {
    uLongf size = compressBound(data.size());
    std::string result(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(result.data()), &size, bytes(data), data.size()) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    // zlib has set size to the bytes it wrote; the rest of the worst-case buffer is cut off.
    return result.substr(0, size);
}

}  // namespace

std::string encode_png(const std::string& title, int width, int height, const std::function<Pixel(int, int)>& paint) {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';  // no filter
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = paint(x, y);
            rows.append(3, char(pixel.grey)).push_back(char(pixel.alpha));
        }
    }

    // The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::string rgba8_not_interlaced = "\x08\x06\0\0\0"s;
    const std::string pixels_per_metre = big_endian(2835);  // 72 to the inch
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", big_endian(width) + big_endian(height) + rgba8_not_interlaced) +
           chunk("pHYs", pixels_per_metre + pixels_per_metre + '\1') + chunk("tEXt", "Title\0"s + title) +
           chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

}  // namespace vorlane::resources
