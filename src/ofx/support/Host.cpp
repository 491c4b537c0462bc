/*
 * Keeps the single connection to the host that the rest of the support code calls through.
 * set_host stores the host, and connect_to_host then fetches the suites and the description from
 * it. Until that has succeeded, suites() holds null pointers.
 */
#include "ofx/support/Host.h"

#include "ofx/api/Names.h"
#include "ofx/api/Properties.h"
#include "ofx/support/PropertySet.h"
#include "ofx/support/Status.h"

namespace OFX {
namespace {

struct Connection {
    OfxHost* host = nullptr;
    Suites suites;
    HostDescription description;
};

Connection& connection() {
    static Connection connection;
    return connection;
}

// Nothing checks that the name and the type belong together, so each call must pair them
// correctly. A suite the host lacks comes back null.
template <class Suite>
void fetch(const OfxHost& host, const char* name, const Suite*& suite) {
    suite = static_cast<const Suite*>(host.fetchSuite(host.host, name, 1));
}

}  // namespace

void set_host(OfxHost* host) { connection().host = host; }

void connect_to_host() {
    OfxHost* const host = connection().host;
    if (!host) throw_status(kOfxStatErrBadHandle);

    Suites suites;
    fetch(*host, kOfxPropertySuite, suites.property);
    fetch(*host, kOfxImageEffectSuite, suites.effect);
    fetch(*host, kOfxParameterSuite, suites.parameter);
    fetch(*host, kOfxMessageSuite, suites.message);
    fetch(*host, kOfxInteractSuite, suites.interact);
    // Tested on the local copy, so a failure here leaves the stored connection as it was.
    if (!suites.property || !suites.effect || !suites.parameter) throw_status(kOfxStatErrMissingHostFeature);
    // The property reads below are given only a handle, so the suites have to be in place first.
    connection().suites = suites;

    const PropertySet properties(host->host);
    connection().description = {
        .name = properties.get_or<std::string>(kOfxPropName, ""),
        .major_version = properties.get_or(kOfxPropVersion, 0),
        .supports_overlays = suites.interact && properties.get_or(kOfxImageEffectPropSupportsOverlays, false),
        .supports_string_choice = properties.get_or(kOfxParamHostPropSupportsStrChoice, false),
    };
}

const Suites& suites() { return connection().suites; }

const HostDescription& host_description() { return connection().description; }

}  // namespace OFX
