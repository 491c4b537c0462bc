#include "core/PngDecoder.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <new>
#include <string_view>

#include <png.h>

namespace vorlane {
namespace {

constexpr std::string_view kRefusal = "A PNG picture does not decode: ";

/// Image data goes to libpng in pieces of this size, so that feeding stops soon after the last row.
constexpr size_t kImagePiece = size_t{64} << 10;

struct Decoding {
    PictureSize size;
    float* rgba = nullptr;
    bool interlaced = false;
    int sample_bytes = 1;
    size_t rows_expected = 0, rows_delivered = 0;
    bool complete = false;
    char reason[256] = "";
};

Decoding& decoding_of(png_structp png) { return *static_cast<Decoding*>(png_get_progressive_ptr(png)); }

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
    Decoding& decoding = *static_cast<Decoding*>(png_get_error_ptr(png));
    std::snprintf(decoding.reason, sizeof decoding.reason, "%s", message);
    png_longjmp(png, 1);
}

/// Nothing that libpng only warns of changes the pixels.
void on_warning(png_structp, png_const_charp) {}

bool is_pass_empty(const PictureSize& size, int pass) {
    return PNG_PASS_COLS(size.width, pass) == 0 || PNG_PASS_ROWS(size.height, pass) == 0;
}

/// Turns every picture into RGBA samples of 8 or 16 bits, as the decoding of other pictures does.
void on_info(png_structp png, png_infop info) {
    Decoding& decoding = decoding_of(png);
    const int type = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
    const bool colour = (type & PNG_COLOR_MASK_COLOR) != 0;
    if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (colour && png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (!colour) png_set_gray_to_rgb(png);
    // Only where there is no alpha yet.
    png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const int samples = png_get_bit_depth(png, info);
    if (png_get_channels(png, info) != 4 || (samples != 8 && samples != 16) ||
        png_get_image_width(png, info) != decoding.size.width ||
        png_get_image_height(png, info) != decoding.size.height) {
        png_error(png, "its samples do not become RGBA");
    }
    decoding.sample_bytes = samples / 8;
    // Without libpng's own handling of interlacing, each pass gives its rows in a picture of its own.
    decoding.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    decoding.rows_expected = decoding.size.height;
    if (decoding.interlaced) {
        decoding.rows_expected = 0;
        for (int pass = 0; pass < 7; ++pass) {
            if (!is_pass_empty(decoding.size, pass))
                decoding.rows_expected += PNG_PASS_ROWS(decoding.size.height, pass);
        }
    }
}

void on_row(png_structp png, png_bytep row, png_uint_32 number, int pass) {
    Decoding& decoding = decoding_of(png);
    const PictureSize& size = decoding.size;
    if (!row || decoding.complete || pass < 0 || pass > 6 || (decoding.interlaced && is_pass_empty(size, pass))) return;
    const size_t columns = decoding.interlaced ? PNG_PASS_COLS(size.width, pass) : size.width;
    const size_t rows = decoding.interlaced ? PNG_PASS_ROWS(size.height, pass) : size.height;
    if (number >= rows) return;
    const size_t y = decoding.interlaced ? PNG_ROW_FROM_PASS_ROW(number, pass) : number;
    const float scale = decoding.sample_bytes == 2 ? 0x1p-16f : 0x1p-8f;
    for (size_t column = 0; column < columns; ++column) {
        const size_t x = decoding.interlaced ? PNG_COL_FROM_PASS_COL(column, pass) : column;
        float* texel = decoding.rgba + 4 * (y * size.width + x);
        const png_bytep samples = row + 4 * decoding.sample_bytes * column;
        for (int k = 0; k < 4; ++k) {
            texel[k] = scale * (decoding.sample_bytes == 2 ? samples[2 * k] << 8 | samples[2 * k + 1] : samples[k]);
        }
    }
    decoding.complete = ++decoding.rows_delivered == decoding.rows_expected;
}

/// Hands libpng the bytes up to the last row, each chunk whole, so that libpng never keeps a copy of one while it waits
/// for its end; only the image data goes in pieces. False when libpng refuses them. Its errors return here by
/// `longjmp`, past nothing that a destructor would have to end.
bool feed(png_structp png, png_infop info, const std::vector<uint8_t>& bytes, const PngLimits& limits,
          Decoding& decoding) {
    if (setjmp(png_jmpbuf(png))) return false;

    png_set_user_limits(png, std::min<size_t>(limits.largest_side, PNG_UINT_31_MAX),
                        std::min<size_t>(limits.largest_side, PNG_UINT_31_MAX));
    png_set_chunk_malloc_max(png, limits.largest_chunk);
    // The pixels need none of the ancillary chunks but the transparency, and 1 keeps no chunk in the cache.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_cache_max(png, 1);
    png_set_progressive_read_fn(png, &decoding, on_info, on_row, nullptr);

    png_process_data(png, info, const_cast<png_bytep>(bytes.data()), kPngFirstChunk);
    // The chunks are known to lie whole up to the end chunk.
    for (auto chunk = png_chunk_at(bytes, kPngFirstChunk); chunk && !decoding.complete;
         chunk = png_chunk_at(bytes, chunk->end)) {
        const size_t piece = chunk->is_image_data ? kImagePiece : chunk->end - chunk->begin;
        for (size_t offset = chunk->begin; offset < chunk->end && !decoding.complete; offset += piece) {
            const size_t end = std::min(chunk->end, offset + piece);
            png_process_data(png, info, const_cast<png_bytep>(bytes.data() + offset), end - offset);
        }
        if (chunk->is_end) break;
    }
    return true;
}

Error refusal(const char* reason) {
    return Error(CommonError::EXCEPTION, error_string("%.*s%s", int(kRefusal.size()), kRefusal.data(), reason));
}

struct ReadStruct {
    ~ReadStruct() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png = nullptr;
    png_infop info = nullptr;
};

}  // namespace

Error decode_png(const std::vector<uint8_t>& bytes, const PngLimits& limits,
                 const std::function<float*(const PictureSize&)>& place) {
    const auto size = png_size(bytes);
    if (!size) return refusal("it does not begin with the PNG signature and header");
    if (size->width == 0 || size->height == 0 || size->width > limits.largest_side ||
        size->height > limits.largest_side) {
        return refusal(message_string("it declares %zux%zu pixels, and no more than %zu are read along a side",
                                      size->width, size->height, limits.largest_side)
                           .c_str());
    }
    if (!png_chunks_are_whole(bytes)) return refusal("it is cut short: it ends within a chunk or before its end chunk");
    Decoding decoding{.size = *size};
    decoding.rgba = place(*size);

    ReadStruct read;
    read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &decoding, on_error, on_warning);
    if (read.png) read.info = png_create_info_struct(read.png);
    if (!read.info) throw std::bad_alloc();
    if (!feed(read.png, read.info, bytes, limits, decoding)) return refusal(decoding.reason);
    if (!decoding.complete) return refusal("it ends before its last row");
    return Error();
}

}  // namespace vorlane
