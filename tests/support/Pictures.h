#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Picture files made byte by byte, for what must reach a decoder and what must not.
namespace vorlane::test {

using Bytes = std::vector<uint8_t>;

void append_big_endian(Bytes& bytes, uint32_t value);

/// Its length, type, data and checksum.
void append_png_chunk(Bytes& png, std::string_view type, const Bytes& data);

/// A black 16-bit RGBA PNG as a writer makes it without compression: its rows in stored deflate blocks, in image chunks
/// of 8 KiB.
Bytes uncompressed_png(uint32_t width, uint32_t height);

/// The PNG with a private ancillary chunk right after its header, which puts `mark` at `offset` in the file.
Bytes with_mark(const Bytes& png, std::string_view mark, size_t offset);

/// By name, pictures that are not PNG, each small enough to pass for a LUT's: some that decoders would spend
/// gigabytes or minutes on, or abort on, and plain ones of every other format.
std::vector<std::pair<std::string, Bytes>> pictures_not_png();

}  // namespace vorlane::test
