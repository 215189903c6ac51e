// The negotiation contents view over the realm on the widget screen: which rows and sprites each
// content kind shows, the giving force's stock before and after a goods content, and a content set
// twice filled once.
#include "strategy/diplomacy/gaikou_kousyou_contents_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gaikou_screen_fixture.h"
#include "gamedata/realm/district.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/sprite_kinds.h"

namespace gaikou_kousyou_contents_view_test {

using namespace ai_realm_fixture::realm;

class GaikouKousyouContentsViewTest : public gaikou_screen_fixture::CGaikouScreenTest {
protected:
    void SetUp() override {
        gaikou_screen_fixture::CGaikouScreenTest::SetUp();
        m_Screen.Start({});
        m_View.Create(1000, CNPOINT(272, 64), nullptr, m_Screen.pHeap());
    }
    void TearDown() override {
        m_View.Destroy();
        gaikou_screen_fixture::CGaikouScreenTest::TearDown();
    }

    // The shown parts as a word per part: rows 0-10, then images 0-3, then texts 0-1 ('1' shown).
    std::string Shown() const {
        std::string out;
        for (int32_t i = 0; i < CGaikouKousyouContentsView::kRowNum; ++i) {
            out += m_View.pcGetRow(i) != nullptr && m_View.pcGetRow(i)->isVisible() ? '1' : '0';
        }
        out += ' ';
        for (int32_t i = 0; i < CGaikouKousyouContentsView::IMAGE_NUM; ++i) {
            out += m_View.pcGetImage(i) != nullptr && m_View.pcGetImage(i)->isVisible() ? '1' : '0';
        }
        out += ' ';
        for (int32_t i = 0; i < CGaikouKousyouContentsView::TEXT_NUM; ++i) {
            out += m_View.pcGetText(i) != nullptr && m_View.pcGetText(i)->isVisible() ? '1' : '0';
        }
        return out;
    }
    // The last text drawn on a slot of row.
    static std::string Text(const CParamView2* row, int32_t slot) {
        std::string text;
        const CQuorSurface* surface = row->rGetSlot(slot).pSurface;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::TEXT && call->pTarget == surface) {
                text = call->szText;
            }
        }
        return text;
    }

    CGaikouKousyouContentsView m_View;
};

// Each kind shows its own parts and nothing else; kinds without details show an empty panel.
TEST_F(GaikouKousyouContentsViewTest, EachKindShowsItsParts) {
    struct SCase {
        EGaikouNaiyou eKind;
        int32_t nValue;
        const char* pszShown;
    };
    const SCase cases[] = {
        {GAIKOU_NAIYOU_GOLD, 100, "00000000011 0000 00"},     {GAIKOU_NAIYOU_HYOUROU, 100, "00000000011 0000 00"},
        {GAIKOU_NAIYOU_HEIRYOKU, 100, "00000000011 0000 00"}, {GAIKOU_NAIYOU_MEIHIN, 0, "00000011100 0100 00"},
        {GAIKOU_NAIYOU_HORYO, 21, "11111100000 1000 00"},     {GAIKOU_NAIYOU_GIHOU, 0, "00000000000 0001 01"},
        {GAIKOU_NAIYOU_HISAKU, 0, "00000000000 0010 10"},     {GAIKOU_NAIYOU_NONE, 0, "00000000000 0000 00"},
        {GAIKOU_NAIYOU_DOUMEI, 0, "00000000000 0000 00"},     {GAIKOU_NAIYOU_MITSUGIMONO, 0, "00000000000 0000 00"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eKind);
        m_View.SetParam(c.eKind, c.nValue, pcForce(kPlayer), 0);
        EXPECT_EQ(Shown(), c.pszShown);
    }
}

// A gold content of 3,000 from a district of 10,000 shows 10,000 and 7,000, the second in the giving
// colour; the same content again fills nothing anew.
TEST_F(GaikouKousyouContentsViewTest, GoodsShowTheStockBeforeAndAfter) {
    ASSERT_EQ(pcDistrict(kPlayerDistrict)->nGetGold(), 10000);
    ClearDrawCalls();
    m_View.SetParam(GAIKOU_NAIYOU_GOLD, 3000, pcForce(kPlayer), 0);
    const CParamView2* row = m_View.pcGetRow(CGaikouKousyouContentsView::kRowStock);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row, CParamView2::SPRITE_RIGHT), "10000");
    EXPECT_EQ(Text(row, CParamView2::SPRITE_RIGHT2), "7000");
    EXPECT_EQ(row->rGetSlot(CParamView2::SPRITE_RIGHT2).eColour, 1);
    const uint32_t updates = m_View.uiGetUpdateCount();
    m_View.SetParam(GAIKOU_NAIYOU_GOLD, 3000, pcForce(kPlayer), 0);
    EXPECT_EQ(m_View.uiGetUpdateCount(), updates);
    m_View.SetParam(GAIKOU_NAIYOU_GOLD, 3001, pcForce(kPlayer), 0);
    EXPECT_EQ(m_View.uiGetUpdateCount(), updates + 1);
    // Without a force nothing is filled, but the parts of the kind are still shown.
    m_View.SetParam(GAIKOU_NAIYOU_HYOUROU, 5, nullptr, 0);
    EXPECT_EQ(m_View.uiGetUpdateCount(), updates + 1);
    EXPECT_EQ(Shown(), "00000000011 0000 00");
}

}  // namespace gaikou_kousyou_contents_view_test
