#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "host/Instance.h"
#include "support/Gpu.h"

namespace vorlane::test {

/// The folder of a bundle of this build, such as "VorlaneFilm".
std::filesystem::path bundle_path(const std::string& name);

/// The parameter "precisionComputation" at one of its values.
struct Quality {
    const char* value;
    float precision;  ///< for values of about 1
};

inline constexpr std::array kQualities = {Quality{"normal", precision_of(Format::rgba32float)},
                                          Quality{"half", precision_of(Format::rgba16float)}};

/// What a new instance with these settings makes of the picture. The test fails if the user gets a message.
Picture render(const host::Bundle& bundle, const Picture& picture, const host::Settings& settings = {},
               const Quality& quality = kQualities[0]);

}  // namespace vorlane::test
