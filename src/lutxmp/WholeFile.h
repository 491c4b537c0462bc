#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>

namespace vorlane::lutxmp {

/// The file's bytes in a string or vector; nothing when it is not a regular file or cannot be read.
template <class Container>
std::optional<Container> read_whole_file(const std::string& path) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    Container bytes(static_cast<size_t>(size), 0);
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

/// Makes or replaces the file in one step, so that neither a reader nor a crash ever meets a part of it.
bool write_whole_file(const std::string& path, std::span<const std::byte> bytes);

}  // namespace vorlane::lutxmp
