#pragma once

#include "lutxmp/LutXmp.h"

namespace vorlane {

/// A multi-LUT film file: the attributes of one film or print profile and up to three LUTs.
class MLutXmp : public lutxmp::LutXmpReader<MLutXmp> {
public:
    MLutXmp() = default;

    /// The short keys of the format's attributes.
    const std::vector<std::string>& get_key_list() const;

    /// The image files of square tiled LUTs, in the file's order; none when no key was given.
    const std::vector<std::vector<uint8_t>>& get_cluts() const { return payloads(); }

    /// The caption, or else the name, when the file has no identifier.
    std::string get_id() const;
    /// The file's name without its extension.
    std::string get_name() const;
    int32_t get_color_type() const { return integer("nscolorType"); }
    int32_t get_film_type() const { return integer("nsfilmType"); }
    int32_t get_ISO_index() const { return integer("nsISOIndex", 100); }
    int32_t get_expand_mode() const { return integer("nsexpandBlendingMode"); }
    float get_expand_impact() const { return decimal("nsexpandImpact", 1.0f); }
    bool is_printed() const { return flag("nsisPrinted"); }
    bool is_print_media() const { return flag("nsisPrintMedia"); }

    std::string get_cache_clut_path(int index) const { return cache().payload_path(index); }

private:
    friend LutXmpReader;
    static constexpr lutxmp::Format kFormat = {"mlut", "Xmp.Vorlane.mlutAttributes.undo[1]/rdf:", 3};

    explicit MLutXmp(LutXmp file) : LutXmpReader(std::move(file)) {}
};

}  // namespace vorlane
