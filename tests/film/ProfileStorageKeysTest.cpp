#include <cmath>

#include "film/Fixture.h"

namespace vorlane::platform::film {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class FilmKeys : public FilmCatalogue {
protected:
    FilmKeys() {
        storage.add(a, false);
        storage.add(b, false);
    }

    ProfileStorage storage = writer();
    const ProfileInfo a = profile("a");
    const ProfileInfo b = profile("b");
};

TEST_F(FilmKeys, AnInstanceHasOneProfile) {
    storage.set_for(7, a);
    storage.set_for(8, a);
    EXPECT_FALSE(storage.set_for(7, b));
    EXPECT_EQ(outcome(reader().get_for(7)), "b/1");
    EXPECT_FALSE(storage.delete_for(7));
    EXPECT_EQ(outcome(reader().get_for(7)), kNotFound);
    EXPECT_EQ(outcome(reader().get_for(8)), "a/1");
}

TEST_F(FilmKeys, AnInstanceHasOneProfileForEachTenThousandth) {
    storage.set_at(7, 1.5, a);
    storage.set_at(7, 0, a);
    storage.set_at(8, 1e15, a);  // a key above 2^63
    EXPECT_FALSE(storage.set_at(7, 1.50009, b));
    EXPECT_EQ(sql("SELECT time FROM time_keys WHERE instance_id = 7"), "0 15000");
    EXPECT_THAT(reader().get_keys(7), UnorderedElementsAre(0, 1.5));
    EXPECT_EQ(outcome(reader().get_at(7, 1.5)), "b/1");
    EXPECT_EQ(outcome(reader().get_at(7, 2)), "502 Profile has not been found...");

    EXPECT_FALSE(storage.delete_keys(7));
    EXPECT_THAT(reader().get_keys(7), IsEmpty());
    EXPECT_THAT(reader().get_keys(8), ElementsAre(1e15));
}

TEST_F(FilmKeys, ATimeWithoutAKeyIsRefused) {
    for (const double time : {-1e-9, 2e15, HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(storage.set_at(7, time, a).value(), 503) << time;
        EXPECT_EQ(storage.get_at(7, time).error().value(), 503) << time;
    }
    EXPECT_THAT(storage.get_keys(7), IsEmpty());
}

TEST_F(FilmKeys, AFailedWriteKeepsTheOldAssignment) {
    storage.set_for(7, a);
    storage.set_at(7, 1, a);
    for (const char* table : {"instance", "time_keys"}) sabotage(table);
    EXPECT_EQ(storage.set_for(7, b).value(), 400);
    EXPECT_EQ(storage.set_at(7, 1, b).value(), 400);
    EXPECT_EQ(outcome(storage.get_for(7)), "a/1");
    EXPECT_EQ(outcome(storage.get_at(7, 1)), "a/1");

    EXPECT_EQ(storage.make_keys_updated(7).value(), 400);
    EXPECT_THAT(test::logged(),
                testing::HasSubstr(" **** film::ProfileStorage Error: " + std::string(kSabotaged) + " "));
}

TEST_F(FilmKeys, NeedAnUpdateWhenAProfileIsNewerThanThey) {
    sql("UPDATE profiles SET updated_at = iif(id = 'a', 100, 50)");
    EXPECT_EQ(storage.get_last_update(), 100);

    storage.set_at(7, 1, a);
    sql("UPDATE time_keys SET updated_at = 99");
    EXPECT_FALSE(storage.need_keys_update(7)) << "the instance has no profile";
    storage.set_for(7, a);
    EXPECT_TRUE(storage.need_keys_update(7)) << "the key is older";
    sql("UPDATE time_keys SET updated_at = 100; UPDATE instance SET updated_at = 100");
    EXPECT_FALSE(storage.need_keys_update(7)) << "the same second";
    sql("UPDATE instance SET updated_at = 99");
    EXPECT_TRUE(storage.need_keys_update(7)) << "the instance is older";

    sql("UPDATE time_keys SET updated_at = 99");
    EXPECT_FALSE(storage.make_keys_updated(7));
    EXPECT_FALSE(storage.need_keys_update(7));
    storage.delete_keys(7);
    EXPECT_FALSE(storage.need_keys_update(7));
}

}  // namespace
}  // namespace vorlane::platform::film
