/*
 * Writes a text to a new file in the temporary directory, readable and writable by its owner only,
 * and removes it on destruction.
 */
#include "ofx/plugin/StateFile.h"

#include <cerrno>
#include <ctime>
#include <span>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "core/Files.h"
#include "ofx/support/Log.h"

namespace vorlane::ofx {
namespace {

constexpr char _vorlane_state_temp_dir[] = "/tmp/";

}  // namespace

StateFile::StateFile(const std::string& app_id, std::string_view text) {
    // Anyone can guess the name and put a link there first, so the file must be a new one.
    int descriptor = -1;
    // Starts at the current time and counts up past names already taken: if 1000 exists, 1001 is
    // tried. Any other error ends the loop by throwing.
    for (std::time_t number = std::time(nullptr); descriptor < 0; ++number) {
        path_ = _vorlane_state_temp_dir + app_id + "_" + std::to_string(number) + ".qzpreset";
        descriptor = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0 && errno != EEXIST) throw std::system_error(errno, std::generic_category(), path_);
    }

    // `errno` is saved before `close` can overwrite it, so the first failure is the one reported.
    int failure = file::write_all(descriptor, std::as_bytes(std::span(text))) ? 0 : errno;
    if (close(descriptor) != 0 && !failure) failure = errno;
    if (failure) {
        // The destructor does not run when the constructor throws, so the file is removed here.
        unlink(path_.c_str());
        throw std::system_error(failure, std::generic_category(), path_);
    }
}

StateFile::~StateFile() {
    OFX::Log::print(" **** Vorlane open lut generator remove file: %s ON EXIT", path_.c_str());
    unlink(path_.c_str());
}

}  // namespace vorlane::ofx
