// A walk through the officer pane on the realm the program is played on: the officer list of the
// first force, a row's pane opened, the next row shown, the family page turned to, the related list of
// the officer's treasures chosen, and back. The transcript (the lists' and the pane's openings, each
// change of what the pane shows, the pane log and the list-run log) is kept as a golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/item_biography.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "support/lists/list_screen.h"
#include "support/lists/sample_realm.h"
#include "support/screen/pane_screen.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_run_log.h"
#include "ui/panes/detail_panes.h"
#include "ui/widgets/list_ctrl_fixture.h"

namespace pane_walk_test {

class PaneWalk : public modal_script_fixture::TModalScript<list_ctrl_fixture::ListCtrlFixture> {
protected:
    void SetUp() override
    {
        ListCtrlFixture::SetUp();
        StartScript();
        ASSERT_TRUE(sample_realm::Load(m_Folders.Content().string(), &m_Heap));
        list_run_log::SetListAnswer(nullptr);
        list_run_log::Clear();
        detail_pane_script::Clear();
        detail_pane_log::Clear();
        m_EveryFrame = [this] {
            m_Openings.bPoll(m_strLog);
            m_Panes.Poll(m_strLog);
        };
    }
    void TearDown() override
    {
        m_EveryFrame = nullptr;
        list_run_log::SetListAnswer(nullptr);
        g_WindowSystem.SetFocusView(nullptr, 1);
        CListWindow::SetMouseOverList(0);
        StopScript();
        g_pFileLayerAllocator = nullptr;
        sample_realm::Reset();
        ListCtrlFixture::TearDown();
    }

    // The list of kind over rows opened (captions by kind, a push opening the row's pane) and run by
    // script; the transcript (the openings, the panes' changes, the list-run log, the result and the
    // frames run) matched against the golden, and no modal view left behind.
    void WalkList(EDataKind kind, std::vector<CSelData>& rows, const char* script, const char* golden)
    {
        CListCtrl list;
        list.SetFlag(CListCtrl::FLAG_CAPTION_BY_KIND, 1);
        const int32_t result = Run(script, [&] {
            return list.nOpen(LISTTYPE_NORMAL, kind, rows.data(), static_cast<uint32_t>(rows.size()), 0, 1,
                              LBMODE_JUMP, nullptr, nullptr, 0x1000, CANCEL_CLOSE, &m_Heap, nullptr, -1, -1, nullptr,
                              -1);
        });
        std::string transcript = m_strLog + "-- the list-run log\n";
        for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
            char line[96] = {};
            list_run_log::Format(*entry, line, sizeof(line));
            transcript += std::string(line) + "\n";
        }
        transcript += "-- result " + std::to_string(result) + ", frames " + std::to_string(m_nFrames) + "\n";
        EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/" + golden, transcript));
        EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    }

    list_screen::CListOpenings m_Openings;
    pane_screen::CPaneWatch m_Panes;
};

// Officers of the realm, the second of them one who owns a treasure: the pane opens on the first,
// shows the second, turns to the family page and asks for the treasures, which are the second's (the
// row the pane showed last, not the one it opened on); B on the treasure list goes back to the pane on
// the second, B closes it and B leaves the officer list.
TEST_F(PaneWalk, AnOfficerPaneWalk)
{
    CPersonElement* people = g_GameData.cGetPersonElement();
    EPerson owner = static_cast<EPerson>(-1);
    for (int32_t i = 0; i < CItem::kItemNum && owner == -1; ++i) {
        const CItem* item = pcValid(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item != nullptr && pcValid(people->pcGetPerson(item->eGetOwner())) != nullptr) {
            owner = item->eGetOwner();
        }
    }
    ASSERT_NE(owner, -1) << "no officer of the sample realm owns a treasure";
    std::vector<CSelData> rows;
    for (int32_t p = 0; p < 1500 && rows.size() < 4; ++p) {
        CPerson* person = pcValid(people->pcGetPerson(static_cast<EPerson>(p)));
        if (person != nullptr && static_cast<EPerson>(p) != owner) {
            rows.emplace_back(person);
            if (rows.size() == 1) {
                rows.emplace_back(people->pcGetPerson(owner));
            }
        }
    }
    WalkList(kListDataPerson, rows,
             "on list 31/1: pick 0\n"
             "on pane person/1: next, tab 1, narrow 0\n"
             "on list 32/1: cancel\n"
             "on pane person/2: close\n"
             "on list 31/2: cancel\n",
             "pane_walk_officer.txt");
}

// Cities of the realm: the list opens the first city's pane, which turns to its technology page and
// asks for the list of city technologies ("一覧"); B on that list goes back to the pane, B closes it
// and B leaves the city list.
TEST_F(PaneWalk, ACityPaneWalk)
{
    std::vector<CSelData> rows;
    for (int32_t c = 0; c < 40 && rows.size() < 3; ++c) {
        CCity* city = pcValid(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (city != nullptr) {
            rows.emplace_back(city);
        }
    }
    ASSERT_FALSE(rows.empty());
    WalkList(kListDataCity, rows,
             "on list 30/1: pick 0\n"
             "on pane city/1: tab 2, narrow 0\n"
             "on list 149/1: cancel\n"
             "on pane city/2: close\n"
             "on list 30/2: cancel\n",
             "pane_walk_city.txt");
}

// Two treasures of the realm and a made one: the list opens the first one's pane, which moves down the
// list to the next two (their descriptions, the made item's from its biography), and B closes it (the
// run's result the third row, where the pane was) and B leaves the list.
TEST_F(PaneWalk, AnItemPaneWalk)
{
    std::vector<CSelData> rows;
    for (int32_t i = 0; i < CItem::kTourokuFirst && rows.size() < 2; ++i) {
        CItem* item = pcValid(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item != nullptr) {
            rows.emplace_back(item);
        }
    }
    ASSERT_EQ(rows.size(), 2u) << "the sample realm holds fewer than two treasures";
    // The player's first made treasure, with its biography.
    const auto put = [](uint8_t* bytes, uint32_t size, const char* text) {
        std::memset(bytes, 0, size);
        std::memcpy(bytes, text, std::min<size_t>(std::strlen(text), size));
    };
    SItemSaveData* made = g_GameData.cGetItemElement()->pGetRecord(CItem::kTourokuFirst);
    put(made->pbyGet<SItemSaveData::kName>(), SItemSaveData::kName.uiLength, "Made");
    made->Set<SItemSaveData::kNumber>(CItem::kTourokuFirst);
    made->Set<SItemSaveData::kOwner>(-1);
    SItemBiographySaveData* biography = g_GameData.cGetItemBiographyElement()->pGetRecord(0);
    put(biography->pbyGet<SItemBiographySaveData::kText>(), SItemBiographySaveData::kText.uiLength,
        "Forged for the player's own house");
    rows.emplace_back(g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(CItem::kTourokuFirst)));
    WalkList(kListDataItem, rows,
             "on list 32/1: pick 0\n"
             "on pane item/1: next, next, close\n"
             "on list 32/2: cancel\n",
             "pane_walk_item.txt");
}

}  // namespace pane_walk_test
