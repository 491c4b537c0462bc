#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// Writes the text of LUT files, for `write_file` or a reader's `Create`.
namespace vorlane::test {

/// Texts by short key: {{"nsid", "stock-a"}, {"nsexpandImpact", "0.5"}}.
using LutAttributes = std::map<std::string, std::string>;

std::string camera_lut_file(const std::vector<uint8_t>& payload, const std::vector<uint8_t>& key,
                            const LutAttributes& attributes = {});

std::string multi_lut_file(const std::vector<std::vector<uint8_t>>& payloads, const std::vector<uint8_t>& key,
                           const LutAttributes& attributes = {});

/// For unusual files: a packet with these XML elements as the fields of `attributes_array` and as the payload items.
std::string lut_packet(const std::string& attributes_array, const std::string& fields, const std::string& items);

}  // namespace vorlane::test
