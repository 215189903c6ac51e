// The calls stand-ins recorded, read back by name, and those a full journal handed on kept with them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"

namespace stand_in_calls {

// The kept calls of the name, in order, each as "(a,b,c,d)" with its four arguments.
inline std::vector<std::string> Recorded(const char* name) {
    std::vector<std::string> out;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == name) {
            out.push_back("(" + std::to_string(call->anArg[0]) + "," + std::to_string(call->anArg[1]) + "," +
                          std::to_string(call->anArg[2]) + "," + std::to_string(call->anArg[3]) + ")");
        }
    }
    return out;
}

// The first argument of each kept call of the name, in order (a sound's or a music's number).
inline std::vector<int32_t> FirstArgs(const char* name) {
    std::vector<int32_t> out;
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        if (std::string(call->pszName) == name) {
            out.push_back(call->anArg[0]);
        }
    }
    return out;
}

// ---- the calls a full journal hands on ----
// Where frames draw, the drawing is recorded too and fills the journal: with Spill as its overflow
// sink the calls it hands on are kept here, before the journal's own calls.

inline std::vector<SStandInCall>& Spilled() {
    static std::vector<SStandInCall> s_Spilled;
    return s_Spilled;
}

// The overflow sink that keeps what the journal hands on.
inline void Spill(void* /*context*/, const SStandInCall* calls, uint32_t count) {
    Spilled().insert(Spilled().end(), calls, calls + count);
}

// Every call recorded since the last ClearCalls, the spilled ones first.
inline std::vector<SStandInCall> AllCalls() {
    std::vector<SStandInCall> calls = Spilled();
    for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
        calls.push_back(*call);
    }
    return calls;
}

// How many calls of the name were recorded since the last ClearCalls, spilled or kept.
inline uint32_t uiCountOf(const char* name) {
    uint32_t n = 0;
    for (const SStandInCall& call : AllCalls()) {
        n += std::string(call.pszName) == name ? 1u : 0u;
    }
    return n;
}

// Clears the spilled calls and the journal.
inline void ClearCalls() {
    Spilled().clear();
    g_StandInJournal.Clear();
}

}  // namespace stand_in_calls
