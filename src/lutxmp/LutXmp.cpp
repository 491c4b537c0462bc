/*
 * Turns a LUT file into a LutXmp, from its disk cache or by decoding its packet, and then answers
 * lookups of single attributes. `open` tries the cache first and on a miss runs `read` and then
 * `parse`, which also renews the cache; a packet in memory goes straight to `parse`. The typed
 * lookups go through `get_value`, whose clone keeps Exiv2's conversions away from the values that
 * copies of a LutXmp share.
 */
#include "lutxmp/LutXmp.h"

#include <sstream>

#include <exiv2/value.hpp>
#include <unistd.h>

#include "core/Files.h"
#include "core/Time.h"
#include "core/WholeFile.h"
#include "lutxmp/FileSizes.h"
#include "lutxmp/Packet.h"

namespace vorlane::lutxmp {
namespace {

nonstd::unexpected<Error> failure(CommonError code, std::string message) {
    return nonstd::make_unexpected(Error(code, std::move(message)));
}

/// Exiv2 reads numbers in the host's locale, where "0.750" may be 750. It is left only the other forms, such as "3/4".
template <class Number>
Number to_number(const Exiv2::Value& value, Number (Exiv2::Value::*convert)(long) const) {
    if (value.count() == 0) return 0;  // Exiv2 would take the first item of an empty array
    std::istringstream stream(value.toString());
    stream.imbue(std::locale::classic());
    Number number{};
    std::string rest;
    // The number counts only if nothing but blanks follows it. "0.750" is taken here as 0.75,
    // while "3/4" gives 3 with "/4" left over, so Exiv2 converts its first item instead.
    return stream >> number && !(stream >> rest) ? number : (value.*convert)(0);
}

std::string packet_failure(const Format& format, const std::string& path, PacketFailure reason) {
    switch (reason) {
        case PacketFailure::too_many_names:
            return error_string("%s xmp file %s holds more XML elements and attributes than a LUT file", format.name,
                                path.c_str());
        case PacketFailure::payload_too_large:
            return error_string("%s xmp file %s holds a payload larger than the largest LUT picture", format.name,
                                path.c_str());
        default:
            return error_string("%s xmp file %s could not be parsed", format.name, path.c_str());
    }
}

}  // namespace

nonstd::expected<LutXmp, Error> LutXmp::open(const Format& format, const std::string& path, const Bytes& key,
                                             const std::string& cache_dir, bool force) try {
    // A hit returns before the LUT file is looked at, so it answers even when that file has since
    // changed or gone. `force` or an empty folder name skips it.
    if (!force && !cache_dir.empty() && !platform::access(cache_dir, W_OK)) {
        if (auto cached = DiskCache(format, path, cache_dir).read(key)) return LutXmp(format, path, std::move(*cached));
    }
    const auto text = read(format, path);
    if (text) return parse(format, *text, key, path, cache_dir);
    if (text.error() == ReadFailure::too_large) {
        return failure(CommonError::NOT_FOUND, error_string("%s xmp file %s is larger than a file of the largest LUTs",
                                                            format.name, path.c_str()));
    }
    // The downloader rewrites the files in place, and the next open may find one whole.
    const char* reason =
        text.error() == ReadFailure::changed ? "changed while it was read" : "could not be opened or found";
    return failure(CommonError::NOT_FOUND, error_string("%s xmp file %s %s", format.name, path.c_str(), reason));
} catch (const std::exception& exception) {
    // Exceptions from reading the cache and from Exiv2's decoding both end here, since the `try`
    // in `parse` covers only the writing of the cache.
    return failure(CommonError::NOT_FOUND, exception.what());
}

nonstd::expected<std::string, ReadFailure> LutXmp::read(const Format& format, const std::string& path) {
    // The bound grows with the format's payloads: 300 MB is too much for a camera file but not for
    // a film file.
    return read_whole_file<std::string>(path, largest_lut_file(format));
}

nonstd::expected<LutXmp, Error> LutXmp::parse(const Format& format, const std::string& text, const Bytes& key,
                                              const std::string& path, const std::string& cache_dir) {
    auto contents = read_packet(format, text, key);
    if (!contents) return failure(CommonError::PARSE_ERROR, packet_failure(format, path, contents.error()));
    try {
        // This must come before the contents are moved into the result. A file that cannot be
        // written passes silently, but an attribute that is not UTF-8 throws, and then the call
        // fails although the packet was parsed.
        if (!cache_dir.empty()) DiskCache(format, path, cache_dir).write(*contents, key);
    } catch (const std::exception& exception) {
        return failure(CommonError::PARSE_ERROR, error_string("%s xmp file %s could not be writen to cache: %s",
                                                              format.name, path.c_str(), exception.what()));
    }
    return LutXmp(format, path, std::move(*contents));
}

std::unique_ptr<Exiv2::Value> LutXmp::get_value(std::string_view name) const {
    // For a camera file "nsid" becomes "Xmp.Vorlane.clutAttributes.undo[1]/rdf:nsid". Attributes
    // outside the format's prefix are kept in the map but cannot be reached by a short key.
    const auto found = contents_.attributes.find(std::string(format_.xmp_meta_prefix).append(name));
    if (found == contents_.attributes.end()) return nullptr;
    return std::unique_ptr<Exiv2::Value>(found->second->clone().release());
}

std::time_t LutXmp::get_datetime() const {
    const auto value = get_value("datetime");
    // The current time is not stored, so two calls on a file without the attribute may differ.
    return value ? time::get_iso8601_time(value->toString()) : time::now_utc();
}

std::string LutXmp::text(std::string_view name, const std::string& missing) const {
    const auto value = get_value(name);
    return value ? value->toString() : missing;
}

int32_t LutXmp::integer(std::string_view name, int32_t missing) const {
    const auto value = get_value(name);
    // `missing` stands for an absent attribute only: one that holds an empty array gives 0, even
    // where the default is 100.
    return value ? static_cast<int32_t>(to_number(*value, &Exiv2::Value::toLong)) : missing;
}

float LutXmp::decimal(std::string_view name, float missing) const {
    const auto value = get_value(name);
    return value ? to_number(*value, &Exiv2::Value::toFloat) : missing;
}

}  // namespace vorlane::lutxmp
