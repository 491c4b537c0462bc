/*
 * Reads and writes the parameters of an instance through the host's parameter suite. The
 * constructor looks the parameter up once, and the later calls use the handle it kept. The suite's
 * value functions are variadic, so the compiler cannot check their arguments; the branches on `T`
 * here must match what the host expects for each type.
 */
#include "ofx/support/Params.h"

#include <type_traits>

#include "ofx/support/Host.h"

namespace OFX {
namespace {

/// Hands `get`, one of the suite's variadic getters, a pointer for each component of a `T`.
template <class T, class Getter, class... Leading>
T read(Getter get, Leading... leading) {
    if constexpr (std::is_same_v<T, bool>) {
        // The suite stores a boolean as an int. Given the address of a bool, the host would write
        // past its end.
        return read<int>(get, leading...) != 0;
    } else if constexpr (std::is_same_v<T, std::string>) {
        // The host returns a pointer to its own text, which is copied into the string at once.
        const char* text = read<const char*>(get, leading...);
        return text ? text : "";
    } else if constexpr (std::is_same_v<T, OfxPointD>) {
        OfxPointD point{};
        check(get(leading..., &point.x, &point.y));
        return point;
    } else {
        T value{};
        check(get(leading..., &value));
        return value;
    }
}

}  // namespace

Param::Param(OfxParamSetHandle params, const std::string& name) {
    OfxParamHandle handle = nullptr;
    OfxPropertySetHandle properties = nullptr;
    // A failed lookup does not throw. It leaves the name empty and the handle null, which makes
    // the parameter false.
    if (suites().parameter->paramGetHandle(params, name.c_str(), &handle, &properties) != kOfxStatOK) return;
    name_ = name;
    handle_ = handle;
    properties_ = PropertySet(properties);
}

void Param::delete_all_keys() {
    // A host that does not animate may refuse; it has no keys either.
    if (handle_) suites().parameter->paramDeleteAllKeys(handle_);
}

template <class T>
T ValueParam<T>::value() const {
    return handle_ ? read<T>(suites().parameter->paramGetValue, handle_) : T{};
}

template <class T>
T ValueParam<T>::value_at(OfxTime time) const {
    return handle_ ? read<T>(suites().parameter->paramGetValueAtTime, handle_, time) : T{};
}

template <class T>
void ValueParam<T>::set_value(const T& value) {
    if (!handle_) return;
    const auto set = suites().parameter->paramSetValue;
    if constexpr (std::is_same_v<T, std::string>) {
        check(set(handle_, value.c_str()));
    } else if constexpr (std::is_same_v<T, OfxPointD>) {
        check(set(handle_, value.x, value.y));
    } else {
        // A bool is promoted to int in a variadic call, which is the form the suite takes.
        check(set(handle_, value));
    }
}

// The member bodies are visible only in this source, so a further value type needs its own line
// here to link.
template class ValueParam<bool>;
template class ValueParam<int>;
template class ValueParam<double>;
template class ValueParam<std::string>;
template class ValueParam<OfxPointD>;

}  // namespace OFX
