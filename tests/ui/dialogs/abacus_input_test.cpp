// The numeric input run modally: the key pad's typing (an out-of-range number can be typed but not
// decided), the switch to the slider pop-up and back keeping the number, a cancel leaving the button's
// caption as it was, the key rules over a table of cases and the pop-up's place beside its button.
// The key-pad session's transcript is kept as a golden.
#include "ui/dialogs/abacus_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/text_golden.h"
#include "ui/dialogs/slider_view.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/widgets/sprite_kinds.h"
#include "modal_script_fixture.h"

namespace abacus_input_test {

class AbacusInputTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override
    {
        ModalScriptFixture::SetUp();
        m_Parent.Create(1, 0x100, CREGION(0, 0, 1280, 720), nullptr, &m_Heap);
        m_Input.Create(0x40, 0x200, CREGION(500, 300, 200, 44), &m_Parent, &m_Heap);
        m_nUseSliderBefore = CAbacusInput::s_bUseSlider;
        m_uiHeapBefore = m_Heap.GetUsedSize();  // the button and its parent stay to the end
    }
    void TearDown() override
    {
        CAbacusInput::s_bUseSlider = m_nUseSliderBefore;
        m_Input.Destroy();
        m_Parent.Destroy();
        ModalScriptFixture::TearDown();
    }
    static CAbacusPopup* Popup() { return dynamic_cast<CAbacusPopup*>(g_WindowSystem.pGetModalView()); }
    // A pointer click at the centre of view, as the window system hands it over.
    static void Click(CView* view)
    {
        ASSERT_NE(view, nullptr);
        EVENT_DATA event{};
        const CNPOINT corner = view->ptGetAreaPosAbs();
        event.ptPos = CNPOINT(corner.x + view->rcGetArea().width / 2, corner.y + view->rcGetArea().height / 2);
        // The headless surfaces hold no pixels: the click is tested against the key's rectangle.
        view->SetViewFlag(CView::kFlagPixelHit, false);
        view->OnMouseLeftDown(&event);
        view->OnMouseLeftUp(&event);
    }
    // What the open pop-up shows.
    std::string State()
    {
        CAbacusPopup* popup = Popup();
        if (popup == nullptr) {
            return "no pop-up";
        }
        std::string line = dynamic_cast<CAbacusWin*>(popup) != nullptr ? "key pad" : "slider";
        line += " at " + At(popup->ptGetAreaPosAbs()) + ": " + std::to_string(popup->dwGetValue());
        if (auto* slider = dynamic_cast<CAbacusSliderWin*>(popup); slider != nullptr) {
            line += ", slider " + std::to_string(slider->pcGetSlider()->dwGetValue());
        }
        line += ", decide " + std::string(popup->pcGetDecide()->isPushable() ? "pushable" : "not pushable");
        return line;
    }
    // A click on key k of the open key pad (16 switch, 17 cancel), logged with what follows.
    Action Key(int32_t k, const char* name)
    {
        return [this, k, name] {
            auto* pad = dynamic_cast<CAbacusWin*>(Popup());
            ASSERT_NE(pad, nullptr) << name;
            CView* key = k < CAbacusWin::kKeyCount ? static_cast<CView*>(pad->pcGetKey(k))
                         : k == CAbacusWin::KEY_SWITCH ? static_cast<CView*>(pad->pcGetSwitch())
                                                       : static_cast<CView*>(pad->pcGetCancel());
            Click(key);
            Log(std::string("key ") + name + " -> " + State());
        };
    }
    Action SliderButton(CView* (*pick)(CAbacusSliderWin&), const char* name)
    {
        return [this, pick, name] {
            auto* slider = dynamic_cast<CAbacusSliderWin*>(Popup());
            ASSERT_NE(slider, nullptr) << name;
            Click(pick(*slider));
            Log(std::string(name) + " -> " + State());
        };
    }
    Action Note()
    {
        return [this] { Log("open: " + State()); };
    }
    int32_t RunInput(std::vector<std::pair<int32_t, Action>> actions, uint32_t& result)
    {
        return Run("wait 60\n", [&] { return m_Input.DoModal(nullptr, result, &m_Heap); }, std::move(actions));
    }

    CView m_Parent;
    CAbacusInput m_Input;
    int32_t m_nUseSliderBefore = 1;
};

// The key pad under the input button: the first digit replaces the number, 7 0 0 passes the maximum
// of 500 and the decide key cannot be pushed (a click on it does nothing), back space gives 70 and it
// can; the decision returns 70. Then the switch: 3 2 on the key pad, the slider opens with 32 and the
// next opening remembers it, the slider's switch opens the key pad with 32 again, decided. A cancel
// from the slider returns 0 and the caption shows the stored number again.
TEST_F(AbacusInputTest, KeyPadSwitchAndCancelSessions)
{
    m_Input.Initialize(250, 0, 500);
    m_Input.SetVal(250);
    CAbacusInput::s_bUseSlider = 0;
    uint32_t result = 0;
    Log("== typing past the maximum and back");
    int32_t decided = RunInput({{2, Note()},
                                {3, Key(7, "7")},
                                {4, Key(0, "0")},
                                {5, Key(0, "0")},
                                {6, Key(CAbacusWin::KEY_DECIDE, "decide")},
                                {7, Key(CAbacusWin::KEY_BACK_SPACE, "back space")},
                                {8, Key(CAbacusWin::KEY_DECIDE, "decide")}},
                               result);
    Log("decided " + std::to_string(decided) + ", result " + std::to_string(result) + ", next kind " +
        (CAbacusInput::s_bUseSlider != 0 ? "slider" : "key pad"));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(result, 70u);
    if (decided != 0) {
        m_Input.SetVal(result);
    }

    Log("== the switch to the slider and back");
    const auto sw = [](CAbacusSliderWin& w) -> CView* { return w.pcGetSwitch(); };
    const auto cancel = [](CAbacusSliderWin& w) -> CView* { return w.pcGetCancel(); };
    decided = RunInput({{2, Note()},
                        {3, Key(3, "3")},
                        {4, Key(2, "2")},
                        {5, Key(CAbacusWin::KEY_SWITCH, "switch")},
                        {6, [this] { Log("next kind " + std::string(CAbacusInput::s_bUseSlider != 0 ? "slider" : "key pad") + ", " + State()); }},
                        {7, SliderButton(sw, "slider switch")},
                        {8, Note()},
                        {9, Key(CAbacusWin::KEY_DECIDE, "decide")}},
                       result);
    Log("decided " + std::to_string(decided) + ", result " + std::to_string(result));
    EXPECT_EQ(decided, 1);
    EXPECT_EQ(result, 32u);
    EXPECT_EQ(CAbacusInput::s_bUseSlider, 0);

    Log("== a cancel from the slider");
    CAbacusInput::s_bUseSlider = 1;
    m_Input.SetDispVal(400);
    // The darkening stands on its own layer while the pop-up is open, above the dialogs' fogs.
    CQuorScreenEffect* fog = m_Screen.pGetScreenEffect(CAbacusInput::kFogLayer);
    ASSERT_NE(fog, nullptr);
    int32_t fogWhileOpen = -1;
    decided = RunInput({{2, Note()},
                        {3, [&] { fogWhileOpen = fog->isActive() ? 1 : 0; }},
                        {3, SliderButton(cancel, "slider cancel")}},
                       result);
    EXPECT_EQ(fogWhileOpen, 1);
    EXPECT_FALSE(fog->isActive());
    EXPECT_FALSE(m_Screen.pGetScreenEffect(0)->isActive());
    Log("decided " + std::to_string(decided) + ", caption " + m_Input.pszGetString());
    EXPECT_EQ(decided, 0);
    EXPECT_STREQ(m_Input.pszGetString(), "70");
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_DIALOG_GOLDEN_DIR) + "/numeric_input.txt", m_strLog));
}

// The key rules, from a fresh pad (the first digit replaces) over a sequence of keys: the value and
// the replace flag after each. Digits stop at eight places and "00" at six; minimum and maximum make
// the next digit start a new number.
TEST_F(AbacusInputTest, KeyRules)
{
    struct SCase {
        const char* pszName;
        uint32_t uiStart;
        std::vector<int32_t> keys;
        std::vector<uint32_t> values;
        int32_t nReplaceAfter;
    };
    const SCase cases[] = {
        {"first digit replaces, then appends", 250, {4, 2}, {4, 42}, 0},
        {"00 first gives 0, then hundreds", 9, {10, 5, 10}, {0, 5, 500}, 0},
        {"eight digits at most", 1234567, {8, 9}, {8, 89}, 0},
        {"digits stop at 10,000,000", 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 12, 123, 1234, 12345, 123456, 1234567, 12345678, 12345678}, 0},
        {"00 stops at 1,000,000", 0, {1, 2, 3, 4, 5, 6, 7, 10, 10}, {1, 12, 123, 1234, 12345, 123456, 1234567, 1234567, 1234567}, 0},
        {"maximum then a digit starts anew", 0, {3, 14, 7}, {3, 500, 7}, 0},
        {"minimum replaces", 0, {4, 13}, {4, 20}, 1},
        {"clear and back space append after", 0, {4, 5, 12, 11, 6}, {4, 45, 4, 0, 6}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CAbacusWin pad;
        pad.Create(0x3000, 0x600, &m_Heap);
        pad.Initialize(c.uiStart, 20, 500, 0);
        EXPECT_EQ(pad.isReplace(), 1);
        for (size_t i = 0; i < c.keys.size(); ++i) {
            EXPECT_TRUE(pad.bButtonFunc(c.keys[i]));
            EXPECT_EQ(pad.dwGetValue(), c.values[i]) << "key " << i;
        }
        EXPECT_EQ(pad.isReplace(), c.nReplaceAfter);
        EXPECT_FALSE(pad.bButtonFunc(-1));
        EXPECT_FALSE(pad.bButtonFunc(18));
        EXPECT_FALSE(pad.isDecided());
        // The switch posts the number like a decision; the cancel posts a cancel.
        CInpEvent::s_dwValue = CInpEvent::kNoValue;
        EXPECT_TRUE(pad.bButtonFunc(CAbacusWin::KEY_SWITCH));
        EXPECT_EQ(pad.isDecided(), 1);
        EXPECT_EQ(pad.isSwitch(), 1);
        EXPECT_EQ(CInpEvent::s_dwValue, static_cast<int32_t>(c.values.back()));
        EXPECT_TRUE(pad.bButtonFunc(CAbacusWin::KEY_CANCEL));
        EXPECT_EQ(pad.isDecided(), 0);
        EXPECT_EQ(CInpEvent::s_bCancel, 1);
        CInpEvent::s_dwValue = CInpEvent::kNoValue;
        CInpEvent::s_bCancel = 0;
        pad.bRemoveFromManager();
        pad.Destroy();
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), m_uiHeapBefore);
}

// The input button: the number right-aligned in the caption's box, the calculator marker beside it;
// Initialize stores without drawing, SetDispVal draws without storing.
TEST_F(AbacusInputTest, TheInputButtonShowsItsNumberAndMarker)
{
    const ESurfaceParts look = static_cast<ESurfaceParts>(291);
    m_Input.SetImageID(look, look, look, look, look, look, 3);
    EXPECT_EQ(m_Input.rcGetMarkerDestination(), CREGION(4, 6, 16, 24));
    EXPECT_EQ(m_Input.rcGetMarkerSource(), rcPart(889));
    m_Input.Initialize(12, 0, 99);
    EXPECT_STREQ(m_Input.pszGetString(), "");
    m_Input.SetDispVal(5);
    EXPECT_STREQ(m_Input.pszGetString(), "5");
    EXPECT_EQ(m_Input.dwGetValue(), 12u);
    m_Input.SetVal(77);
    EXPECT_STREQ(m_Input.pszGetString(), "77");
    EXPECT_EQ(m_Input.rcGetTextRegion(), CREGION(20, 8, 200 - 30, 44 - 16));
    EXPECT_EQ(nRefs(82), 1) << "the button holds group 82 until it is destroyed";
    m_Input.Destroy();
    EXPECT_EQ(nRefs(82), 0);
}

// Under the button when there is room, above it at the bottom of the screen, pulled in from the right
// edge, and centred when it would leave the screen left or top.
TEST_F(AbacusInputTest, PopUpPlacement)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CNPOINT pad(CAbacusWin::kWidth, CAbacusWin::kHeight);
    const CNPOINT centre((screen.x - pad.x) / 2, (screen.y - pad.y) / 2);
    struct SCase {
        const char* pszName;
        CREGION rgAnchor;
        CNPOINT ptExpected;
    };
    const SCase cases[] = {
        {"below", CREGION(500, 300, 200, 44), CNPOINT(493, 344)},
        {"above at the bottom", CREGION(500, screen.y - 44, 200, 44), CNPOINT(493, screen.y - 44 - pad.y)},
        {"pulled in from the right", CREGION(screen.x - 100, 100, 200, 44), CNPOINT(screen.x - pad.x, 144)},
        {"left of the screen: centred", CREGION(-20, 100, 100, 44), centre},
        {"no room above either: centred", CREGION(500, 100, 200, screen.y - 150), centre},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CAbacusPopup::ptGetSuitalePos(c.rgAnchor, pad), c.ptExpected);
    }
}

}  // namespace abacus_input_test
