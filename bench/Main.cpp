/*
 * Times renders through the bundles and prints each in milliseconds and as a multiple of one frame
 * copy. The words on the command line choose the rows, and each chosen row gets a freshly loaded
 * bundle and a new instance, measured from memory and then on an OpenCL queue. A standard
 * exception on the way ends the run with a message and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <CLI/CLI.hpp>

#include "bench/FilmStock.h"
#include "bench/Rows.h"
#include "bench/Textures.h"
#include "bench/Timing.h"
#include "host/Instance.h"
#include "host/Scene.h"
#include "support/Files.h"

namespace vorlane::bench {
namespace {

/// A frame that fails is quick, so anything that the plug-in says ends the run.
double frame_milliseconds(host::Instance& instance, const host::Picture& frame, const host::GpuQueue* queue) {
    // Both images are filled, and uploaded if there is a queue, before the clock starts, so only
    // the render and the look at the messages are timed.
    const host::Image source(frame, {}, queue);
    host::Image output(frame, {}, queue);
    OfxTime time = 0;
    return steady_milliseconds([&] {
        // The time goes up with each call, warm-up included, so no two renders of one measurement
        // share it.
        instance.render(&source, &output, {.time = time++, .queue = queue});
        if (const auto said = instance.take_messages(); !said.empty()) throw std::runtime_error(said.back().text);
    });
}

std::vector<double> row_milliseconds(const Row& row, const host::Picture& frame) {
    // Loaded anew for each row, after its film stock has been added, and declared before the
    // instance so that it is destroyed after it.
    const host::Bundle bundle(VORLANE_BUNDLES "/" + row.bundle + ".ofx.bundle");
    host::Instance instance(bundle);
    instance.set(row.settings);
    std::vector<double> times;
    for (const host::GpuQueue* queue : host::roads()) times.push_back(frame_milliseconds(instance, frame, queue));
    return times;
}

void run(int width, int height, const std::vector<std::string>& words) {
    // No words pick every row. Otherwise one match anywhere in the name is enough: "colour" picks
    // both rows of false colours and the colour chain.
    const auto wanted = [&](const std::string& name) {
        const auto in_name = [&](const std::string& word) { return name.find(word) != std::string::npos; };
        return words.empty() || std::ranges::any_of(words, in_name);
    };
    const bool textures = std::ranges::any_of(kTextureRows, wanted),
               bundles = std::ranges::any_of(kRows, wanted, &Row::name);
    if (!textures && !bundles) throw std::invalid_argument("no row has such a name");

    const test::TemporaryFolder folder;
    // Set before a bundle loads, as the plug-in shares this process's environment. The data folder
    // is replaced, but a log file that the caller has already named stays.
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    setenv("VORLANE_LOGFILE", (folder / "log.txt").c_str(), 0);
    test::Catalogues catalogues("com.vorlane.film.v5");

    const host::Picture frame = host::test_scene(width, height);
    // Other work on the machine comes and goes, so each row of the bundles is set against frame copies timed just
    // before and after it.
    double copy_before = frame_copy_milliseconds(frame);
    std::printf("A steady frame of %dx%d. One frame copy takes %.2f ms.\n\n", width, height, copy_before);
    if (textures) measure_fresh_textures(width, height, copy_before);
    if (!bundles) return;
    std::printf("%20s%19s%19s%11s\n", "", "from memory", "on the queue", "copy");
    std::printf("%20s%11s%8s%11s%8s%11s\n", "", "ms", "copies", "ms", "copies", "ms");
    for (const Row& row : kRows) {
        if (!wanted(row.name)) continue;
        if (row.with_film_stock) add_film_stock(catalogues, folder.path());
        const std::vector<double> times = row_milliseconds(row, frame);
        const double copy_after = frame_copy_milliseconds(frame);
        // With copies of 10 and 12 ms around it, a render of 55 ms counts as 5.0 copies of 11 ms.
        const double copy = (copy_before + copy_after) / 2;
        std::printf("%-20s", row.name.c_str());
        for (const double time : times) std::printf("%11.1f %7.1f", time, time / copy);
        std::printf("%11.2f\n", copy);
        std::fflush(stdout);
        copy_before = copy_after;
    }
}

}  // namespace
}  // namespace vorlane::bench

int main(int argc, char** argv) {
    CLI::App app("Times the bundles and a pass into fresh textures, in milliseconds and in copies of the frame.",
                 "vorlane-bench");
    std::array<int, 2> size = {3840, 2160};
    std::vector<std::string> words;
    app.add_option("--size", size, "The frame, 3840x2160 unless given")
        ->delimiter('x')
        ->check(CLI::Range(1, 16384))
        ->option_text("WIDTHxHEIGHT");
    app.add_option("words", words, "Only the rows whose names hold one of these");
    CLI11_PARSE(app, argc, argv);
    try {
        vorlane::bench::run(size[0], size[1], words);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vorlane-bench: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
