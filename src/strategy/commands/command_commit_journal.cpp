// The journal of command commits.
#include "strategy/commands/command_commit_journal.h"

#include <cstring>

// Collects commits in the order they are appended and stamps each with the pair last passed to
// SetDecision, which therefore has to be called before the commits it labels.
CCommitJournal g_CommitJournal;

void CCommitJournal::SetDecision(int32_t decision, int32_t district) {
    m_nDecision = decision;
    m_nDistrict = district;
}

void CCommitJournal::Append(const char* command, std::initializer_list<int32_t> fields) {
    Append(command, fields.begin(), static_cast<uint32_t>(fields.size()));
}

void CCommitJournal::Append(const char* command, const int32_t* fields, uint32_t count) {
    SCommitEntry entry{};
    // Only the pointer is stored, so the name must outlive the entry, as a literal does.
    entry.pszCommand = command;
    entry.nDecision = m_nDecision;
    entry.nDistrict = m_nDistrict;
    // 60 numbers are cut to the first 48, which keeps the copy below inside anField.
    entry.uiFieldNum = count < SCommitEntry::kFieldCapacity ? count : SCommitEntry::kFieldCapacity;
    if (fields != nullptr) {
        std::memcpy(entry.anField, fields, entry.uiFieldNum * sizeof(int32_t));
    } else {
        entry.uiFieldNum = 0;
    }
    m_Entries.push_back(entry);
}

const SCommitEntry* CCommitJournal::pGetEntry(uint32_t i) const {
    // The pointer leads into the vector, so a later Append or Clear can leave it dangling.
    return i < m_Entries.size() ? &m_Entries[i] : nullptr;
}

uint32_t CCommitJournal::uiCountOf(const char* command) const {
    uint32_t count = 0;
    for (const SCommitEntry& entry : m_Entries) {
        if (std::strcmp(entry.pszCommand, command) == 0) {
            ++count;
        }
    }
    return count;
}

void CCommitJournal::Clear() {
    m_Entries.clear();
}
