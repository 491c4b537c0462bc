#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "core/Error.h"

/// The one way in for a file that is read whole from outside the plug-in: only a regular file within the caller's bound
/// is opened, and its bytes are taken only as they stood for the whole read.
namespace vorlane {

enum class ReadFailure {
    missing,     ///< nothing by that name, or it cannot be opened or read
    not_a_file,  ///< a folder, a device, a pipe or anything else but a regular file; never opened
    too_large,   ///< larger than the most bytes that the caller takes; never read
    changed,     ///< written or cut short while it was read, so the bytes may mix two versions
};

/// What a log line says of the file after its name, such as "is not a regular file", for a caller that takes at most
/// `largest` bytes.
std::string describe(ReadFailure failure, size_t largest);

/// An open file, closed with this object.
class Descriptor {
public:
    explicit Descriptor(int value = -1) : value_(value) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : value_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;

    int get() const { return value_; }
    /// Leaves the closing to the caller.
    int release();

private:
    int value_;
};

/// Opens a regular file of at most `largest` bytes, with `flags` such as O_RDONLY or O_RDWR | O_CREAT, and nothing that
/// the file could act on: a device or a named pipe in its place is refused by its name, unopened. With O_CREAT a
/// missing file is made, for the owner and whom the umask lets.
nonstd::expected<Descriptor, ReadFailure> open_regular_file(const std::string& path, int flags, size_t largest);

/// The bytes of an open regular file from its start, in a `std::string` or a `Bytes`, as they stood for the whole read.
/// A file that has grown past `largest` since it was opened is refused unread.
template <class Container>
nonstd::expected<Container, ReadFailure> read_opened_file(int descriptor, size_t largest);

/// Both of the above. A file that is replaced meanwhile is read whole in the version that was opened.
template <class Container>
nonstd::expected<Container, ReadFailure> read_whole_file(const std::string& path, size_t largest);

/// Makes or replaces the file in one step, so that neither a reader nor a crash ever meets a part of it.
bool write_whole_file(const std::string& path, std::span<const std::byte> bytes);

}  // namespace vorlane
