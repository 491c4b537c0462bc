#pragma once

#include <string>

#include "ofx/api/Suites.h"

namespace OFX {

struct Suites {
    const OfxPropertySuiteV1* property = nullptr;
    const OfxImageEffectSuiteV1* effect = nullptr;
    const OfxParameterSuiteV1* parameter = nullptr;
    const OfxMessageSuiteV1* message = nullptr;    ///< a host may lack it
    const OfxInteractSuiteV1* interact = nullptr;  ///< a host may lack it
};

/// What a host leaves unsaid reads as empty, 0 or false.
struct HostDescription {
    std::string name;
    int major_version = 0;
    bool supports_overlays = false;
    bool supports_string_choice = false;
};

/// The host hands itself over before it sends any action.
void set_host(OfxHost* host);

/// Fetches the suites and the description. Throws when the host lacks a suite that no effect can do without.
void connect_to_host();

const Suites& suites();
const HostDescription& host_description();

}  // namespace OFX
