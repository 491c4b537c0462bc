#include "lutxmp/XmlNames.h"

namespace vorlane::lutxmp {
namespace {

/// Where the markup that begins at `at` with `opening` ends, after `closing`; the end of the text if it never does.
size_t skip(std::string_view text, size_t at, std::string_view opening, std::string_view closing) {
    const size_t end = text.find(closing, at + opening.size());
    return end == std::string_view::npos ? text.size() : end + closing.size();
}

/// Past the tag or declaration that begins at `at`, counting its names into `names`.
size_t count_tag(std::string_view text, size_t at, size_t& names) {
    ++names;
    for (size_t k = at + 1; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '>') return k + 1;
        // Declarations nest, as within a document type.
        if (c == '=' || c == '<') ++names;
        if (c == '"' || c == '\'') {
            const size_t end = text.find(c, k + 1);
            if (end == std::string_view::npos) return text.size();
            k = end;
        }
    }
    return text.size();
}

}  // namespace

size_t count_xml_names(std::string_view text, size_t most) {
    size_t names = 0;
    for (size_t at = text.find('<'); at != std::string_view::npos && names <= most; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<!--")) {
            at = skip(text, at, "<!--", "-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = skip(text, at, "<![CDATA[", "]]>");
        } else if (rest.starts_with("<?")) {
            at = skip(text, at, "<?", "?>");
        } else if (rest.starts_with("</")) {
            at = skip(text, at, "</", ">");
        } else {
            at = count_tag(text, at, names);
        }
    }
    return names;
}

}  // namespace vorlane::lutxmp
