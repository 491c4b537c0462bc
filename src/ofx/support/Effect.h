#pragma once

#include "ofx/api/Core.h"
#include "ofx/support/PropertySet.h"

namespace OFX {

enum class ContextEnum { other, filter, general };

/// What an effect's descriptor and its instances have in common.
class Effect {
public:
    explicit Effect(OfxImageEffectHandle handle);

    PropertySet properties() const { return properties_; }

protected:
    OfxParamSetHandle params() const;

    OfxImageEffectHandle handle_;
    PropertySet properties_;
};

}  // namespace OFX
