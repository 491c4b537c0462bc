#pragma once

#include <cstdint>
#include <string_view>

namespace vorlane {

/// The hash that names stored files and database rows, so its values must never change: a variant of CityHash64 1.0.
uint64_t hash(const void* bytes, size_t length);

inline uint64_t hash(std::string_view text) { return hash(text.data(), text.size()); }

}  // namespace vorlane
