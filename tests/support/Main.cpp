#include <cstdlib>

#include <gmock/gmock.h>

#include "core/Log.h"
#include "support/Files.h"

namespace vorlane::test {
namespace {

/// Keeps the log and the user's data in a temporary folder, and starts every test with both empty.
class Sandbox : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        const std::string log_file = folder_ / "log.txt";
        const std::string data_home = folder_ / "data";
        write_file(log_file, "");
        std::filesystem::remove_all(data_home);
        setenv("VORLANE_LOGFILE", log_file.c_str(), 1);
        setenv("XDG_DATA_HOME", data_home.c_str(), 1);
        log::close();
        log::setFileName(log_file);
    }

    TemporaryFolder folder_;
};

}  // namespace
}  // namespace vorlane::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new vorlane::test::Sandbox);
    return RUN_ALL_TESTS();
}
