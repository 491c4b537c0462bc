#include "film/ProfileInfo.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "profile/JsonFields.h"

namespace vorlane::common::profile {

using nlohmann::json;

// The JSON library finds these two by their names.
static void to_json(json& target, const ProfileInfo::Exports& exports) {
    target = {{"count", exports.count}, {"files", exports.files}};
}

static void from_json(const json& source, ProfileInfo::Exports& exports) {
    if (!source.is_object()) static_cast<void>(source["count"]);  // throws the library's own type error
    const FieldReader fields{source};
    fields.optional("count", exports.count);
    fields.optional("files", exports.files);
}

namespace {

/// Unlike the other optional fields, the path does not outlive a source that lacks it: it would be another file's.
void path_field(std::string& path, const FieldReader& fields) {
    path = fields.source.value("local_path", std::string());
}

void path_field(const std::string& path, const FieldWriter& fields) { fields.optional("local_path", path); }

void profile_fields(auto& profile, const auto& fields) {
    fields.required("id", profile.id);
    fields.required("author", profile.author);
    fields.required("caption", profile.caption);
    fields.required("maintainer", profile.maintainer);
    fields.required("revision", profile.revision);
    fields.required("url", profile.url);
    fields.required("file_size", profile.file_size);
    fields.optional("download_count", profile.download_count);
    fields.optional("exports", profile.exports);
    fields.optional("updated_at", profile.updated_at);
    fields.required("datetime", profile.datetime);
    fields.optional("description", profile.description);
    fields.optional("tags", profile.tags);
    path_field(profile.local_path, fields);
    fields.optional("is_published", profile.is_published);
    fields.optional("is_photo_enabled", profile.is_photo_enabled);
    fields.optional("is_video_enabled", profile.is_video_enabled);
    fields.optional("ISO_index", profile.ISO_index);
    fields.optional("expand_mode", profile.expand_mode);
    fields.optional("expand_impact", profile.expand_impact);
    fields.optional("color_type", profile.color_type);
    fields.optional("film_type", profile.film_type);
}

}  // namespace

void ProfileInfo::parse(const json& source) { profile_fields(*this, FieldReader{source}); }

void ProfileInfo::dump(json& target) const { profile_fields(*this, FieldWriter(target)); }

std::string ProfileInfo::dump() const {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::left << std::fixed;
    const auto line = [&](const char* label, const auto& value) {
        text << std::setw(17) << label << ": " << value << '\n';
    };
    line("id", id);
    line("revision", revision);
    line("url", url);
    line("caption", caption);
    line("local_path", local_path);
    line("ISO_index", ISO_index);
    line("expand_mode", expand_mode);
    line("expand_impact", expand_impact);
    line("file_size", file_size);
    line("is_video_enabled", is_video_enabled);
    line("is_photo_enabled", is_photo_enabled);
    line("color_type", static_cast<int32_t>(color_type));
    line("film_type", static_cast<int32_t>(film_type));
    line("developing count", exports.count);
    line("developing files", exports.files);
    return text.str();
}

}  // namespace vorlane::common::profile
