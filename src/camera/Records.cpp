/*
 * Translates the catalogue's records between C++ structs and JSON. Each record type has one
 * template that lists its keys, and both directions run through it: a constructor calls it with a
 * `FieldReader`, `dump` with a `FieldWriter`. A key added there is therefore both read and
 * written. `References` has no such list; it walks its three vectors and leaves their elements to
 * the records' own constructors and `dump`.
 */
#include "camera/Records.h"

#include "profile/JsonFields.h"

namespace vorlane::camera {
namespace {

using common::profile::FieldReader;
using common::profile::FieldWriter;
using nlohmann::json;

// `vendor` deduces to a const type when `dump` calls this, so one body serves both reading and
// writing.
void vendor_fields(auto& vendor, const auto& fields) {
    fields.optional("id", vendor.id);
    fields.optional("name", vendor.name);
    fields.optional("caption", vendor.caption);
    fields.optional("description", vendor.description);
}

void model_fields(auto& model, const auto& fields) {
    vendor_fields(model, fields);  // a model begins like a vendor
    fields.optional("formats", model.formats);
    fields.optional("vendor_id", model.vendor_id);
}

void format_fields(auto& format, const auto& fields) {
    fields.optional("id", format.id);
    // Without this key a format keeps revision 1, the member's initialiser.
    fields.optional("revision", format.revision);
    fields.optional("vendor_id", format.vendor_id);
    fields.optional("types", format.types);
    fields.optional("name", format.name);
    fields.optional("description", format.description);
}

void profile_fields(auto& profile, const auto& fields) {
    fields.optional("id", profile.id);
    fields.optional("caption", profile.caption);
    fields.optional("description", profile.description);
    fields.optional("url", profile.url);
    fields.optional("revision", profile.revision);
    fields.optional("file_size", profile.file_size);
    fields.optional("updated_at", profile.updated_at);
    fields.optional("local_path", profile.local_path);
    fields.optional("is_photo_enabled", profile.is_photo_enabled);
    fields.optional("is_published", profile.is_published);
    fields.optional("is_video_enabled", profile.is_video_enabled);
    fields.optional("vendor_id", profile.vendor_id);
    fields.optional("model_id", profile.model_id);
    fields.optional("format_id", profile.format_id);
    fields.optional("author", profile.author);
    fields.optional("maintainer", profile.maintainer);
    fields.optional("tags", profile.tags);
}

void read_list(const json& source, const char* key, auto& records) {
    // `contains` is also false when the source is no object. The guard matters because
    // `operator[]` on a const json must not be given a missing key.
    if (!source.contains(key)) return;
    for (const json& element : source[key]) records.emplace_back(element);
}

void write_list(json& target, const char* key, const auto& records) {
    // Assigning an array first makes an empty list come out as [] and not as null.
    json& list = target[key] = json::array();
    // `emplace_back()` adds a null element and returns a reference to it, which `dump` fills
    // before the next append can move it.
    for (const auto& record : records) record.dump(list.emplace_back());
}

}  // namespace

Vendor::Vendor(const json& source) { vendor_fields(*this, FieldReader{source}); }
void Vendor::dump(json& target) const { vendor_fields(*this, FieldWriter(target)); }

Model::Model(const json& source) { model_fields(*this, FieldReader{source}); }
void Model::dump(json& target) const { model_fields(*this, FieldWriter(target)); }

Format::Format(const json& source) { format_fields(*this, FieldReader{source}); }
void Format::dump(json& target) const { format_fields(*this, FieldWriter(target)); }

ProfileInfo::ProfileInfo(const json& source) { profile_fields(*this, FieldReader{source}); }
void ProfileInfo::dump(json& target) const { profile_fields(*this, FieldWriter(target)); }

References::References(const json& source) {
    read_list(source, "camera_formats", camera_formats);
    read_list(source, "camera_models", camera_models);
    read_list(source, "camera_vendors", camera_vendors);
}

void References::dump(json& target) const {
    // `write_list` replaces only the keys it is given, so others left in the target would survive
    // without this.
    target.clear();
    write_list(target, "camera_vendors", camera_vendors);
    write_list(target, "camera_models", camera_models);
    write_list(target, "camera_formats", camera_formats);
}

}  // namespace vorlane::camera
