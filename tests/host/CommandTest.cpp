#include <cstdlib>

#include <gmock/gmock.h>

#include "host/PictureFile.h"
#include "support/Bundles.h"
#include "support/Files.h"

namespace vorlane::host {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::MatchesRegex;

/// Runs the command with the false-colour bundle, in a folder that holds "grey.png".
struct Command : testing::Test {
    struct Outcome {
        int status;
        std::string out;
        std::string errors;
    };

    Outcome run(const std::string& options, const std::string& environment = "") const {
        const std::string line =
            "cd '" + folder.path().string() + "' && " + environment + " '" VORLANE_HOST_COMMAND "' --bundle '" +
            test::bundle_path("VorlaneFalseColors").string() + "/' " + options + " >out.txt 2>errors.txt";
        const int status = WEXITSTATUS(std::system(line.c_str()));
        return {status, test::read_file(folder / "out.txt"), test::read_file(folder / "errors.txt")};
    }

    void SetUp() override { write_picture(folder / "grey.png", Picture(64, 36, {0.41, 0.41, 0.41, 1}), Depth::bits16); }

    test::TemporaryFolder folder;
};

TEST_F(Command, DescribesTheControlsWithTheirCurrentValues) {
    const Outcome outcome = run("--describe --set precisionComputation='Normal - fast'");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.out, AllOf(HasSubstr("com.vorlane.false_colors.v5"),
                                   testing::ContainsRegex("falseColorEnabled +IRE, 16 zones +0 "),
                                   testing::ContainsRegex("precisionComputation +Quality +half .*High - slow")));
}

TEST_F(Command, EachMistakeGivesOneLineAndNoPicture) {
    test::write_file(folder / "cut.png", test::read_file(folder / "grey.png").substr(0, 70));
    write_picture(folder / "skipped.png", Picture(200, 180));
    const std::pair<const char*, const char*> cases[] = {
        {"--set falseColourEnabled=1", "no parameter \"falseColourEnabled\""},
        {"--set falseColorEnabled=perhaps", "bad value \"perhaps\""},
        {"--set falseColorEnabled", "needs a value"},
        {"--input absent.png", "cannot read a picture from absent.png"},
        {"--input cut.png", "cannot read a picture from cut.png"},
        {"--input skipped.png", "did not render this frame of 200x180"},
        {"--bundle Absent.ofx.bundle", "cannot load the bundle"},
        {"--frames 0", "--frames"},
        {"--colour", "--colour"},
    };
    for (const auto& [options, reason] : cases) {
        const Outcome outcome = run(std::string("--input grey.png --output result.png ") + options);
        EXPECT_EQ(outcome.status, 1) << options;
        EXPECT_THAT(outcome.errors, AllOf(MatchesRegex("vorlane-host: [^\n]*\n"), HasSubstr(reason)));
        EXPECT_FALSE(std::filesystem::exists(folder / "result.png")) << options;
    }
}

TEST_F(Command, RendersOnBothRoadsWithTheLastSettingAndTheInputsDepth) {
    for (const std::string road : {"", "--gpu-queue"}) {
        const std::string output = "new/zones" + road + ".png";
        const Outcome outcome = run("--input grey.png --set falseColorEnabled=0 --set falseColorEnabled=1 --frames 2 " +
                                    road + " --output " + output);
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(outcome.out, output + "\n");
        const PictureFile result = read_picture(folder / output);
        EXPECT_EQ(result.depth, Depth::bits16);
        EXPECT_THAT(result.picture.at(40, 18), testing::Pointwise(testing::FloatNear(1e-4), {0.48, 0.70, 0.35, 1.0}));
    }
}

TEST_F(Command, FailsWhenThePluginReportsAnErrorOrTheResultCannotBeWritten) {
    const Outcome without_device = run("--input grey.png --output result.png", "OCL_ICD_VENDORS=/nonexistent");
    EXPECT_EQ(without_device.status, 1);
    EXPECT_THAT(without_device.errors, MatchesRegex("vorlane-host: [^\n]*OpenCL[^\n]*\n"));

    for (const char* output : {"result.unknown", "grey.png/result.png"}) {
        const Outcome outcome = run(std::string("--input grey.png --output ") + output);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, MatchesRegex("vorlane-host: cannot write [^\n]*\n"));
    }
}

}  // namespace
}  // namespace vorlane::host
