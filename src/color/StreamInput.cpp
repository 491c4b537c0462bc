/*
 * Keeps an ordered list of source spaces with unique identifiers, and fills the plug-in's own list
 * according to the host's flags. Searches by identifier or by name share one linear scan that
 * yields a position, and that position fetches the space. A failed search yields `npos`, which
 * fetches the default space, so the two calls chain without a check in between.
 */
#include "color/StreamInput.h"

#include <algorithm>

#include "color/ColorTables.h"
#include "color/HostFlags.h"

namespace vorlane::processor {

// The first space with an identifier wins. Names are not compared, so a search by name finds the
// earliest of equals. Appending may move the list's storage, which ends references handed out
// before.
bool StreamInput::add(const _VRLN_StreamSpace_& space) {
    if (find(&_VRLN_StreamSpace_::id, space.id) != npos) return false;
    sources_.push_back(space);
    return true;
}

const _VRLN_StreamSpace_& StreamInput::get_source_by_index(size_t index) const {
    return index < sources_.size() ? sources_[index] : default_space_;
}

size_t StreamInput::get_source_index_by_id(const std::string& id) const { return find(&_VRLN_StreamSpace_::id, id); }

size_t StreamInput::get_source_index_by_name(const std::string& name) const {
    return find(&_VRLN_StreamSpace_::name, name);
}

size_t StreamInput::find(std::string _VRLN_StreamSpace_::*field, const std::string& text) const {
    const auto found = std::ranges::find(sources_, text, field);
    return found == sources_.end() ? npos : found - sources_.begin();
}

ofx::StreamInputOfx::StreamInputOfx() {
    const auto identity = stream_space_transform_func_identity();
    // A copy, so clearing its flag leaves `identity` neutral for the hosts that need no curve.
    auto gamma = identity;
    gamma.is_identity = false;
    gamma.gamma = ocio::VORLANE_MLUT_FC::gamma_parameters;
    const auto& host = HostFlags::get_host() == HostFlags::Host::gamma_encoded ? gamma : identity;

    const auto add_curve = [&](const char* id, const char* name, const VRLN_StreamSpace_TransformFunc& curve,
                               VRLN_StreamSpace_Type type = VRLN_ColorSpace) {
        add({.type = type, .expandable = true, .transform_func = curve, .id = id, .name = name});
    };
    const auto add_tables = [&](const char* id, const char* name, const VRLN_StreamSpace_LutParams& forward,
                                const VRLN_StreamSpace_LutParams& inverse) {
        add({.transform_func = host, .transform_lut = {false, forward, inverse}, .id = id, .name = name});
    };

    add_curve("rec_709_g22", "Rec.709", host);
    add_curve("rec_2020_g22", "Rec.2020", host);
    // Takes the gamma curve on every host, whereas the other entries follow `host`.
    add_curve("apple_gamma", "Apple Gamma 2.0", gamma);
    if (HostFlags::is_aces_supported()) {
        using namespace ocio;
        add_tables("aces_cct_ap1", "ACEScct (AP1)", VRL2020::forward::lut::params, VRL2020::inverse::lut::params);
        add_tables("dvr_wg_rec709", "DVR WG/Rec709", DVRWGRec709::forward::lut::params,
                   DVRWGRec709::inverse::lut::params);
        add_tables("dvr_wg_intermediate", "DVR WG/Intermediate", DVRWGIntermediate::forward::lut::params,
                   DVRWGIntermediate::inverse::lut::params);
        add_tables("cineon_log", "Cineon Film Log", CineonLog::forward::lut::params, {});
    }
    if (HostFlags::is_camera_supported()) add_curve("camera", "Choose Camera", host, VRLN_CameraSpace);
}

}  // namespace vorlane::processor
