#include "core/Installation.h"

#include <filesystem>

#include <dlfcn.h>

namespace vorlane {
namespace {

std::string find_bundle() {
    static const char anchor = 0;
    Dl_info info{};
    if (dladdr(&anchor, &info) == 0 || !info.dli_fname) return VORLANE_INSTALLATION_PATH;

    // The binary is <bundle>/Contents/<architecture>/<name>.ofx.
    std::error_code ignored;
    const auto contents = std::filesystem::weakly_canonical(info.dli_fname, ignored).parent_path().parent_path();
    return contents.filename() == "Contents" ? contents.parent_path().string() : VORLANE_INSTALLATION_PATH;
}

// Asked for at load time: a host may have used a relative path, and may change its working folder later.
[[maybe_unused]] const bool kFoundAtLoad = !get_installation_path().empty();

}  // namespace

std::string get_installation_path() {
    static const std::string path = find_bundle();
    return path;
}

std::string device::get_lib_path() { return get_installation_path() + "/Contents/Resources/default.metallib"; }

}  // namespace vorlane
