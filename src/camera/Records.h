#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "profile/ProfileInfoProtocol.h"

/// The records of the camera catalogue. In their JSON form every key is optional, and a value that is no object
/// gives the defaults; a member of the wrong type throws. `dump` replaces what its target holds.
namespace vorlane::camera {

struct Vendor {
    std::string id;
    std::string name;
    std::string caption;
    std::string description;

    Vendor() = default;
    explicit Vendor(const nlohmann::json& source);
    void dump(nlohmann::json& target) const;
};

struct Model {
    std::string id;
    std::string name;
    std::string caption;
    std::string description;
    std::vector<std::string> formats;  ///< identifiers
    std::string vendor_id;

    Model() = default;
    explicit Model(const nlohmann::json& source);
    void dump(nlohmann::json& target) const;
};

/// A recording format.
struct Format {
    std::string id;
    int32_t revision = 1;
    std::string vendor_id;
    std::vector<std::string> types;
    std::string name;
    std::string description;

    Format() = default;
    explicit Format(const nlohmann::json& source);
    void dump(nlohmann::json& target) const;
};

struct References {
    std::vector<Vendor> camera_vendors;
    std::vector<Model> camera_models;
    std::vector<Format> camera_formats;

    References() = default;
    explicit References(const nlohmann::json& source);
    void dump(nlohmann::json& target) const;
};

/// A LUT file made for one model and recording format.
struct ProfileInfo : network::ProfileInfoProtocol {
    std::string vendor_id;
    std::string model_id;
    std::string format_id;

    ProfileInfo() = default;
    explicit ProfileInfo(const nlohmann::json& source);
    void dump(nlohmann::json& target) const;

    bool operator==(const ProfileInfo&) const = default;
};

}  // namespace vorlane::camera
