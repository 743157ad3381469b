#pragma once
// Peak memory of a piece of work, for the readers' hostile tests and benchmarks.
#include <functional>

// How far the process's resident memory rose above where it stood while `work` ran (the
// kernel's high-water mark, reset first); -1 where the system cannot tell.
long long PeakMemoryGrowth(const std::function<void()>& work);
