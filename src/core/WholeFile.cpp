#include "core/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Files.h"

namespace vorlane {
namespace {

/// A terminal would become the process's own, and a pipe without a writer would wait for one; neither gets here, but
/// another file may take the name between the check and the opening.
constexpr int kNoSideEffects = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

/// Tries to make a missing file this many times, as another process may make or remove one under the same name.
constexpr int kAttempts = 3;

nonstd::unexpected<ReadFailure> failure(ReadFailure reason) { return nonstd::make_unexpected(reason); }

/// Nothing when the file may be opened and read.
std::optional<ReadFailure> refusal(const struct stat& status, size_t largest) {
    if (!S_ISREG(status.st_mode)) return ReadFailure::not_a_file;
    if (static_cast<uintmax_t>(status.st_size) > largest) return ReadFailure::too_large;
    return std::nullopt;
}

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

/// Each write or truncation moves the modification time on, though on some file systems and kernels only once a clock
/// tick, and not at all for a write through a mapping of the file; the second reading below catches what that misses.
/// The change time would also move when another file takes this one's name, though what was opened stays whole.
bool same_version(const struct stat& a, const struct stat& b) {
    return a.st_size == b.st_size && same_time(a.st_mtim, b.st_mtim);
}

/// Up to the end of the file or of `bytes`; -1 when reading fails.
ssize_t read_fully(int descriptor, std::span<std::byte> bytes) {
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + filled, bytes.size() - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return -1;
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(filled);
}

/// The file from its start, with one byte more than `size` to notice that it grows; nothing when reading fails.
template <class Container>
std::optional<Container> read_from_start(int descriptor, size_t size) {
    Container bytes(size + 1, 0);
    if (::lseek(descriptor, 0, SEEK_SET) != 0) return std::nullopt;
    const ssize_t count = read_fully(descriptor, std::as_writable_bytes(std::span(bytes)));
    if (count < 0) return std::nullopt;
    bytes.resize(static_cast<size_t>(count));
    return bytes;
}

/// Whether the file from its start, up to one byte past `bytes`, is `bytes`; nothing when reading fails. It reads
/// through a buffer of its own, so that a file costs its size once.
std::optional<bool> reads_as(int descriptor, std::span<const std::byte> bytes) {
    if (::lseek(descriptor, 0, SEEK_SET) != 0) return std::nullopt;
    std::vector<std::byte> piece(64 * 1024);
    for (size_t offset = 0;;) {
        const ssize_t count = read_fully(descriptor, piece);
        if (count < 0) return std::nullopt;
        const auto read = std::span(piece).first(static_cast<size_t>(count));
        if (read.size() > bytes.size() - offset || !std::ranges::equal(read, bytes.subspan(offset, read.size()))) {
            return false;
        }
        offset += read.size();
        if (read.size() < piece.size()) return offset == bytes.size();
    }
}

}  // namespace

std::string describe(ReadFailure failure, size_t largest) {
    switch (failure) {
        case ReadFailure::missing:
            return "could not be opened or read";
        case ReadFailure::not_a_file:
            return "is not a regular file";
        case ReadFailure::too_large:
            return error_string("is larger than %zu bytes", largest);
        case ReadFailure::changed:
            return "changed while it was read";
    }
    return "could not be read";
}

Descriptor::~Descriptor() {
    if (value_ >= 0) ::close(value_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept {
    if (this != &other) {
        if (value_ >= 0) ::close(value_);
        value_ = other.release();
    }
    return *this;
}

int Descriptor::release() { return std::exchange(value_, -1); }

nonstd::expected<Descriptor, ReadFailure> open_regular_file(const std::string& path, int flags, size_t largest) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Checked ahead of opening it, since opening a device may act on it, and a named pipe without a writer would
        // wait.
        struct stat named = {}, opened = {};
        if (::stat(path.c_str(), &named) != 0) {
            if (errno != ENOENT || !(flags & O_CREAT)) return failure(ReadFailure::missing);
            // Whatever another process puts there first is checked as any other file.
            Descriptor made(::open(path.c_str(), flags | O_EXCL | kNoSideEffects, 0666));
            if (made.get() >= 0) return made;
            if (errno == EEXIST) continue;
            return failure(ReadFailure::missing);
        }
        if (const auto refused = refusal(named, largest)) return failure(*refused);
        // Another file may take the name meanwhile, as a writer's rename gives it a whole new version: what was opened
        // is taken once it too is known to be a regular file within the bound.
        Descriptor file(::open(path.c_str(), (flags & ~O_CREAT) | kNoSideEffects));
        if (file.get() < 0 && errno == ENOENT && (flags & O_CREAT)) continue;
        if (file.get() < 0 || ::fstat(file.get(), &opened) != 0) return failure(ReadFailure::missing);
        if (const auto refused = refusal(opened, largest)) return failure(*refused);
        return file;
    }
    return failure(ReadFailure::missing);
}

template <class Container>
nonstd::expected<Container, ReadFailure> read_opened_file(int descriptor, size_t largest) {
    struct stat before = {}, after = {};
    if (::fstat(descriptor, &before) != 0) return failure(ReadFailure::missing);
    if (const auto refused = refusal(before, largest)) return failure(*refused);
    const auto size = static_cast<size_t>(before.st_size);
    // A byte that was written after the first reading took it differs in the second.
    auto first = read_from_start<Container>(descriptor, size);
    const auto same = first ? reads_as(descriptor, std::as_bytes(std::span(*first))) : std::nullopt;
    if (!same || ::fstat(descriptor, &after) != 0) return failure(ReadFailure::missing);
    if (first->size() != size || !*same || !same_version(before, after)) return failure(ReadFailure::changed);
    return std::move(*first);
}

template <class Container>
nonstd::expected<Container, ReadFailure> read_whole_file(const std::string& path, size_t largest) {
    const auto file = open_regular_file(path, O_RDONLY, largest);
    if (!file) return failure(file.error());
    return read_opened_file<Container>(file->get(), largest);
}

template nonstd::expected<std::string, ReadFailure> read_opened_file(int, size_t);
template nonstd::expected<std::vector<uint8_t>, ReadFailure> read_opened_file(int, size_t);
template nonstd::expected<std::string, ReadFailure> read_whole_file(const std::string&, size_t);
template nonstd::expected<std::vector<uint8_t>, ReadFailure> read_whole_file(const std::string&, size_t);

bool write_whole_file(const std::string& path, std::span<const std::byte> bytes) {
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool stored = file::write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (stored && closed && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace vorlane
