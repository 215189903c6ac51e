// What the GPU stand-in's backend did per frame in a frame benchmark: the draws executed, the draw
// calls issued to the renderer, the renderer state changes, the images uploaded and read back,
// summed over the frames and reported as counters averaged per frame.
#pragma once
#include <benchmark/benchmark.h>

#include "platform/gx2/gx2_backend.h"

namespace bench_counts {

class CFrameCounts {
public:
    void Add(const plat::SGx2BackendCounts& frame)
    {
        m_adSum[0] += frame.uiDraws;
        m_adSum[1] += frame.uiIssuedDraws;
        m_adSum[2] += frame.uiStateChanges;
        m_adSum[3] += frame.uiUploads;
        m_adSum[4] += frame.uiReadBacks;
    }

    void Report(benchmark::State& state) const
    {
        static const char* const kNames[] = {"draws", "gl_draws", "state_changes", "uploads", "read_backs"};
        for (int i = 0; i < 5; ++i) {
            state.counters[kNames[i]] = benchmark::Counter(m_adSum[i], benchmark::Counter::kAvgIterations);
        }
    }

private:
    double m_adSum[5] = {};
};

}  // namespace bench_counts
