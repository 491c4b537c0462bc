/*
 * Checks which stream spaces a host is offered, which tables and gamma each one carries, and how
 * lookups by id, name and index behave. The list is filled from the global HostFlags when it is
 * constructed, so list_for sets the flags, builds the list and puts fixed values back. Tests that
 * construct a list directly count on those values: no ACES, camera supported, standard host.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "color/ColorTables.h"
#include "color/HostFlags.h"
#include "color/StreamInput.h"

namespace vorlane::processor {
namespace {

using testing::ElementsAre;
using Host = HostFlags::Host;

/// The list that such a host gets; the flags are put back afterwards.
ofx::StreamInputOfx list_for(bool aces, bool camera, Host host = Host::standard) {
    const auto set = [](bool aces, bool camera, Host host) {
        HostFlags::set_aces_supported(aces);
        HostFlags::set_camera_supported(camera);
        HostFlags::set_host(host);
    };
    set(aces, camera, host);
    // Construction has to fall between the two calls of set. The finished list keeps its entries
    // when the flags change afterwards.
    ofx::StreamInputOfx list;
    set(false, true, Host::standard);
    return list;
}

std::vector<std::string> labels(const StreamInput& list) {
    std::vector<std::string> labels;
    for (const auto& space : list.get_source()) labels.push_back(space.id + ": " + space.name);
    return labels;
}

TEST(StreamInput, OffersWhatTheHostSupports) {
    EXPECT_THAT(labels(list_for(true, true)),
                ElementsAre("rec_709_g22: Rec.709", "rec_2020_g22: Rec.2020", "apple_gamma: Apple Gamma 2.0",
                            "aces_cct_ap1: ACEScct (AP1)", "dvr_wg_rec709: DVR WG/Rec709",
                            "dvr_wg_intermediate: DVR WG/Intermediate", "cineon_log: Cineon Film Log",
                            "camera: Choose Camera"));
    EXPECT_EQ(list_for(false, false).sources_size(), 3u);
    // With ACES off the four spaces from aces_cct_ap1 to cineon_log drop out, and the camera moves
    // from index 7 to 3. An index is therefore good only for the flags its list was built with,
    // unlike an id.
    EXPECT_EQ(ofx::StreamInputOfx().get_source_index_by_id("camera"), 3u);
}

TEST(StreamInput, GivesEachSpaceItsTables) {
    using namespace ocio;
    // One row for each space in list order, forward table first; an empty row is a pair of null
    // pointers. The comparison is by address, so a space has to point at the very table and not at
    // a copy.
    const std::pair<const float*, const float*> tables[] = {
        {},
        {},
        {},
        {VRL2020::forward::lut::params.data, VRL2020::inverse::lut::params.data},
        {DVRWGRec709::forward::lut::params.data, DVRWGRec709::inverse::lut::params.data},
        {DVRWGIntermediate::forward::lut::params.data, DVRWGIntermediate::inverse::lut::params.data},
        {CineonLog::forward::lut::params.data, nullptr},
        {},
    };
    const auto list = list_for(true, true);
    for (size_t i = 0; i < std::size(tables); ++i) {
        const auto& space = list.get_source_by_index(i);
        const auto& lut = space.transform_lut;
        SCOPED_TRACE(space.id);
        EXPECT_EQ(std::pair(lut.forward.data, lut.inverse.data), tables[i]);
        // Cineon has a forward table only, so its inverse must be disabled, not merely empty.
        EXPECT_EQ(lut.inverse.enabled, tables[i].second != nullptr);
        EXPECT_FALSE(lut.is_identity);
        EXPECT_EQ(space.expandable, tables[i].first == nullptr);
        EXPECT_EQ(space.type, space.id == "camera" ? 30 : 0);
    }
}

TEST(StreamInput, TakesTheTransferFunctionFromTheHostKind) {
    for (const int kind : {0, 1, 2}) {
        const auto list = list_for(true, true, static_cast<Host>(kind));
        for (const auto& space : list.get_source()) {
            SCOPED_TRACE(space.id + " in kind " + std::to_string(kind));
            // In kind 1 every space gets the gamma; in kinds 0 and 2 only apple_gamma does. The
            // matrices stay at identity either way.
            const bool has_gamma = kind == 1 || space.id == "apple_gamma";
            EXPECT_EQ(space.transform_func.is_identity, !has_gamma);
            EXPECT_EQ(space.transform_func.gamma.params[0], has_gamma ? 2 : 0);
            EXPECT_EQ(space.transform_func.forward_matrix, stream_matrix_transform_identity());
            EXPECT_EQ(space.transform_func.inverse_matrix, stream_matrix_transform_identity());
        }
    }
}

TEST(StreamInput, LooksUpExactlyAndFallsBackOnTheDefaultSpace) {
    ofx::StreamInputOfx list;
    EXPECT_EQ(list.get_source_index_by_name("Rec.2020"), 1u);
    EXPECT_EQ(list.get_source_index_by_name("rec_2020_g22"), StreamInput::npos);
    for (const char* id : {"", "Rec.709", "CAMERA"}) EXPECT_EQ(list.get_source_index_by_id(id), StreamInput::npos);

    // The index of a failed lookup can be passed straight on: npos, like the first index past the
    // end, gives the default space.
    for (const size_t index : {StreamInput::npos, list.sources_size()}) {
        EXPECT_EQ(list.get_source_by_index(index).id, "rec_709_g22");
        EXPECT_FALSE(list.get_source_by_index(index).transform_func.is_identity);
    }

    // Ids are unique and names are not. The refused entry takes no place, so the next one gets
    // index 4 behind the four already there, and a lookup by a shared name finds the earlier
    // entry.
    EXPECT_FALSE(list.add({.id = "camera", .name = "Another"}));
    EXPECT_TRUE(list.add({.id = "another", .name = "Rec.709"}));
    EXPECT_EQ(list.get_source_index_by_id("another"), 4u);
    EXPECT_EQ(list.get_source_index_by_name("Rec.709"), 0u);
}

}  // namespace
}  // namespace vorlane::processor
