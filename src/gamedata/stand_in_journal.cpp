// The journal of stand-in calls.
#include "gamedata/stand_in_journal.h"

#include <cstring>

constinit CStandInJournal g_StandInJournal;

void CStandInJournal::Record(const char* name, int32_t arg0, int32_t arg1, int32_t arg2, int32_t arg3) {
    if (m_uiCount < kCapacity) {
        m_aCall[m_uiCount] = SStandInCall{name, {arg0, arg1, arg2, arg3}};
    }
    if (m_uiCount != UINT32_MAX) {
        ++m_uiCount;
    }
}

const SStandInCall* CStandInJournal::pGetCall(uint32_t i) const {
    const uint32_t kept = m_uiCount < kCapacity ? m_uiCount : kCapacity;
    return i < kept ? &m_aCall[i] : nullptr;
}

uint32_t CStandInJournal::uiCountOf(const char* name) const {
    uint32_t count = 0;
    for (uint32_t i = 0; pGetCall(i) != nullptr; ++i) {
        if (std::strcmp(m_aCall[i].pszName, name) == 0) {
            ++count;
        }
    }
    return count;
}

int32_t CStandInJournal::nFind(const char* name, uint32_t from) const {
    for (uint32_t i = from; pGetCall(i) != nullptr; ++i) {
        if (std::strcmp(m_aCall[i].pszName, name) == 0) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void CStandInJournal::Clear() {
    m_uiCount = 0;
    for (const char*& failure : m_apszFailure) {
        failure = nullptr;
    }
}

void CStandInJournal::FailNext(const char* name) {
    for (const char*& failure : m_apszFailure) {
        if (failure == nullptr) {
            failure = name;
            return;
        }
    }
}

bool CStandInJournal::bTakeFailure(const char* name) {
    for (const char*& failure : m_apszFailure) {
        if (failure != nullptr && std::strcmp(failure, name) == 0) {
            failure = nullptr;
            return true;
        }
    }
    return false;
}
