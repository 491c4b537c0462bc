// Computes the forward and the inverse table of each built-in colour space, as raw 32-bit floats.

#include "../Generator.h"
#include "Table.h"

namespace vorlane::resources {
namespace {

struct BuiltIn {
    std::string name;
    SpaceDesc space;
    TableDesc forward, inverse;
};

/// The wide gamut's own primaries are no real colours, and its inverse tables darken them, some to black. A short reach
/// keeps that away from anything that a camera records.
constexpr double kImaginaryReach = 0.125;

// clang-format off
const BuiltIn kBuiltIns[] = {
    // The print stage leaves video through the inverse table, so this pair runs the other way round.
    {"CineonLog",
     {.gamut = kRec709, .curve = kCineon,
      .greys = {{0, 0.0929}, {0.1218, 0.25}, {0.25, 0.3589}, {0.459, 0.5},
                {0.5, 0.5249}, {0.75, 0.6802}, {0.8404, 0.75}, {1, 1}}},
     {&Space::to_video, {{{0.9678, 0, 0}, {0, 0.9678, 0}, {0, 0, 0.9678}}}},
     {&Space::from_video, {{{1, 0.0929, 0.0929}, {0.0929, 1, 0.0929}, {0.0929, 0.0929, 1}}}}},

    {"DVRWGIntermediate",
     {.gamut = kDvrWideGamut, .curve = kDvrIntermediate,
      .greys = {{0, 0}, {0.2471, 0.25}, {0.25, 0.252}, {0.5, 0.3945},
                {0.7001, 0.5}, {0.75, 0.5296}, {0.9585, 0.75}, {1, 1}}},
     {&Space::from_video, {{{0.5293, 0.2514, 0.2325}, {0.4265, 0.6166, 0.3546}, {0.2925, 0.3414, 0.6132}}}},
     {&Space::to_video, {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, kImaginaryReach}},

    {"DVRWGRec709",
     {.gamut = kDvrWideGamut, .curve = kRec709Camera,
      .greys = {{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}},
     {&Space::from_video, {{{0.7495, 0.2492, 0.2215}, {0.5624, 0.8663, 0.424}, {0.3142, 0.3996, 0.8627}}}},
     {&Space::to_video, {{{0.9961, 0, 0.1049}, {0, 0, 0}, {0.2475, 0, 0.7939}}}, kImaginaryReach}},

    // The two saturations are those of the ACES 1.0 rendering for a Rec.709 display.
    {"VRL2020",
     {.gamut = kAcesAp1, .curve = kAcesCct, .video_curve = kRec709Display,
      .greys = {{0, 0.0939}, {0.105, 0.25}, {0.25, 0.3561}, {0.5, 0.4486},
                {0.6734, 0.5}, {0.75, 0.5248}, {0.9931, 0.75}, {1, 0.7846}},
      .scene_saturation = 0.96, .display_saturation = 0.93},
     {&Space::from_video, {{{0.5724, 0.3703, 0.2227}, {0.4539, 0.6894, 0.0729}, {0.3651, 0.2684, 0.661}}}},
     {&Space::to_video, {{{1, 0.9496, 0.9394}, {0.9475, 1, 0.9723}, {0.6105, 0.6496, 1}}}}},
};
// clang-format on

void write_table(const std::string& file, const std::vector<float>& table) {
    write_file(file, {reinterpret_cast<const char*>(table.data()), table.size() * sizeof(float)});
}

}  // namespace
}  // namespace vorlane::resources

int main() {
    using namespace vorlane::resources;
    for (const BuiltIn& built_in : kBuiltIns) {
        const Space space(built_in.space);
        write_table(built_in.name + "_forward", make_table(space, built_in.forward));
        write_table(built_in.name + "_inverse", make_table(space, built_in.inverse));
    }
}
