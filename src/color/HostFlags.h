#pragma once

#include <atomic>
#include <cstdint>

namespace vorlane {

/// The flags that decide which colour spaces a host is offered. They are part of `Defaults`, through which the factory
/// sets them when the host loads it. Any thread may read them.
class HostFlags {
public:
    enum class Host : int32_t { standard = 0, gamma_encoded = 1 };

    static bool is_camera_supported() { return camera_supported_; }
    static void set_camera_supported(bool supported) { camera_supported_ = supported; }

    /// Stands for all the spaces that are built on tables.
    static bool is_aces_supported() { return aces_supported_; }
    static void set_aces_supported(bool supported) { aces_supported_ = supported; }

    static Host get_host() { return host_; }
    static void set_host(Host host) { host_ = host; }

private:
    static inline std::atomic<bool> camera_supported_{true};
    static inline std::atomic<bool> aces_supported_{false};
    static inline std::atomic<Host> host_{Host::standard};
};

}  // namespace vorlane
