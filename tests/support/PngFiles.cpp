/*
 * Builds PNG files for tests, damages or extends them, and reads them back through libpng as
 * floats to compare a decoder with. One group of functions drives libpng through callbacks that
 * work on byte vectors in memory; a libpng error there fails the running test and jumps out,
 * leaving an empty result. The other group works on the finished bytes: it splits a file into
 * chunks, inflates the image data, deflates changed rows again and puts them back with fresh
 * lengths and checksums. These functions expect a well-formed PNG, such as the writer here
 * returns.
 */
#include "support/PngFiles.h"

#include <algorithm>
#include <csetjmp>
#include <random>

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

namespace vorlane::test {
namespace {

constexpr size_t kMebibyte = size_t{1} << 20;

// libpng requires that an error handler not return. The jump lands at the `setjmp` of `write_png`
// or `read_png`, which then returns false.
[[noreturn]] void on_error(png_structp png, png_const_charp message) {
    ADD_FAILURE() << "libpng: " << message;
    png_longjmp(png, 1);
}

// With no handler, libpng would print its warnings to stderr; here they neither print nor fail a
// test.
void on_warning(png_structp, png_const_charp) {}

void write_to(png_structp png, png_bytep data, size_t length) {
    Bytes& bytes = *static_cast<Bytes*>(png_get_io_ptr(png));
    bytes.insert(bytes.end(), data, data + length);
}

// Nothing is buffered, but the function must exist: given null, libpng falls back on its own
// flush, which takes the I/O pointer for a `FILE*`.
void flush(png_structp) {}

// A cursor over bytes that it doesn't own, so they must outlive it. `offset` stays at or below
// their size, which keeps the subtraction in `read_from` from wrapping.
struct Reading {
    const Bytes& bytes;
    size_t offset = 0;
};

void read_from(png_structp png, png_bytep data, size_t length) {
    Reading& reading = *static_cast<Reading*>(png_get_io_ptr(png));
    if (length > reading.bytes.size() - reading.offset) png_error(png, "read past the end");
    std::copy_n(reading.bytes.begin() + reading.offset, length, data);
    reading.offset += length;
}

// Grey and palette pixels share the default: a palette pixel is a single index.
int channels_of(int colour_type) {
    switch (colour_type) {
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;
    }
}

// A sample of the top left pixel, as tRNS wants it. Below 8 bits a pixel has one sample, and the
// leftmost lies in the high bits: at depth 2, a first byte of 0xB4 gives 0xB4 >> 6 = 2.
uint16_t first_sample(const Bytes& rows, int bit_depth, int index) {
    if (bit_depth == 16) return rows[2 * index] << 8 | rows[2 * index + 1];
    if (bit_depth == 8) return rows[index];
    return rows[0] >> (8 - bit_depth);
}

/// Everything between the `setjmp` and a libpng error is plain data.
bool write_png(png_structp png, png_infop info, const PngKind& kind, const Bytes& rows, const Bytes& palette,
               const Bytes& alphas, Bytes& bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &bytes, write_to, flush);
    png_set_IHDR(png, info, kind.width, kind.height, kind.bit_depth, kind.colour_type,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (kind.colour_type == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, reinterpret_cast<png_const_colorp>(palette.data()), palette.size() / 3);
        if (kind.transparency) png_set_tRNS(png, info, alphas.data(), alphas.size(), nullptr);
    } else if (kind.transparency) {
        // libpng looks at `gray` for a grey picture and at the other three for RGB, so all can be
        // filled without asking which it is. Being the first pixel's colour, it makes at least one
        // pixel transparent.
        png_color_16 colour{};
        colour.gray = first_sample(rows, kind.bit_depth, 0);
        colour.red = first_sample(rows, kind.bit_depth, 0);
        colour.green = first_sample(rows, kind.bit_depth, 1);
        colour.blue = first_sample(rows, kind.bit_depth, 2);
        png_set_tRNS(png, info, nullptr, 0, &colour);
    }
    png_write_info(png, info);
    const size_t row_bytes = rows.size() / kind.height;
    // Seven passes for Adam7, otherwise one. Each pass is handed every full row, and libpng picks
    // out the pixels that belong to it.
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (uint32_t y = 0; y < kind.height; ++y) png_write_row(png, rows.data() + y * row_bytes);
    }
    png_write_end(png, nullptr);
    return true;
}

bool read_png(png_structp png, png_infop info, Reading& reading) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reading, read_from);
    // The rows that this reads belong to `info`, so they last only until the read struct is
    // destroyed.
    png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_GRAY_TO_RGB, nullptr);
    return true;
}

struct Chunk {
    std::string type;
    size_t start, end;  ///< of the whole chunk, from its length to its checksum
};

std::vector<Chunk> chunks_of(const Bytes& png) {
    std::vector<Chunk> chunks;
    // The signature takes 8 bytes, and a chunk without data 12. A header chunk with its 13 bytes
    // of data thus runs from 8 to 33.
    for (size_t offset = 8; offset + 12 <= png.size();) {
        // The top byte is widened first, since shifting it by 24 as an int could reach the sign
        // bit.
        const size_t length =
            size_t{png[offset]} << 24 | png[offset + 1] << 16 | png[offset + 2] << 8 | png[offset + 3];
        chunks.push_back(
            {std::string(png.begin() + offset + 4, png.begin() + offset + 8), offset, offset + 12 + length});
        offset = chunks.back().end;
    }
    return chunks;
}

/// The filtered rows that the image data holds.
Bytes rows_of(const Bytes& png) {
    // The zlib stream runs on across the borders of chunks, so their data must be joined before
    // inflating, without the 8 bytes of length and type and the 4 of checksum.
    Bytes stream, rows;
    for (const Chunk& chunk : chunks_of(png)) {
        if (chunk.type == "IDAT")
            stream.insert(stream.end(), png.begin() + chunk.start + 8, png.begin() + chunk.end - 4);
    }
    z_stream inflating{};
    inflateInit(&inflating);
    inflating.next_in = stream.data();
    inflating.avail_in = stream.size();
    // Stops at the end of the stream as well as on an error, and keeps what the last call gave in
    // either case.
    for (int result = Z_OK; result == Z_OK;) {
        uint8_t piece[65536];
        inflating.next_out = piece;
        inflating.avail_out = sizeof piece;
        result = inflate(&inflating, Z_NO_FLUSH);
        rows.insert(rows.end(), piece, piece + (sizeof piece - inflating.avail_out));
    }
    inflateEnd(&inflating);
    return rows;
}

/// Deflated blocks that hold the bytes and reach back to nothing before them, ending on a byte.
Bytes deflated_alone(const Bytes& data) {
    z_stream deflating{};
    // Negative window bits mean raw deflate, with no zlib header or checksum, so that several
    // results can be joined into one stream.
    deflateInit2(&deflating, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // `deflateBound` reckons with a stream finished in one call; the extra bytes leave room for
    // the empty block that a flush adds.
    Bytes blocks(deflateBound(&deflating, data.size()) + 64);
    deflating.next_in = const_cast<uint8_t*>(data.data());
    deflating.avail_in = data.size();
    deflating.next_out = blocks.data();
    deflating.avail_out = blocks.size();
    // A full flush, unlike a finish, marks no block as the last, pads to a whole byte and forgets
    // the earlier data. So the blocks can be repeated or followed by others.
    deflate(&deflating, Z_FULL_FLUSH);
    blocks.resize(blocks.size() - deflating.avail_out);
    deflateEnd(&deflating);
    return blocks;
}

/// The PNG with its image data replaced by this zlib stream, in chunks of 64 KiB.
Bytes with_image_data(const Bytes& png, const Bytes& stream) {
    const std::vector<Chunk> chunks = chunks_of(png);
    // Image chunks stand in a row in a PNG, so all from the first to the last are replaced
    // together. There must be at least one.
    const auto first = std::ranges::find(chunks, "IDAT", &Chunk::type);
    const auto last = std::find_if(chunks.rbegin(), chunks.rend(), [](const Chunk& c) { return c.type == "IDAT"; });
    Bytes result(png.begin(), png.begin() + first->start);
    for (size_t offset = 0; offset < stream.size(); offset += 65536) {
        const auto start = stream.begin() + offset;
        append_png_chunk(result, "IDAT", Bytes(start, start + std::min<size_t>(65536, stream.size() - offset)));
    }
    result.insert(result.end(), png.begin() + last->end, png.end());
    return result;
}

/// A zlib stream of these deflated blocks, which hold bytes whose checksum is `adler`.
Bytes zlib_stream(const Bytes& blocks, uLong adler) {
    Bytes stream = {0x78, 0xDA};
    stream.insert(stream.end(), blocks.begin(), blocks.end());
    stream.insert(stream.end(), {0x01, 0x00, 0x00, 0xFF, 0xFF});  // a last block, stored and empty
    append_big_endian(stream, adler);
    return stream;
}

}  // namespace

std::vector<PngKind> png_kinds() {
    std::vector<PngKind> kinds;
    const std::pair<int, std::vector<int>> layouts[] = {{PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}},
                                                        {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}},
                                                        {PNG_COLOR_TYPE_RGB, {8, 16}},
                                                        {PNG_COLOR_TYPE_RGB_ALPHA, {8, 16}},
                                                        {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}}};
    // Indexed by colour type, from 0 to 6; PNG has no types 1 and 5, hence the empty names.
    const char* names[] = {"grey", "", "RGB", "palette", "grey and alpha", "", "RGBA"};
    for (const auto& [type, depths] : layouts) {
        for (const int depth : depths) {
            for (const bool interlaced : {false, true}) {
                const std::string name = std::string(names[type]) + ' ' + std::to_string(depth) + "-bit" +
                                         (interlaced ? ", interlaced" : "");
                kinds.push_back({name, type, depth, 13, 7, interlaced});
                // PNG forbids a tRNS chunk where pixels carry their own alpha.
                if ((type & PNG_COLOR_MASK_ALPHA) == 0) {
                    kinds.push_back({name + ", with transparency", type, depth, 13, 7, interlaced, true});
                }
            }
        }
    }
    // Pictures that some passes of the interlacing miss.
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 9}, {9, 1}, {2, 2}, {5, 3}}) {
        kinds.push_back({"RGBA 8-bit, interlaced, " + std::to_string(width) + 'x' + std::to_string(height),
                         PNG_COLOR_TYPE_RGB_ALPHA, 8, uint32_t(width), uint32_t(height), true});
    }
    return kinds;
}

// The same seed gives the same samples. The order in which rows, palette and alphas are drawn is
// part of that: changing it changes the pictures.
Bytes png_written(const PngKind& kind, uint32_t seed) {
    std::mt19937 random(seed);
    const auto random_bytes = [&](size_t length) {
        Bytes bytes(length);
        for (uint8_t& byte : bytes) byte = random() & 0xFF;
        return bytes;
    };
    // Rows are padded to whole bytes: 13 pixels of 1 bit take (13 + 7) / 8 = 2 bytes.
    const size_t row_bytes = (size_t{kind.width} * channels_of(kind.colour_type) * kind.bit_depth + 7) / 8;
    // A palette has an entry for each value of an index, so random rows can't point outside it.
    const size_t entries = size_t{1} << std::min(kind.bit_depth, 8);
    const Bytes rows = random_bytes(row_bytes * kind.height), palette = random_bytes(3 * entries),
                alphas = random_bytes(entries);

    Bytes bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png_create_info_struct(png);
    if (!write_png(png, info, kind, rows, palette, alphas, bytes)) bytes.clear();
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::vector<float> rgba_by_libpng(const Bytes& png) {
    constexpr size_t kColourType = 8 + 8 + 9;  // in the header chunk, after the sizes and the bit depth
    // Taken from the file itself, because after the expansion libpng reports the changed layout.
    const bool grey = (png.at(kColourType) & PNG_COLOR_MASK_COLOR) == 0, stored_alpha = png[kColourType] & 4;
    std::vector<float> rgba;
    Reading reading{png};
    png_structp read = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png_create_info_struct(read);
    if (read_png(read, info, reading)) {
        const int channels = png_get_channels(read, info), depth = png_get_bit_depth(read, info);
        // Divides by 256 rather than 255, so an opaque 8-bit alpha is 255 / 256 = 0.99609375, not
        // 1.
        const float scale = depth == 16 ? 0x1p-16f : 0x1p-8f, opaque = scale * ((1 << depth) - 1);
        const png_bytepp rows = png_get_rows(read, info);
        for (uint32_t y = 0; y < png_get_image_height(read, info); ++y) {
            for (uint32_t x = 0; x < png_get_image_width(read, info); ++x) {
                for (int k = 0; k < 4; ++k) {
                    // After the expansion there are 3 or 4 channels. A grey picture's fourth may
                    // come from its tRNS chunk alone, and then it is passed over.
                    if (k == 3 && (channels == 3 || (grey && !stored_alpha))) {
                        rgba.push_back(opaque);
                        continue;
                    }
                    const png_bytep sample = rows[y] + (depth / 8) * (x * channels + k);
                    rgba.push_back(scale * (depth == 16 ? sample[0] << 8 | sample[1] : sample[0]));
                }
            }
        }
    }
    png_destroy_read_struct(&read, &info, nullptr);
    return rgba;
}

Bytes text_chunks(std::string_view type, size_t length, size_t count) {
    Bytes data = {'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    const Bytes text(length, 'a');
    if (type == "tEXt") {
        data.insert(data.end(), text.begin(), text.end());
    } else {
        if (type == "iTXt") data.insert(data.end(), {1, 0, 0, 0});  // compressed; no language or translated keyword
        if (type == "zTXt") data.push_back(0);                      // deflated
        // Goes in as the room in `zlib` and comes out as the length used.
        uLongf packed = compressBound(length);
        Bytes zlib(packed);
        compress2(zlib.data(), &packed, text.data(), text.size(), Z_BEST_COMPRESSION);
        data.insert(data.end(), zlib.begin(), zlib.begin() + packed);
    }
    Bytes chunk, chunks;
    append_png_chunk(chunk, type, data);
    for (size_t k = 0; k < count; ++k) chunks.insert(chunks.end(), chunk.begin(), chunk.end());
    return chunks;
}

Bytes with_chunks(const Bytes& png, const Bytes& before_pixels, const Bytes& after_pixels) {
    // The signature and the header chunk, 12 + 13 bytes, come to 33; the end chunk is the last 12
    // bytes, so nothing may follow it.
    constexpr size_t kAfterHeader = 8 + 25, kEnd = 12;
    Bytes result(png.begin(), png.begin() + kAfterHeader);
    result.insert(result.end(), before_pixels.begin(), before_pixels.end());
    result.insert(result.end(), png.begin() + kAfterHeader, png.end() - kEnd);
    result.insert(result.end(), after_pixels.begin(), after_pixels.end());
    result.insert(result.end(), png.end() - kEnd, png.end());
    return result;
}

Bytes with_zeros_after_rows(const Bytes& png, uint64_t zeros) {
    const Bytes rows = rows_of(png), mebibyte(kMebibyte, 0), rest(zeros % kMebibyte, 0);
    Bytes blocks = deflated_alone(rows);
    uLong adler = adler32(1, rows.data(), rows.size());
    // Deflated once and then copied for each mebibyte, which works because the blocks don't refer
    // to what precedes them. For 2.5 MiB there are two copies and a rest of 524,288 zeros.
    const Bytes zero_blocks = deflated_alone(mebibyte);
    const uLong zeros_adler = adler32(1, mebibyte.data(), mebibyte.size());
    for (uint64_t k = 0; k < zeros / kMebibyte; ++k) {
        blocks.insert(blocks.end(), zero_blocks.begin(), zero_blocks.end());
        // Gives the checksum of the joined data from those of its parts and the second part's
        // length, without going over the zeros again.
        adler = adler32_combine(adler, zeros_adler, kMebibyte);
    }
    const Bytes rest_blocks = deflated_alone(rest);
    blocks.insert(blocks.end(), rest_blocks.begin(), rest_blocks.end());
    // For a whole number of mebibytes the rest is empty; its checksum is 1, and combining leaves
    // `adler` unchanged.
    adler = adler32_combine(adler, adler32(1, rest.data(), rest.size()), rest.size());
    return with_image_data(png, zlib_stream(blocks, adler));
}

Bytes with_rows_cut_short(const Bytes& png) {
    Bytes rows = rows_of(png);
    rows.resize(rows.size() / 2);
    // The checksum is that of the shortened rows, so the zlib stream is valid in itself and only
    // rows are missing.
    return with_image_data(png, zlib_stream(deflated_alone(rows), adler32(1, rows.data(), rows.size())));
}

}  // namespace vorlane::test
