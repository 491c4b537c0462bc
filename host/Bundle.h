#pragma once

#include <filesystem>
#include <memory>

#include "host/Action.h"
#include "host/Effect.h"

namespace vorlane::host {

/// The host that a plug-in meets.
struct HostOptions {
    std::string name = "VorlaneHost";
    int version = 1;
    /// A host without string choices, overlays or any optional property, its own version included.
    bool classic = false;
    const char* context = kOfxImageEffectContextFilter;
};

/// A plug-in that is loaded and has described itself. It must outlive its instances, and since a plug-in knows one host
/// at a time, no two objects may hold the same one. Failures are exceptions.
class Bundle {
public:
    /// Opens the folder N.ofx.bundle.
    explicit Bundle(const std::filesystem::path& folder, const HostOptions& options = {});
    /// Takes a plug-in that is part of this program.
    explicit Bundle(OfxPlugin* plugin, const HostOptions& options = {});
    ~Bundle();

    /// Unloads the plug-in and loads it again, with its binary left in memory.
    void reload();

    const OfxPlugin& plugin() const { return *plugin_; }
    const Effect& descriptor() const { return *descriptor_; }

private:
    Bundle(std::shared_ptr<void> binary, OfxPlugin* plugin, const HostOptions& options);

    void load();
    void describe();
    void unload();

    std::shared_ptr<void> binary_;
    OfxPlugin* plugin_;
    HostOptions options_;
    PropertySet host_properties_;
    OfxHost host_;
    std::unique_ptr<Effect> descriptor_;
};

}  // namespace vorlane::host
