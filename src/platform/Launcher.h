#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Error.h"

namespace vorlane::platform {

/// Starts one application, once. For one thread at a time.
class LauncherProtocol {
public:
    /// Gets the process's identifier and its exit code, or the number of the signal that ended it.
    using ExitHandler = std::function<void(int pid, int status)>;

    virtual ~LauncherProtocol() = default;

    /// Names the application's bundle: "X.app" runs "X.app/Contents/MacOS/X". Error 502 when either is missing.
    virtual Error set_url(const std::string& path) = 0;

    /// Adds to the arguments, which reach the application as they are.
    virtual void set_arguments(const std::vector<std::string>& arguments) = 0;

    /// The handler runs on another thread. An empty one withdraws it, and so does destroying the launcher.
    virtual void set_on_exit(ExitHandler handler) = 0;

    /// With `wait`, returns when the application has exited and the handler has run. Error 300 when the application
    /// cannot be started, 400 for any other failure.
    virtual Error open(bool wait) = 0;
    Error open() { return open(true); }

    /// 0 until the application has been started.
    virtual int get_pid() const = 0;
};

/// Destroying it leaves the application running.
class Launcher : public LauncherProtocol {
public:
    Launcher();
    ~Launcher() override;
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    using LauncherProtocol::open;

    Error set_url(const std::string& path) override;
    void set_arguments(const std::vector<std::string>& arguments) override;
    void set_on_exit(ExitHandler handler) override;
    Error open(bool wait) override;
    int get_pid() const override { return pid_; }

    /// Whether there is such a process and we may signal it.
    static bool get_status(int pid);

private:
    class ExitWatch;

    std::string executable_;
    std::vector<std::string> arguments_;
    int pid_ = 0;
    std::shared_ptr<ExitWatch> exit_watch_;  ///< shared with the thread that waits, which may outlive us
};

}  // namespace vorlane::platform
