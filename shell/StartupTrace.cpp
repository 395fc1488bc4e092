/*
 * Prints time-stamped milestones when an environment variable, looked up once per process, is set,
 * flushing each line so a piped reader gets it promptly.
 */
#include "StartupTrace.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

namespace shell {

void traceStartup(const char* milestone)
{
    static const bool enabled = std::getenv("ORVALE_TRACE_STARTUP") != nullptr;
    if (!enabled)
        return;
    std::printf("orvale-startup %s %lld\n", milestone,
                static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
    std::fflush(stdout);
}

} // namespace shell
