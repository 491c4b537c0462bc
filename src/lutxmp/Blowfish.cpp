/*
 * Encrypts and decrypts byte vectors with tables derived from a key. The constructor copies the
 * initial tables, and `expandKey` changes them by running the cipher on its own output. `encrypt`
 * and `decrypt` keep a chain each, so the order of calls on one object matters, while the
 * single-block methods leave both chains alone.
 */
#include "lutxmp/Blowfish.h"

#include <algorithm>
#include <span>

#include "lutxmp/Pi.h"

Blowfish::Halves Blowfish::Halves::load(const uint8_t* bytes) {
    const auto word = [](const uint8_t* b) { return uint32_t{b[0]} << 24 | b[1] << 16 | b[2] << 8 | b[3]; };
    return {word(bytes), word(bytes + 4)};
}

void Blowfish::Halves::store(uint8_t* bytes) const {
    for (const uint32_t word : {left, right}) {
        for (const int shift : {24, 16, 8, 0}) *bytes++ = static_cast<uint8_t>(word >> shift);
    }
}

const Blowfish::Tables& Blowfish::original_tables() {
    static const Tables original = [] {
        // 18 subkeys and 4 times 256 box entries make 1042 words, handed out in one run, so the
        // subkeys must be filled before the boxes.
        const std::vector<uint32_t> pi = vorlane::lutxmp::pi_fraction(sizeof(Tables) / sizeof(uint32_t));
        Tables tables;
        auto word = pi.begin();
        for (uint32_t& subkey : tables.p) subkey = *word++;
        for (auto& box : tables.s) {
            for (uint32_t& entry : box) entry = *word++;
        }
        return tables;
    }();
    return original;
}

template <Blowfish::Direction direction>
Blowfish::Halves Blowfish::cipher(Halves block) const {
    // Decryption is the same network with the subkeys in reverse: index 0 reads entry 17, and
    // index 17 reads entry 0.
    const auto subkey = [&p = tables_.p](size_t i) { return p[direction == Direction::encrypt ? i : kRounds + 1 - i]; };
    const auto mix = [&s = tables_.s](uint32_t x) {
        return ((s[0][x >> 24] + s[1][x >> 16 & 0xFF]) ^ s[2][x >> 8 & 0xFF]) + s[3][x & 0xFF];
    };
    // Two rounds at a time, so that the halves need not be swapped.
    block.left ^= subkey(0);
    for (size_t round = 1; round < kRounds; round += 2) {
        block.right ^= subkey(round) ^ mix(block.left);
        block.left ^= subkey(round + 1) ^ mix(block.right);
    }
    return {block.right ^ subkey(kRounds + 1), block.left};
}

Blowfish::Blowfish(const std::vector<uint8_t>& key) : tables_(original_tables()) { expandKey(key); }

void Blowfish::expandKey(const std::vector<uint8_t>& key) {
    // The key's bytes repeat over the 72 bytes of `p`, high byte first: with a 16-byte key, `p[4]`
    // starts again at byte 0. The test for an empty key also keeps the modulo from dividing by
    // zero.
    for (size_t i = 0; i < 4 * tables_.p.size() && !key.empty(); ++i) {
        tables_.p[i / 4] ^= uint32_t{key[i % key.size()]} << (24 - i % 4 * 8);
    }
    Halves block;
    // `block` runs on from table to table, and each encryption already uses the entries replaced
    // before it. Another order would give other tables.
    const auto replace = [&](std::span<uint32_t> table) {
        for (size_t i = 0; i < table.size(); i += 2) {
            block = cipher<Direction::encrypt>(block);
            table[i] = block.left;
            table[i + 1] = block.right;
        }
    };
    replace(tables_.p);
    for (auto& box : tables_.s) replace(box);
}

void Blowfish::encrypt(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    // Whole blocks are padded too: 8 bytes grow to 16, and 5 to 8. So the last byte is always a
    // count.
    const size_t padding = kBlockSize - in.size() % kBlockSize;
    out.reserve(in.size() + padding);
    out = in;
    out.insert(out.end(), padding, static_cast<uint8_t>(padding));
    for (size_t i = 0; i < out.size(); i += kBlockSize) {
        encrypt_chain_ = cipher<Direction::encrypt>(Halves::load(&out[i]) ^ encrypt_chain_);
        encrypt_chain_.store(&out[i]);
    }
}

void Blowfish::decrypt(const std::vector<uint8_t>& in, std::vector<uint8_t>& out) {
    out.resize(in.size() % kBlockSize == 0 ? in.size() : 0);
    for (size_t i = 0; i < out.size(); i += kBlockSize) {
        // Held because the store overwrites it when `in` and `out` are one vector, and the next
        // block is chained to the ciphertext.
        const Halves block = Halves::load(&in[i]);
        (cipher<Direction::decrypt>(block) ^ decrypt_chain_).store(&out[i]);
        decrypt_chain_ = block;
    }
    // The last byte tells how many to drop: 16 bytes that end in 3 leave 13. The minimum keeps a
    // count above the size from wrapping round.
    if (!out.empty()) out.resize(out.size() - std::min<size_t>(out.back(), out.size()));
}

Blowfish::Block Blowfish::encryptSlice(Block block) const {
    cipher<Direction::encrypt>(Halves::load(block.data())).store(block.data());
    return block;
}

Blowfish::Block Blowfish::decryptSlice(Block block) const {
    cipher<Direction::decrypt>(Halves::load(block.data())).store(block.data());
    return block;
}

// Takes the words by value, so no byte order is involved, and writes the result back over them.
void Blowfish::encryptBlowfishBlock(uint32_t& left, uint32_t& right) const {
    const Halves block = cipher<Direction::encrypt>({left, right});
    left = block.left;
    right = block.right;
}

void Blowfish::decryptBlowfishBlock(uint32_t& left, uint32_t& right) const {
    const Halves block = cipher<Direction::decrypt>({left, right});
    left = block.left;
    right = block.right;
}
