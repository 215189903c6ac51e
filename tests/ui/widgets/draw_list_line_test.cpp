// The line source's drawing read from the draw journal: where each cell's text lands for the columns'
// alignments, single and multi-line cells with sub-rows left out, the check box before a name, texts
// wider than their column, and a line redrawn in a cursor kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_source_fake.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/widgets/layout_helper.h"
#include "widget_parts_fixture.h"

namespace draw_list_line_test {

using list_source_fake::CFakeSource;
using list_source_fake::Column;

struct SText {
    std::string text;
    int32_t x;
    int32_t y;
    bool operator==(const SText& o) const { return text == o.text && x == o.x && y == o.y; }
};
std::ostream& operator<<(std::ostream& out, const SText& t) { return out << t.text << "@" << t.x << "," << t.y; }

class DrawListLineTest : public widget_parts_fixture::WidgetPartsFixture {
protected:
    void SetUp() override
    {
        WidgetPartsFixture::SetUp();
        WriteGroups({82});  // the check boxes' parts
        StartParts();
        m_pName = pSurface(200, 200);
        m_pItem = pSurface(400, 200);
        // Name column 100 left; 60 centred; 40 right; 30 centred.
        m_Source.m_Tabs = {{Column(100, 0, "Name"), Column(60, 1, "A"), Column(40, 2, "B"), Column(30, 1, "C")}};
        m_Source.SetLines(10);
        ClearDrawCalls();
    }
    void TearDown() override
    {
        m_pName->Clear();
        m_pItem->Clear();
        ClearDrawCalls();
        WidgetPartsFixture::TearDown();
    }

    static std::vector<SText> Texts(const CQuorSurface* surface)
    {
        std::vector<SText> out;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::TEXT && call->pTarget == surface) {
                out.push_back(SText{call->szText, call->nX, call->nY});
            }
        }
        return out;
    }

    CFakeSource m_Source;
    CQuorSurface* m_pName = nullptr;
    CQuorSurface* m_pItem = nullptr;
};

TEST_F(DrawListLineTest, CellsStandByAlignmentAndAdvanceByLengthPlusGap)
{
    // Line 2 in a 32-pixel line placed at (5, 40): text top (32 - 20) / 2 + 2 = 8.
    m_Source.DrawListLine(2, 0, 4, m_pName, m_pItem, CREGION(5, 40, 300, 32), 0);
    EXPECT_EQ(Texts(m_pName), (std::vector<SText>{{"L2C0", 5 + 2, 48}}));
    // Items from x 26: centred in 60 (40 wide: +10); then +80 and right in 40 (40 wide: +0); then +60
    // and centred in 30 (wider than the column: at its left edge, not 5 pixels before it).
    EXPECT_EQ(Texts(m_pItem), (std::vector<SText>{{"L2C1", 5 + 36, 48}, {"L2C2", 5 + 106, 48}, {"L2C3", 5 + 166, 48}}));

    // From item column 2 onwards (first 1): the drawing starts with column 2.
    ClearDrawCalls();
    m_Source.DrawListLine(2, 1, 3, nullptr, m_pItem, CREGION(0, 0, 300, 32), 0);
    EXPECT_EQ(Texts(m_pItem), (std::vector<SText>{{"L2C2", 26, 8}, {"L2C3", 86, 8}}));
    EXPECT_TRUE(Texts(m_pName).empty());
}

TEST_F(DrawListLineTest, RightAlignedTextWiderThanItsColumnStartsBeforeIt)
{
    m_Source.m_Text = [](uint32_t, uint32_t column, uint32_t, uint32_t) {
        return column == 2 ? std::string("LONGTEXT") : std::string();
    };
    m_Source.DrawListLine(0, 0, 3, nullptr, m_pItem, CREGION(0, 0, 300, 32), 0);
    // Column 2 starts at 106, 40 wide: 80 pixels of text start 40 before it.
    EXPECT_EQ(Texts(m_pItem), (std::vector<SText>{{"L0C1", 36, 8}, {"LONGTEXT", 66, 8}}));
}

TEST_F(DrawListLineTest, MultiLineCellsCentreTheSubRowsThatAreThere)
{
    struct SCase {
        const char* pszName;
        int32_t nHeight;
        std::vector<int> valid;  // sub-rows with content
        std::vector<SText> expected;
    };
    // 64 pixels: two sub-rows, text top (64 - 40) / 2 + 2 = 14; 96 pixels: three, top 20.
    const SCase cases[] = {
        {"both", 64, {0, 1}, {{"L1C0", 2, 14}, {"L1C0.1", 2, 34}}},
        {"first only: 10 lower", 64, {0}, {{"L1C0", 2, 24}}},
        {"second only: 10 lower", 64, {1}, {{"L1C0.1", 2, 24}}},
        {"none", 64, {}, {}},
        {"three of three", 96, {0, 1, 2}, {{"L1C0", 2, 20}, {"L1C0.1", 2, 40}, {"L1C0.2", 2, 60}}},
        {"two of three: 10 lower", 96, {0, 1}, {{"L1C0", 2, 30}, {"L1C0.1", 2, 50}}},
        {"first and third: 10 lower", 96, {0, 2}, {{"L1C0", 2, 30}, {"L1C0.2", 2, 50}}},
        {"below 32: one sub-row", 24, {0, 1}, {{"L1C0", 2, 4}}},
    };
    for (const SCase& c : cases) {
        const std::vector<int> valid = c.valid;
        m_Source.m_Valid = [valid](uint32_t, uint32_t, uint32_t, uint32_t sub) {
            return std::find(valid.begin(), valid.end(), static_cast<int>(sub)) != valid.end();
        };
        ClearDrawCalls();
        m_Source.DrawListLine(1, 0, 1, m_pName, nullptr, CREGION(0, 0, 200, c.nHeight), 0);
        EXPECT_EQ(Texts(m_pName), c.expected) << c.pszName;
    }
}

TEST_F(DrawListLineTest, CheckBoxStandsBeforeTheNameOnItsFirstSubRowOnly)
{
    m_Source.m_bCheckBox = true;
    m_Source.m_Selectable.assign(10, 1);
    m_Source.m_Selectable[4] = 0;
    m_Source.m_Selected[5] = 1;
    LayoutHelper::LoadParts(static_cast<EG1T>(82), 1);
    // The box's part by the line's state: selectable 821, not selectable 823, selected 822.
    struct SCase {
        uint32_t uiLine;
        int32_t nPart;
    };
    for (const SCase& c : {SCase{3, 821}, SCase{4, 823}, SCase{5, 822}}) {
        ClearDrawCalls();
        m_Source.DrawListLine(c.uiLine, 0, 2, m_pName, m_pItem, CREGION(0, 0, 300, 64), 0);
        // Both name sub-rows move 30 right; the item column does not (its 6-byte sub-row fills its 60).
        const std::string line = "L" + std::to_string(c.uiLine);
        EXPECT_EQ(Texts(m_pName), (std::vector<SText>{{line + "C0", 32, 14}, {line + "C0.1", 32, 34}}));
        EXPECT_EQ(Texts(m_pItem), (std::vector<SText>{{line + "C1", 36, 14}, {line + "C1.1", 26, 34}}));
        // One 20 x 20 box of the part on the name surface at the text's first place.
        CREGION part;
        const CQuorSurface* sheet = pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(c.nPart), &part);
        ASSERT_NE(sheet, nullptr);
        std::vector<CREGION> boxes;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::DRAW && call->param.pSource == sheet && call->param.rcSource == part) {
                EXPECT_EQ(call->pTarget, m_pName);
                boxes.push_back(call->param.rcDestination);
            }
        }
        EXPECT_EQ(boxes, std::vector<CREGION>{CREGION(2, 14, 20, 20)}) << c.uiLine;
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(82), 0);
}

TEST_F(DrawListLineTest, CursorKindsRedrawTheLineFromTheRegionsLeftEdge)
{
    for (ELISTCUR kind : {LISTCUR_NORMAL, LISTCUR_PUSH, LISTCUR_HIGHLIGHT}) {
        ClearDrawCalls();
        m_Source.ChangeListLine(4, 0, 2, m_pItem, CREGION(0, 64, 300, 32), kind);
        const std::vector<SText> texts = Texts(m_pItem);
        // Columns 0 and 1 from x 0 (column 1 after 100 + 20, centred: +10), y 64 + (32 - 20) / 2.
        EXPECT_EQ(texts, (std::vector<SText>{{"L4C0", 0, 70}, {"L4C1", 130, 70}})) << kind;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call->eCall == EDrawCall::TEXT) {
                EXPECT_EQ(call->uiColour, kind == LISTCUR_HIGHLIGHT ? kListHighlightColour : 0xFF202020u) << kind;
            }
        }
    }
}

TEST_F(DrawListLineTest, TheBaseClassAnswersEmptyAndDrawsNothing)
{
    CDrawListLine plain;
    EXPECT_EQ(plain.uiGetItemTotal(0), 0u);
    EXPECT_EQ(plain.strGetItemName(0, 0), nullptr);
    EXPECT_EQ(plain.uiGetItemLen(0, 0), 0u);
    EXPECT_EQ(plain.uiGetWidth(0), 0u);
    EXPECT_TRUE(plain.IsEnabledContinueAllCheck(0));
    plain.DrawListLine(0, 0, 3, m_pName, m_pItem, CREGION(0, 0, 300, 32), 0);
    EXPECT_EQ(uiGetDrawCallCount(), 0u);
    EXPECT_EQ(m_Source.uiGetWidth(0), 230u);
    EXPECT_STREQ(m_Source.strGetItemName(2, 0), "B");
    EXPECT_EQ(m_Source.uiGetItemLen(1, 0), 6u);
}

}  // namespace draw_list_line_test
