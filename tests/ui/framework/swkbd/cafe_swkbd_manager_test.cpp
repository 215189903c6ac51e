// The software-keyboard service over the scripted host keyboard: the request/show/decide/close
// cycle, the appear record, when OK is enabled, the screen choice, the text tests, and shut-down
// that joins both worker threads even with a request pending.
#include "ui/framework/cafe_swkbd_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/lowlib/raw_field.h"
#include "core/system/system_test_support.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_thread.h"
#include "platform/swkbd/swkbd.h"

namespace cafe_swkbd_manager_test {

class CafeSwkbdManagerTest : public systest::SystemFixture {
protected:
    void SetUp() override
    {
        systest::SystemFixture::SetUp();
        const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
        ASSERT_NE(pCreate(&params), nullptr);
        plat::SwkbdReset();
        g_StandInJournal.Clear();
        m_uiThreadsBefore = plat::uiThreadRunningCount();
        ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
        m_pKeyboard = CCafeSwkbdManager::pGetInstance();
        ASSERT_NE(m_pKeyboard, nullptr);
        // The instance lives for the whole process and keeps its settings from one set-up to the
        // next: each test starts from the settings of a fresh one.
        m_pKeyboard->ClearString();
    }
    void TearDown() override
    {
        CCafeSwkbdManager::TermInstance();
        EXPECT_EQ(plat::uiThreadRunningCount(), m_uiThreadsBefore);
        plat::SwkbdReset();
        g_StandInJournal.Clear();
        systest::SystemFixture::TearDown();
    }
    // Runs frames until done answers true; false when it does not within a few frames.
    bool bUpdateUntil(const std::function<bool()>& done)
    {
        for (int i = 0; i < 16; ++i) {
            if (done()) {
                return true;
            }
            m_pKeyboard->Update();
        }
        return done();
    }
    // Opens the keyboard and runs it until its form is shown.
    void Open(E_KEYBOARD_TYPE type = KEYBOARD_TYPE_0)
    {
        ASSERT_EQ(m_pKeyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_DRC, type), 1);
        ASSERT_TRUE(bUpdateUntil([] { return nn::swkbd::GetStateInputForm() == nn::swkbd::INPUT_FORM_SHOWN; }));
    }
    static std::u16string strJournalText(const char16_t* text) { return std::u16string(text); }

    CCafeSwkbdManager* m_pKeyboard = nullptr;
    uint32_t m_uiThreadsBefore = 0;
};

TEST_F(CafeSwkbdManagerTest, RequestShowDecideAndCloseThenOpenAgain)
{
    EXPECT_EQ(m_pKeyboard->nGetState(), CCafeSwkbdManager::kStateIdle);
    EXPECT_EQ(m_pKeyboard->IsDisplay(), 0);
    plat::SwkbdScriptAnswer(u"Hakuro", true, 3);

    ASSERT_EQ(m_pKeyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_DRC, KEYBOARD_TYPE_1), 1);
    EXPECT_EQ(m_pKeyboard->nGetState(), CCafeSwkbdManager::kStateRequested);
    EXPECT_EQ(m_pKeyboard->IsDisplay(), 1);
    EXPECT_EQ(m_pKeyboard->pGetInputFormString(), nullptr);
    EXPECT_EQ(m_pKeyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_DRC, KEYBOARD_TYPE_0), 0);  // pending already

    m_pKeyboard->Update();  // opens: the form starts to appear
    EXPECT_EQ(m_pKeyboard->nGetState(), CCafeSwkbdManager::kStateShown);
    EXPECT_EQ(plat::GetSwkbdJournal().uiAppearCount, 1u);
    ASSERT_TRUE(bUpdateUntil([&] { return m_pKeyboard->uiGetResult() == CCafeSwkbdManager::kResultOk; }));
    EXPECT_TRUE(plat::GetSwkbdJournal().bOkEnabled);
    EXPECT_EQ(plat::GetSwkbdJournal().uiDisappearCount, 1u);
    EXPECT_EQ(m_pKeyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_DRC, KEYBOARD_TYPE_0), 0);  // still on screen
    EXPECT_EQ(m_pKeyboard->pGetInputFormString(), nullptr);

    ASSERT_TRUE(bUpdateUntil([&] { return m_pKeyboard->IsDisplay() == 0; }));
    EXPECT_EQ(m_pKeyboard->nGetState(), CCafeSwkbdManager::kStateIdle);
    EXPECT_EQ(m_pKeyboard->uiGetResult(), CCafeSwkbdManager::kResultOk);  // kept until the next opening
    ASSERT_NE(m_pKeyboard->pGetInputFormString(), nullptr);
    EXPECT_EQ(std::u16string(m_pKeyboard->pGetInputFormString()), u"Hakuro");

    plat::SwkbdScriptAnswer(u"", false, 1);
    Open();
    ASSERT_TRUE(bUpdateUntil([&] { return m_pKeyboard->IsDisplay() == 0; }));
    EXPECT_EQ(m_pKeyboard->uiGetResult(), CCafeSwkbdManager::kResultCancel);
    EXPECT_EQ(plat::GetSwkbdJournal().uiAppearCount, 2u);
}

TEST_F(CafeSwkbdManagerTest, RequestsOutOfRangeOrBeforeSetUpAreRefused)
{
    EXPECT_EQ(m_pKeyboard->bRequestOpenSwkbd(static_cast<E_CAFE_SCREEN_TYPE>(2), KEYBOARD_TYPE_0), 0);
    EXPECT_EQ(m_pKeyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_TV, static_cast<E_KEYBOARD_TYPE>(2)), 0);
    EXPECT_EQ(m_pKeyboard->bRequestOpenSwkbd(static_cast<E_CAFE_SCREEN_TYPE>(-1), KEYBOARD_TYPE_0), 0);
    EXPECT_EQ(m_pKeyboard->nGetState(), CCafeSwkbdManager::kStateIdle);
    CCafeSwkbdManager::TermInstance();
    EXPECT_EQ(m_pKeyboard->nGetState(), CCafeSwkbdManager::kStateNone);
    EXPECT_EQ(m_pKeyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_TV, KEYBOARD_TYPE_0), 0);
    EXPECT_EQ(m_pKeyboard->IsDisplay(), 0);
    EXPECT_EQ(m_pKeyboard->pGetInputFormString(), nullptr);
}

// OK is enabled only for text within the maximum length that converts into the 256-byte buffer and
// holds no bracket character; a scripted OK on a disabled button comes back as cancel.
TEST_F(CafeSwkbdManagerTest, OkIsEnabledOnlyForAcceptableText)
{
    const std::u16string kana127(127, u'\u3042');  // 254 bytes: fits with the terminator
    const std::u16string kana128(128, u'\u3042');  // 256 bytes: does not convert
    const struct {
        const char* pcName;
        uint32_t uiMax;
        std::u16string strText;
        bool bEnabled;
    } cases[] = {
        {"exactly the maximum", 4, u"abcd", true},
        {"one unit more", 4, u"abcde", false},
        {"empty", 4, u"", true},
        {"opening bracket", 16, u"\u300Cab", false},
        {"closing double quote", 16, u"ab\u201D", false},
        {"full-width angle", 16, u"\uFF1Cx", false},
        {"the same text without brackets", 16, u"ab", true},
        {"longest text that converts", 200, kana127, true},
        {"a text that does not convert", 200, kana128, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcName);
        m_pKeyboard->SetTextMax(c.uiMax);
        Open();
        plat::SwkbdSetInputText(c.strText.c_str());
        m_pKeyboard->Update();
        EXPECT_EQ(plat::GetSwkbdJournal().bOkEnabled, c.bEnabled);
        nn::swkbd::DisappearInputForm();
        ASSERT_TRUE(bUpdateUntil([&] { return m_pKeyboard->IsDisplay() == 0; }));
    }
    m_pKeyboard->SetTextMax(2);
    plat::SwkbdScriptAnswer(u"abc", true, 1);
    Open();
    ASSERT_TRUE(bUpdateUntil([&] { return m_pKeyboard->IsDisplay() == 0; }));
    EXPECT_EQ(m_pKeyboard->uiGetResult(), CCafeSwkbdManager::kResultCancel);
}

TEST_F(CafeSwkbdManagerTest, AppearRecordCarriesLayoutControllerLengthAndTexts)
{
    m_pKeyboard->SetTextMax(12);
    m_pKeyboard->SetFixedString(u"Ryo");
    m_pKeyboard->SetGuideString(u"Name?");
    Open(KEYBOARD_TYPE_0);
    plat::SSwkbdJournal journal = plat::GetSwkbdJournal();
    const uint8_t* r = journal.abyLastAppear;
    const struct {
        SRawField field;
        int32_t nValue;
    } fields[] = {
        {RawI32(0), 0},      {RawI32(4), 4},          {RawI32(12), 0x2000}, {RawI32(16), 19},
        {RawI32(20), -1},    {RawU8(36), 1},          {RawI32(40), 0x1BF},  {RawI32(156), 1},
        {RawU8(160), 0},     {RawI32(164), -1},       {RawI32(168), 0},     {RawI32(180), -1},
        {RawI32(184), 0},    {RawI32(188), -1},       {RawI32(192), 0},     {RawI32(196), -1},
        {RawI32(208), 12},   {RawI32(212), 0},        {RawI32(216), 0},     {RawU8(222), 0},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.field.uiOffset);
        EXPECT_EQ(nGetRawField(r, f.field), f.nValue);
    }
    EXPECT_EQ(strJournalText(journal.aszInitialText), u"Ryo");
    EXPECT_EQ(strJournalText(journal.aszGuideText), u"Name?");
    nn::swkbd::DisappearInputForm();
    ASSERT_TRUE(bUpdateUntil([&] { return m_pKeyboard->IsDisplay() == 0; }));

    Open(KEYBOARD_TYPE_1);
    journal = plat::GetSwkbdJournal();
    EXPECT_EQ(nGetRawField(journal.abyLastAppear, RawI32(20)), 1);
    EXPECT_EQ(nGetRawField(journal.abyLastAppear, RawU8(36)), 0);

    // On the TV the controller is the other controller's channel when it is 0-3, else 0.
    nn::swkbd::AppearArg arg;
    const int32_t channels[][2] = {{2, 2}, {3, 3}, {-1, 0}, {4, 0}};
    for (const auto& ch : channels) {
        m_pKeyboard->BuildAppearArg(&arg, E_CAFE_SCREEN_TV, ch[0]);
        EXPECT_EQ(nGetRawField(arg.abyBlock, RawI32(4)), ch[1]) << ch[0];
    }
}

// Texts of 64 units or more keep 63 and the terminator; the field after the guide text is untouched.
TEST_F(CafeSwkbdManagerTest, GuideAndInitialTextsKeepAtMost63Units)
{
    const std::u16string longText(100, u'x');
    m_pKeyboard->SetFixedString(u"kept");
    m_pKeyboard->SetGuideString(longText.c_str());
    nn::swkbd::AppearArg arg;
    m_pKeyboard->BuildAppearArg(&arg, E_CAFE_SCREEN_DRC, -1);
    const auto unitAt = [&](uint32_t offset, uint32_t i) {
        return static_cast<char16_t>(uiLoadBigEndian(arg.abyBlock + offset + i * 2u, 2));
    };
    EXPECT_EQ(unitAt(nn::swkbd::kAppearGuideTextOffset, 62), u'x');
    EXPECT_EQ(unitAt(nn::swkbd::kAppearGuideTextOffset, 63), 0);
    EXPECT_EQ(unitAt(nn::swkbd::kAppearInitialTextOffset, 0), u'k');
    EXPECT_EQ(unitAt(nn::swkbd::kAppearInitialTextOffset, 4), 0);

    m_pKeyboard->SetFixedString(longText.c_str());
    m_pKeyboard->BuildAppearArg(&arg, E_CAFE_SCREEN_DRC, -1);
    EXPECT_EQ(unitAt(nn::swkbd::kAppearInitialTextOffset, 63), 0);
    EXPECT_EQ(unitAt(nn::swkbd::kAppearGuideTextOffset, 0), u'x');

    m_pKeyboard->SetTextMax(5);
    m_pKeyboard->ClearString();
    m_pKeyboard->BuildAppearArg(&arg, E_CAFE_SCREEN_DRC, -1);
    EXPECT_EQ(nGetRawField(arg.abyBlock, RawI32(208)), 64);
    EXPECT_EQ(unitAt(nn::swkbd::kAppearInitialTextOffset, 0), 0);
    EXPECT_EQ(unitAt(nn::swkbd::kAppearGuideTextOffset, 0), 0);
}

TEST(CafeSwkbdScreen, OnlyOneKindOfControllerConnectedDecidesTheScreen)
{
    const struct {
        bool bVpad;
        bool bKpad;
        E_CAFE_SCREEN_TYPE eRequested;
        E_CAFE_SCREEN_TYPE eChosen;
    } cases[] = {
        {true, false, E_CAFE_SCREEN_TV, E_CAFE_SCREEN_DRC},
        {false, true, E_CAFE_SCREEN_DRC, E_CAFE_SCREEN_TV},
        {true, true, E_CAFE_SCREEN_TV, E_CAFE_SCREEN_TV},
        {true, true, E_CAFE_SCREEN_DRC, E_CAFE_SCREEN_DRC},
        {false, false, E_CAFE_SCREEN_TV, E_CAFE_SCREEN_TV},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CCafeSwkbdManager::eChooseScreen(c.eRequested, SSwkbdPadConnection{c.bVpad, c.bKpad, 0}), c.eChosen)
            << c.bVpad << c.bKpad << c.eRequested;
    }
}

TEST(CafeSwkbdText, KanaZenkakuAndBracketTests)
{
    const struct {
        const char16_t* pcText;
        bool bKana;
        bool bZenkaku;
    } texts[] = {
        {u"", true, true},
        {u"\u3041\u3093\u30A1\u30F6\u30FC", true, true},  // ends of the hiragana and katakana ranges
        {u"\u3094", false, true},
        {u"\u30F7", false, true},
        {u"\u6F22", false, true},
        {u"\u3042a", false, false},
        {u"\u0080", false, false},
        {u"\u0081", false, true},
        {u"\uF8F0", false, false},
        {u"\uFF71", false, false},  // half-width katakana
        {u"\uFFA0", false, true},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(static_cast<uint32_t>(t.pcText[0]));
        EXPECT_EQ(CCafeSwkbdManager::IsKanaString(t.pcText), t.bKana);
        EXPECT_EQ(CCafeSwkbdManager::IsZenkakuString(t.pcText), t.bZenkaku);
    }
    const struct {
        const char* pcSJIS;
        bool bBracket;
    } sjis[] = {
        {"\x81\x75" "ab", true},        // opening corner bracket
        {"ab\x81\x68", true},           // closing double quote
        {"\x81\xE2", true},             // much-greater-than
        {"ab", false},
        {"\x82\x81\x75", false},        // 0x81 0x75 as the trail and next byte is no character start
        {"\xB1\x81\x76", true},         // a half-width katakana is one byte
        {"a\x81", false},               // a lead byte before the terminator ends the text
        {"\x81\x40", false},
    };
    for (const auto& s : sjis) {
        EXPECT_EQ(CCafeSwkbdManager::IsSpecialKaigyouString(s.pcSJIS), s.bBracket) << s.pcSJIS;
    }
}

// Shut-down closes a shown form, stops and joins both worker threads (which did the keyboard's
// background work), destroys the keyboard and returns its memory, also with a request pending.
TEST_F(CafeSwkbdManagerTest, ShutDownJoinsTheWorkersWithARequestPendingOrTheFormShown)
{
    EXPECT_EQ(plat::uiThreadRunningCount(), m_uiThreadsBefore + 2u);
    ovra::IMemoryAllocator* allocator = ovra::CCafeSystem::pGetSystem()->pGetAllocator();
    Open();
    plat::SwkbdWaitBackgroundWork(1, 1);  // the form's appearance asked for both kinds of work
    CCafeSwkbdManager::TermInstance();
    plat::SSwkbdJournal journal = plat::GetSwkbdJournal();
    EXPECT_EQ(journal.uiDisappearCount, 1u);
    EXPECT_EQ(journal.uiDestroyCount, 1u);
    EXPECT_FALSE(journal.bCreated);
    EXPECT_GE(journal.uiFontCalcCount, 1u);
    EXPECT_GE(journal.uiPredictCalcCount, 1u);
    EXPECT_EQ(plat::uiThreadRunningCount(), m_uiThreadsBefore);
    EXPECT_EQ(CCafeSwkbdManager::pGetInstance(), nullptr);

    const uint32_t used = allocator->GetUsedSize();
    ASSERT_EQ(CCafeSwkbdManager::bInitInstance(), 1);
    EXPECT_GT(allocator->GetUsedSize(), used);
    ASSERT_EQ(m_pKeyboard->bRequestOpenSwkbd(E_CAFE_SCREEN_TV, KEYBOARD_TYPE_0), 1);
    CCafeSwkbdManager::TermInstance();
    EXPECT_EQ(m_pKeyboard->nGetState(), CCafeSwkbdManager::kStateNone);
    EXPECT_EQ(plat::GetSwkbdJournal().uiAppearCount, 1u);  // the pending request never opened
    EXPECT_EQ(plat::GetSwkbdJournal().uiDestroyCount, 2u);
    EXPECT_EQ(plat::uiThreadRunningCount(), m_uiThreadsBefore);
    EXPECT_EQ(allocator->GetUsedSize(), used);
}

TEST_F(CafeSwkbdManagerTest, DrawsOnlyTheScreenItIsShownOn)
{
    m_pKeyboard->DrawTV();
    m_pKeyboard->DrawDRC();
    EXPECT_EQ(plat::GetSwkbdJournal().uiDrawDRCCount, 0u);
    Open();
    m_pKeyboard->DrawTV();
    m_pKeyboard->DrawDRC();
    EXPECT_EQ(plat::GetSwkbdJournal().uiDrawTVCount, 0u);
    EXPECT_EQ(plat::GetSwkbdJournal().uiDrawDRCCount, 1u);
}

}  // namespace cafe_swkbd_manager_test
