#pragma once

namespace vorlane::test {

/// Whether `stall_writes_to` can work on this architecture; a test that needs it skips where it cannot.
bool writes_can_be_stalled();

/// From now on every `write` to the descriptor returns 0 at once, as a device that takes nothing may. It cannot be
/// undone, so only a child process should call it. Throws when the kernel refuses, or where writes cannot be stalled.
void stall_writes_to(int descriptor);

}  // namespace vorlane::test
