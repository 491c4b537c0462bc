/*
 * Supplies the keys under which effect and host read and write each other's property sets. A key
 * says nothing of its value's type or count, so the caller must pick the matching function of the
 * property suite: pointer, string, double or int, for one value or several. A wrong pick compiles
 * and shows up only as a failed status from the host.
 */
#pragma once

// The names of the OpenFX properties in use. Where a text differs from its constant, or is misspelt, so is the
// standard's.

// Any object.
inline constexpr char kOfxPropType[] = "OfxPropType";
inline constexpr char kOfxPropName[] = "OfxPropName";
inline constexpr char kOfxPropLabel[] = "OfxPropLabel";
inline constexpr char kOfxPropShortLabel[] = "OfxPropShortLabel";
inline constexpr char kOfxPropLongLabel[] = "OfxPropLongLabel";
inline constexpr char kOfxPropVersion[] = "OfxPropVersion";
inline constexpr char kOfxPropVersionLabel[] = "OfxPropVersionLabel";
inline constexpr char kOfxPropPluginDescription[] = "OfxPropPluginDescription";
// A pointer that the effect hangs on its instance. The host only carries it, so the effect must
// free what it points to when the instance is destroyed.
inline constexpr char kOfxPropInstanceData[] = "OfxPropInstanceData";
inline constexpr char kOfxPropEffectInstance[] = "OfxPropEffectInstance";
inline constexpr char kOfxPropTime[] = "OfxPropTime";
// Holds one of the kOfxChange texts.
inline constexpr char kOfxPropChangeReason[] = "OfxPropChangeReason";

// What a host offers.
inline constexpr char kOfxImageEffectPropSupportsOverlays[] = "OfxImageEffectPropSupportsOverlays";
inline constexpr char kOfxParamHostPropSupportsStrChoice[] = "OfxParamHostPropSupportsStrChoice";

// Effects.
inline constexpr char kOfxImageEffectPluginPropGrouping[] = "OfxImageEffectPluginPropGrouping";
inline constexpr char kOfxImageEffectPluginPropSingleInstance[] = "OfxImageEffectPluginPropSingleInstance";
inline constexpr char kOfxImageEffectPluginPropHostFrameThreading[] = "OfxImageEffectPluginPropHostFrameThreading";
inline constexpr char kOfxImageEffectPluginPropFieldRenderTwiceAlways[] =
    "OfxImageEffectPluginPropFieldRenderTwiceAlways";
// Takes a pointer to an entry point, not a string. The host sends the overlay's actions there
// instead of to mainEntry.
inline constexpr char kOfxImageEffectPluginPropOverlayInteractV1[] = "OfxImageEffectPluginPropOverlayInteractV1";
// With kOfxImageEffectRenderInstanceSafe, different instances may render at the same time, but one
// instance renders one frame at a time. State shared between instances therefore still needs a
// lock.
inline constexpr char kOfxImageEffectPluginRenderThreadSafety[] = "OfxImageEffectPluginRenderThreadSafety";
// Holds several values, one per index: filter at 0 and general at 1, for example.
inline constexpr char kOfxImageEffectPropSupportedContexts[] = "OfxImageEffectPropSupportedContexts";
inline constexpr char kOfxImageEffectPropSupportedPixelDepths[] = "OfxImageEffectPropSupportedPixelDepths";
inline constexpr char kOfxImageEffectPropSupportsMultipleClipPARs[] = "OfxImageEffectPropSupportsMultipleClipPARs";
inline constexpr char kOfxImageEffectPropSupportsMultiResolution[] = "OfxImageEffectPropSupportsMultiResolution";
// When this is 0, the host has to render whole images rather than parts of them.
inline constexpr char kOfxImageEffectPropSupportsTiles[] = "OfxImageEffectPropSupportsTiles";
inline constexpr char kOfxImageEffectPropTemporalClipAccess[] = "OfxImageEffectPropTemporalClipAccess";
inline constexpr char kOfxImageEffectPropNoSpatialAwareness[] = "OfxImageEffectPropNoSpatialAwareness";
// A string, "true" or "false", whereas kOfxImageEffectPropOpenCLEnabled is an int.
inline constexpr char kOfxImageEffectPropOpenCLRenderSupported[] = "OfxImageEffectPropOpenCLRenderSupported";
inline constexpr char kOfxImageEffectPropContext[] = "OfxImageEffectPropContext";
inline constexpr char kOfxImageEffectPropProjectSize[] = "OfxImageEffectPropProjectSize";

// The arguments of a render.
inline constexpr char kOfxImageEffectPropRenderWindow[] = "OfxImageEffectPropRenderWindow";
// Two doubles, for x and y. Lengths in full-size pixels must be multiplied by them: at 0.5 a
// radius of 20 becomes 10.
inline constexpr char kOfxImageEffectPropRenderScale[] = "OfxImageEffectPropRenderScale";
inline constexpr char kOfxImageEffectPropThumbnailRender[] = "OfxImageEffectPropThumbnailRender";
inline constexpr char kOfxImageEffectPropOpenCLEnabled[] = "OfxImageEffectPropOpenCLEnabled";
// Meaningful only while kOfxImageEffectPropOpenCLEnabled is 1. The data pointer of an image is
// then an OpenCL buffer, which the CPU must not read through.
inline constexpr char kOfxImageEffectPropOpenCLCommandQueue[] = "OfxImageEffectPropOpenCLCommandQueue";

// Clips and images.
inline constexpr char kOfxImageEffectPropSupportedComponents[] = "OfxImageEffectPropSupportedComponents";
inline constexpr char kOfxImageEffectPropPixelDepth[] = "OfxImageEffectPropPixelDepth";
inline constexpr char kOfxImageEffectPropComponents[] = "OfxImageEffectPropComponents";
inline constexpr char kOfxImageClipPropIsMask[] = "OfxImageClipPropIsMask";
inline constexpr char kOfxImageClipPropConnected[] = "OfxImageClipPropConnected";
inline constexpr char kOfxImagePropData[] = "OfxImagePropData";
inline constexpr char kOfxImagePropBounds[] = "OfxImagePropBounds";
// The step from one row to the next, which can be padded or negative. An RGBA float row of 1920
// pixels needs 1920 * 16 = 30720 bytes, yet the step may be larger, so rows must be found by it
// and not by the width.
inline constexpr char kOfxImagePropRowBytes[] = "OfxImagePropRowBytes";

// Parameters.
inline constexpr char kOfxParamPropType[] = "OfxParamPropType";
inline constexpr char kOfxParamPropHint[] = "OfxParamPropHint";
inline constexpr char kOfxParamPropScriptName[] = "OfxParamPropScriptName";
// Refers to the group by its name, so the group has to be defined under exactly that text.
inline constexpr char kOfxParamPropParent[] = "OfxParamPropParent";
// One child name per index; the order of the indices is the order on the page.
inline constexpr char kOfxParamPropPageChild[] = "OfxParamPropPageChild";
inline constexpr char kOfxParamPropGroupOpen[] = "OfxParamPropGroupOpen";
inline constexpr char kOfxParamPropDefault[] = "OfxParamPropDefault";
inline constexpr char kOfxParamPropMin[] = "OfxParamPropMin";
inline constexpr char kOfxParamPropMax[] = "OfxParamPropMax";
// The display bounds set the span of the slider, while kOfxParamPropMin and kOfxParamPropMax bound
// the value itself.
inline constexpr char kOfxParamPropDisplayMin[] = "OfxParamPropDisplayMin";
inline constexpr char kOfxParamPropDisplayMax[] = "OfxParamPropDisplayMax";
inline constexpr char kOfxParamPropIncrement[] = "OfxParamPropIncrement";
inline constexpr char kOfxParamPropDoubleType[] = "OfxParamPropDoubleType";
inline constexpr char kOfxParamPropDefaultCoordinateSystem[] = "OfxParamPropDefaultCoordinateSystem";
inline constexpr char kOfxParamPropHasHostOverlayHandle[] = "OfxParamPropHasHostOverlayHandle";
inline constexpr char kOfxParamPropUseHostOverlayHandle[] = "kOfxParamPropUseHostOverlayHandle";
inline constexpr char kOfxParamPropChoiceOption[] = "OfxParamPropChoiceOption";
// Runs parallel to kOfxParamPropChoiceOption: the same index gives the text shown there and the
// text stored here.
inline constexpr char kOfxParamPropChoiceEnum[] = "OfxParamPropChoiceEnum";
inline constexpr char kOfxParamPropAnimates[] = "OfxParamPropAnimates";
// At 0, a change of the parameter does not by itself cause a new render.
inline constexpr char kOfxParamPropEvaluateOnChange[] = "OfxParamPropEvaluateOnChange";
inline constexpr char kOfxParamPropPersistant[] = "OfxParamPropPersistant";
// Hides the control only; the parameter still exists and keeps its value.
inline constexpr char kOfxParamPropSecret[] = "OfxParamPropSecret";
inline constexpr char kOfxParamPropEnabled[] = "OfxParamPropEnabled";

// Overlays.
inline constexpr char kOfxInteractPropPenPosition[] = "OfxInteractPropPenPosition";
