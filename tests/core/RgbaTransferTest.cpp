/*
 * Moves float images between host memory or device buffers and textures, and checks the values,
 * the row layout and the refusals. The parametrised tests run for both places and for both texture
 * precisions, with Image hiding where the floats lie. The remaining tests cover borrowing host
 * memory and layouts that do not fit.
 */
#include <gmock/gmock.h>

#include "core/RgbaTransfer.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

/// Floats that a transfer sees in host memory or in a device buffer.
struct Image {
    Image(std::vector<float> floats, bool on_device)
        : values(std::move(floats)),
          buffer(on_device ? MemoryHolder::Make(queue(), values.data(), values.size() * sizeof(float)) : nullptr) {}

    // The offset counts floats and applies to host memory only. A device buffer is passed as its
    // handle, so with rows that run backwards the transfer itself must find where the first row
    // starts.
    float* pointer(size_t first_pixel = 0) {
        return buffer ? static_cast<float*>(buffer->get_memory()) : values.data() + first_pixel;
    }

    // A device buffer is first copied back into values; in host memory the transfer has already
    // written there.
    const std::vector<float>& contents() {
        if (buffer) buffer->get_contents(values.data(), buffer->get_length());
        return values;
    }

    // Must stay declared before buffer, whose initialiser reads these floats.
    std::vector<float> values;
    Memory buffer;
};

class RgbaTransfer : public testing::TestWithParam<std::tuple<bool, bool>> {
protected:
    const bool on_device = std::get<0>(GetParam());
    const bool half = std::get<1>(GetParam());
};

TEST_P(RgbaTransfer, BringsAnImageBack) {
    for (const Picture& picture : {noise(1, 1), noise(257, 3)}) {
        std::vector<float> floats;
        for (const Pixel& pixel : picture.pixels) floats.insert(floats.end(), pixel.begin(), pixel.end());
        Image source(floats, on_device), output(std::vector<float>(floats.size()), on_device);

        const Texture texture =
            Rgba2Texture(queue(), source.pointer(), picture.width, picture.height, on_device, half).get_texture();
        // The texture takes 2 bytes a channel in half precision and 4 otherwise, while the floats
        // outside stay 32-bit.
        EXPECT_EQ(texture->get_length(), floats.size() * (half ? 2 : 4));
        RgbaFromTexture(queue(), output.pointer(), texture, on_device, half);
        EXPECT_EQ(output.contents(), floats);
    }
}

TEST_P(RgbaTransfer, HonoursRowsAndWritesOnlyTheOverlap) {
    // One pixel wide, the first row last in memory, with one float between the rows.
    Image source({5, 6, 7, 8, -1, 1, 2, 3, 4}, on_device);
    Rgba2Texture uploader(queue(), nullptr, 0, 0, on_device, half);
    // Rows are -20 bytes, or five floats, apart: the texture's first row is 1, 2, 3, 4 and its
    // second 5, 6, 7, 8. The -1 between them must not arrive.
    uploader.set(source.pointer(5), {1, 2, -20}, on_device);

    Image output(std::vector<float>(17, 0), on_device);
    // The output is 2 x 2 with rows 9 floats apart. At {1, 1} only the texture's first row fits,
    // landing at float 9 + 4 = 13; at {0, -1} only its second does, landing at float 0. The rest
    // must stay 0.
    RgbaFromTexture(queue(), output.pointer(), {2, 2, 36}, {1, 1}, uploader.get_texture(), on_device);
    RgbaFromTexture(queue(), output.pointer(), {2, 2, 36}, {0, -1}, uploader.get_texture(), on_device);
    EXPECT_THAT(output.contents(), testing::ElementsAre(5, 6, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4));
}

INSTANTIATE_TEST_SUITE_P(OnDeviceAndHalf, RgbaTransfer, testing::Combine(testing::Bool(), testing::Bool()));

TEST(LargeRgba2Texture, BorrowsAnImageOnlyWhereATextureCanLie) {
    // The write after borrow shows which happened: aligned floats are shared with the texture,
    // which sees the 2, while those 4 bytes further on were copied and still give 1. Shared floats
    // must outlive the use of the texture.
    for (const size_t first : {0, 1}) {
        alignas(16) float floats[5] = {1, 1, 1, 1, 1};
        Rgba2Texture uploader(queue());
        uploader.borrow(floats + first, {1, 1}, false);
        floats[first] = 2;
        EXPECT_EQ(download(uploader.get_texture()).at(0, 0)[0], first == 0 ? 2 : 1);
    }
}

TEST(RgbaRows, ThatCannotHoldTheImageAreRefused) {
    // Seven floats are 28 bytes, and a 2 x 1 image needs 32.
    Image short_buffer(std::vector<float>(7), true), memory(std::vector<float>(16), false);
    EXPECT_THROW(Rgba2Texture(queue(), short_buffer.pointer(), 2, 1, true, false), std::runtime_error);
    EXPECT_THROW(RgbaFromTexture(queue(), short_buffer.pointer(), blank(2, 1), true, false), std::runtime_error);
    EXPECT_THROW(Rgba2Texture(queue(), memory.pointer(), SIZE_MAX / 8, 2, false, false), texture::memory_exception);
    // A row needs 32 bytes: 16 is too short and 33 is no whole number of floats. PTRDIFF_MAX - 3
    // is a multiple of 4 but overflows once a second row is added, and PTRDIFF_MIN has no positive
    // counterpart.
    for (const ptrdiff_t row_bytes : {ptrdiff_t{16}, ptrdiff_t{33}, PTRDIFF_MAX - 3, PTRDIFF_MIN}) {
        EXPECT_THROW(Rgba2Texture(queue()).set(memory.pointer(), {2, 2, row_bytes}, false), std::runtime_error);
    }
}

}  // namespace
}  // namespace vorlane::test
