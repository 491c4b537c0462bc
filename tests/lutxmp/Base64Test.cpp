/*
 * Runs the Base64 encoder and decoder over tables of samples, with one output buffer for all cases
 * of a test, so that leftovers would show.
 */
#include <gmock/gmock.h>

#include "Samples.h"
#include "lutxmp/Base64.h"

namespace vorlane::test {
namespace {

TEST(Base64, EncodesInLines) {
    const struct {
        std::string plain;
        // The length is rounded down to whole groups of four symbols, but to no less than one
        // group: 11 gives lines of 8, -1 gives lines of 4.
        int linesize;
        std::string text;
    } cases[] = {
        {"", 72, ""},
        {"foo", 72, "Zm9v\r\n"},
        {"foob", 72, "Zm9vYg==\r\n"},
        {"fooba", 4, "Zm9v\r\nYmE=\r\n"},
        {"foobar", -1, "Zm9v\r\nYmFy\r\n"},
        {"foobar\xfb\xff\xbf", 11, "Zm9vYmFy\r\n+/+/\r\n"},
    };
    Bytes out = bytes("left over");
    for (const auto& [plain, linesize, text] : cases) {
        base64::encode(bytes(plain), out, linesize);
        EXPECT_EQ(out, bytes(text)) << text;
    }
}

TEST(Base64, DecodingSkipsWhatIsNoSymbol) {
    // A lone last symbol, like the Y of Zm9vY, holds only six bits and gives no byte.
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9vYmFy+/+/", "foobar\xfb\xff\xbf"},
        {" Z=m\r\n9\xff-vY_mE=", "fooba"},
        {"Zm9vYg", "foob"},
        {"Zm9vY", "foo"},
        {"====", ""},
        {"", ""},
    };
    Bytes out = bytes("left over");
    for (const auto& [text, plain] : cases) {
        base64::decode(bytes(text), out);
        EXPECT_EQ(out, bytes(plain)) << text;
    }
}

}  // namespace
}  // namespace vorlane::test
