// The journal of command commits: every commit step of a strategy command appends the numbers of its
// parameter record here, with the AI decision and district that made it, so that tests and the
// headless chronicle can read what was committed and in which order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// One commit: the commit step's name (a literal such as "CStrategyHaizokuCmdCtrl::PostProcess"), the
// AI decision and district current when it was made (-1 outside an AI run), and the record's fields
// as numbers in the record's order (records and objects by their numbers, -1 for null).
struct SCommitEntry {
    static constexpr uint32_t kFieldCapacity = 48;
    const char* pszCommand;
    int32_t nDecision;
    int32_t nDistrict;
    uint32_t uiFieldNum;
    int32_t anField[kFieldCapacity];
};

// Main thread only.
class CCommitJournal {
public:
    // The decision and district that the following commits belong to; (-1, -1) after the run.
    void SetDecision(int32_t decision, int32_t district);
    int32_t nGetDecision() const { return m_nDecision; }
    int32_t nGetDistrict() const { return m_nDistrict; }

    // Appends a commit; fields past the capacity are dropped.
    void Append(const char* command, std::initializer_list<int32_t> fields);
    void Append(const char* command, const int32_t* fields, uint32_t count);

    uint32_t uiGetCount() const { return static_cast<uint32_t>(m_Entries.size()); }
    // Commit i, or null past the end.
    const SCommitEntry* pGetEntry(uint32_t i) const;
    // How many commits carry the name.
    uint32_t uiCountOf(const char* command) const;
    // Forgets every commit (the decision stays).
    void Clear();

private:
    std::vector<SCommitEntry> m_Entries;
    int32_t m_nDecision = -1;
    int32_t m_nDistrict = -1;
};

extern CCommitJournal g_CommitJournal;
