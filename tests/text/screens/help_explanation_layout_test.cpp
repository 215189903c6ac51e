// The help dialog's explanations as the content words them, laid out by the page's own link text
// (its cells, its break after fifty bytes of a segment, the links showing their text): an English
// explanation carries its own line feeds, so that the page never breaks a line inside a word and no
// line runs past the page's right edge, where the surface would cut it off.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "help_messages.h"
#include "support/word_layout.h"
#include "text/help_data.h"
#include "text/link_text.h"
#include "text/msg_args.h"
#include "ui/widgets/widget_screen_fixture.h"

namespace help_explanation_layout_test {
namespace {

// The page's width in dots: the explanation's drawing surface, one line of which is this wide.
constexpr int32_t kPageWidth = kHelpExpLineRegion.width;

// The faults of text as the link text lays it out: each line break the page makes by itself between
// two letters of a word (as "word|word"), and each segment that ends past the page's edge.
std::vector<std::string> Faults(CLinkTextMgr& page, const std::string& text)
{
    std::vector<std::string> faults;
    if (!page.SetText(text.c_str())) {
        return {"the page's tables are full"};
    }
    const std::string built = page.pszGetText();
    for (uint32_t i = 0; i < page.uiGetNodeCount(); ++i) {
        const CLinkTextNode& node = *page.pcGetNode(i);
        const CREGION& region = node.rcGetRegion();
        if (region.x + region.width > kPageWidth) {
            faults.push_back("past the edge: " + built.substr(node.uiGetStart(), node.uiGetLength()));
        }
        if (i == 0 || region.y == page.pcGetNode(i - 1)->rcGetRegion().y) {
            continue;
        }
        const uint32_t at = node.uiGetStart();
        if (at > 0 && at < built.size() && word_layout::bWordByte(built[at - 1]) && word_layout::bWordByte(built[at])) {
            faults.push_back(word_layout::strCutAt(built, at));
        }
    }
    return faults;
}

class HelpExplanationLayoutTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({});
        ASSERT_TRUE(m_Page.Create(&m_Heap, 2048, 512));
    }
    void TearDown() override
    {
        m_Messages.Stop();
        m_Page.Destroy();
        WidgetScreenFixture::TearDown();
    }

    help_messages::CHelpMessages m_Messages;
    CLinkTextMgr m_Page;
};

TEST_F(HelpExplanationLayoutTest, FindsTheCutAndTheLinePastTheEdge)
{
    const std::string link = std::string("\x1c[\x1cI") + "00000005" + "\x93\x73\x8e\x73" + "\x1c]";
    const std::string fifty = "The city screen: the city's facilities and command";
    ASSERT_EQ(fifty.size(), 50u);
    struct SCase {
        const char* pszWhat;
        std::string strText;
        std::vector<std::string> faults;
    };
    const SCase cases[] = {
        {"fifty bytes and a letter more", fifty + "s. See also " + link + ".", {"command|s."}},
        {"a line feed before the word", "The city screen: the city's facilities and\ncommands. See also " + link + ".", {}},
        {"a break after a space cuts nothing", std::string(49, 'a') + " b", {}},
        // A link restarts the segment's count, so the line goes on past the edge.
        {"text after links runs on", std::string(40, 'a') + link + std::string(40, 'b'),
         {"past the edge: " + std::string(40, 'b')}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Faults(m_Page, c.strText), c.faults) << c.pszWhat;
    }
}

TEST_F(HelpExplanationLayoutTest, NoExplanationIsCutInsideAWordOrAtTheEdge)
{
    std::ifstream in(std::string(QUOR_MESSAGE_CONTENT_DIR) + "/help_messages.txt");
    std::stringstream source;
    source << in.rdbuf();
    ASSERT_FALSE(source.str().empty());
    ASSERT_NO_FATAL_FAILURE(m_Messages.Start(source.str()));
    std::vector<std::string> faults;
    int32_t laidOut = 0;
    for (int32_t topic = 0; topic < static_cast<int32_t>(HELP_ID_NUM); ++topic) {
        const int32_t message = g_HelpData[topic].message;
        if (message < 0) {
            continue;
        }
        // Built as the dialog builds the page's text.
        const char* text = CreateMessage(CMsgArgs(static_cast<uint32_t>(message)));
        ASSERT_NE(text, nullptr);
        if (text[0] == '\0') {
            continue;
        }
        ++laidOut;
        for (const std::string& fault : Faults(m_Page, text)) {
            faults.push_back("message " + std::to_string(message) + ": " + fault);
        }
    }
    EXPECT_GT(laidOut, 400);
    std::string shown;
    for (size_t i = 0; i < faults.size() && i < 60; ++i) {
        shown += faults[i] + "\n";
    }
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults (write a line feed before the word):\n" << shown;
}

}  // namespace
}  // namespace help_explanation_layout_test
