#pragma once

#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

#include "ofx/api/Core.h"
#include "ofx/api/Properties.h"

namespace vorlane::host {

/// Named lists of values, shared with the plug-in through a handle. Safe on any thread.
class PropertySet {
public:
    using Item = std::variant<int, double, std::string, void*>;
    using List = std::vector<Item>;
    using Lists = std::map<std::string, List>;

    /// A `classic` set refuses the properties that an old or plain host does not know.
    explicit PropertySet(Lists lists = {}, bool classic = false);
    PropertySet(const PropertySet& other);

    bool has(const std::string& name) const;

    /// All the values of a property; none when it is not there. Throws when they are not of type `T`.
    template <class T>
    std::vector<T> all(const std::string& name) const {
        std::vector<T> values;
        for (const Item& item : list(name)) values.push_back(std::get<T>(item));
        return values;
    }

    /// The first value. Throws when there is none.
    template <class T>
    T get(const std::string& name) const {
        return all<T>(name).at(0);
    }

    /// The values of a numeric property, be they whole or not.
    std::vector<double> numbers(const std::string& name) const;

    void set(const std::string& name, List values);

    OfxPropertySetHandle handle() { return reinterpret_cast<OfxPropertySetHandle>(this); }

private:
    friend struct PropertySuite;

    List list(const std::string& name) const;

    mutable std::mutex mutex_;
    Lists lists_;
    bool classic_;
};

}  // namespace vorlane::host
