#include <gmock/gmock.h>

#include "film/ProfileInfo.h"
#include "profile/StoredForm.h"

namespace vorlane::common::profile {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::ThrowsMessage;

json minimal(const json& further = json::object()) {
    json source = R"({"id": "i", "author": "a", "caption": "c", "maintainer": "m", "revision": 2, "url": "u",
                      "file_size": 18446744073709551615, "datetime": -1})"_json;
    source.update(further);
    return source;
}

json complete() {
    return minimal(R"({"download_count": 5, "exports": {"count": 3, "files": 4}, "updated_at": 6, "description": "d",
                       "tags": "t", "local_path": "/p", "is_published": true, "is_photo_enabled": false,
                       "is_video_enabled": true, "ISO_index": 400, "expand_mode": 1,
                       "expand_impact": 0.10000000149011612, "color_type": 7, "film_type": 8})"_json);
}

TEST(FilmRecord, KeepsEveryKeyThroughItsStoredFormAndThroughAMove) {
    ProfileInfo profile(complete());
    const std::vector<uint8_t> stored = to_stored_form(profile);
    EXPECT_EQ(json::from_msgpack(stored).dump(), complete().dump());
    const ProfileInfo moved = std::move(profile);
    EXPECT_EQ(moved, profile);
}

TEST(FilmRecord, DescribesItself) {
    EXPECT_EQ(ProfileInfo(complete()).dump(),
              "id               : i\n"
              "revision         : 2\n"
              "url              : u\n"
              "caption          : c\n"
              "local_path       : /p\n"
              "ISO_index        : 400\n"
              "expand_mode      : 1\n"
              "expand_impact    : 0.100000\n"
              "file_size        : 18446744073709551615\n"
              "is_video_enabled : 1\n"
              "is_photo_enabled : 0\n"
              "color_type       : 7\n"
              "film_type        : 8\n"
              "developing count : 3\n"
              "developing files : 4\n");
}

TEST(FilmRecord, AbsentOptionalKeysLeaveTheirFieldsExceptThePath) {
    const ProfileInfo fresh(minimal());
    EXPECT_EQ(fresh.expand_mode, -1);
    EXPECT_TRUE(fresh.is_photo_enabled && fresh.is_video_enabled && !fresh.is_published);

    ProfileInfo used(complete());
    used.parse(minimal(R"({"exports": {"files": 9}, "film_type": 2.7, "expand_impact": true})"_json));
    EXPECT_EQ(used.local_path, "");
    EXPECT_EQ(used.description + used.tags, "dt");
    EXPECT_EQ(used.exports, (ProfileInfo::Exports{0, 9}));
    EXPECT_EQ(used.film_type, ProfileInfo::FilmType{2});
    EXPECT_EQ(used.expand_impact, 1);
}

TEST(FilmRecord, RefusesMissingKeysAndWrongTypes) {
    const auto expect_failure = [](const json& source, const std::string& message) {
        EXPECT_THAT([&] { ProfileInfo profile(source); }, ThrowsMessage<json::exception>(HasSubstr(message)));
    };
    const json required = minimal();
    for (const auto& member : required.items()) {
        json source = complete();
        source.erase(member.key());
        expect_failure(source, "403] key '" + member.key() + "' not found");
    }
    expect_failure(json::object(), "key 'id' not found");
    expect_failure(json::array(), "304] cannot use at() with array");
    expect_failure(minimal({{"color_type", true}}), "302] type must be number, but is boolean");
    expect_failure(minimal({{"local_path", nullptr}}), "302] type must be string, but is null");
    expect_failure(minimal({{"exports", 5}}), "305] cannot use operator[] with a string argument with number");
}

}  // namespace
}  // namespace vorlane::common::profile
