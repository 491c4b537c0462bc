/*
 * Carries typed property access over to the host's property suite. Everything passes through
 * `call`, which picks the suite's function by a pointer to member and answers for a null handle
 * itself. Setters discard the status, whereas the `read` overloads return it, leaving `get` to
 * throw and `get_or` to fall back.
 */
#include "ofx/support/PropertySet.h"

#include "ofx/api/Properties.h"
#include "ofx/support/Host.h"

namespace OFX {
namespace {

using Suite = OfxPropertySuiteV1;

template <class Function, class... Arguments>
OfxStatus call(Function Suite::*slot, OfxPropertySetHandle handle, Arguments... arguments) {
    // A null handle is answered without touching the suite, so a default-constructed set can be
    // used even before the host is connected.
    return handle ? (suites().property->*slot)(handle, arguments...) : kOfxStatErrBadHandle;
}

}  // namespace

OfxPointD PropertySet::get_point(const char* name) const { return {get<double>(name, 0), get<double>(name, 1)}; }

// The elements are x1, y1, x2 and y2, in that order. A missing one throws, so no partly filled
// rectangle is returned.
OfxRectI PropertySet::get_rectangle(const char* name) const {
    return {get<int>(name, 0), get<int>(name, 1), get<int>(name, 2), get<int>(name, 3)};
}

// Also takes bools, which promote to int in overload resolution.
void PropertySet::set(const char* name, int value, int index) { call(&Suite::propSetInt, handle_, name, index, value); }

void PropertySet::set(const char* name, double value, int index) {
    call(&Suite::propSetDouble, handle_, name, index, value);
}

void PropertySet::set(const char* name, const std::string& value, int index) {
    call(&Suite::propSetString, handle_, name, index, value.c_str());
}

void PropertySet::set(const char* name, void* value, int index) {
    call(&Suite::propSetPointer, handle_, name, index, value);
}

void PropertySet::set_labels(const std::string& label, const std::string& short_label, const std::string& long_label) {
    set(kOfxPropLabel, label);
    set(kOfxPropShortLabel, short_label);
    set(kOfxPropLongLabel, long_label);
}

int PropertySet::size(const char* list) const {
    int count = 0;
    // A failure counts as an empty list. `append` writes at this index: with 3 elements the new
    // one goes to index 3, and with none to index 0.
    return call(&Suite::propGetDimension, handle_, list, &count) == kOfxStatOK ? count : 0;
}

// A reset restores the property's default, which empties a list whose default has no elements.
void PropertySet::clear(const char* list) { call(&Suite::propReset, handle_, list); }

OfxStatus PropertySet::read(const char* name, int index, bool& value) const {
    // The suite has no boolean type, so the flag travels as an int and any nonzero value is true.
    int flag = 0;
    const OfxStatus status = read(name, index, flag);
    value = flag != 0;
    return status;
}

OfxStatus PropertySet::read(const char* name, int index, int& value) const {
    return call(&Suite::propGetInt, handle_, name, index, &value);
}

OfxStatus PropertySet::read(const char* name, int index, double& value) const {
    return call(&Suite::propGetDouble, handle_, name, index, &value);
}

OfxStatus PropertySet::read(const char* name, int index, std::string& value) const {
    const char* text = nullptr;
    const OfxStatus status = call(&Suite::propGetString, handle_, name, index, &text);
    // Copies the text, which belongs to the host. A null pointer leaves `value` as it was, though
    // the status is still OK.
    if (status == kOfxStatOK && text) value = text;
    return status;
}

OfxStatus PropertySet::read(const char* name, int index, void*& value) const {
    return call(&Suite::propGetPointer, handle_, name, index, &value);
}

}  // namespace OFX
