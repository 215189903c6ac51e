// The working copy of a record table that the in-game record editors change: a copy of the whole
// table taken when the editor opens, a handle bound to the edited record inside it, a snapshot of
// that record to tell a change, the copy written back in one step on decide, and the question asked
// before a changed copy is thrown away.
#pragma once

#include <cstdint>
#include <cstring>
#include <new>

#include "core/memory/memory_allocator_if.h"
#include "gamedata/record_table.h"

namespace edit_working_copy {

// The allocation tag of every editing table.
constexpr uint32_t kEditAllocTag = 40;
// "Discard the changes?" asked before a cancel throws a changed copy away.
constexpr uint32_t kMsgDiscard = 5276;

// Asks kMsgDiscard as a yes/no narration; true for yes.
bool bAskDiscard();

}  // namespace edit_working_copy

// TElement: the game's table (Backup and Restore of its SBackup image); THandle: its handle type.
template <class TElement, class THandle>
class TEditWorkingCopy {
public:
    using SBackup = typename TElement::SBackup;
    using SRecord = typename THandle::SRecord;
    static constexpr uint32_t kCount = sizeof(SBackup) / sizeof(SRecord);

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
        m_Working.Initialize(TRecordInit<SRecord>{nullptr});
        m_uiShown = kCount;
    }
    bool isCreated() const { return m_pCopy != nullptr; }

    // Record n of the copy; null for n of kCount or more and without a copy.
    SRecord* pGetRecord(uint32_t n) { return m_pCopy != nullptr && n < kCount ? &m_pCopy->aRecord[n] : nullptr; }
    const SRecord* pGetRecord(uint32_t n) const
    {
        return m_pCopy != nullptr && n < kCount ? &m_pCopy->aRecord[n] : nullptr;
    }

    // Makes record n the edited one: the snapshot taken and the working handle bound to it; false,
    // nothing changed, for a number outside the copy.
    bool bSetRecord(uint32_t n)
    {
        SRecord* record = pGetRecord(n);
        if (record == nullptr) {
            return false;
        }
        std::memcpy(&m_Snapshot, record, sizeof(SRecord));
        m_Working.Initialize(TRecordInit<SRecord>{record});
        m_uiShown = n;
        return true;
    }
    // The handle of the edited record (unbound before bSetRecord).
    THandle& rGetWorking() { return m_Working; }
    const SRecord& rGetSnapshot() const { return m_Snapshot; }
    // The edited record's number; kCount before bSetRecord.
    uint32_t uiGetShown() const { return m_uiShown; }

    // Whether record n of the copy differs from the snapshot; false for n outside the copy.
    bool IsChanged(uint32_t n) const
    {
        const SRecord* record = pGetRecord(n);
        return record != nullptr && std::memcmp(record, &m_Snapshot, sizeof(SRecord)) != 0;
    }

    // The whole copy written into table in one step.
    void Commit(TElement* table) const
    {
        if (table != nullptr && m_pCopy != nullptr) {
            table->Restore(m_pCopy);
        }
    }

private:
    SBackup* m_pCopy = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    THandle m_Working;
    SRecord m_Snapshot{};
    uint32_t m_uiShown = kCount;
};
