#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

/// A record lists its keys and fields once, in a function that takes either a `FieldReader` or a `FieldWriter`.
namespace vorlane::common::profile {

/// Drops the fraction. A plain cast is undefined for a number beyond the type's range; this one saturates.
template <class Integer>
Integer truncate(double number) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(number)) return 0;
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(number);
}

/// The JSON library's conversion, except that integers of every width take true and false. Enumerations do not.
template <class T>
T convert(const nlohmann::json& value) {
    if constexpr (std::is_enum_v<T>) {
        if (value.is_number_float()) return T{truncate<std::underlying_type_t<T>>(value.get<double>())};
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (value.is_number_float()) return truncate<T>(value.get<double>());
        if (value.is_boolean()) return value.get<bool>();
    }
    return value.get<T>();
}

struct FieldReader {
    const nlohmann::json& source;

    template <class T>
    void required(const char* key, T& field) const {
        field = convert<T>(source.at(key));
    }

    template <class T>
    void optional(const char* key, T& field) const {
        if (source.contains(key)) required(key, field);
    }
};

/// Empties the target, then writes every field.
class FieldWriter {
public:
    explicit FieldWriter(nlohmann::json& target) : target_(target) { target_.clear(); }

    template <class T>
    void required(const char* key, const T& field) const {
        target_[key] = field;
    }

    template <class T>
    void optional(const char* key, const T& field) const {
        required(key, field);
    }

private:
    nlohmann::json& target_;
};

}  // namespace vorlane::common::profile
