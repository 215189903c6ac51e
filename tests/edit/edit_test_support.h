// Shared fixture of the edit-data tests that need no save service: a fresh global game data with
// bound handles, a heap for the edit tables, and officer and tactic fillers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "gamedata/game_data_fixture.h"
#include "support/blank_person.h"
#include "support/test_heap.h"

namespace edit_test {

class CEditDataTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override
    {
        CGameDataTest::SetUp();
        g_GameData.Initialize();
        ASSERT_TRUE(m_Heap.isReady());
    }

    ovra::IMemoryAllocator* Heap() { return m_Heap.pGet(); }

    // A named officer n with no links, the given abilities and face.
    static SPersonSaveData* Officer(int32_t n, int32_t mibun = kMibunGeneki)
    {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, n, mibun);
        if (r != nullptr) {
            blank_person::BlankPersonLinks(r, n);
        }
        return r;
    }
    static CPerson* pcPerson(int32_t n) { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n)); }

    // Tactics 0..count-1 loaded, each with its number and a cost of 10.
    static void LoadTactics(int32_t count)
    {
        CTacticsElement* tactics = g_GameData.cGetTacticsElement();
        tactics->SetLoadedCount(count);
        for (int32_t i = 0; i < count; ++i) {
            STacticsSaveData* r = tactics->pGetRecord(static_cast<uint32_t>(i));
            r->Set<STacticsSaveData::kNumber>(i);
            r->Set<STacticsSaveData::kCost>(10);
        }
    }

private:
    CTestHeap m_Heap;
};

}  // namespace edit_test
