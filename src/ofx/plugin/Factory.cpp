/*
 * Tells the host what the effect is and creates its instances. `load` sets shared flags in
 * `Defaults`, `describe` states what the effect supports, and `describeInContext` defines the
 * clips, lets the pages add their parameters and ends with the quality selector. The pages used
 * here are made from a setup without an effect, so they have no parameters to read.
 * `createInstance` hands the same user and groups to each `Plugin`.
 */
#include "ofx/plugin/Factory.h"

#include <algorithm>
#include <array>

#include "core/Error.h"
#include "ofx/plugin/Definitions.h"
#include "ofx/plugin/Identifiers.h"
#include "ofx/plugin/Plugin.h"
#include "ofx/plugin/PositionInteract.h"
#include "ofx/plugin/interactions/VignetteContext.h"
#include "ofx/support/Host.h"
#include "ofx/support/Log.h"
#include "platform/User.h"
#include "processor/FilterPool.h"
#include "state/Defaults.h"

namespace vorlane::ofx {
namespace {

/// Major, minor, micro and build.
constexpr std::array kVersion{5, 3, 0, 614};

// Compared with the major version alone: 15 leaves cameras off, 16 turns them on.
constexpr int kLastResolveWithoutCameras = 15;

bool is_resolve(std::string name) {
    // Not std::tolower, which follows the host's locale.
    std::ranges::transform(name, name.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    // A prefix is enough, so a longer name matches too: "DaVinciResolveLite" becomes
    // "davinciresolvelite" and passes.
    return name.starts_with("davinciresolve");
}

bool filters_in_progress() { return Singleton<processor::cache>::Instance().has_in_progress(); }

}  // namespace

// The base takes `id` by move, so later steps must use `getID()` instead. The user made here is
// the one that all instances share, and `setup_.effect` stays null. The camera profiles are read
// only to log their ids.
Factory::Factory(std::string id, std::string legacy_id, std::string label, std::string description,
                 std::string version_tag, plugin::Group group, plugin::Group main_group)
    : PluginFactoryHelper(std::move(id), kVersion[0], kVersion[1]),
      legacy_id_(std::move(legacy_id)),
      label_(std::move(label)),
      description_(std::move(description)),
      version_tag_(std::move(version_tag)),
      setup_{group, main_group, std::make_shared<platform::User>(getID(), platform::User::catalogues_read_only)} {
    OFX::Log::print("Factory::  id: %s", getID().c_str());
    const std::vector<std::string> cameras = setup_.user->get_camera_profile_storage().get_ids();
    for (const std::string& camera : cameras) OFX::Log::print("Factory::Profile id: %s", camera.c_str());
    if (cameras.empty()) OFX::Log::print("Factory::Profile list is empty...");
}

void Factory::load() {
    OFX::Log::print(" >>>>  Factory::load() has in progress: %i", filters_in_progress());
    const OFX::HostDescription& host = OFX::host_description();
    Defaults::set_host(Defaults::Host::standard);
    Defaults::set_overlay_type(Defaults::OverlayType::bottom_up);
    // Only Resolve's version decides this flag here; for any other host it stays as it was.
    if (is_resolve(host.name)) Defaults::set_camera_supported(host.major_version > kLastResolveWithoutCameras);
    Defaults::set_aces_supported(false);
}

void Factory::unload() { OFX::Log::print(" >>>> Factory::unload () has in progress: %i", filters_in_progress()); }

void Factory::describe(OFX::ImageEffectDescriptor& desc) {
    OFX::PropertySet effect = desc.properties();
    effect.set_all(kOfxPropVersion, kVersion);
    effect.set(kOfxPropVersionLabel, getID());
    // The label shows three of the four numbers, as in "Name 5.3.0"; `kOfxPropVersion` above
    // carries the build as well.
    const std::string label = message_string("%s %d.%d.%d", label_.c_str(), kVersion[0], kVersion[1], kVersion[2]);
    effect.set_labels(label, label, description_);
    effect.set(kOfxImageEffectPluginPropGrouping, "Film Emulation");
    effect.set(kOfxPropPluginDescription, description_);

    effect.append(kOfxImageEffectPropSupportedContexts, kOfxImageEffectContextFilter);
    effect.append(kOfxImageEffectPropSupportedContexts, kOfxImageEffectContextGeneral);
    effect.append(kOfxImageEffectPropSupportedPixelDepths, kOfxBitDepthFloat);
    desc.set_overlay(PositionOverlayDescriptor<VignetteCenterInteractParam>::entry);

    effect.set(kOfxImageEffectPluginPropSingleInstance, false);
    effect.set(kOfxImageEffectPluginPropHostFrameThreading, true);
    effect.set(kOfxImageEffectPropTemporalClipAccess, false);
    effect.set(kOfxImageEffectPluginPropFieldRenderTwiceAlways, false);
    effect.set(kOfxImageEffectPropSupportsMultipleClipPARs, false);
    effect.set(kOfxImageEffectPropSupportsMultiResolution, false);
    effect.set(kOfxImageEffectPropSupportsTiles, false);
    // One instance renders one frame at a time, while different instances may render at once.
    // `Interaction` keeps its state and animator from one render to the next, so a stronger
    // promise would have to account for both.
    effect.set(kOfxImageEffectPluginRenderThreadSafety, kOfxImageEffectRenderInstanceSafe);
    effect.set(kOfxImageEffectPropOpenCLRenderSupported, "true");
    effect.set(kOfxImageEffectPropNoSpatialAwareness, "true");
}

void Factory::describeInContext(OFX::ImageEffectDescriptor& desc, OFX::ContextEnum context) {
    // Both clips get the same terms in every context: RGBA only, no frames from other times, and
    // whole images rather than tiles.
    for (const char* name : {kOfxImageEffectSimpleSourceClipName, kOfxImageEffectOutputClipName}) {
        OFX::PropertySet clip = desc.define_clip(name);
        clip.append(kOfxImageEffectPropSupportedComponents, kOfxImageComponentRGBA);
        clip.set(kOfxImageEffectPropTemporalClipAccess, false);
        clip.set(kOfxImageEffectPropSupportsTiles, false);
        clip.set(kOfxImageClipPropIsMask, false);
    }

    // The page has to exist before the loop, since each feature's page is handed it to add
    // parameters to.
    auto main_page = desc.define_param<OFX::PageParamDescriptor>("main_page");
    // Made only now, since what the pages offer depends on the flags that `load` sets.
    for (const auto& page : make_pages_to_describe(setup_)) page->describe(main_page, desc, context);
    describe_quality(desc, main_page);
}

void Factory::describe_quality(OFX::ImageEffectDescriptor& desc, OFX::PageParamDescriptor& page) const {
    auto group = desc.define_param<OFX::GroupParamDescriptor>("propertiesGroup");
    group.set_hint("Options");
    group.set_labels("Options", "Options", "Vorlane Common Options");

    auto quality = define_string_selector(desc, id::kQuality, "Quality", "Choose Precision Computation", &page, &group);
    // `Interaction::get_precision` compares the chosen id with `kQualityHalf`, so the ids must
    // match there, while the labels are only for display.
    quality.append_option(id::kQualityHalf, "Normal - fast");
    quality.append_option(id::kQualityNormal, "High - slow");
    // Half is the default only when the group has `input` and the default state asks for it; a
    // group without `input` starts at normal.
    const bool half =
        includes(setup_.group, plugin::Group::input) && EffectContext::default_state().input.precision_half;
    quality.set_default(half ? id::kQualityHalf : id::kQualityNormal);
}

std::unique_ptr<OFX::ImageEffect> Factory::createInstance(OfxImageEffectHandle handle, OFX::ContextEnum) {
    return std::make_unique<Plugin>(handle, setup_.user, setup_.group, setup_.main_group);
}

}  // namespace vorlane::ofx
