/*
 * Checks the cipher first on single blocks, against known ciphertexts, then on whole buffers. The
 * buffer calls strip padding and carry state from one call to the next, so a cipher object stands
 * for one stream. The two helpers start from a filled output buffer, which shows that old content
 * is replaced.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "Samples.h"
#include "lutxmp/Blowfish.h"

namespace vorlane::test {
namespace {

using testing::ElementsAreArray;

Bytes encrypted(Blowfish& cipher, const Bytes& in) {
    Bytes out = bytes("left over");
    cipher.encrypt(in, out);
    return out;
}

Bytes decrypted(Blowfish& cipher, const Bytes& in) {
    Bytes out = bytes("left over");
    cipher.decrypt(in, out);
    return out;
}

TEST(Blowfish, MatchesThePublishedVectors) {
    const struct {
        std::string key, plain, cipher;
    } vectors[] = {
        {"0000000000000000", "0000000000000000", "4ef997456198dd78"},
        {"", "0000000000000000", "4ef997456198dd78"},
        {"ffffffffffffffff", "ffffffffffffffff", "51866fd5b85ecb8a"},
        {"0123456789abcdef", "1111111111111111", "61f9c3802281b096"},
        {"f0e1d2c3b4", "fedcba9876543210", "b39e44481bdb1e6e"},
        // A key of the LUT key's length, enciphered by OpenSSL.
        {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "0123456789abcdef", "8c556c964151ff35"},
    };
    for (const auto& [key, plain, cipher] : vectors) {
        SCOPED_TRACE(key);
        const Blowfish blowfish(from_hex(key));
        Blowfish::Block block;
        std::ranges::copy(from_hex(plain), block.begin());
        block = blowfish.encryptSlice(block);
        EXPECT_THAT(block, ElementsAreArray(from_hex(cipher)));
        EXPECT_THAT(blowfish.decryptSlice(block), ElementsAreArray(from_hex(plain)));
    }

    // The same transform on two 32-bit halves, changed in place; the first four bytes of a block
    // form left, highest byte first.
    const Blowfish blowfish(Bytes(8));
    uint32_t left = 0, right = 0;
    blowfish.encryptBlowfishBlock(left, right);
    EXPECT_EQ(std::pair(left, right), std::pair(0x4EF99745u, 0x6198DD78u));
    blowfish.decryptBlowfishBlock(left, right);
    EXPECT_EQ(std::pair(left, right), std::pair(0u, 0u));
}

// Encryption and decryption alternate here, yet the second ciphertext is the one that follows the
// first, so each direction must keep a state of its own.
TEST(Blowfish, EachDirectionIsOneStreamAcrossCalls) {
    Blowfish cipher(kKey);
    EXPECT_EQ(encrypted(cipher, kFirst), kFirstEncrypted);
    EXPECT_EQ(decrypted(cipher, kFirstEncrypted), kFirst);
    EXPECT_EQ(encrypted(cipher, kSecond), kSecondEncryptedAfterFirst);
    EXPECT_EQ(decrypted(cipher, kSecondEncryptedAfterFirst), kSecond);
}

TEST(Blowfish, TheLastByteCountsThePadding) {
    // The last plain byte is the count: 3 keeps 8 - 3 = 5 bytes, 0 keeps all 8, and from 8 up
    // nothing is left.
    for (const auto& [count, kept] : {std::pair{0, 8}, {3, 5}, {8, 0}, {9, 0}, {255, 0}}) {
        // A new cipher for each count, so that the block is the first of its stream.
        Blowfish cipher(kKey);
        const Blowfish::Block plain = {1, 2, 3, 4, 5, 6, 7, static_cast<uint8_t>(count)};
        const Blowfish::Block block = cipher.encryptSlice(plain);
        EXPECT_THAT(decrypted(cipher, {block.begin(), block.end()}), ElementsAreArray(plain.data(), kept)) << count;
    }
}

TEST(Blowfish, PartialBlocksDecryptToNothing) {
    Blowfish cipher(kKey);
    // 17 is two whole blocks and a byte; even the whole blocks then give nothing.
    for (const size_t length : {0, 7, 17}) EXPECT_EQ(decrypted(cipher, Bytes(length, 1)), Bytes()) << length;
}

}  // namespace
}  // namespace vorlane::test
