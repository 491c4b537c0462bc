/*
 * Supplies the strings that effect and host exchange to name suites, actions, reasons, formats and
 * parameter types. Both sides match them by content, so a changed letter compiles but is no longer
 * recognised. Compare them as text, never by address, since the host passes pointers to its own
 * copies.
 */
#pragma once

// The texts of OpenFX other than property names: suites, actions and the values of properties.

// The interface and its suites.
inline constexpr char kOfxImageEffectPluginApi[] = "OfxImageEffectPluginAPI";
// Suite names go to fetchSuite along with a version number, which is not part of the text. The
// struct used to read the result must fit the version asked for.
inline constexpr char kOfxPropertySuite[] = "OfxPropertySuite";
inline constexpr char kOfxImageEffectSuite[] = "OfxImageEffectSuite";
inline constexpr char kOfxParameterSuite[] = "OfxParameterSuite";
inline constexpr char kOfxMessageSuite[] = "OfxMessageSuite";
inline constexpr char kOfxInteractSuite[] = "OfxInteractSuite";

// Actions.
inline constexpr char kOfxActionLoad[] = "OfxActionLoad";
inline constexpr char kOfxActionUnload[] = "OfxActionUnload";
inline constexpr char kOfxActionDescribe[] = "OfxActionDescribe";
inline constexpr char kOfxActionCreateInstance[] = "OfxActionCreateInstance";
inline constexpr char kOfxActionDestroyInstance[] = "OfxActionDestroyInstance";
inline constexpr char kOfxActionInstanceChanged[] = "OfxActionInstanceChanged";
// Follows the general describe action, once for each context that the host takes up; clips and
// parameters are defined here.
inline constexpr char kOfxImageEffectActionDescribeInContext[] = "OfxImageEffectActionDescribeInContext";
// Asks whether a render would only pass a clip through. Replying kOfxStatReplyDefault lets the
// render go ahead.
inline constexpr char kOfxImageEffectActionIsIdentity[] = "OfxImageEffectActionIsIdentity";
inline constexpr char kOfxImageEffectActionRender[] = "OfxImageEffectActionRender";
inline constexpr char kOfxInteractActionDraw[] = "OfxInteractActionDraw";
// Pen actions reach the overlay's own entry point. Replying kOfxStatOK claims the event, while
// kOfxStatReplyDefault leaves it to others.
inline constexpr char kOfxInteractActionPenMotion[] = "OfxInteractActionPenMotion";
inline constexpr char kOfxInteractActionPenDown[] = "OfxInteractActionPenDown";
inline constexpr char kOfxInteractActionPenUp[] = "OfxInteractActionPenUp";
inline constexpr char kOfxInteractActionLoseFocus[] = "OfxInteractActionLoseFocus";

// What changed, and why.
inline constexpr char kOfxTypeParameter[] = "OfxTypeParameter";
inline constexpr char kOfxTypeClip[] = "OfxTypeClip";
inline constexpr char kOfxChangeUserEdited[] = "OfxChangeUserEdited";
// Marks changes that the effect made itself, so a handler that writes parameters can tell its own
// writes from the user's and not answer them again.
inline constexpr char kOfxChangePluginEdited[] = "OfxChangePluginEdited";
inline constexpr char kOfxChangeTime[] = "OfxChangeTime";

// Effects and their clips.
inline constexpr char kOfxImageEffectContextFilter[] = "OfxImageEffectContextFilter";
inline constexpr char kOfxImageEffectContextGeneral[] = "OfxImageEffectContextGeneral";
inline constexpr char kOfxImageEffectRenderInstanceSafe[] = "OfxImageEffectRenderInstanceSafe";
// The standard fixes these two clip names, which is why they carry no prefix.
inline constexpr char kOfxImageEffectSimpleSourceClipName[] = "Source";
inline constexpr char kOfxImageEffectOutputClipName[] = "Output";

// Pixels.
inline constexpr char kOfxBitDepthNone[] = "OfxBitDepthNone";
inline constexpr char kOfxBitDepthByte[] = "OfxBitDepthByte";
inline constexpr char kOfxBitDepthShort[] = "OfxBitDepthShort";
// Half is a 16-bit float, whereas Short is a 16-bit unsigned integer: equal in size, but not
// interchangeable.
inline constexpr char kOfxBitDepthHalf[] = "OfxBitDepthHalf";
inline constexpr char kOfxBitDepthFloat[] = "OfxBitDepthFloat";
inline constexpr char kOfxImageComponentNone[] = "OfxImageComponentNone";
inline constexpr char kOfxImageComponentRGBA[] = "OfxImageComponentRGBA";
inline constexpr char kOfxImageComponentRGB[] = "OfxImageComponentRGB";
inline constexpr char kOfxImageComponentAlpha[] = "OfxImageComponentAlpha";

// Parameters.
inline constexpr char kOfxParamTypeInteger[] = "OfxParamTypeInteger";
inline constexpr char kOfxParamTypeDouble[] = "OfxParamTypeDouble";
inline constexpr char kOfxParamTypeDouble2D[] = "OfxParamTypeDouble2D";
inline constexpr char kOfxParamTypeRGBA[] = "OfxParamTypeRGBA";
inline constexpr char kOfxParamTypeBoolean[] = "OfxParamTypeBoolean";
inline constexpr char kOfxParamTypeChoice[] = "OfxParamTypeChoice";
// Its value is an option's text rather than its position. Not all hosts have it, so
// kOfxParamHostPropSupportsStrChoice has to be asked first.
inline constexpr char kOfxParamTypeStrChoice[] = "OfxParamTypeStrChoice";
inline constexpr char kOfxParamTypeString[] = "OfxParamTypeString";
// Groups, pages and push buttons hold no value to get or set; a press arrives as
// kOfxActionInstanceChanged.
inline constexpr char kOfxParamTypeGroup[] = "OfxParamTypeGroup";
inline constexpr char kOfxParamTypePage[] = "OfxParamTypePage";
inline constexpr char kOfxParamTypePushButton[] = "OfxParamTypePushButton";
inline constexpr char kOfxParamDoubleTypeScale[] = "OfxParamDoubleTypeScale";
inline constexpr char kOfxParamDoubleTypeAbsoluteTime[] = "OfxParamDoubleTypeAbsoluteTime";
inline constexpr char kOfxParamDoubleTypeXYAbsolute[] = "OfxParamDoubleTypeXYAbsolute";
// With this, a default is a fraction of the project size: 0.5 across a width of 1920 is 960.
inline constexpr char kOfxParamCoordinatesNormalised[] = "OfxParamCoordinatesNormalised";

// Messages.
inline constexpr char kOfxMessageError[] = "OfxMessageError";
inline constexpr char kOfxMessageWarning[] = "OfxMessageWarning";
