#pragma once

// The types of the OpenFX binary interface, version 1.5.1. Hosts rely on these layouts.
extern "C" {

using OfxStatus = int;
using OfxTime = double;  ///< in frames

using OfxPropertySetHandle = struct OfxPropertySetStruct*;
using OfxImageEffectHandle = struct OfxImageEffectStruct*;
using OfxImageClipHandle = struct OfxImageClipStruct*;
using OfxParamSetHandle = struct OfxParamSetStruct*;
using OfxParamHandle = struct OfxParamStruct*;
using OfxInteractHandle = struct OfxInteractStruct*;

inline constexpr OfxStatus kOfxStatOK = 0;
inline constexpr OfxStatus kOfxStatFailed = 1;
inline constexpr OfxStatus kOfxStatErrFatal = 2;
inline constexpr OfxStatus kOfxStatErrUnknown = 3;
inline constexpr OfxStatus kOfxStatErrMissingHostFeature = 4;
inline constexpr OfxStatus kOfxStatErrUnsupported = 5;
inline constexpr OfxStatus kOfxStatErrExists = 6;
inline constexpr OfxStatus kOfxStatErrFormat = 7;
inline constexpr OfxStatus kOfxStatErrMemory = 8;
inline constexpr OfxStatus kOfxStatErrBadHandle = 9;
inline constexpr OfxStatus kOfxStatErrBadIndex = 10;
inline constexpr OfxStatus kOfxStatErrValue = 11;
inline constexpr OfxStatus kOfxStatReplyYes = 12;
inline constexpr OfxStatus kOfxStatReplyNo = 13;
inline constexpr OfxStatus kOfxStatReplyDefault = 14;

/// `x2` and `y2` lie outside the rectangle.
struct OfxRectI {
    int x1, y1, x2, y2;
};

struct OfxRectD {
    double x1, y1, x2, y2;
};

struct OfxPointD {
    double x, y;
};

struct OfxHost {
    OfxPropertySetHandle host;
    /// Null when the host has no such suite.
    const void* (*fetchSuite)(OfxPropertySetHandle host, const char* name, int version);
};

/// Receives the actions of an effect or of its overlay. The handle and the argument sets can be null.
using OfxPluginEntryPoint = OfxStatus(const char* action, const void* handle, OfxPropertySetHandle in_args,
                                      OfxPropertySetHandle out_args);

struct OfxPlugin {
    const char* pluginApi;
    int apiVersion;
    const char* pluginIdentifier;
    unsigned pluginVersionMajor;
    unsigned pluginVersionMinor;
    void (*setHost)(OfxHost* host);
    OfxPluginEntryPoint* mainEntry;
};

[[gnu::visibility("default")]] int OfxGetNumberOfPlugins();
[[gnu::visibility("default")]] OfxPlugin* OfxGetPlugin(int index);
}
