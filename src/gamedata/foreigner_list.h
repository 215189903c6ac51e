// The derived handle lists of the foreign records: up to N handles in order, a null entry after the
// last, and their count (foreign-city stayers, a foreign district's cities, a foreign force's districts).
#pragma once

#include <cstdint>

template <class T, int32_t N>
class TForeignerHandleList {
public:
    static constexpr int32_t kMax = N;

    constexpr TForeignerHandleList() = default;

    // Every entry null, the count 0.
    void Reset() {
        for (T*& entry : m_ap) {
            entry = nullptr;
        }
        m_nCount = 0;
    }
    // Whether one of the counted entries is handle (a null handle is never listed).
    bool isListed(const T* handle) const {
        for (int32_t i = 0; handle != nullptr && i < m_nCount; ++i) {
            if (m_ap[i] == handle) {
                return true;
            }
        }
        return false;
    }
    // Appends a non-null handle while fewer than N are stored; no search for a double entry.
    bool bAppend(T* handle) {
        if (handle == nullptr || m_nCount >= N) {
            return false;
        }
        m_ap[m_nCount++] = handle;
        m_ap[m_nCount] = nullptr;
        return true;
    }
    // Removes the first entry of handle, moving later entries down and nulling the freed last one.
    // A handle that is not listed leaves the entries and the count as they are.
    bool bRemove(const T* handle) {
        for (int32_t i = 0; handle != nullptr && i < m_nCount; ++i) {
            if (m_ap[i] != handle) {
                continue;
            }
            for (int32_t j = i; j + 1 < m_nCount; ++j) {
                m_ap[j] = m_ap[j + 1];
            }
            m_ap[--m_nCount] = nullptr;
            return true;
        }
        return false;
    }
    // Swaps entries i and j (both below the count).
    void Swap(int32_t i, int32_t j) {
        if (isInCount(i) && isInCount(j)) {
            T* first = m_ap[i];
            m_ap[i] = m_ap[j];
            m_ap[j] = first;
        }
    }

    int32_t nGetCount() const { return m_nCount; }
    // Entry i; null at and past the count.
    T* pGet(int32_t i) const { return isInCount(i) ? m_ap[i] : nullptr; }
    // The entries, null-terminated (N + 1 of them).
    T* const* pGetArray() const { return m_ap; }

private:
    bool isInCount(int32_t i) const { return static_cast<uint32_t>(i) < static_cast<uint32_t>(m_nCount); }

    T* m_ap[N + 1] = {};
    int32_t m_nCount = 0;
};
