/*
 * Moves pictures to and from textures on one shared queue, and makes and compares the pictures
 * that kernel tests use. `upload` and `download` both walk the rows from the bottom up, so a round
 * trip keeps the picture upright. The queue is taken on first use, and a global environment reads
 * back one last texel when the tests are over.
 */
#include "support/Gpu.h"

#include <cmath>
#include <cstdlib>
#include <random>

#include "core/DeviceCache.h"
#include "core/Hash.h"
#include "core/Installation.h"
#include "core/RgbaTransfer.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

// Stays null until `queue` is first called, so a run without GPU work does not open a device just
// for the teardown.
const void* taken_queue = nullptr;

/// The driver must not be at work while the process ends.
class FinishQueue : public testing::Environment {
    void TearDown() override {
        if (taken_queue) download(blank(1, 1));
    }
};

// Registered during static initialization, before `main` runs the tests. GoogleTest owns the
// environment and deletes it.
[[maybe_unused]] const auto* const kFinishQueue = testing::AddGlobalTestEnvironment(new FinishQueue);

// Describes rows that start at the last one and step backwards: with 16-byte pixels a width of 4
// gives a stride of -64. The cast comes before the minus because the product is unsigned.
RgbaRows bottom_up(const Picture& picture) {
    return {static_cast<size_t>(picture.width), static_cast<size_t>(picture.height),
            -static_cast<ptrdiff_t>(picture.width * sizeof(Pixel))};
}

}  // namespace

const void* queue() {
    static const void* const queue = taken_queue = Singleton<gpu_device_cache>::Instance().get_default_command_queue();
    return queue;
}

bool under_oclgrind() { return std::getenv("OCLGRIND_DATA_RACES") != nullptr; }

Texture upload(const Picture& picture, Format format) {
    Rgba2Texture uploader(queue(), nullptr, 0, 0, false, format == Format::rgba16float);
    uploader.set(picture.at(0, picture.height - 1).data(), bottom_up(picture), false);
    return uploader.get_texture();
}

Picture download(const Texture& texture) {
    Picture picture(static_cast<int>(texture->get_width()), static_cast<int>(texture->get_height()));
    RgbaFromTexture(queue(), picture.at(0, picture.height - 1).data(), bottom_up(picture), {0, 0}, texture, false);
    return picture;
}

Texture blank(int width, int height, Format format) { return upload(Picture(width, height, {-7, -7, -7, -7}), format); }

Picture noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    // Gives k/1024 for k from 0 to 1024, which fits the 11 significant bits of a 16-bit float. The
    // generator's sequence is fixed by the standard, unlike the results of the library's
    // distributions.
    const auto next = [&] { return static_cast<float>(random() % 1025) / 1024; };
    return painted(width, height, [&](int, int) { return Pixel{next(), next(), next(), next()}; });
}

testing::AssertionResult is_near(const Picture& actual, const Picture& expected, float tolerance) {
    // Sizes come first, since the loop below uses one index for both pictures.
    if (actual.width != expected.width || actual.height != expected.height) {
        return testing::AssertionFailure() << "got " << actual << " for " << expected;
    }
    for (size_t i = 0; i < actual.pixels.size(); ++i) {
        for (size_t channel = 0; channel < 4; ++channel) {
            const float a = actual.pixels[i][channel], b = expected.pixels[i][channel];
            // Equality lets equal infinities pass, whose difference is NaN. Two NaNs match, but a
            // NaN against a number fails.
            if (a == b || std::abs(a - b) <= tolerance || (std::isnan(a) && std::isnan(b))) continue;
            return testing::AssertionFailure()
                   << "pixel (" << i % actual.width << ", " << i / actual.width << ") of " << actual.width << "x"
                   << actual.height << " is " << testing::PrintToString(actual.pixels[i]) << ", not "
                   << testing::PrintToString(expected.pixels[i]);
        }
    }
    return testing::AssertionSuccess();
}

std::string library_with(const std::string& source) {
    // Static, so that the returned paths stay valid until the process ends. The hash gives each
    // source its own file name.
    static const TemporaryFolder folder;
    const std::string path = folder / std::to_string(hash(source));
    write_file(path, read_file(device::get_lib_path()) + source);
    return path;
}

}  // namespace vorlane::test
