/*
 * Checks how kernels are made, reflected, given arguments and dispatched. echo is the probe for
 * arguments: it runs a kernel on a single pixel whose four channels report what the kernel found
 * bound. The other tests look at the texts of exceptions, at results of several threads on one
 * queue, at the split into threadgroups, and at the exact bytes that an encoder stores for a
 * struct.
 */
#include <cstring>
#include <thread>

#include <gmock/gmock.h>

#include "TestShaders.h"
#include "core/metal/CommandEncoder.h"
#include "core/metal/Function.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Matches a runtime_error whose message contains every one of the texts, in whatever order.
auto throws(const auto&... texts) { return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(texts)...)); }

/// What "test_echo" saw of the arguments that `bind` set.
Pixel echo(const std::function<void(CommandEncoder&)>& bind) {
    Kernel kernel(queue(), "test_echo", nullptr, blank(1, 1), true, test_library());
    // The handler stands in for the usual encoding, so bind alone decides which arguments are set
    // beyond the kernel's own.
    kernel.encode_handler = [&](CommandEncoder& encoder) {
        bind(encoder);
        return CommandEncoder::Size{};
    };
    kernel.process();
    return download(kernel.get_destination()).at(0, 0);
}

TEST(Function, BindsTwoTablesPadsShortValuesAndLetsNothingLinger) {
    const float table[] = {0, 9};
    // Textures and plain values are numbered separately, so the texture at 2 and the number at 2
    // do not collide. set_from fills 2, 3 and 4 in turn, and the one-byte true must arrive as a
    // whole word. The echo is the texture's width, the number, the word and the table's second
    // entry.
    EXPECT_THAT(echo([&](CommandEncoder& encoder) {
                    encoder.set(blank(5, 1), 2);
                    encoder.set_from(2, 1.5f, true, MemoryHolder::Make(queue(), table, sizeof table));
                }),
                ElementsAre(5, 1.5f, 1, 9));
    // Nothing from the call before may still be bound.
    EXPECT_THAT(echo([](CommandEncoder&) {}), ElementsAre(0, 0, 0, -1));
}

TEST(Function, RefusesWhatCannotBeBound) {
    EXPECT_THAT([] { echo([](CommandEncoder& encoder) { encoder.set(Texture(), 2); }); }, throws("empty texture"));
    EXPECT_THAT([] { echo([](CommandEncoder& encoder) { encoder.set(Memory(), 4); }); }, throws("empty buffer"));
    // The message has to name the argument that was refused.
    EXPECT_THAT([] { echo([](CommandEncoder& encoder) { encoder.set(math::float2{}, 2); }); }, throws("number"));
    EXPECT_THAT([] { metal::CommandEncoder(nullptr).set(1, 0); }, throws("Unable to pass bytes to null kernel"));
    EXPECT_THAT([] { PassKernel(queue()).process(); },
                throws("get_encoder_size must be defined for kernel: kernel_vorlane_pass"));
    // The null becomes an empty std::function, and calling that is what throws.
    EXPECT_THROW(PassKernel(queue()).execute(nullptr), std::bad_function_call);
}

TEST(Function, ReflectsItsArguments) {
    std::string listing;
    const Function function(queue(), "test_echo", false, test_library());
    for (const auto& [name, index, type] : function.get_arg_list()) {
        listing += name + ":" + std::to_string(index) + ":" + type + " ";
    }
    // Each entry reads name, index, type: textures have type 2 and the rest 0, and both kinds use
    // index 2.
    EXPECT_EQ(listing, "destination:0:2 optional:2:2 number:2:0 word:3:0 table:4:0 ");
}

TEST(Function, SaysWhyItCannotBeMade) {
    const TemporaryFolder folder;
    // The directive numbers the line after it 40. That line is empty, so the unknown name is
    // reported at 41.
    write_file(folder / "broken", "#line 40 \"shaders/look.cl\"\n\nkernel void f() { no_such_name; }");
    const char* place = under_oclgrind() ? "" : "shaders/look.cl:41";  // Oclgrind's log ignores #line
    EXPECT_THAT([&] { Function(queue(), "f", false, folder / "broken"); },
                throws("Vorlane error: New library ", "for kernel f: ", place, "no_such_name"));
    EXPECT_THAT([&] { Function(queue(), "f", false, folder / "missing"); }, throws("New library ", "missing"));
    EXPECT_THAT([] { Function(queue(), "f"); },
                throws("New kernel f cannot be created from library ", "default.metallib"));
}

TEST(Function, ThreadsOnOneQueueEachGetTheirOwnResult) {
    if (under_oclgrind()) GTEST_SKIP() << "Oclgrind serves one thread only";
    // The library is fetched once, before either thread starts. Each thread adds its offset to its
    // own texture a hundred times, ending at 100 or -300; an argument or result taken from the
    // other thread would spoil the sum.
    const auto work = [library = test_library()](float offset) {
        const Texture texture = upload(Picture(3, 2, {0, 0, 0, 0}));
        for (int step = 0; step < 100; ++step) {
            Function(queue(), "test_affine", false, library)
                .execute(CommandEncoder::Size::From(texture), texture, texture, math::float2{1, offset});
        }
        const float sum = 100 * offset;
        EXPECT_TRUE(is_near(download(texture), Picture(3, 2, {sum, sum, sum, sum}), 0));
    };
    // Both threads work on copies of the closure and are joined when the test ends.
    const std::jthread first(work, 1.0f), second(work, -3.0f);
}

TEST(Function, CoversTheExtentWithWholeThreadgroups) {
    struct Case {
        CommandEncoder::Size extent;
        size_t width, most;
        native::Extent threads, groups;
    };
    // With a width of 32 and at most 1024 threads, a flat extent gets groups of 32x32, and 1080 /
    // 32 = 33.75 rounds up to 34 rows of them. An extent with depth gets 4x32x8, again 1024
    // threads, and 65 then needs 17, 3 and 9 groups. A side of zero still counts as one group.
    for (const Case& c :
         {Case{{1920, 1080, 1}, 32, 1024, {32, 32, 1}, {60, 34, 1}},
          Case{{65, 65, 65}, 32, 1024, {4, 32, 8}, {17, 3, 9}}, Case{{0, 1, 0}, 32, 1024, {4, 32, 8}, {1, 1, 1}},
          Case{{2, 2, 2}, 1, 1, {1, 1, 1}, {2, 2, 2}}}) {
        const metal::ComputeSize size = metal::cover(c.extent, c.width, c.most);
        EXPECT_EQ(size.threads_per_threadgroup, c.threads);
        EXPECT_EQ(size.threadgroups, c.groups);
    }
}

TEST(CommandEncoder, LaysAStreamSpaceOutForTheShaders) {
    _VRLN_StreamSpace_ space = stream_space_identity();
    space.type = VRLN_CameraSpace;
    space.transform_func.inverse_matrix(0, 1) = 5;
    space.transform_func.gamma = {true, {2}};
    space.transform_func.aux.params[9] = 7;
    space.transform_lut.inverse.size = 65;

    native::Encoder arguments;
    metal::CommandEncoder encoder(&arguments);
    encoder.set(space, 0);
    // The qualified name calls the base class's version, which stores the struct in its packed
    // layout of 236 bytes, while the call above spreads it over 480 to suit the shaders'
    // alignment. The first flag, for one, moves from byte 5 to byte 16.
    encoder.vorlane::CommandEncoder::set(space, 1);
    // Compares bytes, because packed offsets such as 6 are not aligned for a float. The type of
    // the value decides how many are compared, so a flag has to be passed as bool and a count as
    // int.
    const auto at = [&]<class T>(int index, size_t offset, T value) {
        return std::memcmp(arguments.data<native::Encoder::Bytes>(index)->data() + offset, &value, sizeof value) == 0;
    };
    // The size comes first, so that the offsets below lie within the buffer.
    ASSERT_EQ(arguments.data<native::Encoder::Bytes>(0)->size(), 480u);
    EXPECT_TRUE(at(0, 0, 30) && at(0, 16, true) && at(0, 80, 1.0f) && at(0, 224, 5.0f) && at(0, 288, true) &&
                at(0, 292, 2.0f) && at(0, 356, 7.0f) && at(0, 368, true) && at(0, 380, 4) && at(0, 404, 65));
    ASSERT_EQ(arguments.data<native::Encoder::Bytes>(1)->size(), 236u);
    EXPECT_TRUE(at(1, 0, 30) && at(1, 5, true) && at(1, 6, 1.0f) && at(1, 86, 5.0f) && at(1, 138, 2.0f) &&
                at(1, 202, 7.0f) && at(1, 208, true) && at(1, 216, 4) && at(1, 228, 65));
}

}  // namespace
}  // namespace vorlane::test
