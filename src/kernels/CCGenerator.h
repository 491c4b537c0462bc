#pragma once

#include <memory>
#include <string>

#include "core/Kernel.h"
#include "state/ColorChecker.h"

namespace vorlane {

/// Draws a colour chart in place of its source.
class CCGenerator : public Kernel {
public:
    CCGenerator(const void* command_queue, Texture source, Texture destination,
                const std::shared_ptr<ColorCheckerHolder>& chart, bool wait_until_completed = WAIT_UNTIL_COMPLETED,
                const std::string& library_path = {});

    /// No chart gives a single patch. Patches that a chart has no values for are black.
    void set_cc(const std::shared_ptr<ColorCheckerHolder>& chart);

    void setup(CommandEncoder& encoder) override;

private:
    int rows_ = 1;
    int columns_ = 1;
    Memory patches_;
};

}  // namespace vorlane
