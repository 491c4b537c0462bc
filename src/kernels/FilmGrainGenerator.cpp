/*
 * Hands the grain options to the generator kernel with a newly drawn seed for each setup.
 */
#include "kernels/FilmGrainGenerator.h"

#include <utility>

#include "kernels/RandomSource.h"

namespace vorlane {

FilmGrainGenerator::FilmGrainGenerator(const void* command_queue, const Options& options, Texture source,
                                       Texture destination, bool wait_until_completed, const std::string& library_path)
    : Kernel(command_queue, "kernel_film_grain_generator", std::move(source), std::move(destination),
             wait_until_completed, library_path),
      options_(options) {}

void FilmGrainGenerator::setup(CommandEncoder& encoder) {
    // Static, so that all generators draw from one sequence. FilmGrainKernel makes a new generator
    // at every run, and a source of its own would start afresh each time.
    static RandomSource seeds;
    encoder.set_from(2, options_.first_integer, options_.cluster_size, options_.size, options_.second_integer,
                     options_.color, options_.rotation, seeds.draw());
}

}  // namespace vorlane
