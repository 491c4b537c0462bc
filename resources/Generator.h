#pragma once

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace vorlane::resources {

/// Writes a file into the current folder, or fails the build.
inline void write_file(const std::string& name, std::string_view bytes) {
    std::ofstream file(name, std::ios::binary);
    if (file << bytes << std::flush) return;
    std::cerr << "Cannot write " << name << '\n';
    std::exit(EXIT_FAILURE);
}

}  // namespace vorlane::resources
