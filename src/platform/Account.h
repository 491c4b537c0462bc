#pragma once

#include <string>

namespace vorlane::platform {

/// Who runs this process, as the system knows it. What it does not know is empty.
struct Account {
    std::string id;
    std::string name;
    std::string data_home;  ///< where applications keep their data: $XDG_DATA_HOME, else ~/.local/share

    static Account current();
};

/// The machine's UUID in 36 characters, and a zero character; 37 zero characters when it cannot be read.
std::string host_uuid(const std::string& machine_id_path = "/etc/machine-id");

}  // namespace vorlane::platform
