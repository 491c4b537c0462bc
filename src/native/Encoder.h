#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "native/Texture.h"

namespace vorlane::native {

/// The arguments of one dispatch, in two tables that are numbered independently: textures, and buffers or values.
class Encoder {
public:
    using Bytes = std::vector<std::byte>;
    using Data = std::variant<std::monostate, Buffer, Bytes>;

    void set_texture(const Texture& texture, int index) { textures_[index] = texture.shared_from_this(); }
    void set_buffer(const Buffer& buffer, int index) { data_[index] = buffer; }
    void set_bytes(const void* bytes, size_t length, int index) {
        const auto* first = static_cast<const std::byte*>(bytes);
        data_[index] = Bytes(first, first + length);
    }

    /// Null when nothing is bound there.
    const Texture* texture(int index) const {
        const auto found = textures_.find(index);
        return found == textures_.end() ? nullptr : found->second.get();
    }

    /// `T` is `Buffer` or `Bytes`. Null when no such thing is bound there.
    template <class T>
    const T* data(int index) const {
        const auto found = data_.find(index);
        return found == data_.end() ? nullptr : std::get_if<T>(&found->second);
    }

private:
    std::map<int, std::shared_ptr<const Texture>> textures_;
    std::map<int, Data> data_;
};

}  // namespace vorlane::native
