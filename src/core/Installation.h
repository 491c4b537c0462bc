#pragma once

#include <string>

namespace vorlane {

/// The bundle that this code was loaded from, without a trailing "/". Outside a bundle it is a setting of the build.
std::string get_installation_path();

namespace device {

/// The default kernel library.
std::string get_lib_path();

}  // namespace device
}  // namespace vorlane
