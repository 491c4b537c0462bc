#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/Error.h"

namespace vorlane::lutxmp {

enum class ReadFailure {
    missing,    ///< not a regular file, or it cannot be read
    too_large,  ///< larger than the most bytes that the caller takes
    changed,    ///< written or cut short while it was read, so the bytes may mix two versions
};

/// The file's bytes, in a `std::string` or a `Bytes`, as they stood for the whole read. A file that is replaced
/// meanwhile is read whole in the version that was opened. Anything but a regular file of at most `largest` bytes is
/// refused without being opened or read.
template <class Container>
nonstd::expected<Container, ReadFailure> read_whole_file(const std::string& path, size_t largest);

/// Makes or replaces the file in one step, so that neither a reader nor a crash ever meets a part of it.
bool write_whole_file(const std::string& path, std::span<const std::byte> bytes);

}  // namespace vorlane::lutxmp
