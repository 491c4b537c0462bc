#pragma once

namespace vorlane::test {

/// From now on every `write` to the descriptor returns 0 at once, as a device that takes nothing may. It cannot be
/// undone, so only a child process should call it. Throws when the kernel refuses.
void stall_writes_to(int descriptor);

}  // namespace vorlane::test
