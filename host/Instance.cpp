/*
 * Drives one effect through the plug-in's main entry point, from its create action to its destroy
 * action. Actions pass through `send`, which returns the plug-in's status, and callers that need
 * success hand that status to `check`. Parameter edits are stored first and reported after, so the
 * plug-in can read the new value while it handles the report. A render lends its images to the
 * clips for the length of one action.
 */
#include "host/Instance.h"

namespace vorlane::host {

Instance::Instance(const Bundle& bundle, const Settings& saved)
    : Effect(bundle.descriptor()), plugin_(bundle.plugin()) {
    properties.set(kOfxPropInstanceData, {static_cast<void*>(nullptr)});
    properties.set(kOfxImageEffectPropProjectSize, {1920.0, 1080.0});
    for (const auto& [name, value] : saved) parameter(name).store(value);
    // When this throws, the destructor does not run, so a plug-in that failed to create its side
    // gets no destroy action.
    check(kOfxActionCreateInstance, send(kOfxActionCreateInstance));
}

Instance::~Instance() { send(kOfxActionDestroyInstance); }

void Instance::set(const std::string& name, const Value& entry, std::optional<OfxTime> time) {
    Parameter& changed = parameter(name);
    // `interpret` throws before anything is stored, so a refused entry leaves the parameter as it
    // was and the plug-in hears nothing.
    changed.store(changed.interpret(entry), time);
    check(kOfxActionInstanceChanged, report_change(name, kOfxChangeUserEdited, time.value_or(0)));
}

void Instance::set(const Settings& settings) {
    // Entries are applied one by one, so when one throws, those before it stay applied and
    // reported.
    for (const auto& [name, entry] : settings) set(name, entry);
}

void Instance::press(const std::string& button) {
    if (parameter(button).type != kOfxParamTypePushButton) throw std::invalid_argument(button + " is not a button");
    check(kOfxActionInstanceChanged, report_change(button, kOfxChangeUserEdited, 0));
}

Settings Instance::save() const {
    Settings saved;
    for (const Parameter& parameter : parameters) {
        // Groups, pages and buttons have no value to keep. For a parameter with keys, `value()`
        // gives what holds at time 0.
        if (parameter.has_value() && parameter.properties.get<int>(kOfxParamPropPersistant)) {
            saved.emplace_back(parameter.name, parameter.value());
        }
    }
    return saved;
}

Picture Instance::render(const Picture& source, const RenderOptions& options) {
    properties.set(kOfxImageEffectPropProjectSize,
                   {static_cast<double>(source.width), static_cast<double>(source.height)});
    const Image input(source, {}, options.queue);
    Image output(Picture(source.width, source.height, kUnwritten), {}, options.queue);
    render(&input, &output, options);
    return output.picture();
}

void Instance::render(const Image* source, Image* output, const RenderOptions& options) {
    const Image* frame = output ? output : source;
    const auto [x1, y1, x2, y2] = options.window.value_or(frame ? frame->bounds() : OfxRectI{0, 0, 1, 1});
    const PropertySet::Lists arguments = {
        {kOfxPropTime, {options.time}},
        {kOfxImageEffectPropRenderWindow, {x1, y1, x2, y2}},
        {kOfxImageEffectPropRenderScale, {1.0, 1.0}},
        {kOfxImageEffectPropThumbnailRender, {options.thumbnail ? "true" : "false"}},
        {kOfxImageEffectPropOpenCLEnabled, {options.queue ? 1 : 0}},
        {kOfxImageEffectPropOpenCLCommandQueue, {options.queue ? options.queue->handle() : nullptr}},
    };
    // Tested before the clips get their images, so this throw leaves nothing attached.
    if (options.queue && !properties.has(kOfxImageEffectPropOpenCLRenderSupported)) {
        throw std::invalid_argument("the effect does not render on an OpenCL queue");
    }

    attach(kOfxImageEffectSimpleSourceClipName, source);
    attach(kOfxImageEffectOutputClipName, output);
    const OfxStatus status = send(kOfxImageEffectActionRender, arguments);
    // Detaching and waiting come before `check`, which may throw: the clips only borrow the
    // caller's images, and queued work must be done before those images are read or destroyed.
    for (auto& [name, clip] : clips) clip.image = nullptr;
    if (options.queue) options.queue->finish();
    check(kOfxImageEffectActionRender, status);
}

OfxStatus Instance::send(const char* action, PropertySet::Lists arguments) {
    // Noted before the move below, after which the list can no longer tell whether there were
    // arguments.
    const bool none = arguments.empty();
    PropertySet in_args(std::move(arguments), classic);
    return plugin_.mainEntry(action, handle(), none ? nullptr : in_args.handle(), nullptr);
}

OfxStatus Instance::report_change(const std::string& name, const char* reason, OfxTime time) {
    return send(kOfxActionInstanceChanged, {{kOfxPropType, {kOfxTypeParameter}},
                                            {kOfxPropName, {name}},
                                            {kOfxPropChangeReason, {reason}},
                                            {kOfxPropTime, {time}},
                                            {kOfxImageEffectPropRenderScale, {1.0, 1.0}}});
}

void Instance::attach(const char* clip_name, const Image* image) {
    Clip& clip = clips.at(clip_name);
    clip.image = image;
    // A null image leaves the clip with the format it had before.
    if (!image) return;
    const PropertySet::Lists described = image->properties();
    for (const char* format : {kOfxImageEffectPropPixelDepth, kOfxImageEffectPropComponents}) {
        clip.properties.set(format, described.at(format));
    }
}

}  // namespace vorlane::host
