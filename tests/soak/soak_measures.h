// The soak's measures of a step (a month): its time, the process's resident and peak memory (from
// /proc/self/status) and the bytes in use in the game's heaps; the report they are written to; and
// the verdict that compares a window of steps at the start with one at the end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace soak {

struct SStep {
    int32_t nStep;
    double dMs;
    uint64_t ullResidentKb;
    uint64_t ullPeakKb;
    uint64_t ullHeapBytes;
};

// A line's value in kB from /proc/self/status ("VmRSS:", "VmHWM:"); 0 when missing.
inline uint64_t ullStatusKb(const char* key)
{
    std::ifstream in("/proc/self/status");
    const std::string prefix = key;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) {
            return std::strtoull(line.c_str() + prefix.size(), nullptr, 10);
        }
    }
    return 0;
}

inline SStep Measure(int32_t step, double ms, uint64_t heapBytes)
{
    return SStep{step, ms, ullStatusKb("VmRSS:"), ullStatusKb("VmHWM:"), heapBytes};
}

// The report: one comma-separated line a step, after a header line.
class CReport {
public:
    CReport(const std::string& path, const char* unit) : m_Out(path)
    {
        m_Out << unit << ",ms,resident_kb,peak_kb,heap_bytes\n";
    }
    void Write(const SStep& s)
    {
        m_Out << s.nStep << ',' << s.dMs << ',' << s.ullResidentKb << ',' << s.ullPeakKb << ',' << s.ullHeapBytes << '\n';
    }

private:
    std::ofstream m_Out;
};

struct SVerdict {
    std::string strText;                // the two windows' figures, one line each
    std::vector<std::string> aGrowth;  // what grew, one finding a measure
};

template <class F>
double dMedian(const std::vector<SStep>& steps, size_t from, size_t count, F value)
{
    std::vector<double> v;
    for (size_t i = from; i < from + count && i < steps.size(); ++i) {
        v.push_back(static_cast<double>(value(steps[i])));
    }
    if (v.empty()) {
        return 0.0;
    }
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The steps after the first skip, window of them at the start against the last window: the medians
// of time, resident memory and heap bytes, and the peak memory at each window's end. Grown: the
// heaps by more than a twentieth and a megabyte, the resident memory by more than a tenth and 16 MB,
// the time by more than half and a millisecond.
inline SVerdict Judge(const std::vector<SStep>& steps, size_t skip, size_t window, const char* unit)
{
    SVerdict verdict;
    if (steps.size() < skip + 2 * window) {
        window = steps.size() > skip ? (steps.size() - skip) / 2 : 0;
    }
    if (window == 0) {
        verdict.strText = "  too few steps to compare\n";
        return verdict;
    }
    const size_t start = skip;
    const size_t end = steps.size() - window;
    struct SWindow {
        double ms, residentMb, heapMb, peakMb;
        int32_t first, last;
    };
    const auto figures = [&](size_t from) {
        return SWindow{dMedian(steps, from, window, [](const SStep& s) { return s.dMs; }),
                       dMedian(steps, from, window, [](const SStep& s) { return s.ullResidentKb; }) / 1024.0,
                       dMedian(steps, from, window, [](const SStep& s) { return s.ullHeapBytes; }) / 1048576.0,
                       static_cast<double>(steps[from + window - 1].ullPeakKb) / 1024.0, steps[from].nStep,
                       steps[from + window - 1].nStep};
    };
    const SWindow a = figures(start);
    const SWindow b = figures(end);
    char line[320];
    for (const auto& [name, w] : {std::pair{"start", a}, std::pair{"end", b}}) {
        std::snprintf(line, sizeof line,
                      "  %-5s %ss %d-%d: %.1f ms a %s (median), resident %.1f MB, peak %.1f MB, heaps %.2f MB in use\n",
                      name, unit, w.first, w.last, w.ms, unit, w.residentMb, w.peakMb, w.heapMb);
        verdict.strText += line;
    }
    if (b.heapMb > a.heapMb * 1.05 + 1.0) {
        std::snprintf(line, sizeof line, "the heaps' bytes in use grew from %.2f MB to %.2f MB", a.heapMb, b.heapMb);
        verdict.aGrowth.emplace_back(line);
    }
    if (b.residentMb > a.residentMb * 1.10 + 16.0) {
        std::snprintf(line, sizeof line, "the resident memory grew from %.1f MB to %.1f MB", a.residentMb, b.residentMb);
        verdict.aGrowth.emplace_back(line);
    }
    if (b.ms > a.ms * 1.5 + 1.0) {
        std::snprintf(line, sizeof line, "the time a %s grew from %.1f ms to %.1f ms", unit, a.ms, b.ms);
        verdict.aGrowth.emplace_back(line);
    }
    return verdict;
}

}  // namespace soak
