#pragma once

#include <optional>

#include "lutxmp/Contents.h"

namespace vorlane::lutxmp {

/// Decodes an XMP packet and decrypts its payloads; with an empty key they stay among the attributes. Gives nothing for
/// a text that is no packet, but Exiv2 rejects some packets with an exception instead.
std::optional<Contents> read_packet(const Format& format, const std::string& text, const Bytes& key);

}  // namespace vorlane::lutxmp
