/*
 * Keeps a Metal function object behind the public one and passes the calls on to it. The `Command`
 * base is built first, so `back_end()` can already be used to make that object, and copies share
 * it.
 */
#include "core/Function.h"

#include "core/metal/Function.h"

namespace vorlane {

Function::Function(const void* command_queue, const std::string& name, bool wait_until_completed,
                   const std::string& library_path)
    : Command(command_queue, wait_until_completed),
      impl_(std::make_shared<metal::Function>(back_end(), name, library_path)) {}

void Function::execute(const EncodeHandler& handler) { impl_->execute(handler); }

const std::vector<Function::ArgInfo>& Function::get_arg_list() const { return impl_->get_arg_list(); }

const std::string& Function::get_name() const { return impl_->get_name(); }

const std::string& Function::get_library_path() const { return impl_->get_library_path(); }

}  // namespace vorlane
