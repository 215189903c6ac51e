// Test support for the battle field's objects: the battle field world (its path finder, object, unit
// and scene managers in the program's places), a running scene with the sides played here and shown
// as they are, tuning parameters a test sets, and the recorded calls of the objects' sounds, messages,
// effects and arrows read back as text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "support/battle_field_world.h"
#include "support/tuning_params.h"

namespace field_objects_test {

using tuning_params::CTuningParams;

class CFieldObjectsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_StandInJournal.Clear();
        Scene().SetStateFlags(CBtlSceneManager::kStateRunning);
        Scene().SetSideMasks(0x1, 0x2);
    }
    void TearDown() override { g_StandInJournal.Clear(); }
    void SetParam(int32_t id, int32_t value) { m_Params.Set(id, value); }
    CBtlSceneManager& Scene() { return m_World.Scene(); }
    // The recorded calls, as "name(a,b,c,d)", that begin with one of the prefixes, in order.
    static std::vector<std::string> Calls(const std::vector<std::string>& prefixes)
    {
        std::vector<std::string> calls;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string text = std::string(call->pszName) + "(" + std::to_string(call->anArg[0]) + "," +
                                     std::to_string(call->anArg[1]) + "," + std::to_string(call->anArg[2]) + "," +
                                     std::to_string(call->anArg[3]) + ")";
            for (const std::string& prefix : prefixes) {
                if (text.rfind(prefix, 0) == 0) {
                    calls.push_back(text);
                    break;
                }
            }
        }
        return calls;
    }
    static uint32_t uiCount(const char* name) { return g_StandInJournal.uiCountOf(name); }

    CTuningParams m_Params;
    battle_field_world::CBattleFieldWorld m_World;
};

}  // namespace field_objects_test
