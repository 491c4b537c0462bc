#pragma once

#include <string>

#include "core/Function.h"

namespace vorlane {

/// A compute function that runs from a source texture into a destination texture.
class Kernel : public Function {
public:
    Kernel(const void* command_queue, const std::string& name, Texture source = nullptr, Texture destination = nullptr,
           bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});

    /// Binds the textures that are set from index 0 on, source first, calls `setup` and runs over the last of them.
    virtual void process();
    virtual void process(const Texture& source, const Texture& destination);

    /// Binds the further arguments; here by calling `encode_handler`, if that is set.
    virtual void setup(CommandEncoder& encoder);

    virtual const Texture& get_source() const { return source_; }
    virtual const Texture& get_destination() const { return destination_; }
    virtual void set_source(const Texture& source) { source_ = source; }
    virtual void set_destination(const Texture& destination) { destination_ = destination; }

    /// The extent of a run without textures. Throws unless overridden.
    virtual CommandEncoder::Size get_encoder_size() const;

    /// True when the present settings make a run a mere copy. A filter then leaves the kernel out.
    virtual bool is_neutral() const { return false; }

    /// Lets a plain kernel bind arguments without a class of its own. The size that it returns is not used.
    EncodeHandler encode_handler;

protected:
    /// Copies the source into the destination, unless they are one texture.
    void pass_through() const;

private:
    Texture source_;
    Texture destination_;
};

/// Copies its source into its destination; between different sizes, bilinearly.
class PassKernel : public Kernel {
public:
    PassKernel(const void* command_queue, Texture source, Texture destination,
               bool wait_until_completed = WAIT_UNTIL_COMPLETED, const std::string& library_path = {});
    explicit PassKernel(const void* command_queue, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                        const std::string& library_path = {});
};

}  // namespace vorlane
