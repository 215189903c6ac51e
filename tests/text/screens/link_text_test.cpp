// Link text: texts with link spans laid out into segments (line feeds, the 50-byte break with the
// line-head rule, escapes without width, links split over lines), the content height, hit tests on the
// edges and under a scroll offset, the index rows of the links, a full table or built text, and the
// segments drawn in their colours.
#include "text/link_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/dialogs/scroll_view.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace {

// A link span around text with code (eight digits).
std::string Link(const char* code, const std::string& text)
{
    return std::string("\x1c[\x1cI") + code + text + "\x1c]";
}

class LinkTextTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        ASSERT_TRUE(m_Mgr.Create(&m_Heap, 2048, 512));
    }
    void TearDown() override
    {
        m_Mgr.Destroy();
        WidgetScreenFixture::TearDown();
    }

    // The segments as "kind index start+length (x,y,w)" lines.
    std::string Segments() const
    {
        std::string out;
        for (uint32_t i = 0; i < m_Mgr.uiGetNodeCount(); ++i) {
            const CLinkTextNode& n = *m_Mgr.pcGetNode(i);
            const CREGION& r = n.rcGetRegion();
            out += std::to_string(n.eGetType()) + " " + std::to_string(n.nGetLinkIndex()) + " " +
                   std::to_string(n.uiGetStart()) + "+" + std::to_string(n.uiGetLength()) + " (" +
                   std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.width) + ")";
            if (n.eGetType() == CLinkTextNode::TYPE_LINK) {
                out += " code " + std::to_string(n.uiGetCode());
            }
            out += "\n";
        }
        return out;
    }

    CLinkTextMgr m_Mgr;
};

TEST_F(LinkTextTest, TextsAreLaidOutIntoSegmentsByTheLineRules)
{
    const std::string sixty(60, 'a');
    const std::string fiftyMaru = std::string(50, 'a') + "\x81\x42" + "bc";
    const std::string longLink = "xx" + Link("00000007", std::string(55, 'L')) + "z";
    struct SCase {
        const char* pszWhat;
        std::string strText;
        const char* pszSegments;
        const char* pszBuilt;  // null: not checked
        int32_t nHeight;
    };
    const SCase cases[] = {
        {"one link alone", Link("00000012", "AB"), "1 1 0+2 (0,0,20) code 12\n", "AB", 24},
        {"text, link, text",
         "ab" + Link("00000003", "\x88\xea") + "c",
         "0 -1 0+2 (0,0,20)\n1 1 2+2 (20,0,20) code 3\n0 -1 4+1 (40,0,10)\n", "ab\x88\xea" "c", 24},
        {"a final line feed adds no line", "ab\ncd\n", "0 -1 0+3 (0,0,20)\n0 -1 3+3 (0,24,20)\n", "ab\ncd\n", 48},
        {"without a final line feed the last line counts", "ab\ncd", "0 -1 0+3 (0,0,20)\n0 -1 3+2 (0,24,20)\n",
         nullptr, 48},
        {"sixty bytes break after fifty", sixty, "0 -1 0+50 (0,0,500)\n0 -1 50+10 (0,24,100)\n", nullptr, 48},
        {"a full stop after fifty bytes stays on the line", fiftyMaru,
         "0 -1 0+52 (0,0,500)\n0 -1 52+2 (0,24,20)\n", nullptr, 48},
        {"an escape of two digits has no width", "a\x1b[12xb", "0 -1 0+7 (0,0,20)\n", "a\x1b[12xb", 24},
        {"an escape of three digits is text", "a\x1b[123xb", "0 -1 0+8 (0,0,80)\n", nullptr, 24},
        {"a link over the limit goes on as the same link",
         longLink,
         "0 -1 0+2 (0,0,20)\n1 1 2+50 (20,0,500) code 7\n1 1 52+5 (0,24,50) code 7\n0 -1 57+1 (50,24,10)\n",
         nullptr, 48},
        {"a link right after a line feed follows an empty segment", "ab\n" + Link("00000001", "L"),
         "0 -1 0+3 (0,0,20)\n0 -1 3+0 (0,24,0)\n1 1 3+1 (0,24,10) code 1\n", "ab\nL", 48},
        {"stray link marks are left out", std::string("a\x1c" "b\x1c]c"), "0 -1 0+1 (0,0,10)\n0 -1 1+1 (10,0,10)\n"
         "0 -1 2+1 (20,0,10)\n", "abc", 24},
        {"a broken link start is left out too", std::string("a\x1c[\x1cI0001x"),
         "0 -1 0+1 (0,0,10)\n0 -1 1+1 (10,0,10)\n0 -1 2+6 (20,0,60)\n", "a[I0001x", 24},
        {"an empty text", "", "", "", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_TRUE(m_Mgr.SetText(c.strText.c_str()));
        EXPECT_EQ(Segments(), c.pszSegments);
        if (c.pszBuilt != nullptr) {
            EXPECT_EQ(std::string(m_Mgr.pszGetText()), c.pszBuilt);
        }
        EXPECT_EQ(m_Mgr.nGetContentHeight(), c.nHeight);
    }
    EXPECT_TRUE(m_Mgr.SetText(nullptr));
    EXPECT_EQ(m_Mgr.uiGetNodeCount(), 0u);
}

TEST_F(LinkTextTest, HitTestsTakeTheEdgesAndTheScrollOffset)
{
    // Line 13 (y 288 + 12 = 300 after twelve line feeds and ...): a link at x 20 to 40 on line 0 and
    // one on line 12 (y 288).
    std::string text = "ab" + Link("00000004", "CD") + "\n";
    for (int32_t i = 0; i < 11; ++i) {
        text += "x\n";
    }
    text += Link("00000009", "EF");
    ASSERT_TRUE(m_Mgr.SetText(text.c_str()));
    struct SCase {
        int32_t nOffset;
        CNPOINT ptPoint;
        int32_t nIndex;  // -1: no hit
    };
    const SCase cases[] = {
        {0, {20, 0}, 1},   {0, {40, 24}, 1},   {0, {41, 10}, -1}, {0, {19, 10}, -1},  {0, {30, 25}, -1},
        {0, {5, 288}, 2},  {288, {5, 0}, 2},   {288, {5, 24}, 2}, {288, {30, 0}, -1}, {276, {5, 12}, 2},
        {276, {5, 11}, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nOffset) + " " + std::to_string(c.ptPoint.x) + "," + std::to_string(c.ptPoint.y));
        m_Mgr.SetScrollOffset(c.nOffset);
        const CLinkTextNode* hit = m_Mgr.GetHitLinkNode(c.ptPoint);
        EXPECT_EQ(hit != nullptr ? hit->nGetLinkIndex() : -1, c.nIndex);
        EXPECT_EQ(m_Mgr.nGetHoverIndex(), c.nIndex);
    }
}

TEST_F(LinkTextTest, LinksGiveIndexRowsOfTheirTargets)
{
    // Code 0 opens topic 564; codes from 495 on open code 0's topic; a link split over two lines
    // gives two rows.
    const std::string text = Link("00000000", "a") + Link("00000495", "b") + Link("00000005", std::string(55, 'c')) +
                             Link("99999999", "d");
    ASSERT_TRUE(m_Mgr.SetText(text.c_str()));
    SScrollSpriteRenderBaseData rows[8];
    int32_t selected = -5;
    EXPECT_EQ(m_Mgr.GetLinkNodeData(rows, 1, selected, static_cast<EHelpId>(376), 8), 6);
    const uint32_t expected[][4] = {{1, 0, 0, 564}, {2, 0, 0, 564}, {3, 0, 0, 376}, {4, 0, 0, 376}, {5, 0, 0, 564}};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i + 1].dwLine, expected[i][0]);
        EXPECT_EQ(rows[i + 1].dwWord3, expected[i][3]);
    }
    // The last match is selected; nothing matching leaves it alone; the capacity bounds the rows.
    EXPECT_EQ(selected, 4);
    selected = -5;
    EXPECT_EQ(m_Mgr.GetLinkNodeData(rows, 0, selected, static_cast<EHelpId>(3), 3), 3);
    EXPECT_EQ(selected, -5);
    // Without links nothing is written.
    ASSERT_TRUE(m_Mgr.SetText("plain"));
    EXPECT_EQ(m_Mgr.GetLinkNodeData(rows, 2, selected, static_cast<EHelpId>(3), 8), 2);
}

TEST_F(LinkTextTest, AFullTableOrBuiltTextFailsAndKeepsWhatWasLaidOut)
{
    CLinkTextMgr small;
    ASSERT_TRUE(small.Create(&m_Heap, 8, 2));
    EXPECT_FALSE(small.SetText(("a" + Link("00000001", "b") + "c" + Link("00000002", "d")).c_str()));
    EXPECT_EQ(small.uiGetNodeCount(), 2u);
    EXPECT_EQ(small.nGetContentHeight(), 0);
    EXPECT_FALSE(small.SetText("0123456789"));
    EXPECT_EQ(std::string(small.pszGetText()), "0123456");
    EXPECT_TRUE(small.SetText("0123456"));
    small.Destroy();
}

TEST_F(LinkTextTest, SegmentsAreDrawnInTheirColoursWhereTheOffsetLeavesThem)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(&m_Heap);
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(surface->bCreateEmptyImage(524, 284, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    std::string text = "ab" + Link("00000004", "CD") + Link("00000005", "EF") + "\n";
    for (int32_t i = 0; i < 20; ++i) {
        text += "line" + std::to_string(i) + "\n";
    }
    ASSERT_TRUE(m_Mgr.SetText(text.c_str()));
    m_Mgr.SetHoverIndex(2);
    m_Mgr.SetScrollOffset(200);
    ClearDrawCalls();
    m_Mgr.DrawString(surface);
    EXPECT_EQ(nFillsOf(surface), 1);
    std::vector<std::string> drawn;
    for (const SDrawCall* call : TextsOn(surface)) {
        drawn.push_back(std::string(call->szText) + "@" + std::to_string(call->nY));
    }
    // Line k stands at 24 k - 200: lines 8 (y -8) to 20 (y 280) are drawn, 7 (y -32) and 21 are not.
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn.front(), "line7\n@-8");
    EXPECT_EQ(drawn.back(), "line19\n@280");
    EXPECT_EQ(drawn.size(), 13u);

    // From the top: plain in colour 0, the link in 69, the hovered link in 70.
    m_Mgr.SetScrollOffset(0);
    ClearDrawCalls();
    m_Mgr.DrawString(surface);
    const std::vector<const SDrawCall*> top = TextsOn(surface);
    ASSERT_GE(top.size(), 3u);
    EXPECT_STREQ(top[0]->szText, "ab");
    EXPECT_STREQ(top[1]->szText, "CD");
    EXPECT_STREQ(top[2]->szText, "EF");
    EXPECT_NE(top[0]->uiColour, top[1]->uiColour);
    EXPECT_NE(top[1]->uiColour, top[2]->uiColour);
    EXPECT_EQ(top[1]->nX, 20);
    surface->Clear();
}

}  // namespace
