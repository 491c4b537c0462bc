/*
 * Plays the host to one OpenFX plug-in: finds it in a bundle's binary or takes it from this
 * program, hands it the suites and leads it through load, describe and describe in context. What
 * the plug-in defines on the way collects in the descriptor. The descriptor also marks the plug-in
 * as loaded, so `unload` sends no action without one.
 */
#include "host/Bundle.h"

#include <dlfcn.h>

#include "host/Suites.h"

namespace vorlane::host {
namespace {

std::shared_ptr<void> open_binary(const std::filesystem::path& folder) {
    // Adding an empty part and taking the parent drops a trailing slash, if there is one, so that
    // `stem` finds the name: N.ofx.bundle/ leads to Contents/Linux-x86-64/N.ofx.
    const auto bundle = (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
    // RTLD_LOCAL keeps the entry points of several bundles apart, as they export the same names.
    void* binary = dlopen((bundle / "Contents/Linux-x86-64" / bundle.stem()).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!binary) throw std::runtime_error(std::string("cannot load the bundle: ") + dlerror());
    return {binary, dlclose};
}

// Null when an entry point is missing or the binary offers no plug-in, which the constructor turns
// into an exception.
OfxPlugin* first_plugin(void* binary) {
    const auto count = reinterpret_cast<decltype(&OfxGetNumberOfPlugins)>(dlsym(binary, "OfxGetNumberOfPlugins"));
    const auto get = reinterpret_cast<decltype(&OfxGetPlugin)>(dlsym(binary, "OfxGetPlugin"));
    return count && get && count() > 0 ? get(0) : nullptr;
}

PropertySet::Lists host_properties(const HostOptions& options) {
    return {
        {kOfxPropName, {options.name}},
        {kOfxPropLabel, {options.name}},
        {kOfxPropVersion, {options.version, 0, 0}},
        {kOfxImageEffectPropSupportedContexts, {kOfxImageEffectContextFilter, kOfxImageEffectContextGeneral}},
        {kOfxImageEffectPropSupportedPixelDepths, {kOfxBitDepthFloat}},
        {kOfxImageEffectPropSupportedComponents, {kOfxImageComponentRGBA}},
        {kOfxImageEffectPropSupportsOverlays, {1}},
        {kOfxImageEffectPropOpenCLRenderSupported, {"true"}},
        {kOfxParamHostPropSupportsStrChoice, {1}},
    };
}

// Leaves out the interact suite, so a classic host does not offer it. Null is the answer for an
// unknown suite or version.
const void* fetch_classic_suite(OfxPropertySetHandle, const char* name, int version) {
    const std::string_view suite = name;
    if (version != 1) return nullptr;
    if (suite == kOfxPropertySuite) return &kPropertySuite;
    if (suite == kOfxParameterSuite) return &kParameterSuite;
    if (suite == kOfxImageEffectSuite) return &kImageEffectSuite;
    if (suite == kOfxMessageSuite) return &kMessageSuite;
    return nullptr;
}

const void* fetch_suite(OfxPropertySetHandle host, const char* name, int version) {
    if (version == 1 && name == std::string_view(kOfxInteractSuite)) return &kInteractSuite;
    return fetch_classic_suite(host, name, version);
}

}  // namespace

Bundle::Bundle(const std::filesystem::path& folder, const HostOptions& options)
    : Bundle(open_binary(folder), nullptr, options) {}

Bundle::Bundle(OfxPlugin* plugin, const HostOptions& options) : Bundle(nullptr, plugin, options) {}

Bundle::Bundle(std::shared_ptr<void> binary, OfxPlugin* plugin, const HostOptions& options)
    : binary_(std::move(binary)),
      plugin_(binary_ ? first_plugin(binary_.get()) : plugin),
      options_(options),
      host_properties_(host_properties(options), options.classic),
      host_{host_properties_.handle(), options.classic ? fetch_classic_suite : fetch_suite} {
    if (!plugin_ || plugin_->pluginApi != std::string_view(kOfxImageEffectPluginApi)) {
        throw std::runtime_error("the bundle holds no OpenFX image effect");
    }
    load();
}

Bundle::~Bundle() { unload(); }

void Bundle::reload() {
    unload();
    load();
}

void Bundle::load() {
    // The host has to be set first, since the plug-in may ask it for suites as soon as the load
    // action arrives.
    plugin_->setHost(&host_);
    check(kOfxActionLoad, plugin_->mainEntry(kOfxActionLoad, nullptr, nullptr, nullptr));
    try {
        describe();
    } catch (...) {
        // An exception that leaves the constructor skips the destructor, so the plug-in has to be
        // unloaded here.
        unload();
        throw;
    }
}

void Bundle::describe() {
    const PropertySet::Lists initial = {{kOfxImageEffectPropSupportedContexts, {}},
                                        {kOfxImageEffectPropSupportedPixelDepths, {}}};
    descriptor_ = std::make_unique<Effect>(PropertySet(initial, options_.classic), options_.classic);
    check(kOfxActionDescribe, plugin_->mainEntry(kOfxActionDescribe, descriptor_->handle(), nullptr, nullptr));

    descriptor_->properties.set(kOfxImageEffectPropContext, {options_.context});
    PropertySet arguments(PropertySet::Lists{{kOfxImageEffectPropContext, {options_.context}}});
    const char* action = kOfxImageEffectActionDescribeInContext;
    check(action, plugin_->mainEntry(action, descriptor_->handle(), arguments.handle(), nullptr));
}

void Bundle::unload() {
    // The status is dropped, since this also runs in the destructor and while another failure is
    // being handled, which a throw would replace.
    if (descriptor_) plugin_->mainEntry(kOfxActionUnload, nullptr, nullptr, nullptr);
    descriptor_.reset();
}

}  // namespace vorlane::host
