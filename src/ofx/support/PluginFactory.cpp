/*
 * Receives the host's actions for an effect and routes them to a factory or to one of its
 * instances. `answer` bundles the arguments into a `Call`, finds the handler by the action's name
 * and runs it inside `status_of`, so handlers may throw freely. The host's instance data property
 * holds the pointer to the instance: `create_instance` stores it, `destroy_instance` takes it
 * back, and the handlers in between look the instance up by its handle.
 */
#include "ofx/support/PluginFactory.h"

#include <string_view>

#include "ofx/support/Host.h"

namespace OFX {
namespace {

/// One action of the host, with all that came with it.
struct Call {
    // A reference to the factory that answers, valid only while the action runs.
    PluginFactory& factory;
    OfxImageEffectHandle handle;
    PropertySet in;
    PropertySet out;
};

ContextEnum context_of(const PropertySet& properties) {
    const auto context = properties.get_or<std::string>(kOfxImageEffectPropContext, "");
    if (context == kOfxImageEffectContextFilter) return ContextEnum::filter;
    return context == kOfxImageEffectContextGeneral ? ContextEnum::general : ContextEnum::other;
}

// A reason that is neither a user's edit nor a change of time counts as the plugin's own edit. The
// property itself must exist, as `get` throws without it.
ChangeReason reason_of(const PropertySet& in) {
    const auto reason = in.get<std::string>(kOfxPropChangeReason);
    if (reason == kOfxChangeUserEdited) return ChangeReason::user_edit;
    return reason == kOfxChangeTime ? ChangeReason::time : ChangeReason::plugin_edit;
}

OfxTime time_of(const PropertySet& in) { return in.get_or(kOfxPropTime, 0.0); }

// For actions that make no sense without an instance. The exception becomes the action's status in
// `answer`.
ImageEffect& instance_of(const Call& call) {
    ImageEffect* instance = ImageEffect::of(call.handle);
    if (!instance) throw_status(kOfxStatErrBadHandle);
    return *instance;
}

OfxStatus load(Call& call) {
    // The connection comes first; if it throws, the factory's own `load` does not run.
    connect_to_host();
    call.factory.load();
    return kOfxStatOK;
}

OfxStatus unload(Call& call) {
    call.factory.unload();
    return kOfxStatOK;
}

OfxStatus describe(Call& call) {
    ImageEffectDescriptor desc(call.handle);
    call.factory.describe(desc);
    return kOfxStatOK;
}

OfxStatus describe_in_context(Call& call) {
    ImageEffectDescriptor desc(call.handle);
    call.factory.describeInContext(desc, context_of(call.in));
    return kOfxStatOK;
}

OfxStatus create_instance(Call& call) {
    PropertySet properties = Effect(call.handle).properties();
    // `release` hands ownership to the host's property until `destroy_instance`. The context comes
    // from the instance's own properties, not from the action's arguments as in
    // `describe_in_context`.
    properties.set(kOfxPropInstanceData, call.factory.createInstance(call.handle, context_of(properties)).release());
    return kOfxStatOK;
}

OfxStatus destroy_instance(Call& call) {
    // Takes ownership back. The property is cleared before the object is deleted, which happens on
    // return, so it never holds a dangling pointer. Without an instance, nothing is deleted.
    const std::unique_ptr<ImageEffect> instance(ImageEffect::of(call.handle));
    Effect(call.handle).properties().set(kOfxPropInstanceData, static_cast<void*>(nullptr));
    return kOfxStatOK;
}

OfxStatus instance_changed(Call& call) {
    // There is no instance yet when the change is one of its constructor's own writes.
    ImageEffect* instance = ImageEffect::of(call.handle);
    // Changes to anything but a parameter, such as a clip, are left to the host's default.
    if (!instance || call.in.get<std::string>(kOfxPropType) != kOfxTypeParameter) return kOfxStatReplyDefault;
    instance->changedParam({reason_of(call.in), time_of(call.in)}, call.in.get<std::string>(kOfxPropName));
    return kOfxStatOK;
}

OfxStatus is_identity(Call& call) {
    std::string clip;
    // Starts as the requested time, so an effect that names only a clip passes that clip through
    // at the same time.
    OfxTime time = time_of(call.in);
    if (!instance_of(call).isIdentity({.time = time}, clip, time)) return kOfxStatReplyDefault;
    call.out.set(kOfxPropName, clip);
    call.out.set(kOfxPropTime, time);
    return kOfxStatOK;
}

OfxStatus render(Call& call) {
    const PropertySet& in = call.in;
    const bool on_host_queue = in.get_or(kOfxImageEffectPropOpenCLEnabled, false);
    void* const queue = on_host_queue ? in.get<void*>(kOfxImageEffectPropOpenCLCommandQueue) : nullptr;
    // The images are GPU buffers now, and must not be taken for main memory.
    if (on_host_queue && !queue) return kOfxStatErrBadHandle;

    // The render window is required and throws if absent, while each missing scale component falls
    // back to 1, full size.
    instance_of(call).render({
        .time = time_of(in),
        .render_window = in.get_rectangle(kOfxImageEffectPropRenderWindow),
        .render_scale = {in.get_or(kOfxImageEffectPropRenderScale, 1.0, 0),
                         in.get_or(kOfxImageEffectPropRenderScale, 1.0, 1)},
        .is_for_thumbnail = in.get_or<std::string>(kOfxImageEffectPropThumbnailRender, "") == "true",
        .command_queue = queue,
    });
    return kOfxStatOK;
}

// To support another action, add its name and handler here; names missing from the table get
// `kOfxStatReplyDefault`.
constexpr struct {
    std::string_view name;
    OfxStatus (*handler)(Call&);
} kActions[] = {
    {kOfxActionLoad, load},
    {kOfxActionUnload, unload},
    {kOfxActionDescribe, describe},
    {kOfxImageEffectActionDescribeInContext, describe_in_context},
    {kOfxActionCreateInstance, create_instance},
    {kOfxActionDestroyInstance, destroy_instance},
    {kOfxActionInstanceChanged, instance_changed},
    {kOfxImageEffectActionIsIdentity, is_identity},
    {kOfxImageEffectActionRender, render},
};

}  // namespace

// `id_` is declared before `plugin_`, so it is ready when its `c_str()` is taken. That pointer
// stays valid because the factory cannot be copied and `id_` does not change.
PluginFactory::PluginFactory(std::string id, unsigned major_version, unsigned minor_version, OfxPluginEntryPoint* entry)
    : id_(std::move(id)),
      plugin_{kOfxImageEffectPluginApi, 1, id_.c_str(), major_version, minor_version, set_host, entry} {}

OfxStatus PluginFactory::answer(const char* action, const void* handle, OfxPropertySetHandle in_args,
                                OfxPropertySetHandle out_args) {
    const auto effect = static_cast<OfxImageEffectHandle>(const_cast<void*>(handle));
    Call call{*this, effect, PropertySet(in_args), PropertySet(out_args)};
    for (const auto& known : kActions) {
        // The null test must come first, since comparing a `string_view` with a null pointer is
        // undefined.
        if (action && known.name == action) return status_of([&] { return known.handler(call); });
    }
    return kOfxStatReplyDefault;
}

}  // namespace OFX
