/*
 * Checks how textures and device buffers are described, created, converted, copied and refused.
 * Creation reports failure by throwing, while copies return an error that is false on success, so
 * the tests look at exception messages in one case and at codes or messages in the other. Many
 * sizes lie one byte off a limit or wrap around in size_t.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/TextureHolder.h"
#include "support/Files.h"
#include "support/Gpu.h"

namespace vorlane::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TextureDesc, ComparesAndHashesWithoutTheLabel) {
    // Pins the hash of a default description, so a change to the hash or to a default value shows
    // here.
    EXPECT_EQ(TextureDesc{}.get_hash(), 10'000'001'114u);
    EXPECT_EQ(TextureDesc{.label = "a"}, TextureDesc{});
    EXPECT_NE(TextureDesc{.mem_flags = MemoryDesc::private_memory}, TextureDesc{});
}

// Sends eight floats from a texture to a buffer, on to a second texture and then to a wrapper
// around that texture's native handle. The wrapper is read after the original holder is gone, so
// it must keep the native object alive itself, and it must recover the description from the handle
// alone.
TEST(TextureHolder, TravelsThroughDeviceBuffersAndNativeHandles) {
    const std::vector<float> texels = {1, 2, 3, 4, 5, 6, 7, 8};
    const TextureDesc desc = TextureDesc::of_size(2, 1, 1);
    const Memory buffer = MemoryHolder::Make(queue(), size_t{32});
    ASSERT_FALSE(desc.make(queue(), texels.data())->copy_to_device(buffer->get_memory()));

    Texture original = TextureHolder::Make(queue(), desc, static_cast<float*>(buffer->get_memory()), true);
    const Texture wrapper = TextureHolder::Make(queue(), original->get_memory());
    original.reset();
    std::vector<float> contents;
    ASSERT_FALSE(wrapper->get_contents(contents));
    EXPECT_EQ(contents, texels);
    EXPECT_EQ(wrapper->get_desc(), desc);
}

TEST(TextureHolder, ShadersReadAndWriteEveryFormat) {
    // Writes one float pixel through a shader into the format, so the conversion tested is the
    // shader's and not that of an upload.
    const auto stored_as = [](Format format, Pixel pixel) {
        const Texture texture = TextureDesc{.width = 1, .height = 1, .pixel_format = format}.make(queue());
        PassKernel(queue(), upload(Picture(1, 1, pixel)), texture).process();
        return download(texture).at(0, 0);
    };
    // Integer formats round to the nearest value and clamp to their range: 2.4 becomes 2, -1
    // becomes 0 and 1e6 becomes 255.
    EXPECT_THAT(stored_as(Format::rgba8uint, {-1, 2.4f, 200, 1e6f}), ElementsAre(0, 2, 200, 255));
    EXPECT_THAT(stored_as(Format::rgba16uint, {-1, 2.6f, 300, 1e6f}), ElementsAre(0, 3, 300, 65535));
    EXPECT_THAT(stored_as(Format::rgba32uint, {-1, 2, 300, 1e6f}), ElementsAre(0, 2, 300, 1e6f));
    // 65504 is the largest finite half, so infinity is clamped to it as well; only NaN passes
    // unchanged.
    EXPECT_THAT(stored_as(Format::rgba16float, {-1e6f, 0.5f, NAN, INFINITY}),
                ElementsAre(-65504, 0.5f, testing::IsNan(), 65504));
}

TEST(TextureHolder, RefusesImpossibleSizesAndLogsIt) {
    constexpr size_t kHuge = size_t{1} << 32;
    // With a 64-bit size_t, 2^32 x 2^32 wraps to 0, and so do 2^60 texels of 16 bytes, so a check
    // of the product alone would let them through. 47000 x 47000 is 2,209,000,000, just above the
    // largest 32-bit int.
    for (const TextureDesc& desc :
         {TextureDesc{.width = 0, .height = 4}, TextureDesc{.width = kHuge, .height = kHuge},
          TextureDesc::of_size(1 << 20, 1 << 20, 1 << 20), TextureDesc::of_size(47000, 47000, 1),
          TextureDesc{.width = 1, .height = 1, .channels = 1}}) {
        // Holds a single texel, so the refusal must come before anything is copied from it.
        const float texel[4] = {};
        EXPECT_THAT([&] { desc.make(queue(), texel); },
                    ThrowsMessage<texture::memory_exception>("Unable to create texture"));
    }
    EXPECT_THAT(logged(), HasSubstr("ERROR : TextureHolder::Make: Unable to create texture\n"));
}

// The 2 x 1 texture takes 32 bytes, and both the host length and the device buffer are one byte
// short. The half texture is refused although its 16 bytes would fit, as it is not handed out as
// floats.
TEST(TextureHolder, NeverReadsOrWritesPastABuffer) {
    const Texture texture = blank(2, 1);
    const Memory short_buffer = MemoryHolder::Make(queue(), size_t{31});
    float contents[8] = {};
    EXPECT_EQ(texture->get_contents(contents, 31).message(), "Texture length greater then buffer length");
    EXPECT_EQ(texture->copy_to_device(short_buffer->get_memory()).value(), 503);
    EXPECT_EQ(texture->copy_to_device(nullptr).message(), "Target buffer isundefined");
    EXPECT_EQ(blank(2, 1, Format::rgba16float)->get_contents(contents, 32).value(), 300);
    EXPECT_EQ(TextureDesc::of_size(2, 2, 0).make(queue())->get_contents(contents, 32).value(), 503);
    // A refused read must leave the destination untouched, with no partial copy.
    EXPECT_THAT(contents, testing::Each(0));
    EXPECT_THROW(
        TextureHolder::Make(queue(), texture->get_desc(), static_cast<float*>(short_buffer->get_memory()), true),
        texture::memory_exception);
}

TEST(MemoryHolder, ReadsBackUnlessPrivateAndBorrowsWithoutOwning) {
    const Memory buffer = MemoryHolder::Make(queue(), std::vector<uint8_t>{1, 2, 3});
    // The description gives length 0, so the 3 must come from the buffer behind the handle. This
    // holder dies at the end of the statement, and the reads below show that it did not release
    // the buffer.
    EXPECT_EQ((MemoryDesc{0, MemoryDesc::MemType::device}.make(queue(), buffer->get_memory())->get_length()), 3u);

    uint8_t bytes[4] = {9, 9, 9, 9};
    EXPECT_EQ(buffer->get_contents(bytes, 2).value(), 503);
    // Room for more than the buffer holds is accepted: three bytes are copied and the fourth keeps
    // its 9.
    EXPECT_FALSE(buffer->get_contents(bytes, 4));
    EXPECT_THAT(bytes, ElementsAre(1, 2, 3, 9));
    EXPECT_EQ(MemoryHolder::Make(queue(), nullptr, 4, MemoryDesc::private_memory)->get_contents(bytes, 4).message(),
              "Vorlane error: Device memory object is private");
}

TEST(MemoryHolder, SaysWhyItCannotBeMade) {
    for (const size_t length : {size_t{0}, SIZE_MAX}) {
        EXPECT_THAT([&] { MemoryHolder::Make(queue(), length); },
                    ThrowsMessage<std::runtime_error>("Device memory could not be allocated with size: " +
                                                      std::to_string(length)));
    }
    // The cast picks the overload that takes a native handle.
    EXPECT_THAT([] { MemoryHolder::Make(queue(), static_cast<const void*>(nullptr)); },
                ThrowsMessage<std::runtime_error>("Device memory could not bind with device handler object"));
}

}  // namespace
}  // namespace vorlane::test
