/*
 * Plays the viewer for a plug-in's overlay: it finds the overlay's entry point in the effect's
 * properties, sends it actions and answers the interact suite. The handle given to the plug-in is
 * the address of the `Overlay` itself, which the suite functions cast back.
 */
#include "host/Overlay.h"

#include "host/Suites.h"

namespace vorlane::host {
namespace {

Overlay& overlay_of(OfxInteractHandle handle) { return *reinterpret_cast<Overlay*>(handle); }

OfxPluginEntryPoint* overlay_entry(const Effect& effect) {
    const auto entries = effect.properties.all<void*>(kOfxImageEffectPluginPropOverlayInteractV1);
    // This runs in the constructor's initialisers, so an effect without an overlay throws before
    // any action is sent.
    if (entries.empty() || !entries[0]) throw std::invalid_argument("the effect has no overlay");
    return reinterpret_cast<OfxPluginEntryPoint*>(entries[0]);
}

OfxStatus redraw(OfxInteractHandle handle) {
    // Nothing is drawn here; the request is only counted.
    ++overlay_of(handle).redraws;
    return kOfxStatOK;
}

OfxStatus get_properties(OfxInteractHandle handle, OfxPropertySetHandle* properties) {
    *properties = overlay_of(handle).properties.handle();
    return kOfxStatOK;
}

}  // namespace

Overlay::Overlay(Instance& instance) : effect_(instance.handle()), entry_(overlay_entry(instance)) {
    // The description comes before the effect and the instance data are set, so the plug-in finds
    // those two only from the create action on.
    check(kOfxActionDescribe, entry_(kOfxActionDescribe, this, nullptr, nullptr));
    properties.set(kOfxPropEffectInstance, {effect_});
    properties.set(kOfxPropInstanceData, {static_cast<void*>(nullptr)});
    check(kOfxActionCreateInstance, entry_(kOfxActionCreateInstance, this, nullptr, nullptr));
}

Overlay::~Overlay() { entry_(kOfxActionDestroyInstance, this, nullptr, nullptr); }

bool Overlay::event(const char* action, double x, double y) {
    PropertySet arguments({{kOfxPropEffectInstance, {effect_}},
                           {kOfxPropTime, {0.0}},
                           {kOfxImageEffectPropRenderScale, {1.0, 1.0}},
                           {kOfxInteractPropPenPosition, {x, y}}});
    // The pen position is passed with every action, so losing focus carries 0, 0.
    return check(action, entry_(action, this, arguments.handle(), nullptr));
}

constinit const OfxInteractSuiteV1 kInteractSuite = {
    .interactSwapBuffers = unsupported,
    .interactRedraw = redraw,
    .interactGetPropertySet = get_properties,
};

}  // namespace vorlane::host
