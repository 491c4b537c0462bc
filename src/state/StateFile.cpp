/*
 * Saves and reloads an effect's settings and ties its profile references to the user's catalogues.
 * `store` resolves the references in a copy and turns it into text before it writes anything.
 * `restore` parses into the object itself, then settles the input space, the film, the print
 * medium and the camera in that order. Both turn standard exceptions into an `Error`.
 */
#include <ostream>

#include <unistd.h>

#include "color/StreamInput.h"
#include "core/Files.h"
#include "platform/User.h"
#include "state/State.h"
#include "state/StateJson.h"

namespace vorlane {
namespace {

/// Points the reference at the catalogue's profile of the same identifier, if there is one.
Error resolve(State::CLutFile& file, const auto& catalogue) {
    // When the lookup fails, the reference is left as it was.
    const auto profile = catalogue.get_by_id(file.get_id(), -1);
    if (!profile) return profile.error();
    file.set(*profile);
    return Error();
}

/// A film or a print medium that has left the catalogue is written as missing.
void resolve_to_store(State::CLutFile& file, const platform::film::ProfileStorage& catalogue,
                      const std::string& cache_dir) {
    // Here the flag means that the catalogue has the profile; after a restore it also means that
    // the file can be read.
    file.is_exist = !resolve(file, catalogue);
    if (file.is_exist) file.set_cache_dir(cache_dir);
}

Error resolve_restored(State::CLutFile& file, const auto& catalogue, const std::string& cache_dir) {
    file.set_cache_dir(cache_dir);
    const Error error = resolve(file, catalogue);
    // On an error the flag keeps its saved value, so a caller that carries on must set it itself.
    if (!error) file.is_exist = !platform::access(file.get_path(), R_OK);
    return error;
}

}  // namespace

Error State::store(std::ostream& out, const platform::User& user) const try {
    State copy = *this;
    resolve_to_store(copy.film.profile, user.get_film_profile_storage(), user.get_film_cache_dir());
    // A medium already marked as missing, as a built-in one is after a restore, is written without
    // a lookup.
    if (CLutFile& print = copy.print_options.print_media.profile; print.is_exist) {
        resolve_to_store(print, user.get_print_profile_storage(), user.get_print_cache_dir());
    }
    if (input.space.type == VRLN_CameraSpace) {
        CLutFile& camera = copy.input.camera.profile;
        camera.set_cache_dir(user.get_camera_cache_dir());
        if (Error error = resolve(camera, user.get_camera_profile_storage())) return error;
    }

    const std::string text = to_json_text(copy);
    // The flush brings out a failure that buffering would otherwise hide until after the return.
    if (out.write(text.data(), std::ssize(text)).flush()) return Error();
    return Error(CommonError::EXCEPTION, error_string("the effect state could not be written"));
} catch (const std::exception& failure) {
    return Error(CommonError::EXCEPTION, failure.what());
}

Error State::restore(std::istream& in, const platform::User& user,
                     const std::shared_ptr<processor::StreamInput>& streams) try {
    if (!streams) return Error(CommonError::EXCEPTION, error_string("there is no list of input colour spaces"));

    read_json_text(in, *this);
    // Only the saved identifier picks the space; the other saved fields of the space are replaced
    // by those of the list's entry.
    input.space = streams->get_source_by_index(streams->get_source_index_by_id(input.space.id));

    if (Error error = resolve_restored(film.profile, user.get_film_profile_storage(), user.get_film_cache_dir())) {
        return error;
    }

    // The built-in print media are in no catalogue.
    CLutFile& print = print_options.print_media.profile;
    // An error here does not end the restore: the medium is marked as missing and the camera is
    // still handled.
    if (resolve_restored(print, user.get_print_profile_storage(), user.get_print_cache_dir())) print.is_exist = false;

    if (input.space.type == VRLN_CameraSpace) {
        CLutFile& camera = input.camera.profile;
        if (Error error = resolve_restored(camera, user.get_camera_profile_storage(), user.get_camera_cache_dir())) {
            return error;
        }
        // A camera space overrides both saved switches, but only once its profile has been found.
        input.camera.enabled = true;
        film.compression_enabled = false;
    }
    return Error();
} catch (const std::exception& failure) {
    return Error(CommonError::EXCEPTION, failure.what());
}

}  // namespace vorlane
