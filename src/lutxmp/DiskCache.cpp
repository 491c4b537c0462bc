#include "lutxmp/DiskCache.h"

#include <cstdio>
#include <stdexcept>

#include <exiv2/value.hpp>
#include <nlohmann/json.hpp>

#include "core/Hash.h"
#include "core/WholeFile.h"
#include "lutxmp/Blowfish.h"
#include "lutxmp/FileSizes.h"

namespace vorlane::lutxmp {
namespace {

using nlohmann::json;

json make_metadata(const Format& format, const Contents& contents) {
    json metadata = {{"meta", json::array()}};
    for (const auto& [key, value] : contents.attributes) {
        metadata["meta"].push_back({{"key", key}, {"type_id", value->typeId()}, {"value", value->toString()}});
    }
    if (format.has_payload_list()) metadata["lut_count"] = contents.payloads.size();
    return metadata;
}

int payload_count(const Format& format, const json& metadata) {
    if (!format.has_payload_list()) return 1;
    const json& count = metadata.at("lut_count");
    if (!count.is_number_unsigned() || count.get<uint64_t>() > format.max_payloads) {
        throw std::out_of_range("lut_count of the LUT cache is out of range");
    }
    return count.get<int>();
}

}  // namespace

DiskCache::DiskCache(const Format& format, const std::string& source_path, const std::string& folder)
    : format_(format),
      base_path_(folder + (folder.ends_with('/') ? "" : "/") + format.name + "_" + std::to_string(hash(source_path))) {}

std::string DiskCache::payload_path(int index) const {
    return base_path_ + ".clut" + (format_.has_payload_list() ? std::to_string(index) : "");
}

std::optional<Contents> DiskCache::read(const Bytes& key) const {
    const auto text = read_whole_file<std::string>(meta_path(), kLargestCacheMetadata);
    if (!text) return std::nullopt;
    const json metadata = json::parse(*text);

    Contents contents;
    for (const json& attribute : metadata.at("meta").get_ref<const json::array_t&>()) {
        // Not through the constructor, which takes a leading "type=" for its own syntax and may throw on it.
        const auto value = std::make_shared<Exiv2::XmpTextValue>();
        value->value_ = attribute.at("value").get<std::string>();
        contents.attributes[attribute.at("key").get<std::string>()] = value;
    }
    for (int i = 0, count = payload_count(format_, metadata); i < count; ++i) {
        const Bytes encrypted = read_whole_file<Bytes>(payload_path(i), kLargestEncryptedPayload).value_or(Bytes());
        Blowfish(key).decrypt(encrypted, contents.payloads.emplace_back());
    }
    if (format_.has_payload_list() ? contents.payloads.empty() : contents.payloads[0].empty()) return std::nullopt;
    return contents;
}

void DiskCache::write(const Contents& contents, const Bytes& key) const {
    // Such contents would stand in for the file in every later process, while a cache of an earlier version is whole.
    if (!contents.holds_lut()) return;
    const std::string metadata = make_metadata(format_, contents).dump();

    // The metadata file vouches for the payload files, so it is absent until all of them are in place.
    std::remove(meta_path().c_str());
    Bytes encrypted;
    for (int i = 0; i < std::ssize(contents.payloads); ++i) {
        Blowfish(key).encrypt(contents.payloads[i], encrypted);
        if (!write_whole_file(payload_path(i), std::as_bytes(std::span(encrypted)))) return;
    }
    write_whole_file(meta_path(), std::as_bytes(std::span(metadata)));
}

}  // namespace vorlane::lutxmp
