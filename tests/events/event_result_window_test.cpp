// The event result window's texts: the title and lines cut on whole characters to their fields, the
// tenth line the last one kept, the body of ten line breaks, and the window's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/event_presentation.h"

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

}  // namespace
