// The announcements on the first entry into the online mode and the name a new player registers: the
// delivered text cut into the window's lines (never splitting a character, blank lines kept inside
// the list), the window's page scroll and OK; the name window's keyboard, word filter and 17-byte cut,
// the empty name refused, a "%" drawn as it stands, the refusal; and the scene that shows a new
// announcement number once and asks a player without a name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content_builder/sample_startup.h"
#include "online/core/net_srv_data.h"
#include "online/scenes/online_announce_window.h"
#include "online/scenes/online_scene_announce_view.h"
#include "online/scenes/user_name_input_window.h"
#include "platform/boss/boss_service.h"
#include "platform/ngc/ngc.h"
#include "platform/swkbd/swkbd.h"
#include "shell/cafe_boss_manager.h"
#include "support/temp_dir.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/framework/cafe_swkbd_manager.h"
#include "ui/framework/cafe_word_filter.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"
#include "ui/dialogs/scroll_view.h"

namespace online_announce_test {

using Window = COnlineAnnounceWindow;
using Lines = char[Window::kLineMax][Window::kLineBytes + 1];

std::string Repeat(const std::string& piece, int32_t n)
{
    std::string out;
    for (int32_t i = 0; i < n; ++i) {
        out += piece;
    }
    return out;
}

TEST(OnlineAnnounceText, LinesEndAtLineFeedsAndAt72BytesWithoutSplittingACharacter)
{
    const std::string kana = "\x82\xa0";  // a two-byte character
    struct SCase {
        const char* pszName;
        std::string text;
        std::vector<std::string> lines;  // the lines up to the last with text
        int32_t nRows;
    } const cases[] = {
        {"200 bytes without line feeds", std::string(200, 'a'),
         {std::string(72, 'a'), std::string(72, 'a'), std::string(56, 'a')}, 3},
        {"a line feed after a full line leaves an empty line", std::string(72, 'a') + "\nb",
         {std::string(72, 'a'), "", "b"}, 3},
        {"blank lines inside the text stay in the list", "a\n\n\nb\n", {"a", "", "", "b"}, 4},
        {"a two-byte character at the wrap goes whole to the next line", std::string(71, 'a') + kana + "c",
         {std::string(71, 'a'), kana + "c"}, 2},
        {"two-byte characters fill a line exactly", Repeat(kana, 37), {Repeat(kana, 36), kana}, 2},
        {"a lead byte without its second byte is dropped", "ab\x82\nc\x82", {"ab", "c"}, 2},
        {"percent signs are kept as delivered", "100%% sure %s %n", {"100%% sure %s %n"}, 1},
        {"no text", "", {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Lines lines;
        Window::nSplitText(c.text.c_str(), lines);
        EXPECT_EQ(Window::nRowCount(lines), c.nRows);
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(std::string(lines[i]), c.lines[i]) << "line " << i;
        }
        for (int32_t i = static_cast<int32_t>(c.lines.size()); i < Window::kLineMax; ++i) {
            EXPECT_STREQ(lines[i], "") << "line " << i;
        }
    }
}

TEST(OnlineAnnounceText, OnlyTheFirstFiftyLinesAreKept)
{
    std::string text;
    for (int32_t i = 0; i < 60; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    Lines lines;
    EXPECT_EQ(Window::nSplitText(text.c_str(), lines), Window::kLineMax);
    EXPECT_EQ(Window::nRowCount(lines), Window::kLineMax);
    EXPECT_STREQ(lines[49], "line 49");
    // 50 full lines and more: the 51st is never written.
    Window::nSplitText(std::string(Window::kLineMax * Window::kLineBytes + 30, 'x').c_str(), lines);
    EXPECT_EQ(std::string(lines[49]), std::string(72, 'x'));
}

// The sample delivery's announcement, as the window lays it out: several lines of half-width English
// (a full-width or Japanese text stood there, one word a new player could not read), each broken by
// its writer, none reaching 72 bytes, so the window's own wrap never cuts a word.
TEST(OnlineAnnounceText, TheSampleAnnouncementReadsInWholeWordsOnItsLines)
{
    Lines lines;
    Window::nSplitText(content_builder::kSampleLoginMessage, lines);
    const int32_t rows = Window::nRowCount(lines);
    EXPECT_GE(rows, 3);
    for (int32_t i = 0; i < rows; ++i) {
        SCOPED_TRACE(lines[i]);
        const std::string line = lines[i];
        EXPECT_LT(line.size(), static_cast<size_t>(Window::kLineBytes)) << "the window would wrap line " << i;
        for (const char c : line) {
            EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "a byte outside the half-width letters";
        }
    }
    EXPECT_STREQ(lines[rows], "") << "the whole text is shown";
}

TEST(OnlineAnnounceScene, TheWindowsStandCentredOnTheScreen)
{
    // Halves rounding toward zero, less the scene's own position.
    EXPECT_EQ(COnlineSceneAnnounceView::ptCentred(CNPOINT(1280, 720), CNPOINT(828, 552), CNPOINT(128, 180)),
              CNPOINT(98, -96));
    EXPECT_EQ(COnlineSceneAnnounceView::ptCentred(CNPOINT(1281, 721), CNPOINT(681, 553), CNPOINT(0, 0)),
              CNPOINT(300, 84));
}

// The windows and the scene on the widget screen, with the keyboard, the word filter and the
// delivery service started.
class OnlineAnnounceScreen : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79, 68, 69, 107, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 269, 270});
        StartScript();
        plat::SwkbdReset();
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        CCafeSwkbdManager::pGetInstance()->ClearString();
        plat::NgcReset();
        ASSERT_EQ(CCafeWordFilter::bInitInstance(), 1);
        ASSERT_TRUE(plat::bNgcSetWordList("grubnik\nzor\n", 12));
        yes_no_script::Clear();
        m_EveryFrame = [] { CCafeSwkbdManager::pGetInstance()->Update(); };
        std::destroy_at(&g_NetSrvData);
        std::construct_at(&g_NetSrvData);
    }
    void TearDown() override
    {
        m_EveryFrame = nullptr;
        yes_no_script::Clear();
        CCafeWordFilter::TermInstance();
        plat::NgcReset();
        CCafeSwkbdManager::TermInstance();
        plat::SwkbdReset();
        std::destroy_at(&g_NetSrvData);
        std::construct_at(&g_NetSrvData);
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // Texts drawn into a font sprite's surface, last first.
    static std::string strLastText(const CFontSprite* sprite)
    {
        const std::vector<const SDrawCall*> texts = TextsOn(sprite != nullptr ? sprite->pGetSurface() : nullptr);
        return texts.empty() ? std::string() : std::string(texts.back()->szText);
    }
    // The questions asked so far, "message: yes/no" a line.
    static std::string strQuestions()
    {
        std::string out;
        for (uint32_t i = 0; i < yes_no_script::uiGetQuestionCount(); ++i) {
            const yes_no_script::SQuestion* q = yes_no_script::pGetQuestion(i);
            out += std::to_string(q->message.nMessage) + (q->bAnswer ? ": yes\n" : ": no\n");
        }
        return out;
    }
};

TEST_F(OnlineAnnounceScreen, UpAndDownScrollAPageAndOkEndsTheWindowWithItsSound)
{
    std::string text;
    for (int32_t i = 0; i < 60; ++i) {
        text += "line " + std::to_string(i) + (i == 3 ? " 100%% %s" : "") + "\n";
    }
    Window window;
    window.Create(0x20000, 0x50000, CREGION(226, 84, Window::kWidth, Window::kHeight), text.c_str(), nullptr, &m_Heap,
                  "");
    ASSERT_NE(window.pcGetList(), nullptr);
    EXPECT_EQ(window.nGetRowCount(), 50);
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), static_cast<CView*>(window.pcGetOk()));
    std::vector<uint32_t> tops;
    auto top = [&] { tops.push_back(window.pcGetList()->uiGetTopLine()); };
    const int32_t result = Run("wait 3\npress DOWN\nwait 6\npress DOWN\nwait 6\npress UP\nwait 6\npress A\nwait 3\n",
                               [&] { return window.DoModal(); }, {{3, top}, {10, top}, {17, top}, {24, top}});
    // A page down, a page down held at the last page, a page up.
    const uint32_t page = window.pcGetList()->uiGetLinesPerPage();
    ASSERT_GT(page, 0u);
    ASSERT_LT(2 * page, 50u);
    EXPECT_EQ(tops, (std::vector<uint32_t>{0, page, 50 - page, 50 - 2 * page}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(window.nGetResult(), 1);
    EXPECT_EQ(Sounds().back(), 2);
    // The text is shown as delivered, percent signs and all.
    EXPECT_STREQ(window.pszGetLine(3), "line 3 100%% %s");
    window.Destroy();
}

TEST_F(OnlineAnnounceScreen, AnEmptyTitleShowsTheStandardOne)
{
    Window window;
    window.Create(0x20000, 0x50000, CREGION(0, 0, Window::kWidth, Window::kHeight), "a", nullptr, &m_Heap, "");
    ASSERT_NE(window.pcGetTitle(), nullptr);
    window.Destroy();
    EXPECT_EQ(window.pcGetTitle(), nullptr);
}

// The name window: what the keyboard gives becomes the name as the card data keep it.
TEST_F(OnlineAnnounceScreen, TheTypedNameIsMaskedAndKeptInSeventeenBytes)
{
    const std::string full = Repeat("\x82\x60", 8);  // eight full-width letters
    const std::string star = "\x81\x96";             // the full-width asterisk
    struct SCase {
        const char* pszName;
        std::u16string typed;
        bool bOk;
        std::string name;
        int32_t nResult;
    } const cases[] = {
        {"eight two-byte characters fill the sixteen bytes", u"\uFF21\uFF21\uFF21\uFF21\uFF21\uFF21\uFF21\uFF21", true,
         full, 1},
        {"a word the filter knows is masked", u"GrubNik", true, Repeat(star, 7), 1},
        {"masked letters grow to two bytes", u"abzorzor", true, "ab" + Repeat(star, 6), 1},
        {"typed asterisks become full-width ones", u"********", true, Repeat(star, 8), 1},
        {"a cancel keeps the name", u"Other", false, "Kiri", 0},
        {"an empty text keeps the name", u"", true, "Kiri", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearDrawCalls();
        CUserNameInputWindow window;
        window.Create(0x20000, 0x50000, CREGION(300, 84, 680, 552), "caption", "Kiri", nullptr, &m_Heap, 1);
        plat::SwkbdScriptAnswer(c.typed.c_str(), c.bOk, 3);
        const int32_t result = Run("", [&] { return window.InputUserName(); });
        EXPECT_EQ(result, c.nResult);
        EXPECT_EQ(std::string(window.pszGetName()), c.name);
        EXPECT_LE(std::strlen(window.pszGetName()), 16u);
        EXPECT_EQ(std::u16string(plat::GetSwkbdJournal().aszInitialText), u"Kiri") << "the current name is offered";
        EXPECT_EQ(strLastText(window.pcGetNameText()), c.name) << "the name field shows the name";
        window.Destroy();
    }
}

TEST_F(OnlineAnnounceScreen, ADefaultNameIsCutAtACharacterWithinSixteenBytes)
{
    const std::string kana = "\x82\xa0";
    struct SCase {
        std::string given;
        std::string kept;
    } const cases[] = {
        {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNOP"},
        {"A" + Repeat(kana, 8), "A" + Repeat(kana, 7)},
        {Repeat(kana, 8), Repeat(kana, 8)},
        {"", ""},
    };
    for (const SCase& c : cases) {
        CUserNameInputWindow window;
        window.Create(0x20000, 0x50000, CREGION(0, 0, 680, 552), nullptr, c.given.c_str(), nullptr, &m_Heap, 0);
        EXPECT_EQ(std::string(window.pszGetName()), c.kept) << c.given;
        window.Destroy();
    }
}

TEST_F(OnlineAnnounceScreen, TheEmptyNameIsRefusedAndAConfirmedNameIsNeverEmpty)
{
    CUserNameInputWindow window;
    window.Create(0x20000, 0x50000, CREGION(300, 84, 680, 552), "caption", CUserNameInputWindow::kEmptyText, nullptr,
                  &m_Heap, 1);
    yes_no_script::PushAnswer(true);
    plat::SwkbdScriptAnswer(u"%d%s", true, 2);
    const char* name = Run("wait 3\npress X\nwait 3\npress Y\nwait 8\npress X\nwait 3\n",
                           [&] { return window.DoModal(); });
    // X on the empty name: sound 5, no question; the name typed with Y, then X asks (1) and takes it.
    EXPECT_EQ(strQuestions(), "6740: yes\n");
    EXPECT_NE(name, CUserNameInputWindow::kEmptyText);
    EXPECT_STREQ(name, "%d%s");
    EXPECT_EQ(strLastText(window.pcGetNameText()), "%d%s") << "a name with percent signs is drawn as it stands";
    const std::vector<int32_t> sounds = Sounds();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 5), sounds.end()) << "the empty name is refused with sound 5";
    window.Destroy();
}

TEST_F(OnlineAnnounceScreen, RefusingAsksFirstAndOnlyWhenTheCallerAllowsIt)
{
    for (const int32_t allowed : {0, 1}) {
        SCOPED_TRACE(allowed);
        yes_no_script::Clear();
        CUserNameInputWindow window;
        window.Create(0x20000, 0x50000, CREGION(300, 84, 680, 552), "caption", "Kiri", nullptr, &m_Heap, allowed);
        if (allowed != 0) {
            yes_no_script::PushAnswer(false);
        }
        yes_no_script::PushAnswer(true);
        // B: no keeps the window and the name; B again: yes refuses. Not allowed: B does nothing and
        // X confirms the name.
        const char* name = Run("wait 3\npress B\nwait 3\npress B\nwait 3\npress X\nwait 3\n",
                               [&] { return window.DoModal(); });
        if (allowed != 0) {
            EXPECT_EQ(strQuestions(), "6769: no\n6769: yes\n");
            EXPECT_EQ(name, CUserNameInputWindow::kEmptyText);
            EXPECT_NE(window.nGetFlags() & CUserNameInputWindow::kFlagRefused, 0);
        } else {
            EXPECT_EQ(strQuestions(), "6740: yes\n");
            EXPECT_STREQ(name, "Kiri");
            EXPECT_EQ(window.nGetFlags(), 0);
        }
        EXPECT_STREQ(window.pszGetName(), "Kiri");
        window.Destroy();
    }
}

// The scene over the delivery service; the configuration carries no entry 85 here, so the number
// is 0 and an announcement is due whenever the number last shown differs.
class OnlineAnnounceSceneTest : public OnlineAnnounceScreen {
protected:
    void SetUp() override
    {
        OnlineAnnounceScreen::SetUp();
        ASSERT_TRUE(plat::bBossSetSourceDir(m_BossDir.str().c_str()));
        ASSERT_EQ(CCafeBossManager::bInitInstance(), 1);
        g_NetSrvDataCommon.SetLoginMessage("Welcome\nto the season");
    }
    void TearDown() override
    {
        CCafeBossManager::TermInstance();
        g_NetSrvDataCommon.SetLoginMessage("");
        OnlineAnnounceScreen::TearDown();
    }
    // One pass of the scene with the pad's lines; its flags.
    int32_t RunScene(const std::string& lines)
    {
        COnlineSceneAnnounceView scene;
        scene.Initialize(nullptr, nullptr, &m_Heap);
        Run(lines, [&] {
            scene.DoModal();
            return 0;
        });
        const int32_t flags = scene.GetOnlineSceneAnnounceFlag(ONLINE_SCENE_ANNOUNCE_FLAG_SHOW) |
                              scene.GetOnlineSceneAnnounceFlag(ONLINE_SCENE_ANNOUNCE_FLAG_NAME) |
                              scene.GetOnlineSceneAnnounceFlag(ONLINE_SCENE_ANNOUNCE_FLAG_REFUSED);
        EXPECT_STREQ(scene.pszGetText(), "Welcome\nto the season") << "the bounded copy, as delivered";
        scene.Destroy();
        return flags;
    }
    static int32_t nLastShown() { return pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kAnnouncement>(); }
    static void SetLastShown(int32_t n) { pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kAnnouncement>(n); }

    testsupport::CTempDir m_BossDir{"quor_announce_boss"};
};

TEST_F(OnlineAnnounceSceneTest, ANewNumberIsShownOnceAndANewPlayerRegistersAName)
{
    EXPECT_EQ(COnlineSceneAnnounceView::byAnnouncementNumber(), 0) << "no configuration entry: number 0";
    SetLastShown(7);
    CCafeBossManager::pGetInstance()->SetReceiveData(1);
    yes_no_script::PushAnswer(true);
    plat::SwkbdScriptAnswer(u"Kiri", true, 2);
    // OK on the announcement; Y types the name, X confirms it.
    const int32_t first = RunScene("wait 3\npress A\nwait 4\npress Y\nwait 8\npress X\nwait 4\n");
    EXPECT_EQ(first, ONLINE_SCENE_ANNOUNCE_FLAG_SHOW | ONLINE_SCENE_ANNOUNCE_FLAG_NAME);
    EXPECT_EQ(nLastShown(), 0);
    char name[18] = {};
    std::memcpy(name, pGetNetSrvData()->GetData().aby, 17);
    EXPECT_STREQ(name, "Kiri");
    EXPECT_EQ(strQuestions(), "6740: yes\n");

    // The same number on the next entry, and a name: nothing to show, no window, no input.
    yes_no_script::Clear();
    EXPECT_EQ(RunScene(""), 0);
    EXPECT_LE(m_nFrames, 2);
    // Another number shows the text again; without a delivery nothing is shown, yet the number is
    // taken as shown.
    SetLastShown(9);
    EXPECT_EQ(RunScene("wait 3\npress A\nwait 4\n"), ONLINE_SCENE_ANNOUNCE_FLAG_SHOW);
    CCafeBossManager::pGetInstance()->SetReceiveData(0);
    SetLastShown(11);
    EXPECT_EQ(RunScene(""), 0);
    EXPECT_EQ(nLastShown(), 0);
}

TEST_F(OnlineAnnounceSceneTest, APlayerWithoutANameWhoRefusesLeavesWithTheRefusedFlag)
{
    // No delivery: only the name question; B and yes refuse.
    yes_no_script::PushAnswer(true);
    const int32_t flags = RunScene("wait 3\npress B\nwait 4\n");
    EXPECT_EQ(flags, ONLINE_SCENE_ANNOUNCE_FLAG_NAME | ONLINE_SCENE_ANNOUNCE_FLAG_REFUSED);
    EXPECT_EQ(strQuestions(), "6769: yes\n");
    EXPECT_EQ(pGetNetSrvData()->GetData().aby[0], 0) << "no name stored";
}

}  // namespace online_announce_test
