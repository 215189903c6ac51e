// The content builder's heavy loops (painted faces, composed music) on a few threads: each thread takes
// the next index left until none is.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace content_builder {

// Calls work(i) for every i below count, on up to four threads (one for a handful of items).
template <class F>
void ForEachOnThreads(size_t count, F&& work)
{
    std::atomic<size_t> next{0};
    const auto take = [&] {
        for (size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    std::vector<std::thread> threads;
    const uint32_t helpers = count > 4 ? std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1 : 0u;
    for (uint32_t t = 0; t < helpers; ++t) {
        threads.emplace_back(take);
    }
    take();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

}  // namespace content_builder
