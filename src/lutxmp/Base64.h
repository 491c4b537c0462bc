#pragma once

#include <cstdint>
#include <vector>

namespace base64 {

/// Ends each line, the last one too, with CR LF. A line holds `linesize / 4` groups of four symbols, and at least one.
void encode(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, int linesize);

/// Skips whatever is not one of the 64 symbols, "=" included.
void decode(const std::vector<uint8_t>& in, std::vector<uint8_t>& out);

/// `len` bytes, 1 to 3, as four symbols padded with "=".
void encodeblock(const uint8_t* in, uint8_t out[4], int len);

/// Four symbol values of six bits as three bytes.
void decodeblock(const uint8_t in[4], uint8_t out[3]);

}  // namespace base64
