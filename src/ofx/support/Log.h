#pragma once

/// Traces of the conversation with the host, for debugging. They are written, to standard error, only by a build with
/// VORLANE_OFX_TRACE defined.
namespace OFX::Log {

[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void error(const char* format, ...);

}  // namespace OFX::Log
