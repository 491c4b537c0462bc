#pragma once

#include <cstddef>
#include <string_view>

namespace vorlane::lutxmp {

/// The elements and attributes of an XML text, without parsing it: each start tag and each name given a value in one,
/// and each declaration, such as an entity's. The text of comments, CDATA sections and processing instructions, and of
/// quoted values, counts for nothing. Counting stops once it passes `most`, so that it costs no more than one pass.
size_t count_xml_names(std::string_view text, size_t most);

}  // namespace vorlane::lutxmp
