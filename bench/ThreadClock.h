#pragma once

#include <algorithm>
#include <ctime>
#include <vector>

// The benchmarks time the CPU their own thread spends: the machine they run on may be busy
// with other work, which wall time would count.
namespace Bench {

inline double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Thread CPU seconds that body takes.
template <typename Body>
double Timed(Body&& body) {
    const double start = ThreadSeconds();
    body();
    return ThreadSeconds() - start;
}

// The median of body's thread CPU seconds over runs runs: a yardstick that a preempted run or
// a cold cache does not skew.
template <typename Body>
double MedianSeconds(int runs, Body&& body) {
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        seconds.push_back(Timed(body));
    }
    const auto middle = seconds.begin() + static_cast<long>(seconds.size() / 2);
    std::nth_element(seconds.begin(), middle, seconds.end());
    return *middle;
}

} // namespace Bench
