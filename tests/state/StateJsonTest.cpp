/*
 * Checks the JSON form of a State against a reference document read from disk. Writing must
 * reproduce that document exactly. For reading, the tests alter a parsed copy, pass its text to
 * read() and compare the error message or the resulting state. Many of them walk over every value
 * in the document, so a key added to the reference is covered without further code.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "state/StateJson.h"
#include "support/Files.h"

namespace vorlane {
namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;

/// The default document. Every key, its place, its value and each class version in it were checked by hand against
/// the defaults that the state is meant to have and the layout of its JSON form, not merely taken from what we write.
std::string default_text() { return test::read_file(VORLANE_DEFAULT_STATE_JSON); }

Json default_document() { return Json::parse(default_text()); }

/// The message with which reading fails; empty when it succeeds.
std::string read(const std::string& text, State& state) try {
    // On a failure, state keeps what was read before the fault; the tests on partial reading
    // depend on this.
    std::istringstream in(text);
    read_json_text(in, state);
    return {};
} catch (const std::exception& error) {
    return error.what();
}

/// Calls `visit` with the place of every value in the default document.
void for_each_value(const auto& visit) {
    // flatten() maps the path of each innermost value to that value. The result needs a name
    // because items() only refers to it and must not outlive it.
    const Json values = default_document().flatten();
    for (const auto& item : values.items()) visit(Json::json_pointer(item.key()));
}

TEST(StateJson, WritesTheDocumentThatTheLutGeneratorExpects) {
    // The reference file ends with a newline that the writer does not produce.
    EXPECT_EQ(to_json_text(State()) + "\n", default_text());
}

TEST(StateJson, ReadsBackEveryValue) {
    Json document = default_document();
    int serial = 0;
    // Gives the values new contents that can be told from the defaults, with a running number for
    // integers and floats, so that two fields swapped by the reader or writer show up. Every
    // identifier becomes "abc", which is why a single hash fits all records.
    for_each_value([&](const auto& place) {
        Json& value = document[place];
        // The versions stay as they are, since they decide which keys the reader expects.
        if (place.back() == "cereal_class_version") return;
        if (value.is_boolean()) value = !value.get<bool>();
        if (value.is_string()) value = "abc";
        if (value.is_number_integer()) value = ++serial;
        // Computed as a float and then widened, so that a float member can hold it exactly.
        // Computed as a double, 3 / 7 would come back slightly changed and fail the comparison.
        if (value.is_number_float()) value = double{++serial / 7.0f};
        // Whatever the file says, this is the hash of the identifier.
        if (place.back() == "id_hash") value = 4220206313085259313u;
    });

    State state;
    ASSERT_EQ(read(document.dump(), state), "");
    // Json keeps its keys in order of insertion and compares them in that order, so a misplaced
    // key fails here as well.
    EXPECT_EQ(Json::parse(to_json_text(state)), document);
}

TEST(StateJson, TakesKeysInAnyOrderAndKeepsWhatTheDocumentDoesNotHold) {
    // Unlike Json, this type sorts its keys by name, which gives another order than the writer's.
    // The outermost key is renamed because its name does not matter to the reader.
    nlohmann::json sorted = {{"any name", default_document()["state"]}};
    sorted["any name"]["input"]["wb"]["tint"]["value"] = 50;

    State state;
    // The document has no key for either of these two, so reading must not reset them.
    state.blur.enabled = true;
    state.expand.include = false;
    ASSERT_EQ(read(sorted.dump(), state), "");
    // The document holds 50 on the scale of the control, which corresponds to 0.4 once normalised.
    EXPECT_FLOAT_EQ(state.input.wb.tint.get_normalized_value(), 0.4f);
    EXPECT_TRUE(state.blur.enabled);
    EXPECT_FALSE(state.expand.include);
    EXPECT_EQ(state.film.profile.id_hash, 11160318154034397263u);
}

TEST(StateJson, ReadsOlderVersionsWithoutTheirLaterKeys) {
    // Each case names a record, an older version of it, and the keys that came later. The version
    // of film also governs a key inside print_media, which belongs to another record.
    const struct {
        const char* record;
        int version;
        std::vector<std::string> later_keys;
    } cases[] = {
        {"input", 1, {"input/wb", "input/precision_half"}},
        {"input", 2, {"input/precision_half"}},
        {"film", 1, {"film/compensate_paper", "print_options/print_media/compensate_paper"}},
        {"print_options", 1, {"print_options/cineon_print_space"}},
        {"grain_options",
         1,
         {"grain_options/resolution_factor", "grain_options/resolution_type", "grain_options/type"}},
        {"grain_options", 2, {"grain_options/type"}},
    };
    for (const auto& [record, version, later_keys] : cases) {
        SCOPED_TRACE(record + std::to_string(version));
        Json document = default_document();
        for (const auto& key : later_keys) {
            const Json::json_pointer place("/state/" + key);
            document[place.parent_pointer()].erase(place.back());
        }
        State state;
        // Without the later keys, the older version must read well and the next one must miss a
        // key. For input, version 1 does without wb, while version 2 asks for it. This pins the
        // exact version at which a key becomes required.
        document["state"][record]["cereal_class_version"] = version;
        EXPECT_EQ(read(document.dump(), state), "");
        document["state"][record]["cereal_class_version"] = version + 1;
        EXPECT_THAT(read(document.dump(), state), HasSubstr("not found"));
    }
}

TEST(StateJson, StopsAtTheFirstFaultAndNamesIt) {
    // The keys are read in the order enabled, expand, gate_weave. The fault in expand therefore
    // comes after enabled has been taken over and before the period of 9 is reached, which leaves
    // the 3.
    Json document = default_document();
    document["state"]["enabled"] = false;
    document["state"]["expand"].erase("whites");
    document["state"]["gate_weave"]["period"] = 9;
    State state;
    EXPECT_EQ(read(document.dump(), state), "JSON Parsing failed - provided NVP (whites) not found");
    EXPECT_FALSE(state.enabled);
    EXPECT_EQ(state.gate_weave.period, 3);

    // The key whites is still missing, so the new message shows that film is read before expand. A
    // hash is unsigned and cannot be negative.
    document["state"]["film"]["profile"]["path_hash"] = -1;
    EXPECT_THAT(read(document.dump(), state), testing::StartsWith("rapidjson internal assertion failure: "));
    EXPECT_EQ(read("no JSON", state), "rapidjson internal assertion failure: IsObject()");
}

TEST(StateJson, RefusesAnyValueOrRecordOfTheWrongKind) {
    const Json intact = default_document();
    // Puts a null, an array and an empty object in place of each value and of the record around
    // it. None of them may be taken for a default or skipped. Each attempt starts from an intact
    // copy, so there is only one fault at a time.
    for_each_value([&](const auto& value_place) {
        for (const auto& place : {value_place, value_place.parent_pointer()}) {
            for (const Json& wrong : {Json(), Json::array({Json()}), Json::object()}) {
                Json document = intact;
                document[place] = wrong;
                State state;
                EXPECT_NE(read(document.dump(), state), "") << place.to_string() << " = " << wrong;
            }
        }
    });
}

TEST(StateJson, DoesNotTakeAnIdentifierForANumber) {
    // dump() escapes the leading quote, so the digits and the "e-" stay inside the string. A check
    // for extreme exponents that took the escaped quote for the end of the string would refuse
    // this valid identifier.
    const std::string id = "\"4a2e-123456789012";
    Json document = default_document();
    document["state"]["film"]["profile"]["id"] = id;
    State state;
    EXPECT_EQ(read(document.dump(), state), "");
    EXPECT_EQ(state.film.profile.get_id(), id);
}

TEST(StateJson, RefusesHostileText) {
    // Repeats 300,000 times, enough nesting to exhaust the stack of a parser that recurses without
    // a limit.
    const auto repeat = [](const std::string& text) {
        std::string repeated;
        for (int i = 0; i < 300'000; ++i) repeated += text;
        return repeated;
    };
    // Covers empty or foreign roots, text after the end, a document cut short, deep nesting, very
    // long numbers, exponents beyond the range of a double or an int, and half a surrogate pair.
    // The entry with escaped quotes checks that a number after such strings is still noticed.
    const std::string hostile[] = {
        "",
        "{}",
        "[]",
        "7",
        default_text() + "}",
        default_text().substr(0, 5000),
        repeat("["),
        repeat("[") + repeat("]"),
        repeat("{\"state\":") + "0" + repeat("}"),
        "[" + repeat("9") + "]",
        "[0." + repeat("0") + "1]",
        "[" + std::string(300, '9') + "." + std::string(400, '9') + "e308]",
        "[1e-324, 1e-2147483649, 1e400]",
        "[0.0000000000000000000001e-2147483639]",
        R"(["\\", "\"", 0.0000000000000000000001E-2147483639])",
        "[\"\\ud800\"]",
    };
    for (const auto& text : hostile) {
        State state;
        // An error message is all that is asked for; a crash or an endless loop would also fail
        // the run. Only 40 characters are printed, since some of the texts are megabytes long.
        EXPECT_NE(read(text, state), "") << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace vorlane
