#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>

#include "core/Math.h"
#include "core/MemoryHolder.h"
#include "core/StreamSpace.h"
#include "core/TextureHolder.h"

namespace vorlane {

/// The scalars that a shader can take. Wider ones such as `double` and `size_t` must be narrowed on purpose.
template <class T>
concept KernelScalar = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&sizeof(T) <= 4;

/// Binds the arguments of one dispatch. Textures have a table of indices to themselves; buffers and values share the
/// other. Values are copied at the call, without padding.
class CommandEncoder {
public:
    /// The extent of the work.
    struct Size {
        size_t width = 0;
        size_t height = 0;
        size_t depth = 0;

        /// All zero for an empty pointer.
        static Size From(const Texture& texture);

        bool operator==(const Size&) const = default;
    };

    virtual ~CommandEncoder() = default;

    virtual void set(const Texture& texture, int index) = 0;
    virtual void set(const Memory& buffer, int index) = 0;
    virtual void set(const void* bytes, size_t length, int index) = 0;

    template <KernelScalar T>
    void set(T value, int index) {
        set(&value, sizeof value, index);
    }

    template <class Element, size_t N>
    void set(const math::vector<Element, N>& vector, int index) {
        set(vector.data(), sizeof vector, index);
    }

    template <size_t N>
    void set(const math::float_matrix<N>& matrix, int index) {
        set(matrix.data(), sizeof matrix, index);
    }

    /// Passes a compact block of 236 bytes, unless the back end has a layout of its own.
    virtual void set(const _VRLN_StreamSpace_& space, int index);

    /// Binds the arguments to consecutive indices.
    template <class... Arguments>
    void set_from(int first_index, const Arguments&... arguments) {
        (set(arguments, first_index++), ...);
    }
};

}  // namespace vorlane
