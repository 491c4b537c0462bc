/*
 * Runs work on a profile database and turns what it throws into an `Error` and, as the `Reporting`
 * asks, a log line. `write` refuses a read-only catalogue, then goes through `read`, which takes
 * the lock, and `unsafe_read`, which opens a connection inside `attempt`. The mutex guards one
 * operation at a time, and the connection lives only as long as that operation.
 */
#include "profile/Catalogue.h"

#include <cstdlib>
#include <utility>

#include <unistd.h>

#include "core/Files.h"
#include "core/Log.h"

namespace vorlane::common::profile {
namespace {

// The default argument is evaluated at the call, so the constructor's message names the
// constructor, while `log_failure` passes on the place where the `Reporting` was built.
void log_at(const char* owner, const std::string& text, std::source_location where = std::source_location::current()) {
    log::error(true, " **** %s Error: %s %s:%i", owner, text.c_str(), where.file_name(),
               static_cast<int>(where.line()));
}

}  // namespace

bool is_test_mode() { return std::getenv("VORLANE_TEST_MODE_PROFILES") != nullptr; }

Catalogue::Catalogue(std::string owner, const std::string& dir, const std::string& name, bool read_only, Opener opener)
    : owner_(std::move(owner)), path_(dir + "/" + name), read_only_(read_only), opener_(opener) {
    if (platform::access(dir, R_OK)) log_at(owner_.c_str(), "storage container dir is not created " + dir);
}

Error Catalogue::check_writable() const {
    return read_only_ ? Error(CommonError::PARSE_ERROR, "Profile db is read only") : Error();
}

Error Catalogue::attempt(const Reporting& reporting, const std::function<void()>& work) const {
    try {
        work();
        return Error();
    } catch (const std::exception& failure) {
        log_failure(reporting, &failure);
        return Error(CommonError::EXCEPTION, failure.what());
    } catch (...) {
        log_failure(reporting, nullptr);
        return Error(CommonError::EXCEPTION, "unknown");
    }
}

Error Catalogue::read(const Reporting& reporting, const Work& work) const {
    return locked([&] { return unsafe_read(reporting, work); });
}

Error Catalogue::unsafe_read(const Reporting& reporting, const Work& work) const {
    return attempt(reporting, [&] {
        // Opened within `attempt`, so that a file that cannot be opened or is refused gives error
        // 400 as failed work does.
        Database database = get_storage();
        work(database);
    });
}

// The mutex is not recursive: `work` must call `unsafe_read`, since `read`, `write` or `locked`
// would lock it a second time.
Error Catalogue::locked(const std::function<Error()>& work) const {
    const std::lock_guard lock(mutex_);
    return work();
}

Error Catalogue::write(const Reporting& reporting, const Work& work) const {
    if (Error refusal = check_writable()) return refusal;
    // The transaction lies inside `attempt`, so an exception first rolls the writes back and only
    // then becomes an `Error`.
    return read(reporting, [&](Database& database) { database.transact([&] { work(database); }); });
}

void Catalogue::log_failure(const Reporting& reporting, const std::exception* failure) const {
    const Report report = reporting.report;
    if (report == Report::never || (report == Report::if_unknown && failure)) return;
    const char* owner = reporting.owner ? reporting.owner : owner_.c_str();
    if (report == Report::as_unknown || !failure) return log::error(true, " **** %s Error: %s", owner, "unknown");

    // `failure` is not null here, because the line above has returned for an exception without a
    // text.
    std::string text = failure->what();
    if (report == Report::with_path) text += dynamic_cast<const DatabaseError*>(failure) ? " " + path_ : ":";
    log_at(owner, text, reporting.where);
}

nonstd::unexpected<Error> not_found(const char* text) {
    return nonstd::make_unexpected(Error(CommonError::NOT_FOUND, text));
}

}  // namespace vorlane::common::profile
