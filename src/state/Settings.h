#pragma once

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "state/ColorChecker.h"
#include "state/PrintList.h"
#include "state/State.h"

/// The lists behind the pages' selectors. A name and the value at the same position describe one option.
namespace vorlane::Settings::Main {

/// The entry that a selector's position stands for. A saved project may hold any position; one outside the list reads
/// as the first entry.
template <class List>
constexpr const auto& entry_at(const List& list, int position) {
    return list[position >= 0 && std::cmp_less(position, list.size()) ? position : 0];
}

namespace Expand::colorMode {

inline constexpr std::array names{"Normal", "Luma"};
inline constexpr std::array list{VRLN_BlendNormal, VRLN_BlendLuma};

}  // namespace Expand::colorMode

namespace Export {

inline constexpr std::array names{"Small (17x17x17)", "Normal (33x33x33)"};
inline constexpr std::array list{CLutCubeOutput::Options::small, CLutCubeOutput::Options::normal};

}  // namespace Export

namespace ColorChecker {

inline constexpr std::array names{"SG140, R0 (Ostrel Lab)", "SG96, R0 (Ostrel Lab)", "CC24 Passport"};

/// Reached through `Singleton`.
class cc_list {
public:
    const std::vector<std::shared_ptr<ColorCheckerHolder>>& get_list() const { return list_; }

private:
    std::vector<std::shared_ptr<ColorCheckerHolder>> list_{
        ColorCheckerHolder::Make(SGColorChecker140R0::color_map, 10, 14),
        ColorCheckerHolder::Make(SGColorChecker96R0::color_map, 8, 12),
        ColorCheckerHolder::Make(CCPassport24R0::color_map, 4, 6),
    };
};

}  // namespace ColorChecker
}  // namespace vorlane::Settings::Main
