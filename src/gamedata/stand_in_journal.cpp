// The journal of noted calls.
#include "gamedata/stand_in_journal.h"

#include <cstring>
#include <mutex>

// Keeps a bounded list of calls, each a name with four integers, in the order they were recorded,
// together with a set of names armed to fail once. Calls are appended until the array is full,
// then read back by index or name, or handed to a sink and emptied. Names are held as pointers and
// compared by content, so a string must stay alive as long as its entry. One lock guards the
// state, and sinks run while it is held, so a sink must not call back into the journal.
constinit CStandInJournal g_StandInJournal;

namespace {

// Every journal's calls go under one lock (there is one journal), kept out of the header.
constinit std::mutex s_Lock;

}  // namespace

void CStandInJournal::Record(const char* name, int32_t arg0, int32_t arg1, int32_t arg2, int32_t arg3) {
    const std::lock_guard<std::mutex> lock(s_Lock);
    // With an overflow sink the full array is handed over and filling restarts at entry 0. Without
    // one, later calls are counted but not stored.
    if (m_uiCount == kCapacity && m_pfnOverflow != nullptr) {
        m_pfnOverflow(m_pOverflowContext, m_aCall, kCapacity);
        m_uiCount = 0;
    }
    if (m_uiCount < kCapacity) {
        m_aCall[m_uiCount] = SStandInCall{name, {arg0, arg1, arg2, arg3}};
    }
    // The count stops at its maximum, since wrapping to 0 would make a full journal look empty.
    if (m_uiCount != UINT32_MAX) {
        ++m_uiCount;
    }
}

uint32_t CStandInJournal::uiGetCount() const {
    const std::lock_guard<std::mutex> lock(s_Lock);
    return m_uiCount;
}

const SStandInCall* CStandInJournal::pGetCall(uint32_t i) const {
    const std::lock_guard<std::mutex> lock(s_Lock);
    return i < uiKept() ? &m_aCall[i] : nullptr;
}

uint32_t CStandInJournal::uiCountOf(const char* name) const {
    uint32_t count = 0;
    // pGetCall takes the lock on each step, so holding it here as well would lock a non-recursive
    // mutex twice.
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

// Armed failures are dropped along with the calls; the overflow sink stays set.
void CStandInJournal::Clear() { Drain(nullptr, nullptr); }

void CStandInJournal::Drain(StandInSink sink, void* context) {
    const std::lock_guard<std::mutex> lock(s_Lock);
    if (sink != nullptr) {
        sink(context, m_aCall, uiKept());
    }
    m_uiCount = 0;
    for (const char*& failure : m_apszFailure) {
        failure = nullptr;
    }
}

void CStandInJournal::SetOverflowSink(StandInSink sink, void* context) {
    const std::lock_guard<std::mutex> lock(s_Lock);
    m_pfnOverflow = sink;
    m_pOverflowContext = context;
}

void CStandInJournal::FailNext(const char* name) {
    const std::lock_guard<std::mutex> lock(s_Lock);
    // Takes the first free slot; when none is free the name is not armed. Arming a name twice
    // fills two slots and so fails two calls.
    for (const char*& failure : m_apszFailure) {
        if (failure == nullptr) {
            failure = name;
            return;
        }
    }
}

bool CStandInJournal::bTakeFailure(const char* name) {
    const std::lock_guard<std::mutex> lock(s_Lock);
    for (const char*& failure : m_apszFailure) {
        if (failure != nullptr && std::strcmp(failure, name) == 0) {
            // Freeing the slot makes the failure one-shot.
            failure = nullptr;
            return true;
        }
    }
    return false;
}
