/*
 * Starts the two companion applications and waits for each to exit. Both actions run their steps
 * as a callable inside one wrapper, which turns a standard exception into a log line and a message
 * to the user. Launcher and state calls report through an `Error` value, and `throw_on` turns that
 * into an exception for the wrapper. The LUT generator receives the current state through a
 * temporary file, the profile fetcher only through arguments.
 */
#include <sstream>
#include <stdexcept>

#include "core/Installation.h"
#include "core/Log.h"
#include "ofx/plugin/Interaction.h"
#include "ofx/plugin/StateFile.h"
#include "ofx/support/Log.h"
#include "platform/Launcher.h"
#include "platform/User.h"

namespace vorlane::ofx {
namespace {

std::string application_path(const char* name) { return get_installation_path() + "/Contents/apps/" + name; }

void throw_on(const Error& error) {
    if (error) throw std::runtime_error(error.message());
}

/// Tells the user why a launch failed. The action goes on all the same.
void report_failure_of(const OFX::ImageEffect& effect, const char* application, const auto& launch) {
    try {
        launch();
    } catch (const std::exception& error) {
        OFX::Log::error("%s: %s", application, error.what());
        effect.sendMessage(OFX::MessageType::error, error.what());
    } catch (...) {
        // There is no text to show for an exception of unknown type, so this case is only logged.
        OFX::Log::error("%s: %s", application, "unknown");
    }
}

}  // namespace

void Interaction::open_lut_generator() {
    report_failure_of(*this, "Lut generator", [this] {
        const std::string application = application_path("Lumivane.app");
        OFX::Log::print(" **** Vorlane open lut generator : %s ", application.c_str());
        platform::Launcher launcher;
        throw_on(launcher.set_url(application));
        if (!user_) throw std::runtime_error("user container error");

        std::ostringstream json;
        throw_on(get_state().store(json, *user_));
        // Must stay a named object: its destructor deletes the file, and that may happen only
        // after `open` below has returned, when the application has exited and no longer needs it.
        const StateFile file(user_->get_app_id(), json.view());
        const std::string library = device::get_lib_path();
        const std::string bundle = get_installation_path();
        OFX::Log::print(" **** Vorlane open lut generator state file: %s ", file.path().c_str());
        OFX::Log::print(" **** Vorlane open lut generator gpu lib: %s ", library.c_str());
        OFX::Log::print(" **** Vorlane open lut generator bundle path: %s ", bundle.c_str());

        launcher.set_arguments({"-c", user_->get_app_id(), "--title", "Vorlane LUT Generator", "--gpu-lib-path",
                                library, "--installation-path", bundle, "--profile-state-file", file.path()});
        // Kept rather than thrown at once, so that the closing log line is written for a failed
        // launch too.
        const Error result = launcher.open();
        log::print(" **** Vorlane open lut generator: %s... ", "done");
        throw_on(result);
    });
}

void Interaction::open_profile_fetcher() {
    report_failure_of(*this, "Profiles fetcher", [this] {
        const std::string application = application_path("Carradock.app");
        OFX::Log::print(" **** Vorlane open profile fetcher : %s... ", application.c_str());
        platform::Launcher launcher;
        if (const Error error = launcher.set_url(application)) {
            OFX::Log::error("Profile fetcher: %s", error.message().c_str());
            // Reported here and then returned from, so the wrapper does not send a second message.
            return sendMessage(OFX::MessageType::error, error.message());
        }
        if (!user_) return;

        launcher.set_arguments({"--container", user_->get_app_id(), "--title", "Vorlane False Colors"});
        if (!includes(group_, plugin::Group::print_media)) launcher.set_arguments({"--disable-print-media"});
        throw_on(launcher.open());
    });
}

}  // namespace vorlane::ofx
