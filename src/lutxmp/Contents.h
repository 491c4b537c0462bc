#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Exiv2 {
class Value;
}

namespace vorlane::lutxmp {

using Bytes = std::vector<uint8_t>;

/// What tells camera LUT files from multi-LUT film files.
struct Format {
    const char* name;             ///< begins the error texts and the names of the cache files
    const char* xmp_meta_prefix;  ///< begins the XMP key of each attribute
    size_t max_payloads;

    /// A camera file always has one payload, which may be empty; a film file has a list of them.
    bool has_payload_list() const { return max_payloads > 1; }
};

/// What a LUT file holds.
struct Contents {
    /// By full XMP key. Copies share the values, and even Exiv2's const conversions write to one: convert a clone.
    std::map<std::string, std::shared_ptr<const Exiv2::Value>> attributes;
    /// Decrypted: each is an image file of a square tiled LUT.
    std::vector<Bytes> payloads;

    /// False for a file read without a key, and for one caught empty while it is rewritten.
    bool holds_lut() const {
        return std::ranges::any_of(payloads, [](const Bytes& payload) { return !payload.empty(); });
    }
};

}  // namespace vorlane::lutxmp
