/*
 * Checks which kernels a Filter chain runs, in which order and into which textures. Each Digit
 * multiplies its input by ten and adds its digit, so a source of nines that ends as 91234 shows
 * that 1, 2, 3 and 4 ran once each in that order. While it is set up, a Digit also notes the label
 * of its destination in the fixture's targets, which result_of clears before each run.
 */
#include <gmock/gmock.h>

#include "TestShaders.h"
#include "core/Filter.h"

namespace vorlane::test {
namespace {

using testing::ElementsAre;

/// Appends a decimal digit to every value, so that a result spells the kernels that ran, and notes its target.
class Digit : public Kernel {
public:
    Digit(int digit, std::vector<std::string>& targets)
        : Kernel(queue(), "test_affine", nullptr, nullptr, false, test_library()), digit_(digit), targets_(targets) {}

    // A zero that ran all the same would show, turning 9 into 90.
    bool is_neutral() const override { return digit_ == 0; }

    void setup(CommandEncoder& encoder) override {
        encoder.set(math::float2{10, static_cast<float>(digit_)}, 2);
        targets_.push_back(get_destination()->get_desc().label);
    }

private:
    int digit_;
    // Refers to the fixture's list, so a Digit must not be run after its fixture is gone.
    std::vector<std::string>& targets_;
};

class FilterTest : public testing::Test {
protected:
    Filter::KernelItem digit(int value) { return std::make_shared<Digit>(value, targets); }

    // The source stays 3x2; another width makes the destination differ from it in size.
    float result_of(Filter& chain, bool in_place, size_t width = 3) {
        const Texture destination = TextureDesc{.width = width, .height = 2, .label = "destination"}.make(queue());
        targets.clear();
        chain.process(upload(Picture(3, 2, {9, 9, 9, 9})), destination, in_place);
        return download(destination).pixels.back()[0];
    }

    std::vector<std::string> targets;
    Filter filter{queue()};
};

TEST_F(FilterTest, AlternatesBetweenTwoTexturesOrWorksInPlace) {
    filter.name = "F";
    filter.add(digit(1)).add(digit(2)).add(digit(3)).add(digit(4));
    EXPECT_EQ(result_of(filter, false), 91234);
    EXPECT_THAT(targets, ElementsAre("Filter[F] ping texture", "Filter[F] pong texture", "Filter[F] ping texture",
                                     "destination"));
    EXPECT_EQ(result_of(filter, true), 91234);
    EXPECT_THAT(targets, testing::Each("destination"));
    // At 7 wide the destination no longer matches the source, so even the last kernel writes to an
    // intermediate texture, and the result reaches the destination afterwards.
    EXPECT_EQ(result_of(filter, false, 7), 91234);
    EXPECT_EQ(targets.back(), "Filter[F] pong texture");
}

TEST_F(FilterTest, LeavesOutWhatIsOffOrNeutral) {
    // An empty chain still has to deliver the source.
    EXPECT_EQ(result_of(filter, false), 9);

    const auto one = digit(1);
    const auto nested = std::make_shared<Filter>(queue());
    nested->add(digit(0)).add(digit(2), false).add(digit(3), false);
    filter.add(one, false).add(nested, true, true).add(digit(0));
    // Neutral although it holds items: each is off, neutral itself, or a nested filter with
    // nothing to do.
    EXPECT_TRUE(filter.is_neutral());
    EXPECT_EQ(result_of(filter, true), 9);

    EXPECT_TRUE(filter.set_enable(one, true));
    EXPECT_EQ(result_of(filter, false), 91);
    EXPECT_THAT(targets, ElementsAre("destination"));

    nested->set_enable(1, true);
    nested->set_enable(2, true);
    // The nested filter runs at its own place, after digit 1: 9, 91, 912, 9123.
    EXPECT_EQ(result_of(filter, false), 9123);
}

TEST_F(FilterTest, KnowsItsItemsAndNeedsADestination) {
    const auto kernel = digit(1);
    const auto nested = std::make_shared<Filter>(queue());
    filter.add(nested).add(kernel, false);
    EXPECT_EQ(filter.get_index_of(kernel), 1);
    EXPECT_EQ(filter.get_index_of(Filter::KernelItem()), -1);
    EXPECT_TRUE(filter.is_enable(nested));
    // Items are told apart by identity, so a new Digit with the same number is unknown to the
    // chain.
    EXPECT_FALSE(filter.set_enable(digit(1), true));
    EXPECT_FALSE(filter.set_enable(2, true));
    // Index 0 is valid but holds a filter, so the kernel there is null and no error is given.
    EXPECT_EQ(filter.get_item_at(0).value(), nullptr);
    EXPECT_EQ(filter.get_item_at(-1).error().value(), 503);
    EXPECT_THROW(filter.process(blank(1, 1), nullptr), std::runtime_error);
}

}  // namespace
}  // namespace vorlane::test
