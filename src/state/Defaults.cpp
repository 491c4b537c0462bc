/*
 * Loads the key of the LUT files and lays colour lists out as flat floats. A key file that cannot
 * be used still yields a vector of full length, so callers get no failure to handle.
 */
#include "state/Defaults.h"

#include <filesystem>

#include "core/Installation.h"
#include "core/Log.h"
#include "core/WholeFile.h"

namespace vorlane {

const std::vector<uint8_t>& Defaults::key() {
    // Initialised once, by whichever thread comes first; a key file changed later goes unseen
    // until the process restarts.
    static const auto key = read_clut_key(get_installation_path() + "/Contents/Resources/clut.key");
    return key;
}

std::vector<float> Defaults::get_color_map() { return get_as_mem(false_color_map); }

std::vector<float> get_as_mem(std::span<const math::float3> list) {
    std::vector<float> components;
    for (const auto& color : list) components.insert(components.end(), color.begin(), color.end());
    return components;
}

std::vector<uint8_t> read_clut_key(const std::string& path) {
    constexpr size_t kKeySize = 32;

    auto bytes = read_whole_file<std::vector<uint8_t>>(path, kKeySize);
    if (bytes && bytes->size() == kKeySize) return std::move(*bytes);

    std::error_code ignored;
    // The overload with an error code does not throw when the query fails, and then counts the
    // file as absent.
    log::error(std::filesystem::exists(path, ignored), "The LUT key %s is not a readable file of %zu bytes",
               path.c_str(), kKeySize);
    return std::vector<uint8_t>(kKeySize);
}

}  // namespace vorlane
