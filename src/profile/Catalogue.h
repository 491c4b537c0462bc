#pragma once

#include <functional>
#include <mutex>
#include <source_location>
#include <string>

#include "core/Error.h"
#include "profile/Database.h"

namespace vorlane::common::profile {

/// The format version of the rows that we write.
constexpr int32_t kDbVersion = 13;

/// As a minimum version, admits every row.
constexpr int32_t kAnyDbVersion = -1;

/// Whether VORLANE_TEST_MODE_PROFILES is set, which makes unpublished profiles count as published.
bool is_test_mode();

/// What the log says when an operation fails.
enum class Report {
    never,
    if_unknown,  ///< "unknown" for an exception without a text, else nothing: the caller gets the text
    as_unknown,  ///< "unknown", whatever happened
    in_full,     ///< the exception's text and the place in the source
    with_path,   ///< as `in_full`, with the database's path when the database failed
};

/// The name and the manner in which one operation reports its failure.
struct Reporting {
    Reporting(Report report, const char* owner = nullptr, std::source_location where = std::source_location::current())
        : report(report), owner(owner), where(where) {}

    Report report;
    const char* owner;  ///< in place of the catalogue's own name
    std::source_location where;
};

/// What the camera and the film storage share: one operation at a time, each on a connection of its own so that it
/// sees what the profile downloader wrote last, and exceptions turned into errors and log lines.
class Catalogue {
public:
    using Opener = Database (*)(const std::string& path, bool read_only);
    using Work = std::function<void(Database&)>;

    /// `owner` names the storage in the log. A missing folder is logged, not made.
    Catalogue(std::string owner, const std::string& dir, const std::string& name, bool read_only, Opener opener);

    const std::string& owner() const { return owner_; }

    /// Error 504 for a read-only catalogue.
    Error check_writable() const;

    /// Runs `work`; an exception becomes error 400. Takes no lock.
    Error attempt(const Reporting& reporting, const std::function<void()>& work) const;

    /// Attempts `work` on the database, under the lock.
    Error read(const Reporting& reporting, const Work& work) const;

    /// As `read`, under the lock that the caller holds.
    Error unsafe_read(const Reporting& reporting, const Work& work) const;

    /// Runs `work` under the lock.
    Error locked(const std::function<Error()>& work) const;

    /// As `read`, in one transaction, unless the catalogue is read-only.
    Error write(const Reporting& reporting, const Work& work) const;

    /// As `read`, for work that has a result.
    template <class T>
    nonstd::expected<T, Error> query(const Reporting& reporting,
                                     const std::function<nonstd::expected<T, Error>(Database&)>& work) const {
        nonstd::expected<T, Error> result;
        const Error error = read(reporting, [&](Database& database) { result = work(database); });
        if (error) return nonstd::make_unexpected(error);
        return result;
    }

private:
    Database get_storage() const { return opener_(path_, read_only_); }
    void log_failure(const Reporting& reporting, const std::exception* failure) const;

    std::string owner_;
    std::string path_;
    bool read_only_;
    Opener opener_;
    mutable std::mutex mutex_;
};

/// Error 502 as the result of a query.
nonstd::unexpected<Error> not_found(const char* text);

}  // namespace vorlane::common::profile
