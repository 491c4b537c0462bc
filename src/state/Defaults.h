#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "color/HostFlags.h"
#include "core/Math.h"

namespace vorlane {

/// The settings that belong to no effect instance. The factory sets the flags when the host loads it; any thread may
/// read them.
class Defaults : public HostFlags {
public:
    enum class OverlayType : int32_t { top_down = 0, bottom_up = 1000 };

    static bool is_metal_render_supported() { return metal_render_supported_; }
    static void set_metal_render_supported(bool supported) { metal_render_supported_ = supported; }
    static OverlayType get_overlay_type() { return overlay_type_; }
    static void set_overlay_type(OverlayType type) { overlay_type_ = type; }

    static constexpr const char* default_profile_id = "kodak-vision3-250d";

    /// The key of the LUT files, read from the bundle when it is first needed. It must never reach any output.
    static const std::vector<uint8_t>& key();

    /// The colours of the exposure zones, darkest first.
    static constexpr std::array<math::float3, 16> false_color_map{{
        {0.28f, 0.16f, 0.31f},
        {0.16f, 0.36f, 0.53f},
        {0.22f, 0.48f, 0.61f},
        {0.30f, 0.59f, 0.65f},
        {0.42f, 0.60f, 0.63f},
        {0.51f, 0.55f, 0.48f},
        {0.48f, 0.70f, 0.35f},
        {0.59f, 0.64f, 0.59f},
        {0.84f, 0.53f, 0.50f},
        {0.87f, 0.66f, 0.64f},
        {0.85f, 0.86f, 0.78f},
        {0.95f, 0.93f, 0.52f},
        {1.00f, 0.97f, 0.33f},
        {0.95f, 0.65f, 0.23f},
        {0.93f, 0.27f, 0.18f},
        {0.80f, 0.10f, 0.05f},
    }};

    /// `false_color_map` as a kernel reads it.
    static std::vector<float> get_color_map();

private:
    static inline std::atomic<bool> metal_render_supported_{false};
    static inline std::atomic<OverlayType> overlay_type_{OverlayType::top_down};
};

/// The components of the colours, one after the other.
std::vector<float> get_as_mem(std::span<const math::float3> list);

/// The 32 bytes of a key file. They are zeros when there is no such file, and, with a line in the log, when it cannot
/// be read or has another length.
std::vector<uint8_t> read_clut_key(const std::string& path);

}  // namespace vorlane
