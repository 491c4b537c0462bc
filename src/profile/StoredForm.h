#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

/// On disk a record is the MessagePack encoding of its JSON dump.
namespace vorlane::common::profile {

/// Throws unless the bytes are exactly one value.
nlohmann::json decode_msgpack(std::string_view bytes);

template <class Record>
std::vector<uint8_t> to_stored_form(const Record& record) {
    nlohmann::json value;
    record.dump(value);
    return nlohmann::json::to_msgpack(value);
}

template <class Record>
Record from_stored_form(std::string_view bytes) {
    return Record(decode_msgpack(bytes));
}

}  // namespace vorlane::common::profile
