/*
 * Lists the short keys of a camera file's attributes and derives its identifier, falling back on
 * vendor, model and format.
 */
#include "lutxmp/CameraLutXmp.h"

namespace vorlane {

const std::vector<std::string>& CameraLutXmp::get_key_list() const {
    static const std::vector<std::string> keys = {
        "nsrevision",       "nsauthor",         "nscaption", "nsdescription", "nsmaintainer", "nslutSize",
        "nsfilmType",       "nslutType",        "nstags",    "serial",        "datetime",     "nsorder",
        "nsisPhotoEnabled", "nsisVideoEnabled", "nsid",      "nsvendor",      "nsmodel",      "nsformat"};
    return keys;
}

// The fallback replaces only an absent "nsid"; a file without any of the four attributes gets
// "--".
std::string CameraLutXmp::get_id() const { return text("nsid", get_vendor() + "-" + get_model() + "-" + get_format()); }

}  // namespace vorlane
