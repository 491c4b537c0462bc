/*
 * Checks how camera records are read from JSON and written back. Full records must survive the
 * round trip, absent members keep their defaults, numbers are fitted to their field's type, and a
 * value of the wrong kind throws.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "camera/Records.h"

namespace vorlane::camera {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

json dumped(const auto& record) {
    // The stale key must be gone afterwards, which shows that dump replaces the target instead of
    // merging into it.
    json target = {{"stale", 1}};
    record.dump(target);
    return target;
}

TEST(CameraRecords, AProfileKeepsEveryKey) {
    // The file size is 2^64 - 1, which would lose digits if it passed through a double.
    const json source = R"({
        "id": "i", "caption": "c", "description": "d", "url": "u", "revision": -5, "file_size": 18446744073709551615,
        "updated_at": -1, "local_path": "/p", "is_photo_enabled": false, "is_published": true,
        "is_video_enabled": false, "vendor_id": "v", "model_id": "m", "format_id": "f", "author": "a",
        "maintainer": "n", "tags": "x, y"})"_json;
    const ProfileInfo profile(source);
    EXPECT_EQ(profile.file_size, UINT64_MAX);
    EXPECT_EQ(profile.local_path, "/p");
    EXPECT_EQ(profile.vendor_id + profile.model_id + profile.format_id, "vmf");
    // The library sorts object keys, so the order in which the source lists them does not matter.
    EXPECT_EQ(dumped(profile).dump(), source.dump());
}

TEST(CameraRecords, ReferencesKeepEveryKeyAndTheirOrder) {
    const json source = R"({
        "camera_vendors": [{"id": "z", "name": "n", "caption": "c", "description": "d"},
                           {"id": "a", "name": "", "caption": "", "description": ""}],
        "camera_models": [{"id": "m", "name": "n", "caption": "c", "description": "d", "formats": ["g", "f"],
                           "vendor_id": "z"}],
        "camera_formats": [{"id": "f", "revision": 4, "vendor_id": "z", "types": ["log"], "name": "n",
                            "description": "d"}]})"_json;
    // Arrays keep their order: vendor "z" stays ahead of "a".
    EXPECT_EQ(dumped(References(source)), source);
    EXPECT_EQ(dumped(References()).dump(), R"({"camera_formats":[],"camera_models":[],"camera_vendors":[]})");

    // Iterating over a JSON object visits its values by sorted key, so "a" with f1 comes before
    // "b" with f2. A bare number is visited once, as a single element, and yields one model of
    // defaults.
    const References keyed(R"({"camera_formats": {"b": {"id": "f2"}, "a": {"id": "f1"}}, "camera_models": 7})"_json);
    EXPECT_EQ(keyed.camera_formats.at(0).id + keyed.camera_formats.at(1).id, "f1f2");
    EXPECT_EQ(keyed.camera_models.size(), 1u);
}

TEST(CameraRecords, WhatIsNotGivenKeepsItsDefault) {
    // Anything but an object counts as giving no members, even an array or string that contains
    // the word "id".
    for (const json& source : {json::object(), json::array({"id"}), json("id"), json(3), json()}) {
        EXPECT_EQ(Format(source).revision, 1);
        const ProfileInfo profile(source);
        EXPECT_EQ(profile.revision, 0);
        EXPECT_TRUE(profile.is_photo_enabled && profile.is_video_enabled && !profile.is_published);
    }
}

TEST(CameraRecords, NumbersAreTruncatedOrSaturatedAndMayBeBooleans) {
    // Truncation goes towards zero, so -2.9 gives -2 rather than -3.
    EXPECT_EQ(Format(R"({"revision": -2.9})"_json).revision, -2);
    const ProfileInfo flags(R"({"revision": true, "file_size": true, "updated_at": true})"_json);
    // Each true reads as 1, hence the sum of 3.
    EXPECT_EQ(flags.revision + flags.file_size + flags.updated_at, 3u);
    // Converting these directly would be undefined behaviour in C++, so they stop at the nearest
    // limit of their field: a negative size becomes 0.
    const ProfileInfo wild(R"({"revision": 1e30, "file_size": -4.5, "updated_at": -1e30})"_json);
    EXPECT_EQ(wild.revision, INT32_MAX);
    EXPECT_EQ(wild.file_size, 0u);
    EXPECT_EQ(wild.updated_at, INT64_MIN);
}

TEST(CameraRecords, AMistypedMemberThrows) {
    for (const auto& [source, message] : {
             std::pair{R"({"revision": "3"})"_json, "type must be number, but is string"},
             {R"({"is_published": 1})"_json, "type must be boolean, but is number"},
             {R"({"tags": ["x"]})"_json, "type must be string, but is array"},
             {R"({"formats": ["a", 5]})"_json, "type must be string, but is number"},
             {R"({"formats": "a"})"_json, "type must be array, but is string"},
         }) {
        // Both types read every source, because "formats" matters only to Model and "is_published"
        // only to ProfileInfo; a key that a type does not know is ignored.
        const auto read = [&] { return ProfileInfo(source).id + Model(source).id; };
        EXPECT_THAT(read, ThrowsMessage<json::type_error>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace vorlane::camera
