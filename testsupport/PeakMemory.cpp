#include "PeakMemory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// A "VmRSS:" style line of /proc/self/status, in bytes; -1 when absent.
[[maybe_unused]] long long statusBytes(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long long kb = -1;
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) kb = std::atoll(line + n);
    std::fclose(f);
    return kb < 0 ? -1 : kb * 1024;
}
} // namespace

long long PeakMemoryGrowth(const std::function<void()>& work) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's shadow memory and quarantine count in the process's resident size.
    work();
    return -1;
#else
    // Writing 5 to clear_refs resets the high-water mark to the present size. It is a control of
    // the kernel's, not a file: the safe writer's temporary file and rename cannot reach it.
    const int fd = ::open("/proc/self/clear_refs", O_WRONLY | O_CLOEXEC);
    const bool reset = fd >= 0 && ::write(fd, "5", 1) == 1;
    if (fd >= 0 && ::close(fd) != 0) return -1;
    const long long before = statusBytes("VmRSS:");
    work();
    const long long peak = statusBytes("VmHWM:");
    if (!reset || before < 0 || peak < 0) return -1;
    return peak - before;
#endif
}
