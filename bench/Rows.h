/*
 * Lists the renders to be timed as data: each row names a bundle and the settings to change in a
 * new instance, and `run` takes the rows from top to bottom, so their order matters.
 */
#pragma once

#include "host/Value.h"

namespace vorlane::bench {

struct Row {
    // Padded to 20 characters in the table, so a longer name would push its columns out of line.
    std::string name;
    std::string bundle;
    host::Settings settings = {};
    /// A film in the catalogue is applied by default, and stays there: such rows come last.
    bool with_film_stock = false;
};

// The "stock" that the last row selects is the id that `add_film_stock` gives its film, so the two
// must change together.
inline const Row kRows[] = {
    {"false colours off", "VorlaneFalseColors"},
    {"false colours on", "VorlaneFalseColors", {{"falseColorEnabled", true}}},
    {"film defaults", "VorlaneFilm"},
    {"grain", "VorlaneFilm", {{"grainEnabled", true}}},
    {"halation", "VorlaneFilm", {{"halationEnabled", true}}},
    {"bloom", "VorlaneFilm", {{"bloomCorrectionEnabled", true}}},
    {"defringe", "VorlaneFilm", {{"inputEnabled", true}}},
    {"all four looks",
     "VorlaneFilm",
     {{"grainEnabled", true}, {"halationEnabled", true}, {"bloomCorrectionEnabled", true}, {"inputEnabled", true}}},
    {"colour chain",
     "VorlaneFilm",
     {{"inputTemperature", 20},
      {"inputTint", -10},
      {"profileList", "stock"},
      {"indexISO", 0.5},
      {"expandEnabled", true},
      {"blackPoint", 3},
      {"whitePoint", 95},
      {"printCorrectionExposure", 0.25},
      {"printCorrectionContrast", 10},
      {"printCorrectionColorDensity", 20},
      {"printCorrectionSaturation", 90},
      {"colorHeadEnabled", true},
      {"slideColorHeadYellow", 5},
      {"slideColorHeadCyan", -5},
      {"vignetteEnabled", true}},
     true},
};

}  // namespace vorlane::bench
