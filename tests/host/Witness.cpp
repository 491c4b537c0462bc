/*
 * Implements a small in-process plug-in whose entry point picks a handler by action name and logs
 * what happened as strings in one shared list. The helpers reach the host through four file-wide
 * suite pointers, which set_host fills, so it has to run before an action that uses them. A later
 * host replaces the earlier one's suites for every instance. Render and change actions write their
 * own events; the others log their action name.
 */
#include "Witness.h"

#include <cstring>

#include "host/Effect.h"
#include "ofx/api/Names.h"
#include "ofx/api/Properties.h"
#include "ofx/api/Suites.h"

namespace vorlane::test {
namespace {

const OfxPropertySuiteV1* props;
const OfxParameterSuiteV1* params;
const OfxImageEffectSuiteV1* effects;
const OfxMessageSuiteV1* messages;

void set_host(OfxHost* host) {
    // The suite type is deduced from the pointer passed in, so the cast always matches the
    // variable being filled.
    const auto fetch = [&]<class Suite>(const Suite*& suite, const char* name) {
        suite = static_cast<const Suite*>(host->fetchSuite(host->host, name, 1));
    };
    fetch(props, kOfxPropertySuite);
    fetch(params, kOfxParameterSuite);
    fetch(effects, kOfxImageEffectSuite);
    fetch(messages, kOfxMessageSuite);
}

// Reads the first value only; the empty string is the result if the host leaves the pointer alone.
std::string text(OfxPropertySetHandle set, const char* name) {
    const char* value = "";
    props->propGetString(set, name, 0, &value);
    return value;
}

// Looks the handle up by name on every call, so nothing is cached that could belong to another
// instance.
OfxParamHandle parameter(OfxImageEffectHandle effect, const char* name) {
    OfxParamSetHandle set = nullptr;
    OfxParamHandle handle = nullptr;
    effects->getParamSet(effect, &set);
    params->paramGetHandle(set, name, &handle, nullptr);
    return handle;
}

double gain(OfxImageEffectHandle effect, OfxTime time = 0) {
    double value = 0;
    params->paramGetValueAtTime(parameter(effect, "gain"), time, &value);
    return value;
}

void describe(OfxImageEffectHandle effect) {
    OfxParamSetHandle set = nullptr;
    effects->getParamSet(effect, &set);
    const auto define = [&](const char* type, const char* name) {
        OfxPropertySetHandle properties = nullptr;
        params->paramDefine(set, type, name, &properties);
        return properties;
    };
    const auto slider = define(kOfxParamTypeDouble, "gain");
    props->propSetDouble(slider, kOfxParamPropDefault, 0, 1);
    props->propSetDouble(slider, kOfxParamPropMin, 0, -2);
    props->propSetDouble(slider, kOfxParamPropMax, 0, 8);
    define(kOfxParamTypeDouble, "echo");
    define(kOfxParamTypeInteger, "count");
    define(kOfxParamTypeBoolean, "on");
    define(kOfxParamTypeDouble2D, "centre");
    define(kOfxParamTypePushButton, "button");

    const char* options[] = {"Fine", "0", "Coarse"};
    const char* stored[] = {"a", "b", "c"};
    const auto choice = define(kOfxParamTypeChoice, "size");
    const auto string_choice = define(kOfxParamTypeStrChoice, "stock");
    // Both selectors show the same labels, but only the string choice also gets stored names,
    // which pair with the labels by position: "Coarse" is kept as "c".
    for (const auto selector : {choice, string_choice}) {
        props->propSetStringN(selector, kOfxParamPropChoiceOption, 3, options);
        props->propSetInt(selector, kOfxParamPropPersistant, 0, 0);
    }
    props->propSetStringN(string_choice, kOfxParamPropChoiceEnum, 3, stored);

    OfxPropertySetHandle clip = nullptr;
    effects->clipDefine(effect, "Source", &clip);
    effects->clipDefine(effect, "Output", &clip);
}

void changed(OfxImageEffectHandle effect, OfxPropertySetHandle arguments) {
    const std::string name = text(arguments, kOfxPropName);
    Witness::events.push_back(name + " " + text(arguments, kOfxPropChangeReason));
    if (name == "button") messages->message(effect, kOfxMessageWarning, "id", "%s %d", "pressed", 1);
    if (name != "gain") return;
    // Events that the host causes during this write land before "echo written", so the log shows
    // whether the call nests. A nested change of "echo" stops at the name test above and can't
    // recurse.
    params->paramSetValue(parameter(effect, "echo"), gain(effect));
    Witness::events.push_back("echo written");
}

OfxPropertySetHandle fetch_image(OfxImageEffectHandle effect, const char* name) {
    OfxImageClipHandle clip = nullptr;
    OfxPropertySetHandle image = nullptr;
    effects->clipGetHandle(effect, name, &clip, nullptr);
    effects->clipGetImage(clip, 0, nullptr, &image);
    return image;
}

OfxStatus render(OfxImageEffectHandle effect, OfxPropertySetHandle arguments) {
    const OfxPropertySetHandle output = fetch_image(effect, "Output");
    if (!output) return kOfxStatFailed;
    double time = 0;
    void* data = nullptr;
    int bounds[4] = {};
    int row_bytes = 0;
    props->propGetDouble(arguments, kOfxPropTime, 0, &time);
    props->propGetPointer(output, kOfxImagePropData, 0, &data);
    props->propGetIntN(output, kOfxImagePropBounds, 4, bounds);
    props->propGetInt(output, kOfxImagePropRowBytes, 0, &row_bytes);
    for (int y = bounds[1]; y < bounds[3]; ++y) {
        // Bounds are left, bottom, right and top, with the last two exclusive, and the data
        // pointer stands for the pixel at the first two. With bounds 2, 1, 4, 3 and rows of 32
        // bytes, pixel (3, 2) starts at byte 32 + 16 = 48.
        char* row = static_cast<char*>(data) + (y - bounds[1]) * row_bytes;
        for (int x = bounds[0]; x < bounds[2]; ++x) {
            const float pixel[] = {float(x), float(y), float(time), float(gain(effect, time))};
            std::memcpy(row + (x - bounds[0]) * sizeof pixel, pixel, sizeof pixel);
        }
    }
    // The handle is the host's own Effect object, so this cast holds with that host only. The
    // count is read before the release below and so still includes the output image.
    const auto* instance = reinterpret_cast<host::Effect*>(effect);
    Witness::events.push_back(std::to_string(instance->unreleased_images) + " held");
    effects->clipReleaseImage(output);
    return kOfxStatOK;
}

OfxStatus main_entry(const char* name, const void* handle, OfxPropertySetHandle arguments, OfxPropertySetHandle) {
    const std::string action = name;
    const auto effect = static_cast<OfxImageEffectHandle>(const_cast<void*>(handle));
    if (action == kOfxImageEffectActionRender) return render(effect, arguments);
    if (action == kOfxActionInstanceChanged) {
        changed(effect, arguments);
        return kOfxStatOK;
    }
    // Actions without a handler are logged and answered with OK.
    Witness::events.push_back(action);
    if (action == kOfxImageEffectActionDescribeInContext) describe(effect);
    // Reading "gain" here shows that parameters already have values during creation; the value is
    // cut to an integer, so 1.9 would log as 1.
    if (action == kOfxActionCreateInstance) Witness::events.back() += " " + std::to_string(int(gain(effect)));
    return kOfxStatOK;
}

}  // namespace

OfxPlugin* Witness::plugin() {
    static OfxPlugin plugin = {kOfxImageEffectPluginApi, 1, "test.witness", 1, 0, set_host, main_entry};
    events.clear();
    return &plugin;
}

}  // namespace vorlane::test
