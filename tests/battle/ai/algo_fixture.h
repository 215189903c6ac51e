// Test support for the battle AI: the battle field of the unit tests (open ground, units made by slot)
// with a battle AI manager of the test's own in the global place, a hand-built map analysis, and a
// recorder of every command the AI's output sends, so that one AI step is checked as its commands.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/field/unit_manager.h"

#include "battle/field/unit_field_fixture.h"

namespace algo_test {

// One command as the AI sent it.
struct SSent {
    int32_t nType;
    int32_t anParam[3];
    int32_t nSide;
    int32_t nSelector;

    bool operator==(const SSent& other) const
    {
        return nType == other.nType && anParam[0] == other.anParam[0] && anParam[1] == other.anParam[1] &&
               anParam[2] == other.anParam[2] && nSide == other.nSide && nSelector == other.nSelector;
    }
};

inline void PrintTo(const SSent& s, std::ostream* os)
{
    *os << "{type " << s.nType << " " << s.anParam[0] << "," << s.anParam[1] << "," << s.anParam[2] << " side " << s.nSide
        << " sel " << s.nSelector << "}";
}

// A strategy whose own steps do nothing: the test writes the AI blocks and runs the frame's steps.
class CFrameOnly : public CBtlAlgoCommon {
public:
    void UpdateEach(EBTL_SIDE /*side*/) override {}
    void UpdateActiveList(EBTL_SIDE /*side*/) override {}
    void ExecUnitReflex(EBTL_SIDE /*side*/) override {}
    void ExecSenpou(EBTL_SIDE /*side*/) override {}
};

class CAlgoTest : public battle_test::CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        m_pSavedManager = g_pBtlAlgoManager;
        g_pBtlAlgoManager = &m_Manager;
        CBtlAlgoCommon::SetCommandRecorder(&Record, &m_Sent);
    }
    void TearDown() override
    {
        CBtlAlgoCommon::SetCommandRecorder(nullptr, nullptr);
        m_Frame.Destroy();
        m_Manager.Destroy();
        g_pBtlAlgoManager = m_pSavedManager;
        CUnitFieldTest::TearDown();
    }

    static void Record(void* context, int32_t type, const int32_t* params, int32_t count, int32_t side, int32_t selector)
    {
        SSent sent{type, {0, 0, 0}, side, selector};
        for (int32_t i = 0; i < count && i < 3; ++i) {
            sent.anParam[i] = params[i];
        }
        static_cast<std::vector<SSent>*>(context)->push_back(sent);
    }

    CBtlSceneManager& Scene() { return m_pWorld->Scene(); }
    CUnitManager& Units() { return m_pWorld->Units(); }
    // The frame of the test made over the manager's (empty) map analysis.
    void MakeFrame()
    {
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        ASSERT_TRUE(m_Frame.bCreate(0, &m_pWorld->Heap()));
    }
    // The end of a table case: its units destroyed, the frame and the manager taken down.
    void EndCase(const std::vector<CUnitFormation*>& units)
    {
        for (CUnitFormation* unit : units) {
            Units().DestroyFormation(unit);
        }
        m_Frame.Destroy();
        m_Manager.Destroy();
    }
    // The unit of slot at node (nx, ny), leadership as given.
    CUnitFormation& Unit(int32_t slot, int32_t nx, int32_t ny, int32_t leadership = 50)
    {
        CUnitFormation& unit = Make(slot, 1000, ptNode(nx, ny));
        unit.SetTousotsu(leadership);
        return unit;
    }
    CBtlAlgoManager m_Manager;
    CFrameOnly m_Frame;
    std::vector<SSent> m_Sent;
    CBtlAlgoManager* m_pSavedManager = nullptr;
};

}  // namespace algo_test
