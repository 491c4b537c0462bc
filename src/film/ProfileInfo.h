#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "profile/ProfileInfoProtocol.h"

namespace vorlane::common::profile {

/// A film or print profile.
struct ProfileInfo : network::ProfileInfoProtocol {
    // The catalogue defines the values of these two; we only carry them.
    enum class ColorType : int32_t {};
    enum class FilmType : int32_t {};

    struct Exports {
        uint32_t count = 0;
        uint32_t files = 0;

        bool operator==(const Exports&) const = default;
    };

    uint32_t download_count = 0;
    int64_t datetime = 0;
    uint32_t ISO_index = 0;
    int32_t expand_mode = -1;  ///< negative until it has been read from the LUT file
    float expand_impact = 0;
    ColorType color_type{};
    FilmType film_type{};
    Exports exports;

    ProfileInfo() = default;
    explicit ProfileInfo(const nlohmann::json& source) { parse(source); }

    // Without move operations, so that a record that was moved from keeps its values.
    ProfileInfo(const ProfileInfo&) = default;
    ProfileInfo& operator=(const ProfileInfo&) = default;

    /// Throws the JSON library's exception at the first required key that is missing or value that is mistyped; the
    /// fields before it are set by then.
    void parse(const nlohmann::json& source);

    /// Replaces what the target holds.
    void dump(nlohmann::json& target) const;

    /// The main fields, one on each line, for diagnosis.
    std::string dump() const;

    bool operator==(const ProfileInfo&) const = default;
};

}  // namespace vorlane::common::profile
