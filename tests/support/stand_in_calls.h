// The calls stand-ins recorded, read back by name.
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

}  // namespace stand_in_calls
