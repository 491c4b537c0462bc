/*
 * Computes a 64-bit hash by one of four routines, chosen by length. Each routine for more than 3
 * bytes reads whole words from both ends of the input and lets them overlap, so no length needs
 * padding and nothing past the end is read. Constants, rotation counts and the order of the steps
 * all shape the result, so changing one changes stored values.
 */
#include "core/Hash.h"

#include <bit>
#include <cstring>
#include <utility>

namespace vorlane {
namespace {

static_assert(std::endian::native == std::endian::little, "the loads below read little-endian words");

using Bytes = const unsigned char*;
using Pair = std::pair<uint64_t, uint64_t>;
using std::rotr;

constexpr uint64_t k0 = 0xC3A5C85C97CB3127;
constexpr uint64_t k1 = 0xB492B66FBE98F273;
constexpr uint64_t k2 = 0x9AE16A3B2F90404F;
constexpr uint64_t k3 = 0xC949D7C7509E6557;
constexpr uint64_t kMul = 0x9DDFEA08EB382D69;

// Copies the bytes because the input may start at any address; a cast pointer would need
// alignment.
template <class Word = uint64_t>
Word load(Bytes bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// The low bits of a product depend only on the low bits of its factors, so the top 17 bits are
// folded back down.
uint64_t shift_mix(uint64_t v) { return v ^ (v >> 47); }

uint64_t hash16(uint64_t u, uint64_t v) {
    const uint64_t a = shift_mix((u ^ v) * kMul);
    return shift_mix((v ^ a) * kMul) * kMul;
}

Pair weak32(Bytes s, uint64_t a, uint64_t b) {
    const uint64_t z = load(s + 24);
    const uint64_t c = a + load(s);
    a = c + load(s + 8) + load(s + 16);
    return {a + z, rotr(b + c + z, 21) + rotr(a, 44) + c};
}

uint64_t hash_up_to_16(Bytes s, uint64_t n) {
    if (n > 8) {
        // For 9 bytes the two words cover bytes 0 to 7 and 1 to 8.
        const uint64_t b = load(s + n - 8);
        return hash16(load(s), rotr(b + n, static_cast<int>(n))) ^ b;
    }
    // Unlike the published hash, the shift keeps only 32 bits.
    if (n >= 4) return hash16(n + (load<uint32_t>(s) << 3), load<uint32_t>(s + n - 4));
    // Returns before any byte is read, so a null pointer is fine with a length of 0.
    if (n == 0) return k2;
    // One to three bytes: first, middle and last, which coincide for short input. With 1 byte all
    // three are s[0]; with 3 they are s[0], s[1] and s[2].
    const uint64_t y = s[0] + 256u * s[n / 2];
    const uint64_t z = n + 4u * s[n - 1];
    return shift_mix(y * k2 ^ z * k3) * k2;
}

uint64_t hash_up_to_32(Bytes s, uint64_t n) {
    // Needs at least 16 bytes; for 17, the last two words start at bytes 9 and 1.
    const uint64_t a = load(s) * k1, b = load(s + 8), c = load(s + n - 8) * k2, d = load(s + n - 16) * k0;
    return hash16(rotr(a - b, 43) + rotr(c, 30) + d, a + rotr(b ^ k3, 20) - c + n);
}

/// Mixes the two words at `s` into the seeds.
Pair mix_half(Bytes s, uint64_t a, uint64_t z) {
    // Both rotations of the seed must be taken before the words are added to it below.
    const uint64_t b = rotr(a + z, 52);
    const uint64_t c = rotr(a, 37) + rotr(a + load(s), 7);
    a += load(s) + load(s + 8);
    return {a + z, b + rotr(a, 31) + c};
}

uint64_t hash_up_to_64(Bytes s, uint64_t n) {
    const uint64_t z = load(s + 24);
    const auto [vf, vs] = mix_half(s + 8, load(s) + (n + load(s + n - 16)) * k0, z);
    const auto [wf, ws] = mix_half(s + n - 24, load(s + 16) + load(s + n - 32), z + load(s + n - 8));
    const uint64_t r = shift_mix((vf + ws) * k2 + (wf + vs) * k0);
    return shift_mix(r * k0 + vs) * k2;
}

// Needs at least 64 bytes: the seeds come from the last 64, before the loop runs from the front.
uint64_t hash_long(Bytes s, uint64_t n) {
    uint64_t x = load(s + n - 40);
    uint64_t y = load(s + n - 16) + load(s + n - 56);
    uint64_t z = hash16(load(s + n - 48) + n, load(s + n - 24));
    Pair v = weak32(s + n - 64, n, z);
    Pair w = weak32(s + n - 32, y + k1, x);
    x = x * k1 + load(s);
    // Whole blocks, leaving out a last full one, which the seeds cover already: 128 bytes give one
    // round, 129 give two.
    for (const Bytes end = s + ((n - 1) & ~uint64_t{63}); s < end; s += 64) {
        x = (rotr(x + y + v.first + load(s + 8), 37) * k1) ^ w.second;
        y = rotr(y + v.second + load(s + 48), 42) * k1 + v.first + load(s + 40);
        z = rotr(z + w.first, 33) * k1;
        // Needs the old w.first, so it must come before w is replaced.
        v = weak32(s, v.second * k1, x + w.first);
        w = weak32(s + 32, z + w.second, y + load(s + 16));
        std::swap(z, x);
    }
    return hash16(hash16(v.first, w.first) + shift_mix(y) * k1 + z, hash16(v.second, w.second) + x);
}

}  // namespace

uint64_t hash(const void* bytes, size_t length) {
    const auto s = static_cast<Bytes>(bytes);
    if (length <= 16) return hash_up_to_16(s, length);
    if (length <= 32) return hash_up_to_32(s, length);
    if (length <= 64) return hash_up_to_64(s, length);
    return hash_long(s, length);
}

}  // namespace vorlane
