#include "core/PngHeader.h"

#include <string_view>

namespace vorlane {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr size_t kHeaderLength = 13;

uint32_t big_endian(const std::vector<uint8_t>& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t k = 0; k < 4; ++k) value = value << 8 | bytes[offset + k];
    return value;
}

bool has(const std::vector<uint8_t>& bytes, size_t offset, std::string_view magic) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + offset, magic.size()) == magic;
}

}  // namespace

bool png_chunks_are_whole(const std::vector<uint8_t>& bytes) {
    // Each chunk is its length, type, data and checksum.
    constexpr size_t kFraming = 12;
    if (bytes.size() < kSignature.size()) return false;
    for (size_t offset = kSignature.size(); bytes.size() - offset >= kFraming;) {
        const size_t length = big_endian(bytes, offset);
        if (length > bytes.size() - offset - kFraming) return false;
        if (has(bytes, offset + 4, "IEND")) return true;
        offset += kFraming + length;
    }
    return false;
}

std::optional<PictureSize> png_size(const std::vector<uint8_t>& bytes) {
    // The signature, the chunk's length and type, its data and its checksum.
    if (bytes.size() < kSignature.size() + 8 + kHeaderLength + 4) return {};
    if (!has(bytes, 0, kSignature) || big_endian(bytes, 8) != kHeaderLength || !has(bytes, 12, "IHDR")) return {};
    return PictureSize{big_endian(bytes, 16), big_endian(bytes, 20)};
}

}  // namespace vorlane
