#pragma once

#include <string>

#include "color/CLut.h"
#include "core/Function.h"

namespace vorlane {

/// A LUT that leaves every colour as it is.
class CLutIdentity : public Function, public FixedCLut {
protected:
    CLutIdentity(const void* command_queue, const char* function, Type type, size_t lut_size, bool wait_until_completed,
                 const std::string& library_path);
};

/// Its curves are held as a cube, so it reports itself as a 3D LUT.
class CLut1DIdentity : public CLutIdentity {
public:
    CLut1DIdentity(const void* command_queue, size_t lut_size, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                   const std::string& library_path = {})
        : CLutIdentity(command_queue, "kernel_make1DLut", Type::lut_3d, lut_size, wait_until_completed, library_path) {}
};

/// The image holds the largest square number of nodes along an axis that does not exceed the size.
class CLut2DIdentity : public CLutIdentity {
public:
    CLut2DIdentity(const void* command_queue, size_t lut_size, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                   const std::string& library_path = {})
        : CLutIdentity(command_queue, "kernel_make2DLut", Type::lut_2d, lut_size, wait_until_completed, library_path) {}
};

class CLut3DIdentity : public CLutIdentity {
public:
    CLut3DIdentity(const void* command_queue, size_t lut_size, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                   const std::string& library_path = {})
        : CLutIdentity(command_queue, "kernel_make3DLut", Type::lut_3d, lut_size, wait_until_completed, library_path) {}
};

}  // namespace vorlane
