/*
 * Keeps named lists of values under one mutex and serves two users: the host calls the methods of
 * PropertySet, the plug-in the C function table at the end. The table's functions turn the handle
 * back into the set and reach a list through with_list, which checks and locks; the host's reads
 * work on a copy. Failures reach the plug-in as status codes, whereas the host gets exceptions.
 */
#include "host/PropertySet.h"

#include <algorithm>
#include <string_view>

#include "host/Suites.h"

namespace vorlane::host {
namespace {

// A classic set answers these names with kOfxStatErrUnknown, on writes as on reads. The host's own
// methods do not consult the table.
constexpr std::string_view kUnknownToClassicHosts[] = {
    kOfxPropShortLabel,
    kOfxPropLongLabel,
    kOfxPropVersion,
    kOfxPropVersionLabel,
    kOfxPropPluginDescription,
    kOfxImageEffectPropSupportsOverlays,
    kOfxImageEffectPluginPropOverlayInteractV1,
    kOfxImageEffectPropNoSpatialAwareness,
    kOfxImageEffectPropThumbnailRender,
    kOfxImageEffectPropOpenCLRenderSupported,
    kOfxImageEffectPropOpenCLEnabled,
    kOfxImageEffectPropOpenCLCommandQueue,
    kOfxParamHostPropSupportsStrChoice,
    kOfxParamPropChoiceEnum,
    kOfxParamPropGroupOpen,
    kOfxParamPropDefaultCoordinateSystem,
    kOfxParamPropHasHostOverlayHandle,
    kOfxParamPropUseHostOverlayHandle,
};

// Text is kept as a std::string, so the set owns its copy and does not depend on the plug-in's
// buffer after the call.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, const char*>, std::string, T>;

}  // namespace

PropertySet::PropertySet(Lists lists, bool classic) : lists_(std::move(lists)), classic_(classic) {}

// The new set gets a mutex of its own. The lists are copied in the body because the other set must
// be locked first.
PropertySet::PropertySet(const PropertySet& other) : classic_(other.classic_) {
    const std::scoped_lock lock(other.mutex_);
    lists_ = other.lists_;
}

bool PropertySet::has(const std::string& name) const { return !list(name).empty(); }

std::vector<double> PropertySet::numbers(const std::string& name) const {
    std::vector<double> numbers;
    for (const Item& item : list(name)) {
        // Whole numbers widen to double; text or a pointer makes std::get throw.
        numbers.push_back(std::holds_alternative<int>(item) ? std::get<int>(item) : std::get<double>(item));
    }
    return numbers;
}

void PropertySet::set(const std::string& name, List values) {
    const std::scoped_lock lock(mutex_);
    lists_[name] = std::move(values);
}

// The copy is made under the lock, so a caller can walk through it while another thread changes
// the set. A missing name gives an empty list.
PropertySet::List PropertySet::list(const std::string& name) const {
    const std::scoped_lock lock(mutex_);
    const auto found = lists_.find(name);
    return found == lists_.end() ? List{} : found->second;
}

/// Strict about types and indices, so that a slip of the plug-in shows here and not first in a user's host.
struct PropertySuite {
    enum class Access { read, write };

    // Runs `action` with the mutex held. The mutex is not recursive, so an action must not call
    // back into the set.
    static OfxStatus with_list(OfxPropertySetHandle handle, const char* name, Access access, auto action) {
        if (!handle) return kOfxStatErrBadHandle;
        auto& set = *reinterpret_cast<PropertySet*>(handle);
        if (set.classic_ && std::ranges::count(kUnknownToClassicHosts, name)) return kOfxStatErrUnknown;
        const std::scoped_lock lock(set.mutex_);
        // A read must not create the property, as operator[] below would; a write relies on that
        // to add a new name.
        if (access == Access::read && !set.lists_.contains(name)) return kOfxStatErrUnknown;
        return action(set.lists_[name]);
    }

    template <class T>
    static OfxStatus set(OfxPropertySetHandle handle, const char* name, int index, T value) {
        return with_list(handle, name, Access::write, [&](PropertySet::List& list) {
            // Writing just past the end appends: with two items, index 2 adds a third and index 3
            // is refused, so no gaps arise.
            if (index < 0 || index > std::ssize(list)) return kOfxStatErrBadIndex;
            // The first item fixes the type of the list: an int offered to a list of doubles is
            // refused, not converted. An empty list takes any type.
            if (!list.empty() && !std::holds_alternative<Stored<T>>(list[0])) return kOfxStatErrValue;
            if (index == std::ssize(list)) list.emplace_back();
            list[index].emplace<Stored<T>>(value);
            return kOfxStatOK;
        });
    }

    template <class T>
    static OfxStatus get(OfxPropertySetHandle handle, const char* name, int index, T* value) {
        return with_list(handle, name, Access::read, [&](const PropertySet::List& list) {
            if (index < 0 || index >= std::ssize(list)) return kOfxStatErrBadIndex;
            const auto* stored = std::get_if<Stored<T>>(&list[index]);
            if (!stored) return kOfxStatErrValue;
            // Text is handed out as a pointer into the stored string, which is good only until the
            // property changes or the set goes away.
            if constexpr (std::is_same_v<T, const char*>) {
                *value = stored->c_str();
            } else {
                *value = *stored;
            }
            return kOfxStatOK;
        });
    }

    template <class T>
    static OfxStatus set_n(OfxPropertySetHandle handle, const char* name, int count, const T* values) {
        OfxStatus status = kOfxStatOK;
        for (int i = 0; i < count && status == kOfxStatOK; ++i) status = set(handle, name, i, values[i]);
        return status;
    }

    template <class T>
    static OfxStatus get_n(OfxPropertySetHandle handle, const char* name, int count, T* values) {
        OfxStatus status = kOfxStatOK;
        // Asking for three values of two fills the first two and then returns kOfxStatErrBadIndex.
        for (int i = 0; i < count && status == kOfxStatOK; ++i) status = get(handle, name, i, values + i);
        return status;
    }

    static OfxStatus reset(OfxPropertySetHandle handle, const char* name) {
        return with_list(handle, name, Access::write, [](PropertySet::List& list) {
            list.clear();
            return kOfxStatOK;
        });
    }

    static OfxStatus dimension(OfxPropertySetHandle handle, const char* name, int* count) {
        return with_list(handle, name, Access::read, [&](const PropertySet::List& list) {
            *count = static_cast<int>(list.size());
            return kOfxStatOK;
        });
    }
};

// The function type of each slot selects the T of the template.
constinit const OfxPropertySuiteV1 kPropertySuite = {
    .propSetPointer = PropertySuite::set,
    .propSetString = PropertySuite::set,
    .propSetDouble = PropertySuite::set,
    .propSetInt = PropertySuite::set,
    .propSetPointerN = PropertySuite::set_n,
    .propSetStringN = PropertySuite::set_n,
    .propSetDoubleN = PropertySuite::set_n,
    .propSetIntN = PropertySuite::set_n,
    .propGetPointer = PropertySuite::get,
    .propGetString = PropertySuite::get,
    .propGetDouble = PropertySuite::get,
    .propGetInt = PropertySuite::get,
    .propGetPointerN = PropertySuite::get_n,
    .propGetStringN = PropertySuite::get_n,
    .propGetDoubleN = PropertySuite::get_n,
    .propGetIntN = PropertySuite::get_n,
    .propReset = PropertySuite::reset,
    .propGetDimension = PropertySuite::dimension,
};

}  // namespace vorlane::host
