#pragma once

#include <string>

#include "color/CLut.h"
#include "core/Function.h"

namespace vorlane {

/// Runs a conversion function once, when it is made. The destination must hold an identity.
class CLutTransformFunction : public Function {
public:
    CLutTransformFunction(const void* command_queue, const std::string& function_name, const Texture& source,
                          const Texture& destination, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                          const std::string& library_path = {});
};

/// A LUT converted to another shape and size. The constructor always waits until the GPU has finished.
class CLutTransform : public FixedCLut {
public:
    /// The size 0 is the source's. The result depends on neither the space nor the direction. Throws for a source
    /// without a texture and for a Hald image as the target.
    CLutTransform(const void* command_queue, const CLut& source, Type target_type, size_t lut_size = 0,
                  const _VRLN_StreamSpace_& space = stream_space_identity(),
                  VRLN_TransformDirection direction = VRLN_NoDirection,
                  bool wait_until_completed = Command::WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
};

/// The 3D LUT whose nodes are the pixels of a Hald image. Throws when the image has too few.
class CLutHaldTo3DTransform : public FixedCLut {
public:
    CLutHaldTo3DTransform(const void* command_queue, const CLut& source);
};

}  // namespace vorlane
