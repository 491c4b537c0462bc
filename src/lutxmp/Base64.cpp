/*
 * Converts bytes to Base64 text and back, three bytes to four symbols. Encoding goes group by
 * group and breaks lines; decoding first filters the symbols and then packs them. In both, `in`
 * and `out` must be different vectors, since `out` is overwritten before `in` is read.
 */
#include "lutxmp/Base64.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNoSymbol = 0xFF;

constexpr auto kSymbolValues = [] {
    std::array<uint8_t, 256> values{};
    values.fill(kNoSymbol);
    for (uint8_t value = 0; value < kAlphabet.size(); ++value) values[kAlphabet[value]] = value;
    return values;
}();

}  // namespace

void encodeblock(const uint8_t* in, uint8_t out[4], int len) {
    uint32_t bits = 0;
    for (int i = 0; i < len; ++i) bits |= in[i] << (16 - 8 * i);
    // `len` bytes fill `len + 1` symbols. The single byte 0x4D gives the values 19 and 16 and two
    // pads: "TQ==".
    for (int i = 0; i < 4; ++i) out[i] = i <= len ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
}

void decodeblock(const uint8_t in[4], uint8_t out[3]) {
    const uint32_t bits = in[0] << 18 | in[1] << 12 | in[2] << 6 | in[3];
    for (int i = 0; i < 3; ++i) out[i] = static_cast<uint8_t>(bits >> (16 - 8 * i));
}

void encode(const std::vector<uint8_t>& in, std::vector<uint8_t>& out, int linesize) {
    out.clear();
    int groups_in_line = 0;
    for (size_t i = 0; i < in.size(); i += 3) {
        out.resize(out.size() + 4);
        encodeblock(&in[i], &out[out.size() - 4], static_cast<int>(std::min<size_t>(3, in.size() - i)));
        // A `linesize` of 64 breaks after 16 groups, one below 8 after each group. The second test
        // ends a short last line.
        if (++groups_in_line >= linesize / 4 || i + 3 >= in.size()) {
            out.insert(out.end(), {'\r', '\n'});
            groups_in_line = 0;
        }
    }
}

void decode(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    // The symbol values are gathered in `out` and then packed in place. Three spare bytes complete a short last group.
    out.assign(in.size() + 3, 0);
    uint8_t* const values = out.data();
    size_t count = 0;
    for (const uint8_t character : in) {
        const uint8_t value = kSymbolValues[character];
        if (value != kNoSymbol) values[count++] = value;
    }
    // Packing in place works because a group is written no further on than it is read, and
    // `decodeblock` reads all four values before it writes.
    for (size_t group = 0; 4 * group < count; ++group) decodeblock(values + 4 * group, values + 3 * group);
    // Two left-over symbols give one byte and three give two; a single one gives none.
    out.resize(count * 3 / 4);
}

}  // namespace base64
