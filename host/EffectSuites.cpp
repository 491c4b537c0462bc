/*
 * Answers the plug-in's calls about effects, clips, images and messages. Handles are pointers in
 * disguise: those of an effect and of its parameter set both lead to the `Effect`, and that of a
 * clip to the `Clip` in its map. An image handle is a new set of properties that lives until the
 * plug-in releases it. The effect counts the images it has given out, so a missing release leaves
 * the count above zero.
 */
#include <cstdarg>
#include <cstdio>

#include "host/Effect.h"
#include "host/Image.h"
#include "host/Suites.h"

namespace vorlane::host {
namespace {

/// An image in the plug-in's hands.
struct FetchedImage : PropertySet {
    // The properties are a snapshot, but their data pointer leads to the image's own memory or
    // buffer, so the image must outlast this object.
    FetchedImage(const Image& image, Effect& effect) : PropertySet(image.properties()), effect(effect) {
        ++effect.unreleased_images;
    }
    ~FetchedImage() { --effect.unreleased_images; }

    Effect& effect;
};

Effect& effect_of(void* handle) { return *static_cast<Effect*>(handle); }
Clip& clip_of(OfxImageClipHandle handle) { return *reinterpret_cast<Clip*>(handle); }

OfxStatus get_properties(OfxImageEffectHandle effect, OfxPropertySetHandle* properties) {
    if (!effect) return kOfxStatErrBadHandle;
    *properties = effect_of(effect).properties.handle();
    return kOfxStatOK;
}

OfxStatus get_parameters(OfxImageEffectHandle effect, OfxParamSetHandle* parameters) {
    if (!effect) return kOfxStatErrBadHandle;
    *parameters = reinterpret_cast<OfxParamSetHandle>(effect);
    return kOfxStatOK;
}

// A name defined twice keeps its first clip, and both calls yield the same properties. Entries of
// a map do not move, so a handle stays valid while more clips are added.
OfxStatus define_clip(OfxImageEffectHandle handle, const char* name, OfxPropertySetHandle* properties) {
    Effect& effect = effect_of(handle);
    const PropertySet initial({{kOfxPropName, {name}},
                               {kOfxImageClipPropConnected, {1}},
                               {kOfxImageEffectPropSupportedComponents, {}},
                               {kOfxImageEffectPropPixelDepth, {kOfxBitDepthFloat}},
                               {kOfxImageEffectPropComponents, {kOfxImageComponentRGBA}}},
                              effect.classic);
    *properties = effect.clips.emplace(name, Clip{effect, initial}).first->second.properties.handle();
    return kOfxStatOK;
}

OfxStatus get_clip(OfxImageEffectHandle effect, const char* name, OfxImageClipHandle* clip,
                   OfxPropertySetHandle* properties) {
    auto& clips = effect_of(effect).clips;
    const auto found = clips.find(name);
    if (found == clips.end()) return kOfxStatErrUnknown;
    *clip = reinterpret_cast<OfxImageClipHandle>(&found->second);
    // Null is allowed here, for a caller that wants only the clip.
    if (properties) *properties = found->second.properties.handle();
    return kOfxStatOK;
}

OfxStatus get_clip_properties(OfxImageClipHandle clip, OfxPropertySetHandle* properties) {
    *properties = clip_of(clip).properties.handle();
    return kOfxStatOK;
}

OfxStatus fetch_image(OfxImageClipHandle handle, OfxTime, const OfxRectD*, OfxPropertySetHandle* image) {
    const Clip& clip = clip_of(handle);
    // The clip has an image only during a render, so a fetch at other times fails.
    if (!clip.image) return kOfxStatFailed;
    *image = (new FetchedImage(*clip.image, clip.effect))->handle();
    return kOfxStatOK;
}

OfxStatus release_image(OfxPropertySetHandle image) {
    if (!image) return kOfxStatErrBadHandle;
    // The handle stands for the `PropertySet` base, so it is cast back to that first and then down
    // to the allocated type, whose destructor lowers the count.
    delete static_cast<FetchedImage*>(reinterpret_cast<PropertySet*>(image));
    return kOfxStatOK;
}

OfxStatus post_message(void* effect, const char* type, const char* identifier, const char* format, ...) {
    if (!effect) return kOfxStatErrBadHandle;
    // Longer text is cut to 4095 characters and the closing zero.
    char text[4096];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    effect_of(effect).post({type, identifier ? identifier : "", text});
    return kOfxStatOK;
}

}  // namespace

// `abort` answers 0, so a render is never told to stop early.
constinit const OfxImageEffectSuiteV1 kImageEffectSuite = {
    .getPropertySet = get_properties,
    .getParamSet = get_parameters,
    .clipDefine = define_clip,
    .clipGetHandle = get_clip,
    .clipGetPropertySet = get_clip_properties,
    .clipGetImage = fetch_image,
    .clipReleaseImage = release_image,
    .clipGetRegionOfDefinition = unsupported,
    .abort = [](OfxImageEffectHandle) { return 0; },
    .imageMemoryAlloc = unsupported,
    .imageMemoryFree = unsupported,
    .imageMemoryLock = unsupported,
    .imageMemoryUnlock = unsupported,
};

constinit const OfxMessageSuiteV1 kMessageSuite = {.message = post_message};

}  // namespace vorlane::host
