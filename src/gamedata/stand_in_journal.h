// The journal of noted calls: operations note each call here beside doing their work (and a lower
// floor's call whose hook the floor above did not install notes it instead), so that tests can read
// what was asked and in which order.
#pragma once

#include <cstdint>

// One recorded call: the operation's name (a literal such as "quorfunc::ChangeMibun") and up to four
// of its arguments, unused ones 0.
struct SStandInCall {
    const char* pszName;
    int32_t anArg[4];
};

// Receives kept calls moved out of the journal; it must not call the journal itself.
using StandInSink = void (*)(void* context, const SStandInCall* calls, uint32_t count);

// A fixed list of calls; calls past the capacity are counted but not kept, unless an overflow sink
// takes them. Any thread may record (the loading strip's thread draws too); reading is for the
// main thread while the others are quiet.
class CStandInJournal {
public:
    static constexpr uint32_t kCapacity = 8192;

    constexpr CStandInJournal()
        : m_uiCount(0), m_aCall{}, m_apszFailure{}, m_pfnOverflow(nullptr), m_pOverflowContext(nullptr)
    {
    }
    CStandInJournal(const CStandInJournal&) = delete;
    CStandInJournal& operator=(const CStandInJournal&) = delete;

    void Record(const char* name, int32_t arg0 = 0, int32_t arg1 = 0, int32_t arg2 = 0, int32_t arg3 = 0);
    // Calls recorded since the last Clear, kept or not.
    uint32_t uiGetCount() const;
    // Call i, or null when i is not among the kept calls.
    const SStandInCall* pGetCall(uint32_t i) const;
    // How many kept calls carry the name.
    uint32_t uiCountOf(const char* name) const;
    // The index of the first kept call at or after from that carries the name; -1 when none.
    int32_t nFind(const char* name, uint32_t from = 0) const;
    // Clears the calls and the scripted failures.
    void Clear();
    // Hands the kept calls to sink and clears the calls and the scripted failures, as one step, so
    // that no call recorded meanwhile by another thread is lost.
    void Drain(StandInSink sink, void* context);
    // While a sink is set, a full journal hands it the kept calls and records on from empty, so a
    // long run keeps every call (the count restarts with it). Null: calls past the capacity go.
    void SetOverflowSink(StandInSink sink, void* context);

    // Scripted failures: a stand-in whose operation can fail asks bTakeFailure(name) and fails once
    // for each FailNext(name) made before (at most kFailureCapacity pending at a time).
    static constexpr uint32_t kFailureCapacity = 16;
    void FailNext(const char* name);
    bool bTakeFailure(const char* name);

private:
    uint32_t uiKept() const { return m_uiCount < kCapacity ? m_uiCount : kCapacity; }

    uint32_t m_uiCount;
    SStandInCall m_aCall[kCapacity];
    const char* m_apszFailure[kFailureCapacity];
    StandInSink m_pfnOverflow;
    void* m_pOverflowContext;
};

// The one journal, constant-initialised so that any static initialiser may record into it.
extern constinit CStandInJournal g_StandInJournal;
