#pragma once

#include "lutxmp/LutXmp.h"

namespace vorlane {

/// A camera LUT file: the attributes of one camera profile and its LUT.
class CameraLutXmp : public lutxmp::LutXmpReader<CameraLutXmp> {
public:
    /// The short keys of the format's attributes.
    const std::vector<std::string>& get_key_list() const;

    /// The image file of a square tiled LUT; empty when there is none or no key was given.
    const std::vector<uint8_t>& get_clut() const { return payloads().front(); }

    /// "vendor-model-format" when the file has no identifier.
    std::string get_id() const;
    std::string get_vendor() const { return text("nsvendor"); }
    std::string get_model() const { return text("nsmodel"); }
    std::string get_format() const { return text("nsformat"); }
    int32_t get_order() const { return integer("nsorder"); }

    std::string get_cache_clut_path() const { return cache().payload_path(0); }

private:
    friend LutXmpReader;
    static constexpr lutxmp::Format kFormat = {"clut", "Xmp.Vorlane.clutAttributes.undo[1]/rdf:", 1};

    explicit CameraLutXmp(LutXmp file) : LutXmpReader(std::move(file)) {}
};

}  // namespace vorlane
