#pragma once

#include <cstddef>

#include "core/LutLimits.h"
#include "lutxmp/Blowfish.h"
#include "lutxmp/Contents.h"

/// The most bytes of each file that is read for a LUT. A file of the largest LUTs that a writer makes plainly stays
/// within them, and nothing larger is read at all.
namespace vorlane::lutxmp {

/// One payload once encrypted: the largest LUT picture and the cipher's padding.
inline constexpr size_t kLargestEncryptedPayload = kLargestLutPicture + Blowfish::kBlockSize;

/// What an XMP packet holds beside its payloads: the wrapper, the attributes and the blanks that XMP leaves for edits.
inline constexpr size_t kLargestPacketText = size_t{1} << 20;

/// Each payload in Base64, 4 characters for 3 bytes, in lines of 76 with up to 2 characters of line break, as writers
/// may wrap it; as many as the format holds; and the packet's own text. That is 186 MB for a camera file and 557 MB
/// for a film file.
constexpr size_t largest_lut_file(const Format& format) {
    constexpr size_t kBase64 = (kLargestEncryptedPayload + 2) / 3 * 4, kWrapped = kBase64 + (kBase64 + 75) / 76 * 2;
    return format.max_payloads * kWrapped + kLargestPacketText;
}

/// The attributes of a cache, which come from the packet's own text and which JSON may write as six characters for a
/// byte, with room to spare. A cache of more is a miss.
inline constexpr size_t kLargestCacheMetadata = 8 * kLargestPacketText;

}  // namespace vorlane::lutxmp
