// The working copy of a record table that the in-game record editors change: a copy of the whole
// table taken when the editor opens, a handle bound to the edited record inside it (to its record in
// each of the two arrays of a two-array table), a snapshot of that record to tell a change, whether a
// changed record was left for another, the copy written back in one step on decide, and the question
// asked before a changed copy is thrown away.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/record_table.h"

namespace edit_working_copy {

// The allocation tag of every editing table.
constexpr uint32_t kEditAllocTag = 40;
// "Discard the changes?" asked before a cancel throws a changed copy away.
constexpr uint32_t kMsgDiscard = 5276;

// Asks kMsgDiscard as a yes/no narration; true for yes.
bool bAskDiscard();

// The second record type of a two-record handle; an empty stand-in for a one-record handle.
struct SNoSecondRecord {};
template <class THandle, class = void>
struct TSecondRecord {
    using type = SNoSecondRecord;
};
template <class THandle>
struct TSecondRecord<THandle, std::void_t<typename THandle::SRecord2>> {
    using type = typename THandle::SRecord2;
};

}  // namespace edit_working_copy

// TElement: the game's table (Backup and Restore of its SBackup image); THandle: its handle type.
template <class TElement, class THandle>
class TEditWorkingCopy {
public:
    using SBackup = typename TElement::SBackup;
    using SRecord = typename THandle::SRecord;
    using SRecord2 = typename edit_working_copy::TSecondRecord<THandle>::type;
    static constexpr bool kTwoRecords = !std::is_same_v<SRecord2, edit_working_copy::SNoSecondRecord>;
    static constexpr uint32_t kCount = TElement::kCapacity;

    TEditWorkingCopy() = default;
    ~TEditWorkingCopy() { Destroy(); }
    TEditWorkingCopy(const TEditWorkingCopy&) = delete;
    TEditWorkingCopy& operator=(const TEditWorkingCopy&) = delete;

    // Takes the copy of table from allocator; false, with no copy, when either is missing or the
    // allocation is refused.
    bool bCreate(const TElement* table, ovra::IMemoryAllocator* allocator)
    {
        Destroy();
        if (table == nullptr || allocator == nullptr) {
            return false;
        }
        void* memory = allocator->Alloc(sizeof(SBackup), ovra::MakeAllocInfo(edit_working_copy::kEditAllocTag));
        if (memory == nullptr) {
            return false;
        }
        m_pCopy = new (memory) SBackup;
        m_pAllocator = allocator;
        table->Backup(m_pCopy);
        return true;
    }
    void Destroy()
    {
        if (m_pCopy != nullptr) {
            m_pAllocator->Free(m_pCopy);
        }
        m_pCopy = nullptr;
        m_pAllocator = nullptr;
        Bind(kCount);
        m_uiShown = kCount;
        m_bLeftChanged = false;
    }
    bool isCreated() const { return m_pCopy != nullptr; }

    // Record n of the copy; null for n of kCount or more and without a copy.
    SRecord* pGetRecord(uint32_t n) { return m_pCopy != nullptr && n < kCount ? &m_pCopy->aRecord[n] : nullptr; }
    const SRecord* pGetRecord(uint32_t n) const
    {
        return m_pCopy != nullptr && n < kCount ? &m_pCopy->aRecord[n] : nullptr;
    }

    // Makes record n the edited one. Leaving another edited record that differs from its snapshot is
    // remembered (isLeftChanged); then, for n inside the copy, the snapshot is taken and the working
    // handle bound to it. False, with the edited record kept, for a number outside the copy.
    bool bSetRecord(uint32_t n)
    {
        if (m_uiShown < kCount && m_uiShown != n && IsChanged(m_uiShown)) {
            m_bLeftChanged = true;
        }
        SRecord* record = pGetRecord(n);
        if (record == nullptr) {
            return false;
        }
        std::memcpy(&m_Snapshot, record, sizeof(SRecord));
        if constexpr (kTwoRecords) {
            std::memcpy(&m_Snapshot2, &m_pCopy->aRecord2[n], sizeof(SRecord2));
        }
        Bind(n);
        m_uiShown = n;
        return true;
    }
    // Whether a changed record was left for another since the copy was taken or the last ClearLeft.
    bool isLeftChanged() const { return m_bLeftChanged; }
    void ClearLeft() { m_bLeftChanged = false; }
    // The handle of the edited record (unbound before bSetRecord).
    THandle& rGetWorking() { return m_Working; }
    const THandle& rGetWorking() const { return m_Working; }
    const SRecord& rGetSnapshot() const { return m_Snapshot; }
    // The edited record's number; kCount before bSetRecord.
    uint32_t uiGetShown() const { return m_uiShown; }

    // Whether record n of the copy (both of its records in a two-array table) differs from the
    // snapshot; false for n outside the copy.
    bool IsChanged(uint32_t n) const
    {
        const SRecord* record = pGetRecord(n);
        if (record == nullptr) {
            return false;
        }
        if (std::memcmp(record, &m_Snapshot, sizeof(SRecord)) != 0) {
            return true;
        }
        if constexpr (kTwoRecords) {
            return std::memcmp(&m_pCopy->aRecord2[n], &m_Snapshot2, sizeof(SRecord2)) != 0;
        }
        return false;
    }

    // The whole copy written into table in one step.
    void Commit(TElement* table) const
    {
        if (table != nullptr && m_pCopy != nullptr) {
            table->Restore(m_pCopy);
        }
    }

private:
    // The working handle bound to record n of the copy; unbound for n outside it.
    void Bind(uint32_t n)
    {
        const bool inside = m_pCopy != nullptr && n < kCount;
        if constexpr (kTwoRecords) {
            m_Working.Initialize(typename THandle::SInit{inside ? &m_pCopy->aRecord[n] : nullptr,
                                                         inside ? &m_pCopy->aRecord2[n] : nullptr});
        } else {
            m_Working.Initialize(TRecordInit<SRecord>{inside ? &m_pCopy->aRecord[n] : nullptr});
        }
    }

    SBackup* m_pCopy = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    THandle m_Working;
    SRecord m_Snapshot{};
    [[no_unique_address]] SRecord2 m_Snapshot2{};
    uint32_t m_uiShown = kCount;
    bool m_bLeftChanged = false;
};
