// The middle-map dialog drawn through the display on the gl backend over the sample content's UI parts
// and the map's own id-coded parts, against its golden pictures (half size): the dialog in its force,
// district and secret-plan modes with a city under the cursor and a row chosen.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "platform/gx2/gl/picture_golden.h"
#include "strategy/commands/hisaku_middle_map_data.h"
#include "strategy/commands/middle_map_dialog.h"
#include "strategy/commands/strategy_middle_map_ctrl.h"
#include "strategy/screen/middle_map_fixture.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/widgets/inp_event.h"

namespace middle_map_dialog_gl_test {
namespace {

using namespace middle_map_test;
using namespace middle_map_test::realm;

class MiddleMapDialogGl : public CMiddleMapTest {
protected:
    MiddleMapDialogGl()
    {
        m_bGl = true;
        // The dialog's frame, panel, legend and tab parts.
        m_aGlGroups = {95, 53, 22, 23, 24, 25, 304, 50, 35, 41, 43, 249, 10, 11, 12, 13, 14,
                       15, 16, 17, 18, 19, 20, 21, 272, 273, 274, 266, 267, 268};
    }
    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        CListManager::SetMiddleMapTarget(nullptr, static_cast<EDataKind>(-1));
        CMiddleMapTest::TearDown();
    }

    // The dialog's first frames drawn with the focus on city, its picture kept, then cancelled.
    static int32_t Frame()
    {
        auto* dialog = dynamic_cast<CMiddleMapDialog*>(g_WindowSystem.pGetModalView());
        if (dialog != nullptr && s_nCity >= 0) {
            SEventRecord focus{SEventRecord::kTypeFocus, CMiddleMap::kButtonIdBase + static_cast<uint32_t>(s_nCity)};
            dialog->EventHandle(focus);
            s_nCity = -1;
            s_pSelf->m_pGlScreen->Frame();
            s_Picture = s_pSelf->m_pGlScreen->HalfSize(s_pSelf->m_pGlScreen->Frame());
            s_CardInk = CardInk(*dialog);
        }
        CInpEvent::s_bCancel = 1;
        return 0;
    }

    // The letters of the executing officer's card, by region of its text surface: his name on the
    // plate, the intellect's caption and its value; empty without a card.
    static constexpr CREGION kCardTexts[3] = {{8, 112, 110, 20}, {10, 136, 50, 20}, {60, 136, 56, 20}};
    static std::vector<int32_t> CardInk(const CMiddleMapDialog& dialog)
    {
        const CFontSprite* text = dialog.pcGetExecutePersonText();
        const CQuorSurface* surface = text != nullptr ? text->pGetSurface() : nullptr;
        std::vector<int32_t> ink;
        for (const CREGION& box : surface != nullptr ? std::vector<CREGION>(std::begin(kCardTexts), std::end(kCardTexts))
                                                     : std::vector<CREGION>{}) {
            int32_t inked = 0;
            for (int32_t y = box.y; y < box.y + box.height; ++y) {
                for (int32_t x = box.x; x < box.x + box.width; ++x) {
                    inked += (surface->dwGetPixel(x, y) >> 24) != 0 ? 1 : 0;
                }
            }
            ink.push_back(inked);
        }
        return ink;
    }

    static inline std::vector<int32_t> s_CardInk;
    static inline MiddleMapDialogGl* s_pSelf = nullptr;
    static inline int32_t s_nCity = -1;
    static inline plat::SGx2Frame s_Picture{};
};

TEST_F(MiddleMapDialogGl, TheDialogInItsForceDistrictAndSecretPlanModes)
{
    // The secret plan aimed at a force: plan 3 by officer 11, force 1 guarded, force 5 open.
    SHisakuSaveData* plan = g_GameData.cGetHisakuElement()->pGetRecord(3);
    plan->Set<SHisakuSaveData::kNumber>(3);
    std::memcpy(plan->pbyGet<SHisakuSaveData::kName>(), "P3", 3);
    plan->Set<SHisakuSaveData::kType>(1);
    SMiddleMapHisakuData data;
    data.eHisaku = static_cast<EHisaku>(3);
    data.ePerson = static_cast<EPerson>(11);
    // A name the test's font letters whole (its full-width set is a subset), for the card's plate.
    std::memcpy(g_GameData.cGetPersonElement()->pGetRecord(11)->pbyGet<SPersonSaveData::kSeiName>(), "Ken", 4);
    data.anSuccessRate[kOther] = 60;
    data.anSuccessRate[kLate] = 100;
    for (int32_t c = 0; c < 40; ++c) {
        const int32_t owner = pcCity(c)->eGetForce();
        data.adwCityColor[c] = owner == kOther ? 0x403F3900u : owner == kLate ? 0x401E2939u : 0x1000000u;
    }
    struct SCase {
        EMiddleMapMode eMode;
        int32_t nChosen;  // the row chosen beforehand
        int32_t nCity;    // the city under the cursor
        const char* pszGolden;
    };
    const SCase cases[] = {
        {MIDDLEMAP_FORCE, kOther, 6, "middle_map_dialog_forces"},
        {MIDDLEMAP_DISTRICT, 1, 3, "middle_map_dialog_districts"},
        {MIDDLEMAP_DIPLOMACY, kOther, 6, "middle_map_dialog_diplomacy"},
        {MIDDLEMAP_HISAKU_FORCE, kLate, 10, "middle_map_dialog_secret_plan"},
    };
    s_pSelf = this;
    CInpEvent::SetFrame(&Frame);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszGolden);
        CListManager::SetMiddleMapTarget(c.eMode == MIDDLEMAP_HISAKU_FORCE ? &data : nullptr, static_cast<EDataKind>(-1));
        std::vector<CSelData>& rows = Rows();
        rows[static_cast<size_t>(c.nChosen)].SetSelected(true);
        SStrategyMiddleMapParam param;
        param.nPriority = 0x50000;
        param.eMode = c.eMode;
        param.pRows = rows.data();
        param.nRowNum = 40;
        param.nMinSel = 1;
        param.nMaxSel = 1;
        param.eSelMode = LBMODE_MULTI;
        s_nCity = c.nCity;
        s_Picture = {};
        EXPECT_EQ(CStrategyMiddleMapCtrl::DoCommand(&m_MapHeap, &m_MapHeap, nullptr, param), 0);
        EXPECT_TRUE(picture_golden::MatchesGolden(c.pszGolden, s_Picture));
        if (c.eMode == MIDDLEMAP_HISAKU_FORCE) {
            // The card letters the officer's name as well as his intellect (once, each of its texts
            // cleared the one before, and only the value showed). The caption between them, "知力",
            // is drawn the same way; the test's font may hold neither of its characters.
            ASSERT_EQ(s_CardInk.size(), 3u);
            EXPECT_GT(s_CardInk[0], 10) << "the officer's name is not lettered";
            EXPECT_GT(s_CardInk[2], 10) << "the intellect's value is not lettered";
        }
    }
}

}  // namespace
}  // namespace middle_map_dialog_gl_test
