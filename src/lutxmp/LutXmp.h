#pragma once

#include <ctime>
#include <string_view>

#include "core/Error.h"
#include "core/WholeFile.h"
#include "lutxmp/Contents.h"
#include "lutxmp/DiskCache.h"

namespace vorlane::lutxmp {

/// A parsed LUT file of either format. It never changes, and may be read on several threads at once.
class LutXmp {
public:
    /// A copy of the attribute with this short key; null when the file lacks it.
    std::unique_ptr<Exiv2::Value> get_value(std::string_view name) const;

    std::string get_caption() const { return text("nscaption"); }
    std::string get_description() const { return text("nsdescription"); }
    std::string get_tags() const { return text("nstags"); }
    std::string get_author() const { return text("nsauthor"); }
    std::string get_maintainer() const { return text("nsmaintainer"); }
    int32_t get_revision() const { return integer("nsrevision"); }
    bool is_photo_enabled() const { return flag("nsisPhotoEnabled"); }
    bool is_video_enabled() const { return flag("nsisVideoEnabled"); }
    /// The current time when the file has none.
    std::time_t get_datetime() const;

    /// An opened file does not remember its cache folder: these are the names within it, behind a "/".
    std::string get_cache_path() const { return cache().base_path(); }
    std::string get_cache_meta_path() const { return cache().meta_path(); }

protected:
    explicit LutXmp(const Format& format, std::string path = {}, Contents contents = {})
        : format_(format), path_(std::move(path)), contents_(std::move(contents)) {}

    static nonstd::expected<LutXmp, Error> open(const Format& format, const std::string& path, const Bytes& key,
                                                const std::string& cache_dir, bool force);
    static nonstd::expected<std::string, ReadFailure> read(const Format& format, const std::string& path);
    static nonstd::expected<LutXmp, Error> parse(const Format& format, const std::string& text, const Bytes& key,
                                                 const std::string& path, const std::string& cache_dir);

    const std::string& path() const { return path_; }
    const std::vector<Bytes>& payloads() const { return contents_.payloads; }
    DiskCache cache() const { return {format_, path_, ""}; }

    std::string text(std::string_view name, const std::string& missing = {}) const;
    int32_t integer(std::string_view name, int32_t missing = 0) const;
    float decimal(std::string_view name, float missing) const;
    bool flag(std::string_view name) const { return text(name) == "True"; }

private:
    Format format_;
    std::string path_;
    Contents contents_;
};

/// The ways to get a `Reader`, which names its format in `kFormat`. Without a key no payload is decrypted.
template <class Reader>
class LutXmpReader : public LutXmp {
public:
    /// With a cache folder, answers from the cache in it unless `force` is set, and otherwise renews that cache.
    /// Fails with NOT_FOUND (the file is missing, too large or changed while it was read, or the cache is damaged) or
    /// PARSE_ERROR, and never throws. A file without a LUT leaves the cache as it was.
    static nonstd::expected<Reader, Error> Open(const std::string& path, const Bytes& key = {},
                                                const std::string& cache_dir = {}, bool force = false) {
        return open(Reader::kFormat, path, key, cache_dir, force).map(to_reader);
    }

    /// Parses a packet held in memory. An exception with which Exiv2 rejects it is passed on.
    static nonstd::expected<Reader, Error> Create(const std::string& text, const Bytes& key = {}) {
        return parse(Reader::kFormat, text, key, {}, {}).map(to_reader);
    }

protected:
    LutXmpReader() : LutXmp(Reader::kFormat) {}
    explicit LutXmpReader(LutXmp file) : LutXmp(std::move(file)) {}

private:
    static Reader to_reader(LutXmp file) { return Reader(std::move(file)); }
};

}  // namespace vorlane::lutxmp
