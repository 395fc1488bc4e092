#pragma once
// Start-up timing for the benchmark script: with ORVALE_TRACE_STARTUP set, the
// program prints the wall-clock time of its milestones on standard output.

namespace shell {

// Prints "orvale-startup <milestone> <milliseconds since the epoch>".
void traceStartup(const char* milestone);

} // namespace shell
