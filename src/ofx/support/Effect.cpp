/*
 * Wraps the host's handle of an effect: the constructor refuses null and fetches the property set
 * once, while params asks the host on each call.
 */
#include "ofx/support/Effect.h"

#include "ofx/support/Host.h"

namespace OFX {

Effect::Effect(OfxImageEffectHandle handle) : handle_(handle) {
    if (!handle) throw_status(kOfxStatErrBadHandle);
    OfxPropertySetHandle properties = nullptr;
    check(suites().effect->getPropertySet(handle, &properties));
    properties_ = PropertySet(properties);
}

OfxParamSetHandle Effect::params() const {
    OfxParamSetHandle params = nullptr;
    check(suites().effect->getParamSet(handle_, &params));
    return params;
}

}  // namespace OFX
