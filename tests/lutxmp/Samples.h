/*
 * Gives tests byte vectors made from text or hex digits, and one key with two plaintexts and their
 * ciphertexts.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane::test {

using Bytes = std::vector<uint8_t>;

inline Bytes bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Reads two digits per byte, so "0a10" gives 10 and 16.
inline Bytes from_hex(const std::string& digits) {
    Bytes result;
    for (size_t i = 0; i < digits.size(); i += 2) result.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return result;
}

// Enciphered with `openssl enc -provider legacy -provider default -bf-cbc`.
inline const Bytes kKey = from_hex("0102030405060708090a0b0c0d0e0f10");
inline const Bytes kFirst = bytes("first payload");
// These 16 characters fill two cipher blocks, so padding adds a third: 24 bytes enciphered.
inline const Bytes kSecond = bytes("the second LUT!!");
inline const Bytes kFirstEncrypted = from_hex("d337089c086ab9d5a79d39be1f377040");
inline const Bytes kSecondEncrypted = from_hex("0ede56b278b51bb2583ce5043799e60ba20918fe887a0dac");
inline const Bytes kSecondEncryptedAfterFirst = from_hex("97cb4b50eb3df83688150b355f86e0b32e32d86b4aee73f2");

}  // namespace vorlane::test
