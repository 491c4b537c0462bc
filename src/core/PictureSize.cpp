#include "core/PictureSize.h"

#include <cstdlib>
#include <string_view>

namespace vorlane {
namespace {

/// Reads a header through bounds: whatever lies past the end of the bytes is nothing.
class Header {
public:
    explicit Header(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}

    bool has(size_t offset, std::string_view magic) const {
        if (offset > bytes_.size() || bytes_.size() - offset < magic.size()) return false;
        return std::string_view(reinterpret_cast<const char*>(bytes_.data()) + offset, magic.size()) == magic;
    }

    /// An unsigned number of up to four bytes.
    std::optional<uint32_t> number(size_t offset, size_t length, bool big_endian) const {
        if (offset > bytes_.size() || bytes_.size() - offset < length) return {};
        uint32_t value = 0;
        for (size_t k = 0; k < length; ++k) {
            const size_t index = offset + (big_endian ? k : length - 1 - k);
            value = value << 8 | bytes_[index];
        }
        return value;
    }
    std::optional<uint32_t> big(size_t offset, size_t length) const { return number(offset, length, true); }
    std::optional<uint32_t> little(size_t offset, size_t length) const { return number(offset, length, false); }

    /// Those that a header keeps as signed numbers, such as a bottom-up height, count by their magnitude.
    std::optional<size_t> signed_little(size_t offset) const {
        const auto value = little(offset, 4);
        if (!value) return {};
        return std::llabs(static_cast<int32_t>(*value));
    }

private:
    const std::vector<uint8_t>& bytes_;
};

std::optional<PictureSize> size_of(std::optional<size_t> width, std::optional<size_t> height) {
    if (!width || !height) return {};
    return PictureSize{*width, *height};
}

/// Its first chunk must be IHDR.
std::optional<PictureSize> png_size(const Header& header) {
    if (!header.has(12, "IHDR")) return {};
    return size_of(header.big(16, 4), header.big(20, 4));
}

/// From the first frame header. Markers may be padded with any number of 0xFF.
std::optional<PictureSize> jpeg_size(const Header& header) {
    size_t offset = 2;
    while (const auto marker = header.big(offset, 2)) {
        const uint32_t code = *marker & 0xFF;
        if (*marker >> 8 != 0xFF) return {};
        if (code == 0xFF) {
            ++offset;
        } else if (code == 0x01 || (code >= 0xD0 && code <= 0xD9)) {
            offset += 2;
        } else if (code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC) {
            return size_of(header.big(offset + 7, 2), header.big(offset + 5, 2));
        } else {
            const auto length = header.big(offset + 2, 2);
            if (!length) return {};
            offset += 2 + *length;
        }
    }
    return {};
}

/// From the first directory, which is the page that a decoder reads. BigTIFF is not known.
std::optional<PictureSize> tiff_size(const Header& header) {
    const bool big_endian = header.has(0, "MM");
    const auto directory = header.number(4, 4, big_endian);
    const auto entries = directory ? header.number(*directory, 2, big_endian) : std::nullopt;
    if (!entries) return {};
    constexpr uint32_t kWidth = 256, kHeight = 257, kShort = 3, kLong = 4;
    std::optional<uint32_t> sizes[2];
    for (size_t entry = *directory + 2; entry < *directory + 2 + 12 * size_t{*entries}; entry += 12) {
        const auto tag = header.number(entry, 2, big_endian), type = header.number(entry + 2, 2, big_endian);
        if (!tag || !type) return {};
        if ((*tag != kWidth && *tag != kHeight) || (*type != kShort && *type != kLong)) continue;
        sizes[*tag - kWidth] = header.number(entry + 8, *type == kShort ? 2 : 4, big_endian);
    }
    return size_of(sizes[0], sizes[1]);
}

/// From the first chunk: a lossy frame, a lossless one, or the extended header before either.
std::optional<PictureSize> webp_size(const Header& header) {
    if (header.has(12, "VP8 ") && header.has(23, "\x9D\x01\x2A")) {
        const auto width = header.little(26, 2), height = header.little(28, 2);
        if (!width || !height) return {};
        return PictureSize{*width & 0x3FFFu, *height & 0x3FFFu};
    }
    if (header.has(12, "VP8L") && header.has(20, "\x2F")) {
        const auto bits = header.little(21, 4);
        if (!bits) return {};
        return PictureSize{(*bits & 0x3FFFu) + 1, (*bits >> 14 & 0x3FFFu) + 1};
    }
    if (header.has(12, "VP8X")) {
        const auto width = header.little(24, 3), height = header.little(27, 3);
        if (!width || !height) return {};
        return PictureSize{*width + size_t{1}, *height + size_t{1}};
    }
    return {};
}

/// The oldest header has 16-bit sizes; every later one 32-bit signed ones.
std::optional<PictureSize> bmp_size(const Header& header) {
    const auto header_size = header.little(14, 4);
    if (!header_size) return {};
    if (*header_size == 12) return size_of(header.little(18, 2), header.little(20, 2));
    return size_of(header.signed_little(18), header.signed_little(22));
}

}  // namespace

std::optional<PictureSize> declared_size(const std::vector<uint8_t>& bytes) {
    const Header header(bytes);
    if (header.has(0, "\x89PNG\r\n\x1A\n")) return png_size(header);
    if (header.has(0, "\xFF\xD8")) return jpeg_size(header);
    if (header.has(0, std::string_view("II*\0", 4)) || header.has(0, std::string_view("MM\0*", 4))) {
        return tiff_size(header);
    }
    if (header.has(0, "RIFF") && header.has(8, "WEBP")) return webp_size(header);
    if (header.has(0, "BM")) return bmp_size(header);
    return {};
}

}  // namespace vorlane
