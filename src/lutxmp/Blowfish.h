#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Blowfish in CBC mode. Each direction is one stream for the life of the object: it starts from a zero IV, and a call
/// chains on to the last block of the call before. LUT files depend on that.
class Blowfish {
public:
    static constexpr size_t kBlockSize = 8;
    using Block = std::array<uint8_t, kBlockSize>;

    /// An empty key acts as one of zero bytes.
    explicit Blowfish(const std::vector<uint8_t>& key);

    void expandKey(const std::vector<uint8_t>& key);

    /// Pads with 1 to 8 bytes that each hold their number.
    void encrypt(const std::vector<uint8_t>& in, std::vector<uint8_t>& out);
    /// Gives nothing for damaged input: a partial block, or more padding than bytes.
    void decrypt(const std::vector<uint8_t>& in, std::vector<uint8_t>& out);

    /// One block, without chaining.
    Block encryptSlice(Block block) const;
    Block decryptSlice(Block block) const;

    void encryptBlowfishBlock(uint32_t& left, uint32_t& right) const;
    void decryptBlowfishBlock(uint32_t& left, uint32_t& right) const;

private:
    static constexpr size_t kRounds = 16;

    struct Tables {
        std::array<uint32_t, kRounds + 2> p;
        std::array<std::array<uint32_t, 256>, 4> s;
    };

    /// A block as its two big-endian words.
    struct Halves {
        uint32_t left = 0, right = 0;

        static Halves load(const uint8_t* bytes);
        void store(uint8_t* bytes) const;
        Halves operator^(Halves other) const { return {left ^ other.left, right ^ other.right}; }
    };

    enum class Direction { encrypt, decrypt };

    static const Tables& original_tables();

    template <Direction direction>
    Halves cipher(Halves block) const;

    Tables tables_;
    Halves encrypt_chain_, decrypt_chain_;
};
