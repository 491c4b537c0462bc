/*
 * Reads the user's identity from the password database, the data folder from the environment with
 * that entry as fallback, and the machine's UUID from a text file.
 */
#include "platform/Account.h"

#include <cstdlib>
#include <fstream>
#include <vector>

#include <pwd.h>
#include <unistd.h>

namespace vorlane::platform {
namespace {

/// A relative path would depend on the host's working folder, and counts as unset.
std::string path_variable(const char* name, const std::string& otherwise) {
    const char* path = std::getenv(name);
    return path && path[0] == '/' ? path : otherwise;
}

}  // namespace

Account Account::current() {
    Account account;
    std::string home;
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> texts(1 << 16);
    // A user without an entry also yields 0, but with a null result, so both are checked. The
    // entry's strings lie in the buffer and are copied out here.
    if (getpwuid_r(getuid(), &entry, texts.data(), texts.size(), &found) == 0 && found) {
        account.id = entry.pw_name;
        const std::string details = entry.pw_gecos ? entry.pw_gecos : "";  // "Full Name,room,telephone,..."
        account.name = details.substr(0, details.find(','));
        home = entry.pw_dir;
    }
    account.data_home = path_variable("XDG_DATA_HOME", path_variable("HOME", home) + "/.local/share");
    return account;
}

std::string host_uuid(const std::string& machine_id_path) {
    std::string text;
    std::getline(std::ifstream(machine_id_path), text);
    if (text.size() != 32 || text.find_first_not_of("0123456789abcdef") != std::string::npos) text.clear();
    if (!text.empty()) {
        // Ascending positions count the dashes already inserted, which gives groups of 8, 4, 4, 4
        // and 12.
        for (const size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
    }
    text.resize(37, '\0');
    return text;
}

}  // namespace vorlane::platform
