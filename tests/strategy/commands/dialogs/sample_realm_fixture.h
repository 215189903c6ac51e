// The dialog screen over the sample content's scenario, as the program loads it: the game data, the
// tuning table and the journals reset around each test, force 0 the player's.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "command_dialog_fixture.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc_city_graph.h"
#include "shell/game_system.h"
#include "strategy/screen/sample_scenario_load.h"
#include "support/made_messages.h"
#include "text/narration.h"

namespace sample_realm_fixture {

using namespace command_dialog_fixture;

inline constexpr int32_t kPlayerForce = 0;
inline constexpr uint32_t kFileHeap = 4u << 20;

// The commit journal, what the player was told and the golden paths, as the other dialog tests write
// them.
struct SText : CCommandDialogTest {
    using CCommandDialogTest::strGolden;
    using CCommandDialogTest::strJournal;
    using CCommandDialogTest::strTold;
};

// The dialog screen with the sample content's scenario loaded into the game data.
class CSampleScreen : public gaikou_screen_fixture::CDialogScreen {
public:
    bool bLoadSample(ovra::IMemoryAllocator* fileHeap, bool tuning) {
        return sample_scenario_load::bLoadSampleScenario(m_Folders.Content().string(), fileHeap, tuning);
    }
};

class CSampleRealmTest : public ::testing::Test {
protected:
    // The screen started with groups (the dialogs' own by default) and the sample loaded (with tuning:
    // its tuning tables too).
    void StartSample(std::initializer_list<int32_t> groups = kDialogGroups, bool tuning = false) {
        ResetGlobals();
        m_pFileMemory.reset(new uint8_t[kFileHeap]);
        ASSERT_TRUE(m_FileHeap.Init(m_pFileMemory.get(), kFileHeap, 4, 4, 16));
        m_Screen.Start(groups);
        ASSERT_TRUE(m_Screen.bLoadSample(&m_FileHeap, tuning));
        g_GameData.Initialize();
        pcForce(kPlayerForce)->SetPlayers(true);
        quorfunc::CalcCityCostData();
    }
    void TearDown() override {
        if (m_Screen.bStarted()) {
            m_Screen.Stop();
        }
        g_pFileLayerAllocator = nullptr;
        ResetGlobals();
    }
    // The game data, the tuning table, the game object and the journals as the program starts them.
    static void ResetGlobals() {
        std::destroy_at(&g_GameData);
        std::construct_at(&g_GameData);
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
        std::destroy_at(pGetGame());
        std::construct_at(pGetGame());
        g_CommitJournal.Clear();
        g_StandInJournal.Clear();
        yes_no_script::Clear();
        mes_transcript::Clear();
        ClearNarrationJournal();
        ClearCreatedMessages();
    }
    static CCity* pcCity(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
    static CDistrict* pcDistrict(int32_t d) {
        return g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
    }
    static CForce* pcForce(int32_t f) { return g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f)); }
    // A district as the transcripts show it.
    static std::string strDistrict(int32_t d) {
        const CDistrict* district = pcDistrict(d);
        std::string line = "district " + std::to_string(d) + ": force " + std::to_string(district->eGetForce()) +
                           " governor " + std::to_string(district->eGetRuler()) + " cities";
        for (int32_t i = 0; i < district->nGetManagingCityNum(); ++i) {
            line += " " + std::to_string(district->pcGetManagingCity(i)->eGetNumber());
        }
        return line + " gold " + std::to_string(district->nGetGold()) + " food " +
               std::to_string(district->nGetFood());
    }
    // The line noted unless it repeats the last.
    void Note(const std::string& line) {
        if (line != m_strLast) {
            m_Screen.Note(line);
            m_strLast = line;
        }
    }

    CSampleScreen m_Screen;
    std::unique_ptr<uint8_t[]> m_pFileMemory;
    ovra::CMemoryAllocator m_FileHeap;
    std::string m_strLast;
};

}  // namespace sample_realm_fixture
