#include "platform/Launcher.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/Files.h"

namespace vorlane::platform {
namespace {

/// Starts a process that has nothing of the host's but its environment and standard streams: no open file, which
/// might carry a lock, and no blocked or ignored signal.
class Spawner {
public:
    Spawner() {
        posix_spawn_file_actions_init(&actions_);
        posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1);

        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_init(&attributes_);
        posix_spawnattr_setsigmask(&attributes_, &none);
        posix_spawnattr_setsigdefault(&attributes_, &all);
        posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }

    ~Spawner() {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }

    /// 0, or the number of the error.
    int spawn(pid_t& pid, std::string executable, std::vector<std::string> arguments) const {
        std::vector<char*> argv{executable.data()};
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        return posix_spawn(&pid, executable.c_str(), &actions_, &attributes_, argv.data(), environ);
    }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

Error file_error(CommonError code, const std::string& path, int number) {
    return Error(code, path + ": " + std::generic_category().message(number));
}

}  // namespace

class Launcher::ExitWatch {
public:
    void set_handler(ExitHandler handler) {
        const std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
    }

    void wait_for(pid_t pid) {
        // Where the host ignores SIGCHLD this still waits, but the system keeps no status: it stays 0.
        int status = 0;
        TEMP_FAILURE_RETRY(::waitpid(pid, &status, 0));

        // Held during the call, so that a handler once withdrawn is not still running.
        const std::lock_guard lock(mutex_);
        if (const ExitHandler handler = std::exchange(handler_, {})) {
            handler(pid, WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
        }
    }

private:
    std::recursive_mutex mutex_;  // the handler may destroy its launcher
    ExitHandler handler_;
};

Launcher::Launcher() : exit_watch_(std::make_shared<ExitWatch>()) {}

Launcher::~Launcher() { exit_watch_->set_handler({}); }

Error Launcher::set_url(const std::string& path) {
    if (access(path, R_OK)) return Error(CommonError::NOT_FOUND);
    const std::filesystem::path bundle = path.substr(0, path.find_last_not_of('/') + 1);
    const std::string executable = bundle / "Contents" / "MacOS" / bundle.stem();
    if (::access(executable.c_str(), F_OK) != 0) return file_error(CommonError::NOT_FOUND, executable, errno);
    executable_ = executable;
    return Error();
}

void Launcher::set_arguments(const std::vector<std::string>& arguments) {
    arguments_.insert(arguments_.end(), arguments.begin(), arguments.end());
}

void Launcher::set_on_exit(ExitHandler handler) { exit_watch_->set_handler(std::move(handler)); }

Error Launcher::open(bool wait) try {
    if (executable_.empty()) return Error(CommonError::EXCEPTION, "No application has been named");
    if (pid_ != 0) return Error(CommonError::EXCEPTION, "The application has already been launched");
    if (const int failure = Spawner().spawn(pid_, executable_, arguments_)) {
        return file_error(CommonError::NOT_SUPPORTED, executable_, failure);
    }

    // Someone waits even when the caller does not, or the child would stay a zombie.
    std::packaged_task<void()> watch([exit_watch = exit_watch_, pid = pid_] { exit_watch->wait_for(pid); });
    std::future<void> outcome = watch.get_future();
    std::thread watcher(std::move(watch));
    if (!wait) {
        watcher.detach();
        return Error();
    }
    watcher.join();
    outcome.get();
    return Error();
} catch (const std::exception& failure) {
    return Error(CommonError::EXCEPTION, failure.what());
}

bool Launcher::get_status(int pid) { return pid >= 1 && ::kill(pid, 0) == 0; }

}  // namespace vorlane::platform
