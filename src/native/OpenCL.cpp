/*
 * Holds the lock for first calls to the driver and turns status codes into exceptions, setting a
 * lack of memory apart from other refusals.
 */
#include "native/OpenCL.h"

#include <string>

#include "native/Errors.h"

namespace vorlane::native {

std::mutex& first_calls_mutex() {
    static std::mutex mutex;
    return mutex;
}

bool means_out_of_memory(cl_int status) {
    // A buffer size that the device does not allow counts as a lack of memory too.
    return status == CL_MEM_OBJECT_ALLOCATION_FAILURE || status == CL_OUT_OF_RESOURCES ||
           status == CL_OUT_OF_HOST_MEMORY || status == CL_INVALID_BUFFER_SIZE;
}

void check(cl_int status, const char* action) {
    if (status == CL_SUCCESS) return;
    const std::string text = std::string("OpenCL could not ") + action + " (status " + std::to_string(status) + ")";
    if (means_out_of_memory(status)) throw OutOfMemory(text);
    throw DriverError(text);
}

}  // namespace vorlane::native
