/*
 * Checks count_xml_names() against small texts with known counts, then against its limit.
 */
#include <gmock/gmock.h>

#include "lutxmp/XmlNames.h"

namespace vorlane::test {
namespace {

TEST(XmlNames, CountsElementsAttributesAndDeclarationsButNoText) {
    // Closing tags and processing instructions add nothing. The DOCTYPE case makes 4: the doctype,
    // two entities and the element x.
    const std::pair<const char*, size_t> cases[] = {
        {"", 0},
        {"just text, a = b", 0},
        {"<a b='1' c=\"2\"/>", 3},
        {"<a>x = y</a><b/>", 2},
        {"<a><![CDATA[<b c=1>]]></a>", 1},
        {"<!-- <a b=1> --><a/>", 1},
        {"<?xpacket begin='=' id=\"x\"?><a x='>' y=\"'\"/>", 3},
        {"<!DOCTYPE x [<!ENTITY e 'v'><!ENTITY f '&e;&e;'>]><x>&f;</x>", 4},
        {"<a b='never closed", 2},
        {"<![CDATA[never closed <a/>", 0},
    };
    for (const auto& [text, names] : cases) EXPECT_EQ(lutxmp::count_xml_names(text, 100), names) << text;
}

TEST(XmlNames, StopsOnceTheCountPassesItsMost) {
    std::string elements;
    for (int k = 0; k < 1000; ++k) elements += "<a/>";
    // One past the limit of 3 tells too many from exactly 3.
    EXPECT_EQ(lutxmp::count_xml_names(elements, 3), 4u);
}

}  // namespace
}  // namespace vorlane::test
