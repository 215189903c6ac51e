// The error viewer stand-in: the box's fades, buttons that count only while it is displayed, the
// automatic answer, the headless printout of codes, texts and the HOME sign with their frame
// numbers, and the sign's own time.
#include "platform/erreula/erreula.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/os_report.h"

namespace {

using namespace nn::erreula;

// Each test starts and ends with a reset of the error viewer, whose state is global to the
// process, so no box, answer setting or headless flag leaks into the next test. Debug output is
// collected in m_strOutput for exact comparison.
class ErrEula : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat::ErrEulaReset();
        plat::DebugOutputSetSink(&ErrEula::Sink, &m_strOutput);
    }
    void TearDown() override
    {
        // The sink holds a raw pointer to m_strOutput, so it has to be detached before the fixture
        // and its string are destroyed.
        plat::DebugOutputSetSink(nullptr, nullptr);
        plat::ErrEulaReset();
    }

    static void Sink(void* context, const char* text) { *static_cast<std::string*>(context) += text; }

    void Create()
    {
        ASSERT_TRUE(nn::erreula::Create(CreateArg{m_aWork, 0, 0, nullptr}));
    }
    // One Calc is one frame. The controller info stays empty, so a decision can only come from
    // plat::ErrEulaPressButton or from the automatic answer.
    static void Frames(uint32_t n)
    {
        for (uint32_t i = 0; i < n; ++i) {
            Calc(ControllerInfo{});
        }
    }
    static AppearArg CodeArg(int32_t code)
    {
        AppearArg arg;
        arg.errorArg.eErrorType = ERROR_TYPE_CODE;
        arg.errorArg.nErrorCode = code;
        return arg;
    }

    unsigned char m_aWork[0x1000] = {};
    std::string m_strOutput;
};

TEST_F(ErrEula, TheBoxFadesInAndOutAndIsDecidedOnlyWhileDisplayed)
{
    EXPECT_GE(sizeof(m_aWork), GetWorkMemorySize());
    // Not created: nothing appears.
    AppearErrorViewer(CodeArg(1));
    EXPECT_EQ(GetStateErrorViewer(), STATE_HIDDEN);
    EXPECT_FALSE(nn::erreula::Create(CreateArg{nullptr, 0, 0, nullptr}));
    Create();
    EXPECT_FALSE(nn::erreula::Create(CreateArg{m_aWork, 0, 0, nullptr}));

    AppearErrorViewer(CodeArg(1550100));
    EXPECT_EQ(GetStateErrorViewer(), STATE_FADE_IN);
    plat::ErrEulaPressButton(plat::ERREULA_BUTTON_RIGHT);  // too early: ignored
    // Stops one frame short of the end of the fade, so that the single frame after it pins the
    // exact moment the state changes to displayed.
    Frames(kFadeFrames - 1);
    EXPECT_EQ(GetStateErrorViewer(), STATE_FADE_IN);
    Frames(1);
    EXPECT_EQ(GetStateErrorViewer(), STATE_DISPLAY);
    // The press made during the fade-in must have been dropped, not queued: five displayed frames
    // later neither button counts as decided.
    Frames(5);
    EXPECT_FALSE(IsDecideSelectRightButtonError());
    EXPECT_FALSE(IsDecideSelectLeftButtonError());
    plat::ErrEulaPressButton(plat::ERREULA_BUTTON_LEFT);
    EXPECT_FALSE(IsDecideSelectLeftButtonError());  // taken at the next frame
    Frames(1);
    EXPECT_TRUE(IsDecideSelectLeftButtonError());
    plat::ErrEulaPressButton(plat::ERREULA_BUTTON_RIGHT);  // decided already
    Frames(1);
    EXPECT_FALSE(IsDecideSelectRightButtonError());
    // A box shown again while displayed is not a new box.
    AppearErrorViewer(CodeArg(2));
    // The count stays at 1 because the second call came while the first box was still up. Only
    // after the fade-out has ended does a new call raise it to 2.
    EXPECT_EQ(plat::GetErrEulaJournal().uiAppearCount, 1u);

    DisappearErrorViewer();
    EXPECT_EQ(GetStateErrorViewer(), STATE_FADE_OUT);
    Frames(kFadeFrames);
    EXPECT_EQ(GetStateErrorViewer(), STATE_HIDDEN);
    EXPECT_TRUE(IsDecideSelectLeftButtonError());  // readable until the next box
    AppearErrorViewer(CodeArg(3));
    EXPECT_FALSE(IsDecideSelectLeftButtonError());
    const plat::SErrEulaJournal j = plat::GetErrEulaJournal();
    EXPECT_EQ(j.uiAppearCount, 2u);
    EXPECT_EQ(j.lastArg.nErrorCode, 3);
    EXPECT_TRUE(m_strOutput.empty());  // not headless
    Destroy();
    EXPECT_EQ(GetStateErrorViewer(), STATE_HIDDEN);
    EXPECT_FALSE(plat::GetErrEulaJournal().bCreated);
}

TEST_F(ErrEula, TheAutomaticAnswerPressesItsButtonAfterItsFrames)
{
    struct SCase {
        plat::EErrEulaButton eButton;
        uint32_t uiFrames;
    };
    const SCase cases[] = {{plat::ERREULA_BUTTON_RIGHT, 0}, {plat::ERREULA_BUTTON_LEFT, 4}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiFrames);
        // Each case needs a fresh reset, because Create fails while the viewer is already created.
        plat::ErrEulaReset();
        Create();
        plat::ErrEulaSetAnswer(true, c.eButton, c.uiFrames);
        AppearErrorViewer(CodeArg(7));
        // With 0 answer frames the button is pressed by the frame that completes the fade-in. With
        // 4 this runs kFadeFrames + 3 frames, where nothing may be decided yet, and the one extra
        // frame below brings the answer.
        Frames(kFadeFrames + c.uiFrames - (c.uiFrames != 0 ? 1 : 0));
        if (c.uiFrames != 0) {
            EXPECT_FALSE(IsDecideSelectLeftButtonError());
            Frames(1);
        }
        EXPECT_EQ(IsDecideSelectRightButtonError(), c.eButton == plat::ERREULA_BUTTON_RIGHT);
        EXPECT_EQ(IsDecideSelectLeftButtonError(), c.eButton == plat::ERREULA_BUTTON_LEFT);
    }
    // Switched off: no answer, however long.
    plat::ErrEulaReset();
    Create();
    plat::ErrEulaSetAnswer(false, plat::ERREULA_BUTTON_RIGHT, 0);
    AppearErrorViewer(CodeArg(7));
    Frames(100);
    EXPECT_FALSE(IsDecideSelectRightButtonError());
}

TEST_F(ErrEula, HeadlessPrintsEachAppearanceWithItsFrame)
{
    plat::ErrEulaSetHeadless(true);
    Create();
    Frames(4);
    AppearErrorViewer(CodeArg(1999999));
    Frames(kFadeFrames);
    DisappearErrorViewer();
    Frames(kFadeFrames);
    AppearArg text;
    text.errorArg.eErrorType = ERROR_TYPE_TEXT;
    // Covers the cases of the UTF-16 to UTF-8 conversion: plain ASCII, a two-byte and a three-byte
    // character, a surrogate pair that becomes four bytes, and a lone low surrogate that is
    // printed as U+FFFD (EF BF BD).
    const char16_t message[] = {u'N', u'o', u' ', 0x00E9, 0x25A0, 0xD83D, 0xDE00, 0xDC00, 0};
    text.errorArg.pText = message;
    AppearErrorViewer(text);
    HomeNixSignArg sign;
    sign.nShow = 1;
    AppearHomeNixSign(sign);
    // Frame numbers count Calc calls: 4 before the first box, then a fade-in and a fade-out of
    // kFadeFrames each. The expected 10 therefore holds only while kFadeFrames is 3.
    EXPECT_EQ(m_strOutput, "error viewer: frame 4: error code 1999999\n"
                           "error viewer: frame 10: \"No \xC3\xA9\xE2\x96\xA0\xF0\x9F\x98\x80\xEF\xBF\xBD\"\n"
                           "error viewer: frame 10: the HOME-button menu is not available\n");
    const plat::SErrEulaJournal j = plat::GetErrEulaJournal();
    EXPECT_EQ(j.lastArg.eErrorType, ERROR_TYPE_TEXT);
    // The journal does not hand out the caller's pointer, which could dangle by the time it is
    // read. The text is found in lastText instead, where index 3 is the character after "No ".
    EXPECT_EQ(j.lastArg.pText, nullptr);
    EXPECT_EQ(j.lastText[3], u'\u00E9');
}

TEST_F(ErrEula, ALongTextIsKeptToItsUnits)
{
    Create();
    std::u16string longText(400, u'x');
    AppearArg arg;
    arg.errorArg.eErrorType = ERROR_TYPE_TEXT;
    arg.errorArg.pText = longText.c_str();
    AppearErrorViewer(arg);
    const plat::SErrEulaJournal j = plat::GetErrEulaJournal();
    // The kept text is cut to kTextUnits - 1 units, which leaves the last unit for the terminator
    // that this conversion to a string relies on.
    EXPECT_EQ(std::u16string(j.lastText), std::u16string(kTextUnits - 1, u'x'));
}

TEST_F(ErrEula, TheHomeSignShowsForItsFramesUnlessTakenAway)
{
    HomeNixSignArg sign;
    sign.nShow = 1;
    AppearHomeNixSign(sign);
    EXPECT_FALSE(IsAppearHomeNixSign());  // not created
    Create();
    HomeNixSignArg none;
    AppearHomeNixSign(none);
    EXPECT_FALSE(IsAppearHomeNixSign());
    AppearHomeNixSign(sign);
    Frames(kHomeNixSignFrames - 1);
    EXPECT_TRUE(IsAppearHomeNixSign());
    Frames(1);
    EXPECT_FALSE(IsAppearHomeNixSign());
    AppearHomeNixSign(sign);
    DisappearHomeNixSign();
    EXPECT_FALSE(IsAppearHomeNixSign());
    // Four calls were made but two count: the one before Create and the one with a default
    // argument showed nothing.
    EXPECT_EQ(plat::GetErrEulaJournal().uiHomeNixSignCount, 2u);
}

}  // namespace
