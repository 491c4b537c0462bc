#pragma once

#include "ofx/api/Suites.h"

// What the host hands to the plug-in. Each suite is defined beside the objects that its handles point to.
namespace vorlane::host {

extern const OfxPropertySuiteV1 kPropertySuite;
extern const OfxParameterSuiteV1 kParameterSuite;
extern const OfxImageEffectSuiteV1 kImageEffectSuite;
extern const OfxMessageSuiteV1 kMessageSuite;
extern const OfxInteractSuiteV1 kInteractSuite;

/// Fills the slots that this host has no use for.
inline OfxStatus unsupported(auto...) { return kOfxStatErrUnsupported; }

}  // namespace vorlane::host
