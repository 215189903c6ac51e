// A commit's record fields gathered for the commit journal: numbers added in record order while the
// journal's entry has room (the rest are dropped, as the journal drops them).
#pragma once

#include <cstdint>

#include "strategy/commands/command_commit_journal.h"

class CActionUnit;
class CHouse;
class CPerson;

// A record's number as the commit journal keeps it: -1 for null.
int32_t nCommitNumberOf(const CHouse* house);
int32_t nCommitNumberOf(const CPerson* person);
int32_t nCommitNumberOf(const CActionUnit* unit);

class CCommitFields {
public:
    CCommitFields& Add(int32_t value) {
        if (m_uiNum < SCommitEntry::kFieldCapacity) {
            m_anField[m_uiNum++] = value;
        }
        return *this;
    }
    // list[0..count).
    template <class T>
    CCommitFields& AddList(const T* list, int32_t count) {
        for (int32_t i = 0; i < count && m_uiNum < SCommitEntry::kFieldCapacity; ++i) {
            Add(static_cast<int32_t>(list[i]));
        }
        return *this;
    }
    // Appends the fields to the commit journal under the commit step's name.
    void Append(const char* command) const { g_CommitJournal.Append(command, m_anField, m_uiNum); }

private:
    int32_t m_anField[SCommitEntry::kFieldCapacity] = {};
    uint32_t m_uiNum = 0;
};
