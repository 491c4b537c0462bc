#pragma once

#include "core/Error.h"
#include "lutxmp/Contents.h"

namespace vorlane::lutxmp {

/// The most elements and attributes of a packet that is decoded. A LUT file holds a few dozen, but the XMP toolkit
/// checks each against all before it, so that a packet of 10,000 takes it seconds and one of 160,000 minutes.
inline constexpr size_t kMostXmlNames = 1'000;

enum class PacketFailure {
    not_xmp,            ///< the XMP toolkit refuses it
    too_many_names,     ///< more than `kMostXmlNames`, so it is not given to the toolkit at all
    payload_too_large,  ///< a payload larger than the largest LUT picture, which its disk cache could not hold
};

/// Decodes an XMP packet and decrypts its payloads; with an empty key they stay among the attributes. Exiv2 rejects
/// some packets with an exception rather than a failure.
nonstd::expected<Contents, PacketFailure> read_packet(const Format& format, const std::string& text, const Bytes& key);

}  // namespace vorlane::lutxmp
