#pragma once

#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

#include <sys/types.h>

#include "core/Error.h"

namespace vorlane::platform {

/// Tests the path for the `mode` bits of access(2).
Error access(const std::string& path, int mode);

/// Makes the folder and its missing parents, for the owner alone.
Error create_directories(const std::string& path);

std::FILE* fopen(const std::string& path, const std::string& mode);

}  // namespace vorlane::platform

namespace vorlane::file {

/// What follows the last "/".
std::string last_component(const std::string& path);

/// What precedes the last ".", even one in a folder's name.
std::string deleting_extension(const std::string& path);

bool copy_file(const std::string& from, const std::string& to);

/// Makes the folder and its missing parents: 0 on success, else -1. A path has 1 to 255 characters.
int mkdir_p(const std::string& path, mode_t mode);

/// Writes every byte, through short writes and interruptions. False with `errno` set when it cannot; a write that takes
/// nothing counts as a full device, since trying again would never end.
bool write_all(int descriptor, std::span<const std::byte> bytes);

}  // namespace vorlane::file
