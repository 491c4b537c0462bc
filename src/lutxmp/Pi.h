#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorlane::lutxmp {

/// The hexadecimal digits of pi after the point, eight to a word: 0x243F6A88, 0x85A308D3, ...
std::vector<uint32_t> pi_fraction(size_t words);

}  // namespace vorlane::lutxmp
