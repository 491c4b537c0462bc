/*
 * Implements the parameter suite, the C functions through which a plug-in defines, reads and
 * writes parameters. Handles are the addresses of the `Effect` and `Parameter` objects, so these
 * must stay in place while the plug-in holds one. The variadic entry points only open and close
 * the argument list; `read` and `write` take from it what the parameter's type calls for. A write
 * is stored first and then reported to the effect.
 */
#include <cstdarg>
#include <stdexcept>

#include "host/Effect.h"
#include "host/Suites.h"

namespace vorlane::host {
namespace {

Effect& effect_of(OfxParamSetHandle handle) { return *reinterpret_cast<Effect*>(handle); }
Parameter& parameter_of(OfxParamHandle handle) { return *reinterpret_cast<Parameter*>(handle); }

OfxStatus define(OfxParamSetHandle set, const char* type, const char* name, OfxPropertySetHandle* properties) try {
    Effect& effect = effect_of(set);
    // A name is taken once per effect, and a second definition leaves the first untouched.
    if (effect.find(name)) return kOfxStatErrExists;
    if (effect.classic && type == std::string_view(kOfxParamTypeStrChoice)) return kOfxStatErrUnsupported;
    Parameter& parameter = effect.parameters.emplace_back(effect, name, type, effect.classic);
    if (properties) *properties = parameter.properties.handle();
    return kOfxStatOK;
} catch (const std::invalid_argument&) {
    // The constructor of `Parameter` throws this for a type that the table of kinds lacks; the
    // exception must not pass into the plug-in's C call.
    return kOfxStatErrUnsupported;
}

OfxStatus get_handle(OfxParamSetHandle set, const char* name, OfxParamHandle* handle,
                     OfxPropertySetHandle* properties) {
    Parameter* parameter = effect_of(set).find(name);
    if (!parameter) return kOfxStatErrUnknown;
    *handle = reinterpret_cast<OfxParamHandle>(parameter);
    if (properties) *properties = parameter->properties.handle();
    return kOfxStatOK;
}

OfxStatus get_properties(OfxParamHandle handle, OfxPropertySetHandle* properties) {
    *properties = parameter_of(handle).properties.handle();
    return kOfxStatOK;
}

OfxStatus read(const Parameter& parameter, OfxTime time, va_list results) {
    if (!parameter.has_value()) return kOfxStatErrBadHandle;
    // A text must outlive the call, whatever another thread stores meanwhile.
    thread_local Value value;
    // The text pointer handed out below stays good until the next read on the same thread, even if
    // that read is of another parameter.
    value = parameter.value(time);
    if (parameter.is_text()) *va_arg(results, const char**) = value.text.c_str();
    // Values are stored unchecked, so the count may differ from what the type promises. The
    // plug-in passed one pointer per component, and taking more than that would be undefined.
    if (std::ssize(value.numbers) != parameter.components()) return kOfxStatErrValue;
    for (const double number : value.numbers) {
        if (parameter.is_whole()) {
            *va_arg(results, int*) = static_cast<int>(number);
        } else {
            *va_arg(results, double*) = number;
        }
    }
    return kOfxStatOK;
}

OfxStatus write(Parameter& parameter, std::optional<OfxTime> time, va_list components) {
    if (!parameter.has_value()) return kOfxStatErrBadHandle;
    Value value;
    if (parameter.is_text()) value.text = va_arg(components, const char*);
    for (int i = 0; i < parameter.components(); ++i) {
        // The argument must be taken with the type that the plug-in passed: whole kinds pass ints,
        // the others doubles. An int fits a double exactly.
        value.numbers.push_back(parameter.is_whole() ? va_arg(components, int) : va_arg(components, double));
    }
    // The value goes in as it is, without `interpret`, so the limits are not applied.
    parameter.store(std::move(value), time);
    // `store` has released its lock by now, so the plug-in may read this parameter while it
    // handles the report. The status of the report is dropped: the write itself has succeeded.
    parameter.effect.report_change(parameter.name, kOfxChangePluginEdited, time.value_or(0));
    return kOfxStatOK;
}

OfxStatus get_value(OfxParamHandle handle, ...) {
    va_list results;
    va_start(results, handle);
    // Without a time the value is the one at time 0.
    const OfxStatus status = read(parameter_of(handle), 0, results);
    va_end(results);
    return status;
}

OfxStatus get_value_at(OfxParamHandle handle, OfxTime time, ...) {
    va_list results;
    va_start(results, time);
    const OfxStatus status = read(parameter_of(handle), time, results);
    va_end(results);
    return status;
}

OfxStatus set_value(OfxParamHandle handle, ...) {
    va_list components;
    va_start(components, handle);
    // No time means a constant value, which drops the parameter's keys.
    const OfxStatus status = write(parameter_of(handle), {}, components);
    va_end(components);
    return status;
}

OfxStatus set_value_at(OfxParamHandle handle, OfxTime time, ...) {
    va_list components;
    va_start(components, time);
    const OfxStatus status = write(parameter_of(handle), time, components);
    va_end(components);
    return status;
}

OfxStatus delete_keys(OfxParamHandle handle) {
    // Unlike a write, this is not reported to the effect.
    parameter_of(handle).delete_keys();
    return kOfxStatOK;
}

OfxStatus begin_edit(OfxParamSetHandle set, const char*) {
    // A count and not a flag, so edits may nest; it is back at its former value once each begin
    // has its end.
    ++effect_of(set).open_edits;
    return kOfxStatOK;
}

OfxStatus end_edit(OfxParamSetHandle set) {
    --effect_of(set).open_edits;
    return kOfxStatOK;
}

}  // namespace

constinit const OfxParameterSuiteV1 kParameterSuite = {
    .paramDefine = define,
    .paramGetHandle = get_handle,
    .paramSetGetPropertySet = unsupported,
    .paramGetPropertySet = get_properties,
    .paramGetValue = get_value,
    .paramGetValueAtTime = get_value_at,
    .paramGetDerivative = unsupported,
    .paramGetIntegral = unsupported,
    .paramSetValue = set_value,
    .paramSetValueAtTime = set_value_at,
    .paramGetNumKeys = unsupported,
    .paramGetKeyTime = unsupported,
    .paramGetKeyIndex = unsupported,
    .paramDeleteKey = unsupported,
    .paramDeleteAllKeys = delete_keys,
    .paramCopy = unsupported,
    .paramEditBegin = begin_edit,
    .paramEditEnd = end_edit,
};

}  // namespace vorlane::host
