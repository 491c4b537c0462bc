/*
 * Defines the JSON form of `State` through cereal. Each `serialize` serves both directions, so one
 * list of keys fixes what is written and what is read, and the overloads stand in the namespaces
 * of their types, where argument-dependent lookup finds them. Writing starts at the overload for
 * `State` and descends through the sections; reading takes the same path after a scan of the text
 * for exponents that the parser cannot take. A field that is not listed, or is newer than the
 * record, keeps the value that the object already had.
 */
#include "state/StateJson.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

// The default parser recurses, so deep nesting would overflow the host's stack; and its full-precision mode, which
// floats do not need, reads beyond its tables on very long numbers. Debian's cereal knows the second name.
#define CEREAL_RAPIDJSON_PARSE_DEFAULT_FLAGS (kParseIterativeFlag | kParseNanAndInfFlag)
// Both names must be defined before the cereal headers are included, since those settle the
// parser's flags.
#define RAPIDJSON_PARSE_DEFAULT_FLAGS CEREAL_RAPIDJSON_PARSE_DEFAULT_FLAGS
// The table of class versions is shared by all archives.
#define CEREAL_THREAD_SAFE 1

#include <cereal/archives/json.hpp>
#include <cereal/types/string.hpp>

// A record carries a version mark when its `serialize` takes a version; the mark is 0 unless it is listed here.
CEREAL_CLASS_VERSION(vorlane::State, 1)
CEREAL_CLASS_VERSION(vorlane::State::Camera, 1)
CEREAL_CLASS_VERSION(vorlane::State::Input, 3)
CEREAL_CLASS_VERSION(vorlane::State::FilmProfile, 2)
CEREAL_CLASS_VERSION(vorlane::State::Expand, 1)
CEREAL_CLASS_VERSION(vorlane::State::ColorHead, 1)
CEREAL_CLASS_VERSION(vorlane::State::Print, 2)
CEREAL_CLASS_VERSION(vorlane::State::Grain, 3)
CEREAL_CLASS_VERSION(vorlane::State::Bloom, 1)
CEREAL_CLASS_VERSION(vorlane::State::Halation, 1)
CEREAL_CLASS_VERSION(vorlane::State::Vignette, 1)
CEREAL_CLASS_VERSION(vorlane::State::FilmBreath, 1)
CEREAL_CLASS_VERSION(vorlane::State::GateWeave, 1)
CEREAL_CLASS_VERSION(vorlane::State::FalseColors, 1)
CEREAL_CLASS_VERSION(vorlane::State::Output, 1)
CEREAL_CLASS_VERSION(vorlane::State::Export, 1)

// A field's key is its name. A field passed without one is written as "value0", "value1" and read by its position.
#define KEY(field) cereal::make_nvp(#field, self.field)

namespace vorlane::state {

// No version parameter, so no mark is written. Adding one later would make cereal look for a mark
// that existing projects lack, and throw.
void serialize(auto& archive, Limits& self) { archive(KEY(value), KEY(min), KEY(max)); }

// The unnamed parameter is what makes cereal keep a version for the class, so a later field can be
// made conditional, as in `Input`.
void serialize(auto& archive, Cut& self, uint32_t) { archive(KEY(value), KEY(min), KEY(max)); }

void serialize(auto& archive, Segment& self, uint32_t) { archive(KEY(value), KEY(min), KEY(max)); }

void serialize(auto& archive, Threshold& self) { archive(KEY(upper_value), KEY(min), KEY(max)); }

void serialize(auto& archive, Clipping& self) { archive(KEY(low), KEY(high)); }

void serialize(auto& archive, MaskView& self) { archive(KEY(mode), KEY(level)); }

// Nothing but `impact` is saved; loading leaves the rest of the object as it was.
void serialize(auto& archive, TimeCurve& self, uint32_t) { archive(KEY(impact)); }

// The order is part of the format: swapping the two would exchange the coordinates of saved
// projects without an error.
void serialize(auto& archive, Position::Coord& self) { archive(self.x, self.y); }

void serialize(auto& archive, Position& self) { archive(KEY(coord), KEY(in_progress)); }

// The identifier is the one string of a reference that means something in another process.
template <class Archive>
void serialize(Archive& archive, CLutFile& self) {
    // When writing, `id` carries the current identifier out; when reading, the archive replaces it
    // and `set_id` puts it back. The setter is compiled for loading only, because cereal casts
    // away the `const` of a state that is being saved, and saving must not change it.
    std::string id = self.get_id();
    archive(CEREAL_NVP(id), KEY(is_exist), KEY(normalize), KEY(id_hash), KEY(path_hash), KEY(cache_dir_hash));
    if constexpr (Archive::is_loading::value) self.set_id(id);
}

void serialize(auto& archive, Camera::Exposure& self, uint32_t) {
    archive(KEY(enabled), KEY(compensation), KEY(min), KEY(max), KEY(delim));
}

void serialize(auto& archive, Camera& self, uint32_t) {
    archive(KEY(include), KEY(enabled), KEY(profile), KEY(exposure));
}

void serialize(auto& archive, CAReduction& self, uint32_t) {
    archive(KEY(include), KEY(enabled), KEY(basic_size), KEY(amount), KEY(details));
}

void serialize(auto& archive, WhiteBalance& self, uint32_t) { archive(KEY(temperature), KEY(tint)); }

// A missing key makes cereal throw, so each field added later is read only from records new enough
// to have it. A record of version 2 gives `wb` but leaves `precision_half` alone. A further field
// needs its own condition and a higher number in the version list above.
void serialize(auto& archive, Input& self, uint32_t version) {
    // The macro turns the whole expression into the key, so this one is the flat "space.type", not
    // a nested object.
    archive(KEY(include), KEY(enabled), KEY(space.type), KEY(space.id), KEY(space.name), KEY(space.expandable),
            KEY(space.transform_func.is_identity), KEY(space.transform_lut.is_identity), KEY(camera),
            KEY(ca_reduction));
    if (version >= 2) archive(KEY(wb));
    if (version >= 3) archive(KEY(precision_half));
}

void serialize(auto& archive, FilmProfile& self, uint32_t version) {
    archive(KEY(include), KEY(enabled), KEY(iso_index), KEY(compression_impact), KEY(compression_enabled),
            KEY(profile));
    if (version >= 2) archive(KEY(compensate_paper));
}

// `include` is not saved here, so loading a project leaves the object's own switch in place.
void serialize(auto& archive, Expand& self, uint32_t) {
    archive(KEY(enabled), KEY(auto_enabled), KEY(blacks), KEY(whites), KEY(value.mode), KEY(value.impact),
            KEY(clipping));
}

void serialize(auto& archive, ColorHead::Blending& self, uint32_t) { archive(KEY(mode), KEY(opacity)); }

void serialize(auto& archive, ColorHead& self, uint32_t) {
    archive(KEY(enabled), KEY(yellow), KEY(magenta), KEY(cyan), KEY(preserve_exposure), KEY(blending),
            KEY(preserve_density), KEY(colors_gang));
}

void serialize(auto& archive, Print& self, uint32_t version) {
    archive(KEY(enabled), KEY(print_media), KEY(print_density), KEY(exposure), KEY(tonal_contrast), KEY(color_density),
            KEY(saturation), KEY(print_film_emulation), KEY(print_model), KEY(color_head));
    if (version >= 2) archive(KEY(cineon_print_space));
}

void serialize(auto& archive, Grain::CanvasSize& self) { archive(KEY(width), KEY(height)); }

// A version 1 record leaves both resolution fields and `type` alone; version 2 brings the
// resolution fields, and version 3 brings `type` too.
void serialize(auto& archive, Grain& self, uint32_t version) {
    archive(KEY(include), KEY(enabled), KEY(canvas_size), KEY(scale), KEY(amount), KEY(shadows), KEY(midtones),
            KEY(highlights), KEY(color), KEY(cluster_size), KEY(rotation), KEY(is_colored), KEY(is_clustered));
    if (version >= 2) archive(KEY(resolution_factor), KEY(resolution_type));
    if (version >= 3) archive(KEY(type));
}

void serialize(auto& archive, Bloom::EdgesMask& self) {
    archive(KEY(edge_radius), KEY(edge_width), KEY(edge_strength), KEY(details_radius));
}

void serialize(auto& archive, Bloom::InverseMask& self) { archive(KEY(edge_radius)); }

void serialize(auto& archive, Bloom::Emitter& self) {
    archive(KEY(thresholds), KEY(diffusion_amount), KEY(brightness_amplify), KEY(inverse_mask));
}

void serialize(auto& archive, Bloom& self, uint32_t) {
    archive(KEY(include), KEY(enabled), KEY(mask_view), KEY(basic_size), KEY(lights_mask_level), KEY(edges_mask),
            KEY(bloom), KEY(falloff), KEY(saturation), KEY(impact));
}

void serialize(auto& archive, Halation::Exposure& self) { archive(KEY(threshold), KEY(low), KEY(high)); }

void serialize(auto& archive, Halation& self, uint32_t) {
    archive(KEY(include), KEY(enabled), KEY(basic_size), KEY(mask_view), KEY(exposure), KEY(local_diffusion), KEY(hue),
            KEY(power), KEY(blue_compensation), KEY(global_diffusion), KEY(opacity));
}

// Written without names, so `size` must stay first and `feather` second for saved projects to read
// correctly.
void serialize(auto& archive, Vignette::Gradient& self) { archive(self.size, self.feather); }

void serialize(auto& archive, Vignette& self, uint32_t) {
    archive(KEY(include), KEY(enabled), KEY(mask_view), KEY(gradient), KEY(exposure), KEY(position), KEY(ratio),
            KEY(opacity));
}

void serialize(auto& archive, FilmBreath& self, uint32_t) {
    archive(KEY(enabled), KEY(period), KEY(length), KEY(exposure), KEY(contrast), KEY(color), KEY(impact));
}

void serialize(auto& archive, GateWeave& self, uint32_t) {
    archive(KEY(enabled), KEY(auto_zoom), KEY(period), KEY(length), KEY(scale), KEY(translate_x), KEY(translate_y),
            KEY(angle), KEY(translate_curve_x), KEY(translate_curve_y), KEY(rotate), KEY(impact));
}

void serialize(auto& archive, FalseColors& self, uint32_t) { archive(KEY(enabled)); }

void serialize(auto& archive, Output& self, uint32_t) { archive(KEY(false_colors), KEY(opacity)); }

// The dotted keys keep the record flat, so the two nested structs need no overloads of their own.
void serialize(auto& archive, Export& self, uint32_t) {
    archive(KEY(options.resolution), KEY(enabled.grain), KEY(enabled.bloom), KEY(enabled.halation),
            KEY(enabled.vignette), KEY(enabled.auto_expand), KEY(enabled.film_breath), KEY(enabled.gate_weave),
            KEY(enabled.camera_profile));
}

}  // namespace vorlane::state

namespace vorlane {
namespace {

/// The parser's arithmetic overflows on a number such as 0.00000000001e-2147483639. No float needs such an exponent.
bool has_huge_exponent(std::string_view text) {
    constexpr size_t kMostDigits = 8;
    bool in_string = false;
    for (size_t at = 0; at < text.size(); ++at) {
        const std::string_view rest = text.substr(at);
        if (rest[0] == '"') in_string = !in_string;
        // Skips the escaped character, so that \" does not count as the end of a string.
        if (rest[0] == '\\') ++at;
        // Text inside strings is passed over: an identifier may contain "e-" followed by many
        // digits.
        if (in_string || !(rest.starts_with("e-") || rest.starts_with("E-"))) continue;
        // For "e-2147483639" the digits end at 12, and 12 - 2 = 10 exceeds 8, so the text is
        // refused; "e-38" has 2 and passes. The minimum covers digits that run to the end of the
        // text, where the search finds nothing. Leading zeros count as digits.
        if (std::min(rest.find_first_not_of("0123456789", 2), rest.size()) - 2 > kMostDigits) return true;
    }
    return false;
}

}  // namespace

// Cereal writes a class's version only in the first record of that class and expects it there when
// reading. `FilmProfile` occurs in `film` and again inside `print_options`, so `film` must stay
// ahead, or existing projects would fail to load.
void serialize(auto& archive, State& self, uint32_t) {
    archive(KEY(enabled), KEY(input), KEY(film), KEY(expand), KEY(print_options), KEY(grain_options),
            KEY(bloom_options), KEY(halation_options), KEY(vignette_options), KEY(film_breath), KEY(gate_weave),
            KEY(output), KEY(export_options));
}

std::string to_json_text(const State& state) {
    std::ostringstream text;
    // The archive writes the closing brace as it goes out of scope.
    cereal::JSONOutputArchive{text}(CEREAL_NVP(state));
    return text.str();
}

void read_json_text(std::istream& in, State& state) {
    // Takes everything up to the end of the stream, because the text is gone through twice: by the
    // scan, then by the parser.
    std::istringstream text(std::string(std::istreambuf_iterator<char>(in), {}));
    if (has_huge_exponent(text.view())) throw std::range_error("JSON Parsing failed - an exponent is out of range");
    // Passed without a name, the state is read from the first entry, whatever its key.
    cereal::JSONInputArchive{text}(state);
}

}  // namespace vorlane
