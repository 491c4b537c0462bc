#include <cstdio>
#include <cstdlib>

#include <gmock/gmock.h>
#include <unistd.h>

#include "camera/Tables.h"
#include "support/Bundles.h"
#include "support/Catalogues.h"
#include "support/Files.h"
#include "support/SqliteShell.h"

namespace vorlane::test {
namespace {

/// Loads the film bundle, which describes itself and lists the camera profiles, and renders a frame at its
/// defaults, which leave the picture as it is. Ends this new process with 0 when all went well.
[[noreturn]] void start_and_render() {
    alarm(10);  // as a host's user would not wait
    const host::Bundle bundle(bundle_path("VorlaneFilm"));
    host::Instance effect(bundle);
    const Picture source = noise(12, 8);
    const bool same = effect.render(source) == source;
    const std::vector<host::Message> messages = effect.take_messages();
    if (!messages.empty()) std::fputs(messages.front().text.c_str(), stderr);
    // Without the destructors of static objects, of which one would remove the folders that this process shares.
    std::_Exit(same && messages.empty() ? 0 : 1);
}

class HostileCameraCatalogue : public testing::TestWithParam<long> {};

TEST_P(HostileCameraCatalogue, NeitherHoldsUpTheStartNorStopsAFrame) {
    const Catalogues catalogues("com.vorlane.film.v5");
    SqliteShell(catalogues.user()->get_storage_dir() + "/" +
                platform::camera::kDatabaseName)(camera_profiles_as_view(GetParam()));
    EXPECT_EXIT(start_and_render(), testing::ExitedWithCode(0), "");
    EXPECT_THAT(logged(), testing::HasSubstr(" **** camera::ProfileStorage Error: refused for its view profiles"));
}

INSTANTIATE_TEST_SUITE_P(, HostileCameraCatalogue, testing::Values(0, 30'000'000), [](const auto& info) {
    return info.param ? std::to_string(info.param) + "Profiles" : std::string("EndlessProfiles");
});

}  // namespace
}  // namespace vorlane::test
