/*
 * Copies RGBA float images into textures and back, with one compute function for each direction.
 * Both directions first build a `Span`, which rejects impossible row layouts and gives the byte
 * length to wrap as a buffer and the layout that the shader steps by. `borrow` tries to lay a
 * texture over the image's own buffer and falls back to the copying `set`.
 */
#include "core/RgbaTransfer.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/metal/Command.h"
#include "core/metal/MemoryHolder.h"
#include "native/Texture.h"

namespace vorlane {
namespace {

constexpr size_t kPixelBytes = 4 * sizeof(float);
// Sides within this limit can later be narrowed to the `int` values that the shader takes.
constexpr size_t kLongestSide = std::numeric_limits<int32_t>::max();

using Image = std::shared_ptr<metal::MemoryHolder>;

/// The bytes that an image takes, and where its rows lie among them.
struct Span {
    size_t length;
    /// As the shaders take it, in floats.
    struct {
        // Where the first row starts, counted from the image's lowest byte; above zero only when
        // the rows run backwards.
        int64_t first_row;
        int64_t row_step;
    } layout;

    explicit Span(const RgbaRows& rows) {
        const size_t row_length = rows.width * kPixelBytes;
        const auto row_bytes = static_cast<size_t>(rows.row_bytes);
        // Unsigned negation gives the distance between rows whatever its sign: -32 becomes 32, and
        // even the lowest `ptrdiff_t` does not overflow.
        const size_t pitch = rows.row_bytes == 0 ? row_length : rows.row_bytes > 0 ? row_bytes : 0 - row_bytes;
        // The height is tested before it divides. The bound on the pitch keeps the length computed
        // below from overflowing.
        const bool addressable = rows.width > 0 && rows.width <= kLongestSide && rows.height > 0 &&
                                 rows.height <= kLongestSide && pitch <= PTRDIFF_MAX / rows.height;
        if (!addressable || pitch < row_length || pitch % sizeof(float) != 0) {
            throw std::runtime_error(error_string("An image of %zux%zu pixels cannot have rows of %td bytes",
                                                  rows.width, rows.height, rows.row_bytes));
        }
        // The last row counts without its padding: 2x3 pixels with rows 48 bytes apart take 48 * 2
        // + 32 = 128 bytes, not 144.
        length = pitch * (rows.height - 1) + row_length;
        const auto step = static_cast<int64_t>(pitch / sizeof(float));
        const auto last_row = static_cast<int64_t>(rows.height - 1);
        // For 2x3 pixels and rows of -32 bytes, the first row starts at float 16 and the step is
        // -8, so the third row starts at 0.
        layout = {rows.row_bytes < 0 ? step * last_row : 0, rows.row_bytes < 0 ? -step : step};
    }

    Image for_reading(const void* command_queue, const float* pixels, bool is_device_buffer) const {
        if (is_device_buffer) return on_device(command_queue, pixels);
        // Host pixels point at the first row, so going back by `first_row` floats reaches the
        // lowest byte, where the buffer has to start. A device buffer starts there already.
        return metal::MemoryHolder::reading(command_queue, pixels - layout.first_row, length);
    }

    Image for_writing(const void* command_queue, float* pixels, bool is_device_buffer) const {
        if (is_device_buffer) return on_device(command_queue, pixels);
        return metal::MemoryHolder::writing(command_queue, pixels - layout.first_row, length);
    }

    Image on_device(const void* command_queue, const void* device_buffer) const {
        const auto buffer = std::make_shared<metal::MemoryHolder>(command_queue, device_buffer);
        if (buffer->get_length() < length) {
            throw std::runtime_error(
                error_string("A buffer of %zu bytes is too short for an image of %zu", buffer->get_length(), length));
        }
        return buffer;
    }
};

RgbaRows rows_like(const Texture& texture) {
    const auto size = CommandEncoder::Size::From(texture);
    return {size.width, size.height};
}

}  // namespace

Rgba2Texture::Rgba2Texture(const void* command_queue, const float* pixels, size_t width, size_t height,
                           bool is_device_buffer, bool is_half, bool wait_until_completed,
                           const std::string& library_path)
    : Function(command_queue, "kernel_buffer_to_texture", wait_until_completed, library_path), is_half_(is_half) {
    set(pixels, width, height, is_device_buffer);
}

Rgba2Texture::Rgba2Texture(const void* command_queue, bool wait_until_completed, const std::string& library_path)
    : Rgba2Texture(command_queue, nullptr, 0, 0, false, false, wait_until_completed, library_path) {}

void Rgba2Texture::set(const float* pixels, size_t width, size_t height, bool is_device_buffer) {
    set(pixels, RgbaRows{width, height}, is_device_buffer);
}

void Rgba2Texture::set(const float* pixels, const RgbaRows& rows, bool is_device_buffer) {
    // With no image there is nothing to size a texture by, which also lets the constructor without
    // an image delegate here.
    if (!pixels) return;
    const void* queue = get_command_queue();
    TextureDesc desc{.width = rows.width, .height = rows.height};
    if (is_half_) desc.pixel_format = TextureDesc::PixelFormat::rgba16float;
    const Texture texture = desc.make(queue);

    const Span span(rows);
    const Memory image = span.for_reading(queue, pixels, is_device_buffer);
    execute([&](CommandEncoder& encoder) {
        encoder.set_from(0, image, texture);
        encoder.set(&span.layout, sizeof span.layout, 2);
        return CommandEncoder::Size::From(texture);
    });
    // Assigned last, so that an exception above leaves the previous texture in place.
    texture_ = texture;
}

void Rgba2Texture::borrow(const float* pixels, const RgbaRows& rows, bool is_device_buffer) {
    // A negative `row_bytes` turns into a huge `size_t` and fails the comparison, so backward rows
    // get copied.
    const bool is_packed = rows.row_bytes == 0 || static_cast<size_t>(rows.row_bytes) == rows.width * kPixelBytes;
    // The image holds 32-bit floats, so a half-float texture cannot share its memory. Host memory
    // qualifies only where the GPU shares it.
    if (pixels && !is_half_ && is_packed && (is_device_buffer || back_end().has_unified_memory())) {
        const native::Buffer image = Span(rows).for_reading(get_command_queue(), pixels, is_device_buffer)->buffer();
        if (image.is_aligned_for_texels()) {
            const auto view =
                std::make_shared<native::Texture>(image, native::PixelFormat::rgba32float, rows.width, rows.height);
            texture_ = TextureHolder::Make(get_command_queue(), view.get());
            return;
        }
    }
    set(pixels, rows, is_device_buffer);
}

RgbaFromTexture::RgbaFromTexture(const void* command_queue, float* pixels, const Texture& texture,
                                 bool is_device_buffer, bool, bool wait_until_completed,
                                 const std::string& library_path)
    : RgbaFromTexture(command_queue, pixels, rows_like(texture), {0, 0}, texture, is_device_buffer,
                      wait_until_completed, library_path) {}

RgbaFromTexture::RgbaFromTexture(const void* command_queue, float* pixels, const RgbaRows& rows, math::int2 origin,
                                 const Texture& texture, bool is_device_buffer, bool wait_until_completed,
                                 const std::string& library_path)
    : Function(command_queue, "kernel_texture_to_buffer", wait_until_completed, library_path) {
    // Unlike `set`, this refuses null, because the constructor is the only chance to write.
    if (!pixels) throw std::runtime_error(error_string("There is no image to write the texture into"));
    const Span span(rows);
    const Image image = span.for_writing(command_queue, pixels, is_device_buffer);
    execute([&](CommandEncoder& encoder) {
        encoder.set_from(0, texture, Memory(image));
        encoder.set(&span.layout, sizeof span.layout, 2);
        // The casts lose nothing, since `Span` has already limited both sides.
        encoder.set_from(3, math::int2{static_cast<int>(rows.width), static_cast<int>(rows.height)}, origin);
        // The image's size rather than the texture's, as the two may differ when an origin is
        // given.
        return CommandEncoder::Size{rows.width, rows.height, 1};
    });
    // Host memory must hold the result on return, and no later call would bring it there.
    if (!is_device_buffer) image->synchronize();
}

}  // namespace vorlane
