#include "bench/FilmStock.h"

#include <cmath>

#include "host/PictureFile.h"
#include "support/Files.h"
#include "support/LutFiles.h"

namespace vorlane::bench {
namespace {

constexpr int kTilesPerSide = 8;
constexpr int kNodes = kTilesPerSide * kTilesPerSide;

/// The PNG of an S-curve whose contrast differs a little between the channels.
std::vector<uint8_t> square_lut(float contrast, const std::filesystem::path& scratch) {
    const auto curve = [](int node, float strength) {
        const float v = node / (kNodes - 1.0f);
        return std::lerp(v, v * v * (3 - 2 * v), strength);
    };
    const auto paint = [&](int x, int y) {
        const int blue = y / kNodes * kTilesPerSide + x / kNodes;
        return host::Pixel{curve(x % kNodes, contrast), curve(y % kNodes, 0.9f * contrast),
                           curve(blue, 0.7f * contrast), 1};
    };
    constexpr int kSide = kTilesPerSide * kNodes;
    host::write_picture(scratch, host::painted(kSide, kSide, paint), host::Depth::bits16);
    const std::string png = test::read_file(scratch);
    return {png.begin(), png.end()};
}

}  // namespace

void add_film_stock(test::Catalogues& catalogues, const std::filesystem::path& folder) {
    std::vector<std::vector<uint8_t>> luts;
    for (const float contrast : {0.3f, 0.6f, 0.9f}) luts.push_back(square_lut(contrast, folder / "lut.png"));
    const std::vector<uint8_t> key_of_a_bundle_without_one(32);
    const std::string path = folder / "stock.mlut";
    test::write_file(path, test::multi_lut_file(luts, key_of_a_bundle_without_one, {{"nsid", "stock"}}));
    catalogues.add_film({.id = "stock", .lut_path = path});
}

}  // namespace vorlane::bench
