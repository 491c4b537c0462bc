/*
 * Reads .cube text line by line into a table of rows. The stream operator trims each line, drops
 * empty lines and comments, and gives the others to `parse_line`, which chooses by the first word.
 * Errors are thrown, not left in the stream's state: reading to the end sets the failbit even on
 * success.
 */
#include "color/CubeParser.h"

#include <cstdint>
#include <iterator>
#include <locale>
#include <span>
#include <sstream>
#include <string>

#include "color/CLut.h"
#include "core/Error.h"

namespace vorlane {
namespace {

using Words = std::span<const std::string>;

/// The host's locale may have a decimal comma.
std::istringstream classic_stream(const std::string& text) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return stream;
}

std::string trimmed(const std::string& line) {
    constexpr const char* kWhiteSpace = " \t\n\v\f\r";
    const size_t first = line.find_first_not_of(kWhiteSpace);
    // With two leading blanks before "ab", first is 2 and last is 3, so the length is 2. The
    // carriage return of a CRLF line goes too.
    return first == line.npos ? "" : line.substr(first, line.find_last_not_of(kWhiteSpace) + 1 - first);
}

std::string lower_case(std::string word) {
    for (char& letter : word) letter = std::tolower(letter, std::locale::classic());
    return word;
}

bool read_size(Words words, size_t& size) {
    // Signed, because extraction into an unsigned type would accept -1 and wrap it.
    int64_t value = 0;
    if (words.size() != 1 || !(classic_stream(words[0]) >> value)) return false;
    // Zero passes here and is refused once the stream has ended.
    if (value < 0 || value > int64_t{CLut::kLargestSize}) return false;
    size = value;
    return true;
}

bool read_color(Words words, math::float3& color) {
    if (words.size() != color.size()) return false;
    for (size_t k = 0; k < color.size(); ++k) {
        float value = 0;
        if (!(classic_stream(words[k]) >> value)) return false;
        color[k] = value;
    }
    return true;
}

// The line must hold at least one word, as `words.front()` is undefined otherwise; the caller
// skips empty lines.
void parse_line(const std::string& line, int number, CubeParser& parser) {
    const auto require = [number](bool correct, const char* what) {
        if (correct) return;
        throw Error(CommonError::PARSE_ERROR, error_string("3D lut %s is not correct at line: %i", what, number));
    };
    auto stream = classic_stream(line);
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    const std::string keyword = lower_case(words.front());
    const Words arguments = Words(words).subspan(1);

    if (keyword == "title") return;
    if (keyword == "lut_1d_size" || keyword == "lut_2d_size") {
        // Index 4 of the keyword is its digit, 1 or 2.
        throw Error(CommonError::NOT_SUPPORTED, error_string("%cD Cube format is not supported", keyword[4]));
    }
    if (keyword == "lut_3d_size") {
        // No room is made ahead: a line of a few bytes may declare a table of 268 MB.
        require(read_size(arguments, parser.lut_size), "size");
    } else if (keyword == "domain_min") {
        require(read_color(arguments, parser.domain_min), "domain min");
    } else if (keyword == "domain_max") {
        require(read_color(arguments, parser.domain_max), "domain max");
    } else {
        // A first word that is no keyword is taken as data, so an unknown keyword fails here as a
        // bad row. The row 0.5 0.25 1 is stored as 0.5, 0.25, 1, 1.
        math::float3 row{};
        require(read_color(words, row), ("data [" + line + "]").c_str());
        parser.data.insert(parser.data.end(), {row[0], row[1], row[2], 1});
    }
}

}  // namespace

std::istream& operator>>(std::istream& stream, CubeParser& parser) {
    parser.data.clear();
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        line = trimmed(line);
        if (line.empty()) continue;
        // Comment lines count: after one comment and one empty line, the next line is number 2.
        ++number;
        if (!line.starts_with('#')) parse_line(line, number, parser);
    }
    // Checked last, as the size line may stand anywhere in the text or be absent.
    if (parser.lut_size == 0) throw Error(CommonError::PARSE_ERROR, error_string("3D lut has 0 size..."));
    return stream;
}

}  // namespace vorlane
