// The count of the threads inside a pass over pointers that another thread may withdraw (a callback
// that reads a table of attached objects), so that the withdrawing thread can wait out every pass
// that may still use what it withdrew, without a lock on the pass's side.
#pragma once
#include <atomic>
#include <cstdint>

namespace plat {

class CPassCount {
public:
    // Entered before the pass reads the pointers, left once it no longer uses what they point to.
    void Enter() { m_uiInside.fetch_add(1, std::memory_order_seq_cst); }
    void Leave() { m_uiInside.fetch_sub(1, std::memory_order_release); }
    // Waits until no pass is inside. Called after the pointers are withdrawn (stored with sequential
    // consistency, as the pass reads them): a pass that enters after the withdrawal no longer finds
    // them, and one that entered before is waited for. Never called from inside a pass of the same
    // count, which would wait for itself.
    void WaitOut() const;
    uint32_t uiInside() const { return m_uiInside.load(std::memory_order_acquire); }

private:
    std::atomic<uint32_t> m_uiInside{0};
};

}  // namespace plat
