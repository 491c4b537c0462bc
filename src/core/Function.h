#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Command.h"
#include "core/CommandEncoder.h"

namespace vorlane {

namespace metal {
class Function;
}

/// A compute function's name as a template argument.
template <size_t N>
struct FunctionName {
    constexpr FunctionName(const char (&name)[N]) { std::char_traits<char>::copy(text, name, N); }

    char text[N];
};

/// One named compute function of the kernel library. One thread at a time may use an object.
class Function : public Command {
public:
    struct ArgInfo {
        std::string name;
        int index;
        std::string type;  ///< "0" in the table of buffers and values, "2" in that of textures
    };

    /// Binds the arguments and returns the extent of the work.
    using EncodeHandler = std::function<CommandEncoder::Size(CommandEncoder&)>;

    /// An empty path means the default library. Throws when the library or the function cannot be had.
    Function(const void* command_queue, const std::string& name, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
             const std::string& library_path = {});

    /// Commits one dispatch, or nothing if the handler throws.
    void execute(const EncodeHandler& handler);

    /// Commits one dispatch over `extent` with the arguments at the indices 0, 1, 2 and so on.
    template <class... Arguments>
    void execute(const CommandEncoder::Size& extent, const Arguments&... arguments) {
        execute([&](CommandEncoder& encoder) {
            encoder.set_from(0, arguments...);
            return extent;
        });
    }

    const std::vector<ArgInfo>& get_arg_list() const;
    const std::string& get_name() const;
    const std::string& get_library_path() const;

protected:
    /// Another function or kernel with this one's queue, wait flag and library. The arguments are all those that its
    /// constructor takes between the queue and the wait flag.
    template <class Helper, class... Arguments>
    Helper helper(Arguments&&... arguments) const {
        return Helper(get_command_queue(), std::forward<Arguments>(arguments)..., get_wait_completed(),
                      get_library_path());
    }

private:
    std::shared_ptr<metal::Function> impl_;
};

}  // namespace vorlane
