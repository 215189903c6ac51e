// An index of items over byte ranges of memory, for a backend that keeps objects over engine memory:
// which items' ranges may overlap a range, without walking every item. Ranges are filed under the
// 64 KiB pages they touch; a query gathers the items filed under the pages its range touches, once
// each, and the caller checks each for a true overlap. Its memory is the host's.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/kernel/os_host_memory.h"

namespace plat {

template <typename T>
class CGx2RangeIndex {
public:
    static constexpr uint32_t kPageShift = 16;

    // Files `item` over [start, start + size); nothing for an empty range.
    void Add(T* item, uintptr_t start, uint64_t size)
    {
        if (size == 0) {
            return;
        }
        for (uint64_t page = uiFirstPage(start), last = uiLastPage(start, size); page <= last; ++page) {
            m_Pages[page].push_back(item);
        }
    }

    // Takes `item` off the range it was filed over.
    void Remove(T* item, uintptr_t start, uint64_t size)
    {
        if (size == 0) {
            return;
        }
        for (uint64_t page = uiFirstPage(start), last = uiLastPage(start, size); page <= last; ++page) {
            const auto found = m_Pages.find(page);
            if (found == m_Pages.end()) {
                continue;
            }
            THostVector<T*>& items = found->second;
            const auto at = std::find(items.begin(), items.end(), item);
            if (at != items.end()) {
                *at = items.back();
                items.pop_back();
            }
            if (items.empty()) {
                m_Pages.erase(found);
            }
        }
    }

    // Adds to `out` every item filed under a page that [start, start + size) touches, once each
    // (what `out` held before is left as it was); the items come in no particular order.
    template <class A>
    void Gather(uintptr_t start, uint64_t size, std::vector<T*, A>* out) const
    {
        if (size == 0) {
            return;
        }
        const size_t before = out->size();
        const uint64_t first = uiFirstPage(start);
        const uint64_t last = uiLastPage(start, size);
        if (last - first >= m_Pages.size()) {
            // A range wider than the pages filed: walk those instead.
            for (const auto& [page, items] : m_Pages) {
                if (page >= first && page <= last) {
                    out->insert(out->end(), items.begin(), items.end());
                }
            }
        } else {
            for (uint64_t page = first; page <= last; ++page) {
                const auto found = m_Pages.find(page);
                if (found != m_Pages.end()) {
                    out->insert(out->end(), found->second.begin(), found->second.end());
                }
            }
        }
        if (out->size() - before > 1) {
            std::sort(out->begin() + static_cast<std::ptrdiff_t>(before), out->end());
            out->erase(std::unique(out->begin() + static_cast<std::ptrdiff_t>(before), out->end()), out->end());
        }
    }

    // The pages [start, start + size) touches (0 for an empty range).
    static uint64_t ullPagesOf(uintptr_t start, uint64_t size)
    {
        return size == 0 ? 0 : uiLastPage(start, size) - uiFirstPage(start) + 1;
    }

    bool bEmpty() const { return m_Pages.empty(); }

private:
    static uint64_t uiFirstPage(uintptr_t start) { return uint64_t{start} >> kPageShift; }
    static uint64_t uiLastPage(uintptr_t start, uint64_t size) { return (uint64_t{start} + size - 1) >> kPageShift; }

    using SPage = std::pair<const uint64_t, THostVector<T*>>;
    std::unordered_map<uint64_t, THostVector<T*>, std::hash<uint64_t>, std::equal_to<uint64_t>, CHostAllocator<SPage>>
        m_Pages;
};

}  // namespace plat
