/*
 * Lists the short keys of a film file's attributes and finds an identifier for it, trying "nsid",
 * then the caption, then the file's name.
 */
#include "lutxmp/MLutXmp.h"

#include "core/Files.h"

namespace vorlane {

const std::vector<std::string>& MLutXmp::get_key_list() const {
    // Built once, at the first call, and shared by all objects, so the returned reference stays
    // valid after the object is gone.
    static const std::vector<std::string> keys = {"nsid",
                                                  "nscaption",
                                                  "nsdescription",
                                                  "nsrevision",
                                                  "nscolorType",
                                                  "nsISOIndex",
                                                  "nsexpandBlendingMode",
                                                  "nsexpandImpact",
                                                  "nsauthor",
                                                  "nsmaintainer",
                                                  "nslutSize",
                                                  "nsfilmType",
                                                  "nslutType",
                                                  "nsisPrinted",
                                                  "nsisPrintMedia",
                                                  "nsisPhotoEnabled",
                                                  "nsisVideoEnabled",
                                                  "nstags",
                                                  "serial",
                                                  "datetime"};
    return keys;
}

std::string MLutXmp::get_id() const {
    const std::string caption = get_caption();
    // An empty caption counts as absent, but an empty "nsid" is returned as it stands.
    return text("nsid", caption.empty() ? get_name() : caption);
}

// The folders go first, so that a dot in a folder's name is not taken for the start of the
// extension. The path is the one given to `Open`; an object from `Create` or the default
// constructor has an empty one.
std::string MLutXmp::get_name() const { return file::deleting_extension(file::last_component(path())); }

}  // namespace vorlane
