// The online tables: raw tables with a count word that the online core's lists set, and lookups
// bounded by it as well as by the capacity.
#pragma once

#include <cstdint>
#include <cstring>

#include "gamedata/raw_table.h"

// N records with a count word (InitialCount after construction). The scenario and save-file
// operations follow the form; LoadFromMemory replaces the first records and the count from a list.
template <class THandle, uint32_t N, SRawTableForm Form, int32_t InitialCount>
class TNetTable : public TRawTable<THandle, N, Form> {
    static_assert(InitialCount >= 0 && static_cast<uint32_t>(InitialCount) <= N, "count past the capacity");

public:
    using SRecord = typename THandle::SRecord;

    constexpr TNetTable() = default;

    int32_t nGetCount() const { return m_nCount; }

    // The handle of slot n below the capacity and the count (n taken unsigned); null otherwise.
    THandle* pcGetCounted(uint32_t n) { return n < static_cast<uint32_t>(m_nCount) ? this->pcGet(n) : nullptr; }
    const THandle* pcGetCounted(uint32_t n) const {
        return n < static_cast<uint32_t>(m_nCount) ? this->pcGet(n) : nullptr;
    }

    // Copies n records of list (which may overlap the records) to the start of the array and makes
    // the count n. A count below 0 or above the capacity, or a null list with records, is refused:
    // false, with records and count unchanged.
    bool LoadFromMemory(const SRecord* list, int32_t n) {
        if (n < 0 || static_cast<uint32_t>(n) > N || (list == nullptr && n != 0)) {
            return false;
        }
        if (n != 0) {
            std::memmove(this->pbyGetRecordBytes(), list, static_cast<uint32_t>(n) * sizeof(SRecord));
        }
        m_nCount = n;
        return true;
    }

protected:
    int32_t m_nCount = InitialCount;
};
