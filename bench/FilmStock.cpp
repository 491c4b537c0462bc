/*
 * Writes a small film to disk and registers it: each of three contrasts becomes a LUT, then a PNG,
 * and the PNGs are packed into the one file that the catalogue entry points to.
 */
#include "bench/FilmStock.h"

#include <cmath>

#include "support/Files.h"
#include "support/LutFiles.h"
#include "support/LutImages.h"

namespace vorlane::bench {
namespace {

/// An S-curve whose contrast differs a little between the channels.
test::Grade s_curve(float contrast) {
    // Captured by value, since the returned grade outlives the parameter.
    return [contrast](const host::Pixel& color) {
        // With strength 0.6, 0.25 becomes 0.19375, while 0, 0.5 and 1 stay where they are.
        const auto curve = [](float v, float strength) { return std::lerp(v, v * v * (3 - 2 * v), strength); };
        return host::Pixel{curve(color[0], contrast), curve(color[1], 0.9f * contrast),
                           curve(color[2], 0.7f * contrast), color[3]};
    };
}

}  // namespace

void add_film_stock(test::Catalogues& catalogues, const std::filesystem::path& folder) {
    std::vector<std::vector<uint8_t>> luts;
    for (const float contrast : {0.3f, 0.6f, 0.9f})
        luts.push_back(test::png_of(test::square_lut(8, s_curve(contrast))));
    const std::vector<uint8_t> key_of_a_bundle_without_one(32);
    const std::string path = folder / "stock.mlut";
    test::write_file(path, test::multi_lut_file(luts, key_of_a_bundle_without_one, {{"nsid", "stock"}}));
    catalogues.add_film({.id = "stock", .lut_path = path});
}

}  // namespace vorlane::bench
