#pragma once

#include <utility>

#include "ofx/plugin/Declared.h"
#include "ofx/support/Params.h"

namespace vorlane::ofx {

/// A page's slider with the range and default that it declares. What the page reads from it and what it writes into it
/// both pass through them, so that a value copied from another control arrives bounded by both, and a project saves
/// only values that a user could have set.
class Slider : private OFX::DoubleParam {
    using Handle = OFX::DoubleParam;

public:
    Slider() = default;
    Slider(OFX::DoubleParam param, const Declared& declared) : Handle(std::move(param)), declared_(declared) {}

    using Handle::operator bool;
    using Handle::delete_all_keys;
    using Handle::is;
    using Handle::set_enabled;
    using Handle::set_secret;

    double value_at(OfxTime time) const { return declared_.take(Handle::value_at(time)); }
    void set_value(double value) { Handle::set_value(declared_.take(value)); }
    void reset() { Handle::set_value(declared_.value); }

private:
    Declared declared_;
};

}  // namespace vorlane::ofx
