/*
 * Checks how the camera and film readers turn stored attributes into values: which key a getter
 * reads, what it gives for a missing or odd text, and which other attributes stand in. Most
 * samples are built in memory by the two helpers and read through Create; the name of a film needs
 * a real file. The film helper adds no payloads, since attributes can be read without any.
 */
#include <locale>

#include <exiv2/value.hpp>
#include <gmock/gmock.h>

#include "Samples.h"
#include "lutxmp/CameraLutXmp.h"
#include "lutxmp/MLutXmp.h"
#include "support/Files.h"
#include "support/LutFiles.h"

namespace vorlane::test {
namespace {

CameraLutXmp camera_with(const LutAttributes& attributes) {
    return CameraLutXmp::Create(camera_lut_file(kFirst, kKey, attributes)).value();
}

MLutXmp film_with(const LutAttributes& attributes) {
    return MLutXmp::Create(multi_lut_file({}, kKey, attributes)).value();
}

/// Gives each key its place in the list, from 1, as its value.
LutAttributes numbered(const std::vector<std::string>& keys) {
    LutAttributes attributes;
    for (size_t i = 0; i < keys.size(); ++i) attributes[keys[i]] = std::to_string(i + 1);
    return attributes;
}

TEST(CameraLutXmp, EachGetterReadsItsOwnAttribute) {
    // A first camera supplies the key list, and a second one holds each key's place as its value.
    // A getter that reads a wrong key so gives a wrong number. The numbers below depend on the
    // order of that list.
    const CameraLutXmp camera = camera_with(numbered(camera_with({}).get_key_list()));
    EXPECT_THAT(
        (std::vector{camera.get_author(), camera.get_caption(), camera.get_description(), camera.get_maintainer(),
                     camera.get_tags(), camera.get_id(), camera.get_vendor(), camera.get_model(), camera.get_format()}),
        testing::ElementsAre("2", "3", "4", "5", "9", "15", "16", "17", "18"));
    EXPECT_EQ(camera.get_revision(), 1);
    EXPECT_EQ(camera.get_order(), 12);

    // The value handed out is a copy: changing it leaves the camera's own attribute as it was.
    camera.get_value("serial")->read("changed");
    EXPECT_EQ(camera.get_value("serial")->toString(), "10");
    EXPECT_EQ(camera.get_value("Serial"), nullptr);
}

TEST(CameraLutXmp, IdFallsBackOnVendorModelAndFormat) {
    EXPECT_EQ(camera_with({{"nsvendor", "V"}, {"nsmodel", "M"}, {"nsformat", "F"}}).get_id(), "V-M-F");
    // An id that is present but empty counts as given, so nothing replaces it.
    EXPECT_EQ(camera_with({{"nsvendor", "V"}, {"nsid", ""}}).get_id(), "");
    EXPECT_EQ(camera_with({}).get_id(), "--");
}

TEST(CameraLutXmp, DatetimeFallsBackOnNow) {
    EXPECT_EQ(camera_with({{"datetime", "2021-03-04T05:06:07+0000"}}).get_datetime(), 1614834367);
    // The clock may move on during the call, so the result is held between two readings of it.
    const std::time_t before = std::time(nullptr);
    const std::time_t datetime = camera_with({}).get_datetime();
    EXPECT_LE(before, datetime);
    EXPECT_LE(datetime, std::time(nullptr));
}

TEST(MLutXmp, NumbersAndTheirDefaults) {
    const auto numbers = [](const MLutXmp& film) {
        return std::tuple(film.get_revision(), film.get_color_type(), film.get_ISO_index(), film.get_expand_mode(),
                          film.get_expand_impact(), film.get_film_type());
    };
    EXPECT_EQ(numbers(film_with(numbered(MLutXmp().get_key_list()))), std::tuple(4, 5, 6, 7, 8.0f, 12));
    EXPECT_EQ(numbers(MLutXmp()), std::tuple(0, 0, 100, 0, 1.0f, 0));
    // 4294967303 is 2^32 + 7 and wraps to 7, 1.9 loses its fraction, and 3/4 is read as a ratio.
    // The unreadable "fast" gives 0, not the 100 of a missing attribute.
    EXPECT_EQ(numbers(film_with({{"nsrevision", "4294967303"},
                                 {"nscolorType", "-2"},
                                 {"nsISOIndex", "fast"},
                                 {"nsexpandBlendingMode", "1.9"},
                                 {"nsexpandImpact", "3/4"},
                                 {"nsfilmType", "True"}})),
              std::tuple(7, -2, 0, 1, 0.75f, 1));
}

TEST(MLutXmp, NumbersIgnoreTheHostsLocale) {
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale object takes ownership of the facet. In this locale the point groups thousands,
    // so a stream that followed it would read 0.750 as 750.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    EXPECT_EQ(film_with({{"nsexpandImpact", "0.750"}}).get_expand_impact(), 0.75f);
    // The global locale belongs to the whole process and would affect later tests. The check above
    // is an EXPECT, so a failure still reaches this line.
    std::locale::global(previous);
}

TEST(MLutXmp, AFlagIsSetOnlyByExactlyTrue) {
    const std::string keys[] = {"nsisPrinted", "nsisPrintMedia", "nsisPhotoEnabled", "nsisVideoEnabled"};
    for (const std::string& key : keys) {
        for (const std::string text : {"True", "true", "1"}) {
            const MLutXmp film = film_with({{key, text}});
            const bool flags[] = {film.is_printed(), film.is_print_media(), film.is_photo_enabled(),
                                  film.is_video_enabled()};
            // Looks at all four flags each time, so that a key that sets a neighbour's flag is
            // caught too.
            for (int i = 0; i < 4; ++i) EXPECT_EQ(flags[i], keys[i] == key && text == "True") << key << "=" << text;
        }
    }
}

TEST(MLutXmp, IdFallsBackOnCaptionThenName) {
    EXPECT_EQ(film_with({{"nsid", "a"}, {"nscaption", "Stock A"}}).get_id(), "a");
    EXPECT_EQ(film_with({{"nscaption", "Stock A"}}).get_id(), "Stock A");

    const TemporaryFolder folder;
    // An empty caption is passed over, unlike a camera's empty id. The name loses only its last
    // extension.
    write_file(folder / "stock.b.lut", multi_lut_file({}, kKey, {{"nscaption", ""}}));
    EXPECT_EQ(MLutXmp::Open(folder / "stock.b.lut").value().get_id(), "stock.b");
}

}  // namespace
}  // namespace vorlane::test
