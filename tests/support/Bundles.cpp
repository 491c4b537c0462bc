/*
 * Locates built bundles and renders a picture through a fresh effect instance.
 */
#include "support/Bundles.h"

#include <gmock/gmock.h>

namespace vorlane::test {

std::filesystem::path bundle_path(const std::string& name) {
    return std::filesystem::path(VORLANE_BUNDLE_FOLDER) / (name + ".ofx.bundle");
}

Picture render(const host::Bundle& bundle, const Picture& picture, const host::Settings& settings,
               const Quality& quality) {
    host::Instance effect(bundle);
    effect.set("precisionComputation", quality.value);
    effect.set(settings);
    Picture result = effect.render(picture);
    // Messages are taken after the render, so those it raises count too. EXPECT lets the picture
    // still be returned.
    EXPECT_THAT(effect.take_messages(), testing::IsEmpty());
    return result;
}

}  // namespace vorlane::test
