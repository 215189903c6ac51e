// The event result window's texts: the title and lines cut on whole characters to their fields, the
// tenth line the last one kept, the body of ten line breaks, and the window's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/event_presentation.h"
#include "gamedata/stand_in_journal.h"
#include "ui/widgets/inp_event.h"

namespace {

std::string Kana(int32_t n) {
    std::string text;
    for (int32_t i = 0; i < n; ++i) {
        text += "\x82\xa0";
    }
    return text;
}

TEST(EventResultWindow, TitleAndLinesAreCutOnAWholeCharacter) {
    struct SCase {
        const char* pszWhat;
        std::string strText;
        size_t uiTitle;
        size_t uiLine;
    };
    const SCase cases[] = {
        {"short", "abc", 3, 3},
        {"25 single bytes", std::string(25, 'a'), 20, 25},
        {"a double-byte character across byte 20", std::string(19, 'a') + Kana(3), 19, 25},
        {"a long line", std::string(250, 'b'), 20, 200},
        {"a double-byte character across byte 200", std::string(199, 'b') + Kana(2), 20, 199},
    };
    for (const SCase& c : cases) {
        CEvResultWin window;
        window.Initialize(SEvResultWinParam{});
        window.SetTitle(c.strText.c_str());
        const char* lines[] = {c.strText.c_str()};
        window.SetText(lines, 1);
        EXPECT_EQ(std::string(window.pszGetTitle()), c.strText.substr(0, c.uiTitle)) << c.pszWhat;
        EXPECT_EQ(std::string(window.pszGetLine(0)), c.strText.substr(0, c.uiLine)) << c.pszWhat;
    }
}

TEST(EventResultWindow, TenLinesAreKeptAndTheBodyEndsEachWithABreak) {
    CEvResultWin window;
    char body[CEvResultWin::kBodyBytes];
    window.SetText(nullptr, 0);
    window.GetBody(body);
    EXPECT_EQ(std::string(body), std::string(10, '\n'));

    std::vector<std::string> texts;
    std::vector<const char*> lines;
    for (int32_t i = 0; i < 12; ++i) {
        texts.push_back("line" + std::to_string(i));
    }
    for (const std::string& text : texts) {
        lines.push_back(text.c_str());
    }
    window.SetText(lines.data(), 12);
    EXPECT_STREQ(window.pszGetLine(9), "line9");
    EXPECT_STREQ(window.pszGetLine(10), "");
    // Fewer lines later: the lines beyond keep their earlier text.
    const char* one[] = {"new"};
    window.SetText(one, 1);
    window.GetBody(body);
    EXPECT_EQ(std::string(body).substr(0, 16), "new\nline1\nline2\n");

    CEvResultWin::ResetRecord();
    window.SetTitle("title");
    EXPECT_EQ(window.DoModal(), 0);
    EXPECT_EQ(CEvResultWin::uiGetShownCount(), 1u);
    EXPECT_EQ(CEvResultWin::uiGetLastCount(), 1u);
    EXPECT_STREQ(CEvResultWin::pszGetLastTitle(), "title");
    EXPECT_STREQ(CEvResultWin::pszGetLastLine(1), "line1");
}

// The decide, cancel and start buttons close the window alike: its sound, a cancel posted to the wait
// and the result 0. A window never opened closes without doing anything; without an allocator it
// opens without its frame picture.
TEST(EventResultWindow, EveryButtonClosesWithTheSameSoundAndResult) {
    using PFN_BUTTON = int32_t (CEvResultWin::*)(EVENT_DATA*);
    for (PFN_BUTTON button : {&CEvResultWin::on_rd_up, &CEvResultWin::on_rr_up, &CEvResultWin::on_st_up}) {
        CEvResultWin window;
        window.Initialize(SEvResultWinParam{});
        g_StandInJournal.Clear();
        CInpEvent::s_bCancel = 0;
        EXPECT_EQ((window.*button)(nullptr), 0);
        EXPECT_EQ(CInpEvent::s_bCancel, 1);
        const int32_t se = g_StandInJournal.nFind("sndmgrPlaySE");
        ASSERT_GE(se, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(se))->anArg[0], CEvResultWin::kCloseSe);
        CInpEvent::s_bCancel = 0;
    }
    CEvResultWin never;
    never.Close();
    EXPECT_FALSE(never.isOpen());
    // Without an allocator (and without a window system to wait in) the window opens without its frame
    // and closes at once.
    CEvResultWin bare;
    bare.Initialize(SEvResultWinParam{});
    EXPECT_EQ(bare.DoModal(), 0);
    EXPECT_EQ(bare.pcGetBackground(), nullptr);
    EXPECT_FALSE(bare.isOpen());
}

}  // namespace
