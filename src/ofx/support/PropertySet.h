#pragma once

#include <string>

#include "ofx/api/Core.h"
#include "ofx/support/Status.h"

namespace OFX {

/// The properties of one of the host's objects. Hosts differ in the properties that they know, so only `get` throws: a
/// write that the host refuses is dropped. A set without a handle has no properties.
class PropertySet {
public:
    explicit PropertySet(OfxPropertySetHandle handle = nullptr) : handle_(handle) {}

    OfxPropertySetHandle handle() const { return handle_; }

    template <class T>
    T get(const char* name, int index = 0) const {
        T value{};
        check(read(name, index, value));
        return value;
    }

    template <class T>
    T get_or(const char* name, T fallback, int index = 0) const {
        T value{};
        return read(name, index, value) == kOfxStatOK ? value : fallback;
    }

    OfxPointD get_point(const char* name) const;
    OfxRectI get_rectangle(const char* name) const;

    void set(const char* name, int value, int index = 0);
    void set(const char* name, double value, int index = 0);
    void set(const char* name, const std::string& value, int index = 0);
    void set(const char* name, void* value, int index = 0);

    /// Sets the elements of a property from the first on.
    template <class Values>
    void set_all(const char* name, const Values& values) {
        int index = 0;
        for (const auto& value : values) set(name, value, index++);
    }

    void set_labels(const std::string& label, const std::string& short_label, const std::string& long_label);

    int size(const char* list) const;
    void append(const char* list, const std::string& value) { set(list, value, size(list)); }
    void clear(const char* list);

private:
    OfxStatus read(const char* name, int index, bool& value) const;
    OfxStatus read(const char* name, int index, int& value) const;
    OfxStatus read(const char* name, int index, double& value) const;
    OfxStatus read(const char* name, int index, std::string& value) const;
    OfxStatus read(const char* name, int index, void*& value) const;

    OfxPropertySetHandle handle_;
};

}  // namespace OFX
