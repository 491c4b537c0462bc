#pragma once

#include "host/Picture.h"

namespace vorlane::host {

/// The built-in test picture: a lit sphere, a card of 16 grey steps and colour patches, and a string of lamps.
/// Rec.709 with gamma 2.2, from 0 to 1. It is composed for 16:9.
Picture test_scene(int width = 1920, int height = 1080);

}  // namespace vorlane::host
