/*
 * Routes the host's overlay actions to the object behind each interact. overlay_action is the way
 * in, and dispatch does the work within status_of, which yields the status for the host. The
 * object's pointer lives in the interact's instance data from the create action to the destroy
 * action, and events in between find it there.
 */
#include "ofx/support/Interact.h"

#include <string_view>

#include "ofx/api/Names.h"
#include "ofx/api/Properties.h"
#include "ofx/support/Host.h"

namespace OFX {
namespace {

// Pairs each pen action with its handler, so a further action that takes a PenArgs needs only a
// row here.
constexpr struct {
    std::string_view action;
    bool (OverlayInteract::*handler)(const PenArgs&);
} kPenActions[] = {
    {kOfxInteractActionPenDown, &OverlayInteract::penDown},
    {kOfxInteractActionPenMotion, &OverlayInteract::penMotion},
    {kOfxInteractActionPenUp, &OverlayInteract::penUp},
};

PropertySet properties_of(OfxInteractHandle handle) {
    OfxPropertySetHandle properties = nullptr;
    check(suites().interact->interactGetPropertySet(handle, &properties));
    return PropertySet(properties);
}

OverlayInteract* overlay_of(OfxInteractHandle handle) {
    return static_cast<OverlayInteract*>(properties_of(handle).get_or<void*>(kOfxPropInstanceData, nullptr));
}

OfxStatus create(OverlayMaker& make, OfxInteractHandle handle) {
    PropertySet properties = properties_of(handle);
    auto* effect = ImageEffect::of(static_cast<OfxImageEffectHandle>(properties.get<void*>(kOfxPropEffectInstance)));
    if (!effect) return kOfxStatErrBadHandle;
    // Ownership passes to the instance data here, and the destroy action deletes the object.
    properties.set(kOfxPropInstanceData, make(handle, *effect).release());
    return kOfxStatOK;
}

OfxStatus dispatch(OverlayMaker& make, std::string_view action, OfxInteractHandle handle, PropertySet in_args) {
    // Describe and create come before the lookup, since no object exists yet for either.
    if (action == kOfxActionDescribe) return kOfxStatOK;
    if (action == kOfxActionCreateInstance) return create(make, handle);

    // Some hosts go on sending events to an overlay whose creation failed.
    OverlayInteract* overlay = handle ? overlay_of(handle) : nullptr;
    if (!overlay) return kOfxStatReplyDefault;

    if (action == kOfxActionDestroyInstance) {
        // Cleared before the delete, so that a late event finds null and gets the default reply.
        properties_of(handle).set(kOfxPropInstanceData, static_cast<void*>(nullptr));
        delete overlay;
        return kOfxStatOK;
    }
    if (action == kOfxInteractActionLoseFocus) {
        overlay->loseFocus();
        return kOfxStatOK;
    }
    for (const auto& [name, handler] : kPenActions) {
        // A handler returns whether it used the event. If not, the host gets the default reply and
        // can act on the event itself. The position is read only once the action's name has
        // matched.
        if (action == name && (overlay->*handler)({in_args.get_point(kOfxInteractPropPenPosition)})) return kOfxStatOK;
    }
    return kOfxStatReplyDefault;
}

}  // namespace

void OverlayInteract::request_redraw() const { suites().interact->interactRedraw(handle_); }

OfxStatus overlay_action(OverlayMaker& make, const char* action, const void* handle, OfxPropertySetHandle in_args) {
    const auto interact = static_cast<OfxInteractHandle>(const_cast<void*>(handle));
    return status_of([&] { return dispatch(make, action ? action : "", interact, PropertySet(in_args)); });
}

}  // namespace OFX
