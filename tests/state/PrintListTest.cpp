/*
 * Checks how the list of print profiles is put together from built-in entries and those of a
 * user's catalogue. Each refresh merges a catalogue into the list and returns the whole list with
 * the number of entries added. The tests cover the order of the merge, refreshing from several
 * threads at once, and the dropping of built-in entries whose file is absent.
 */
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Hash.h"
#include "core/Installation.h"
#include "state/PrintList.h"
#include "support/Catalogues.h"
#include "support/Files.h"

namespace vorlane::Settings::Main::Print {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

std::vector<std::string> captions(const std::vector<PrintProfile>& list) {
    std::vector<std::string> captions;
    for (const auto& entry : list) captions.push_back(entry.caption);
    return captions;
}

TEST(PrintList, PutsTheCataloguesProfilesBeforeTheLastBuiltInEntry) {
    test::Catalogues catalogues("print.list.order");
    const auto& catalogue = catalogues.user()->get_print_profile_storage();
    film_print_list list;
    // An empty catalogue adds nothing, so the count of 2 further down is due to the two new
    // profiles alone.
    EXPECT_EQ(list.refresh(catalogue).added, 0u);

    // Q is added before P but expected after it, so the list cannot simply follow the order of
    // adding.
    const auto q = catalogues.add_print({.id = "q", .caption = "Q"});
    const auto p = catalogues.add_print({.id = "p", .caption = "P"});
    const auto refreshed = list.refresh(catalogue);
    EXPECT_EQ(refreshed.added, 2u);

    // Matches a profile's fields by position: identifier, caption, file, the hash of the
    // identifier, then the flags. FieldsAre needs a matcher for each field, so a new member of the
    // profile means a change here.
    const auto entry = [](const char* id, const char* caption, const std::string& file, auto... flags) {
        return FieldsAre(id, caption, file, hash(id), flags...);
    };
    EXPECT_THAT(refreshed.list,
                ElementsAre(entry("linear", "Linear", "", true, false, true, false, false),
                            entry("cineon:film-log", "Cineon Film Log", "", true, true, false, false, true),
                            entry("p", "P", p.local_path, false, true, false, true, false),
                            entry("q", "Q", q.local_path, false, true, false, true, false),
                            entry("kodak:endura-glossy:paper", "Kodak Endura Glossy Paper", "", true, false, false,
                                  false, false)));

    const test::Catalogues empty("print.list.empty");
    // Refreshing from a catalogue without profiles does not remove the two merged earlier: 3
    // built-in + 2 = 5. Only reload() goes back to the built-in three.
    EXPECT_EQ(list.refresh(empty.user()->get_print_profile_storage()).list.size(), 5u);
    list.reload();
    EXPECT_EQ(list.get_list().size(), 3u);
}

TEST(PrintList, GivesEveryThreadAWholeList) {
    test::Catalogues catalogues("print.list.threads");
    catalogues.add_print({.id = "p"});
    // Starts without built-in entries, so that "p" is all a correct list can hold.
    film_print_list list(std::vector<PrintProfile>{});
    // Declared last, so the threads are joined before the list and the catalogues they use by
    // reference are destroyed.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                // Each of the 200 refreshes must return exactly one "p". An empty list or a
                // doubled entry would mean that a thread saw or made a half-finished merge.
                ASSERT_THAT(captions(list.refresh(catalogues.user()->get_print_profile_storage()).list),
                            ElementsAre("p"));
            }
        });
    }
}

TEST(PrintList, KeepsABuiltInLutOnlyWhenTheBundleHasIt) {
    // The list looks for its files in the installation itself, so the test has to put one there.
    // An empty file will do, as only its presence counts.
    const std::string path = get_installation_path() + "/Contents/Resources/mlut/print-list-test.mlut";
    test::write_file(path, "");
    const film_print_list list({{"a", "Missing", "missing.mlut"}, {"b", "Present", "print-list-test.mlut"}});
    // Removed before the assertions, so that a failing one leaves nothing behind. The entry must
    // outlast its file, because presence was checked when the list was built.
    std::filesystem::remove(path);

    ASSERT_THAT(captions(list.get_list()), ElementsAre("Present"));
    // The bare file name has been replaced by the full path.
    EXPECT_EQ(list.get_list()[0].file, path);
}

}  // namespace
}  // namespace vorlane::Settings::Main::Print
