// The text buttons: PutButton's caption places, the plain string button's looks, the text button's
// caption (drawn again only on a state change or a new text, in the state's colour, moved while pushed),
// the colour filling rule, the larger highlight of the framed families, the images it keeps per state,
// surfaces handed in, the button tables wired into its images; the narration buttons' texts in the bar,
// the marker on the caption layer, and the scalable button's sheet rows, size and pass-through.
#include "ui/widgets/quor_str_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scene/btl_scene_manager.h"
#include "ui/framework/font_color.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/scalable_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/str_button.h"
#include "widget_screen_fixture.h"

namespace str_button_test {

constexpr CREGION kArea(100, 50, 120, 28);

// The view that shows narrations: every text handed up to it, in order.
class CNarrationBar : public CView {
public:
    void DrawNarration(const char* text) override { m_Texts.emplace_back(text != nullptr ? text : "(null)"); }
    std::vector<std::string> m_Texts;
};

class StrButtonTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({6, 7, 8, 9, 79, 225, 226, 227, 228, 229, 265, 269, 271});
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        WidgetScreenFixture::TearDown();
    }

    // A text button at kArea under the bar.
    void Make(CQuorStrButton& button, uint32_t id = 7)
    {
        button.Create(id, 10, kArea, &m_Bar, &m_Heap);
        m_Bar.AddView(&button);
    }
    void Drop(CQuorStrButton& button)
    {
        m_Bar.DelView(&button);
        button.Destroy();
    }
    // The captions drawn on the button's caption layer since the journal was cleared.
    static std::vector<const SDrawCall*> Captions(const CQuorStrButton& button)
    {
        return TextsOn(button.pcGetOverSprite()->pGetOwnSurface());
    }

    CNarrationBar m_Bar;
};

// PutButton: a 3-byte text on a 100 x 32 surface, 8 pixels a byte down a 16-pixel line; pushed moves it
// one pixel right and down.
TEST_F(StrButtonTest, PutButtonPlacesTheCaption)
{
    struct SCase {
        int32_t nPushed;
        int32_t nCentred;
        CNPOINT ptText;
    };
    const SCase cases[] = {{0, 0, {8, 8}}, {1, 0, {9, 9}}, {0, 1, {38, 8}}, {1, 1, {39, 9}}};
    CQuorSurface* surface = pSurface(100, 32);
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pushed " << c.nPushed << " centred " << c.nCentred);
        ClearDrawCalls();
        PutButton(surface, 0xFF204060u, "abc", 0xFFFFFFFFu, c.nPushed, c.nCentred);
        EXPECT_EQ(surface->dwGetPixel(99, 31), 0xFF604020u);  // stored as bytes R, G, B, A
        const std::vector<const SDrawCall*> texts = TextsOn(surface);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(CNPOINT(texts[0]->nX, texts[0]->nY), c.ptText);
        EXPECT_EQ(texts[0]->uiColour, 0xFFFFFFFFu);
        EXPECT_STREQ(texts[0]->szText, "abc");
    }
    PutButton(nullptr, 0, "abc", 0, 0, 0);
    surface->Clear();
}

// The plain string button paints its released and pushed looks with their colours into its own surface;
// a second Create gives the first surface back.
TEST_F(StrButtonTest, ThePlainStringButtonPaintsItsLooks)
{
    const uint32_t usedBefore = m_Heap.GetUsedSize();
    {
        CStrButton button(3, 10, CREGION(0, 0, 100, 32), "abc", &m_Bar, 1, 1, &m_Heap);
        ASSERT_NE(button.pcGetSurface(), nullptr);
        EXPECT_EQ(button.pcGetBaseSpriteSurface(), button.pcGetSurface());
        button.SetColours(0xFF000010u, 0xFF000020u, 0xFF000030u, 0xFF000040u);
        ClearDrawCalls();
        button.DrawButton(0);
        button.DrawButton(1);
        const std::vector<const SDrawCall*> texts = TextsOn(button.pcGetSurface());
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(CNPOINT(texts[0]->nX, texts[0]->nY), CNPOINT(38, 8));
        EXPECT_EQ(texts[0]->uiColour, 0xFF000030u);
        EXPECT_EQ(CNPOINT(texts[1]->nX, texts[1]->nY), CNPOINT(39, 9));
        EXPECT_EQ(texts[1]->uiColour, 0xFF000040u);
        EXPECT_EQ(button.pcGetSurface()->dwGetPixel(0, 0), 0xFF200000u);
        const uint32_t used = m_Heap.GetUsedSize();
        button.Create(3, 10, CREGION(0, 0, 100, 32), "de", &m_Bar, 0, &m_Heap);
        EXPECT_EQ(m_Heap.GetUsedSize(), used);
        EXPECT_STREQ(button.pszGetString(), "de");
        g_StandInJournal.Clear();
        button.PlaySE(1);
        EXPECT_EQ(Sounds(), std::vector<int32_t>{1});
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), usedBefore);
}

// The colour arguments left out (-1) take the normal, push or off colour by the filling rule.
TEST_F(StrButtonTest, ColoursLeftOutFollowTheFillingRule)
{
    const auto F = [](uint32_t c) { return static_cast<EFontColor>(c); };
    const EFontColor none = CQuorStrButton::kSameFontColor;
    struct SCase {
        EFontColor aeGiven[6];  // normal, push, off, focus, push and focus, off and focus
        uint32_t auiByState[BTN_STATE_COUNT];
    };
    const SCase cases[] = {
        {{F(20), none, none, none, none, none}, {20, 20, 20, 20, 20, 20}},
        {{F(20), F(21), F(22), none, none, none}, {20, 20, 21, 21, 22, 22}},
        {{F(20), none, none, F(23), F(24), F(25)}, {20, 23, 20, 24, 20, 25}},
        {{F(10), F(12), F(13), F(11), F(12), F(13)}, {10, 11, 12, 12, 13, 13}},
    };
    for (const SCase& c : cases) {
        CQuorStrButton button;
        const EFontColor* g = c.aeGiven;
        button.SetFontColor(g[0], g[1], g[2], g[3], g[4], g[5]);
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            EXPECT_EQ(button.eGetFontColor(static_cast<EButtonState>(s)), c.auiByState[s]) << "state " << s;
        }
        EXPECT_TRUE(button.isUseFontColor());
    }
    CQuorStrButton button;
    button.SetStrColor(0x11u, CQuorStrButton::kSameTextColour, 0x33u, CQuorStrButton::kSameTextColour,
                       CQuorStrButton::kSameTextColour, CQuorStrButton::kSameTextColour);
    EXPECT_FALSE(button.isUseFontColor());
    const uint32_t expected[BTN_STATE_COUNT] = {0x11u, 0x11u, 0x11u, 0x11u, 0x33u, 0x33u};
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        EXPECT_EQ(button.dwGetStrColor(static_cast<EButtonState>(s)), expected[s]) << "state " << s;
    }
}

// The caption is drawn again only when the state changes or a text is set (a null text keeps text,
// region and placement); a new colour shows at the next state change; pushed, the caption layer moves by
// (2, 1), focused it stays.
TEST_F(StrButtonTest, TheCaptionFollowsTheStateOnly)
{
    CQuorStrButton button;
    Make(button);
    const CREGION region(10, 0, 80, 28);
    ClearDrawCalls();
    button.SetString("Go", &region, TEXT_LOCATE_LEFT);
    std::vector<const SDrawCall*> drawn = Captions(button);
    ASSERT_EQ(drawn.size(), 1u);
    const CNPOINT at(drawn[0]->nX, drawn[0]->nY);
    EXPECT_EQ(drawn[0]->uiColour, dwGetColor(static_cast<EFontColor>(10)));
    button.DrawView();
    button.DrawView();
    EXPECT_EQ(Captions(button).size(), 1u);
    const CREGION other(0, 0, 120, 28);
    button.SetString(nullptr, &other, TEXT_LOCATE_RIGHT);
    drawn = Captions(button);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(CNPOINT(drawn[1]->nX, drawn[1]->nY), at);
    EXPECT_STREQ(drawn[1]->szText, "Go");
    EXPECT_STREQ(button.pszGetString(), "Go");

    button.SetFontColor(static_cast<EFontColor>(30), static_cast<EFontColor>(31), CQuorStrButton::kSameFontColor,
                        CQuorStrButton::kSameFontColor, CQuorStrButton::kSameFontColor, CQuorStrButton::kSameFontColor);
    button.DrawView();
    EXPECT_EQ(Captions(button).size(), 2u);
    g_WindowSystem.SetFocusView(&button, 0);
    drawn = Captions(button);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[2]->uiColour, dwGetColor(static_cast<EFontColor>(30)));
    EXPECT_EQ(button.pcGetOverSprite()->rcGetArea().x, 0);
    EXPECT_EQ(button.pcGetOverSprite()->rcGetArea().y, 0);

    button.SetHeld(true);
    button.DrawView();
    drawn = Captions(button);
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[3]->uiColour, dwGetColor(static_cast<EFontColor>(31)));
    EXPECT_EQ(button.pcGetOverSprite()->rcGetArea().x, 2);
    EXPECT_EQ(button.pcGetOverSprite()->rcGetArea().y, 1);
    Drop(button);
}

// The framed families' highlight: from part 303 two pixels wider and twelve taller, laid from (-1, -6);
// from 315 twelve wider and taller from (-6, -6); any other the button's own size.
TEST_F(StrButtonTest, FramedFamiliesHaveALargerHighlight)
{
    struct SCase {
        int32_t nBase;
        CREGION rcHighlight;
        CNPOINT ptImage;  // the focus image's size
    };
    const SCase cases[] = {
        {303, {-1, -6, 122, 40}, {122, 40}},
        {315, {-6, -6, 132, 40}, {132, 40}},
        {739, {0, 0, 120, 28}, {120, 28}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nBase);
        CQuorStrButton button;
        Make(button);
        LayoutHelper::SetButtonMultiParts(&button, P(c.nBase));
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            EXPECT_EQ(button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind))->rcGetArea(), c.rcHighlight);
        }
        button.DrawView();
        const CQuorSurface* focusImage = button.pcGetSurfaceState(BTN_STATE_FOCUS, nullptr);
        ASSERT_NE(focusImage, nullptr);
        EXPECT_EQ(CNPOINT(focusImage->nGetWidth(), focusImage->nGetHeight()), c.ptImage);
        Drop(button);
    }
}

// The button tables reach the text button: six state parts, three pieces each, and for the green
// family its font colours.
TEST_F(StrButtonTest, TheButtonTablesSetTheStatePartsAndColours)
{
    CQuorStrButton button;
    Make(button);
    LayoutHelper::SetButtonMultiParts(&button, P(739));
    const int32_t parts[BTN_STATE_COUNT] = {739, 742, 745, 4650, 748, 751};
    const uint32_t colours[BTN_STATE_COUNT] = {84, 85, 86, 86, 87, 87};  // the default colours' shape
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        EXPECT_EQ(button.eGetStatePart(static_cast<EButtonState>(s)), parts[s]) << s;
        EXPECT_EQ(button.eGetFontColor(static_cast<EButtonState>(s)), colours[s]) << s;
    }
    LayoutHelper::SetButtonMultiParts(&button, P(5));
    EXPECT_EQ(button.eGetStatePart(BTN_STATE_NORMAL), 739);
    LayoutHelper::SetButtonMultiParts(nullptr, P(739));
    Drop(button);
}

// Only the images of the normal and focus states, the shown state and its plain partner are kept; the
// parts' groups are loaded for each composition and given back after it.
TEST_F(StrButtonTest, OnlyTheImagesTheStateNeedsAreKept)
{
    CQuorStrButton button;
    Make(button);
    LayoutHelper::SetButtonMultiParts(&button, P(303));
    auto kept = [&] {
        std::string out;
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            out += button.pcGetSurfaceState(static_cast<EButtonState>(s), nullptr) != nullptr ? '1' : '0';
        }
        return out;
    };
    button.DrawView();
    EXPECT_EQ(kept(), "110000");
    button.SetHeld(true);
    g_WindowSystem.SetFocusView(&button, 0);
    EXPECT_EQ(kept(), "111100");
    button.SetPushable(0);
    EXPECT_EQ(kept(), "110011");
    g_WindowSystem.SetFocusView(nullptr, 0);
    EXPECT_EQ(kept(), "110010");
    for (const int32_t group : {6, 7, 8, 9, 79, 265, 271}) {
        EXPECT_EQ(nRefs(group), 0) << group;
    }
    Drop(button);
}

// A state composed before is shown again from its image: the parts are composed once while composing
// them again would give the same picture (the framed family over its base frame, a plain strip), and
// the picture is unchanged; a family drawn over whatever the image holds is composed at every change.
TEST_F(StrButtonTest, AComposedStateIsShownAgainFromItsImage)
{
    struct SCase {
        int32_t nBase;
        bool bComposedAgain;
    };
    const SCase cases[] = {{303, false}, {739, false}, {306, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nBase);
        CQuorStrButton button;
        Make(button);
        const ESurfaceParts part = P(c.nBase);
        button.SetImageID(part, part, part, part, part, part, 3);
        button.DrawView();
        const CQuorSurface* composed = button.pcGetComposedImage(BTN_STATE_NORMAL);
        const CQuorSurface* shown = button.pcGetSurfaceState(BTN_STATE_NORMAL, nullptr);
        ASSERT_NE(composed, nullptr);
        ASSERT_NE(shown, nullptr);
        std::vector<uint32_t> before;
        for (int32_t y = 0; y < kArea.height; ++y) {
            for (int32_t x = 0; x < kArea.width; ++x) {
                before.push_back(shown->dwGetPixel(x, y));
            }
        }
        ClearDrawCalls();
        for (int32_t round = 0; round < 3; ++round) {
            g_WindowSystem.SetFocusView(&button, 0);
            g_WindowSystem.SetFocusView(nullptr, 0);
        }
        int32_t draws = 0;
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            draws += call != nullptr && call->pTarget == composed && call->eCall == EDrawCall::DRAW ? 1 : 0;
        }
        EXPECT_EQ(draws > 0, c.bComposedAgain) << draws;
        ASSERT_EQ(button.pcGetSurfaceState(BTN_STATE_NORMAL, nullptr), shown);
        if (!c.bComposedAgain) {
            std::vector<uint32_t> after;
            for (int32_t y = 0; y < kArea.height; ++y) {
                for (int32_t x = 0; x < kArea.width; ++x) {
                    after.push_back(shown->dwGetPixel(x, y));
                }
            }
            EXPECT_EQ(after, before);
        }
        Drop(button);
    }
}

// A surface handed in for a state becomes that state's image and stays until the button is destroyed,
// which gives it back once even when it stands for several states.
TEST_F(StrButtonTest, SurfacesHandedInAreKeptUntilDestroy)
{
    const uint32_t usedBefore = m_Heap.GetUsedSize();
    {
        CQuorStrButton button;
        Make(button);
        CQuorSurface* base = pSurface(120, 28);
        CQuorSurface* surfaces[BTN_STATE_COUNT] = {base, base, base, base, base, base};
        button.SetImageSurface(surfaces, nullptr);
        button.DrawView();
        g_WindowSystem.SetFocusView(&button, 0);
        button.SetPushable(0);
        EXPECT_EQ(button.pcGetComposedImage(BTN_STATE_NORMAL), base);
        EXPECT_EQ(button.pcGetComposedImage(BTN_STATE_OFF), base);
        EXPECT_TRUE(base->isImage());
        g_WindowSystem.SetFocusView(nullptr, 0);
        Drop(button);
    }
    EXPECT_EQ(m_Heap.GetUsedSize(), usedBefore);
}

// ---- narration and marker buttons ----

// The bar shows the narration of a focused usable button and the disabled message otherwise; it follows
// the button made unusable and usable again under the focus, and losing the focus sends the empty text.
TEST_F(StrButtonTest, TheNarrationBarFollowsTheFocusedButton)
{
    CQuorStrNarButton button;
    Make(button);
    button.SetNarrationMsg("Sends the army", "No army is ready");
    EXPECT_TRUE(m_Bar.m_Texts.empty());
    struct SCase {
        int32_t nEnabled;
        int32_t nPushable;
        const char* pszShown;
    };
    const SCase cases[] = {{1, 1, "Sends the army"}, {1, 0, "No army is ready"}, {0, 1, "No army is ready"}};
    for (const SCase& c : cases) {
        button.SetEnable(c.nEnabled);
        button.SetPushable(c.nPushable);
        EXPECT_STREQ(button.GetNarrationMsg(), c.pszShown);
    }
    button.SetEnable(1);
    button.SetPushable(1);
    m_Bar.m_Texts.clear();
    g_WindowSystem.SetFocusView(&button, 0);
    button.SetPushable(0);
    button.SetPushable(1);
    button.SetDisableMsg("Winter");
    button.SetNarrationMsg("Marches", nullptr);
    button.SetPushable(0);
    g_WindowSystem.SetFocusView(nullptr, 0);
    EXPECT_EQ(m_Bar.m_Texts, (std::vector<std::string>{"Sends the army", "No army is ready", "Sends the army",
                                                       "Sends the army", "Marches", "", ""}));
    // A text longer than the field is cut to 80 bytes.
    const std::string longText(100, 'x');
    button.SetNarrationMsg(longText.c_str(), nullptr);
    button.SetPushable(1);
    EXPECT_EQ(std::string(button.GetNarrationMsg()), std::string(80, 'x'));
    // A two-byte character across the 80th byte is left out whole, not split into a lead byte.
    const std::string wide = std::string(79, 'x') + "\x8a\xbf" + "yy";
    button.SetNarrationMsg(wide.c_str(), wide.c_str());
    EXPECT_EQ(std::string(button.GetNarrationMsg()), std::string(79, 'x'));
    button.SetPushable(0);
    EXPECT_EQ(std::string(button.GetNarrationMsg()), std::string(79, 'x'));
    Drop(button);
}

// The marker is drawn on the caption layer after the caption, in every state, with the overlay colour of
// the state; a marker set without rectangles keeps the previous ones.
TEST_F(StrButtonTest, TheMarkerStandsOnTheCaptionLayer)
{
    CQuorMarkerNarButton button;
    Make(button);
    button.SetString("Gate", nullptr, TEXT_LOCATE_CENTER);
    CQuorSurface* icon = pSurface(16, 16);
    const CREGION source(0, 0, 16, 16);
    const CREGION place(4, 6, 16, 16);
    button.SetOverColor(BTN_STATE_PUSH, 0x40202020u);
    button.SetMarker(icon, &source, &place, BTN_STATE_NORMAL);
    const CQuorSurface* layer = button.pcGetOverSprite()->pGetOwnSurface();
    EXPECT_EQ(layer->GetLastDraw().pSource, icon);
    EXPECT_EQ(layer->GetLastDraw().rcDestination, place);
    EXPECT_EQ(layer->GetLastDraw().dwColour, 0x40404040u);
    button.SetMarker(icon, nullptr, nullptr, BTN_STATE_NORMAL);
    EXPECT_EQ(button.rcGetMarkerSource(), source);
    EXPECT_EQ(button.rcGetMarkerDestination(), place);
    ClearDrawCalls();
    button.SetHeld(true);
    button.DrawView();
    EXPECT_FALSE(Captions(button).empty());
    EXPECT_EQ(layer->GetLastDraw().pSource, icon);
    EXPECT_EQ(layer->GetLastDraw().dwColour, 0x40202020u);
    Drop(button);
    icon->Clear();
}

// ---- the scalable button ----

class ScalableButtonTest : public StrButtonTest {
protected:
    void TearDown() override
    {
        g_pBtlSceneManager = nullptr;
        StrButtonTest::TearDown();
    }
};

// A 64 x 48 button from (128, 0) of its sheet shows one row of the button's height per state; resized,
// the same rectangles are drawn into the new area; a new start moves every rectangle at once.
TEST_F(ScalableButtonTest, StatesAreRowsOfTheSheet)
{
    CQuorSurface* sheet = pSurface(256, 256);
    CScalableButton button;
    EXPECT_FALSE(button.bCreate(5, 10, CREGION(0, 0, 64, 48), CNPOINT(128, 0), sheet, &m_Bar, nullptr));
    EXPECT_EQ(button.pcGetBaseSprite(), nullptr);
    ASSERT_TRUE(button.bCreate(5, 10, CREGION(0, 0, 64, 48), CNPOINT(128, 0), sheet, &m_Bar, &m_Heap));
    const int32_t rows[BTN_STATE_COUNT] = {0, 48, 96, 96, 144, 144};
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        CREGION region;
        EXPECT_EQ(button.pcGetSurfaceState(static_cast<EButtonState>(s), &region), sheet);
        EXPECT_EQ(region, CREGION(128, rows[s], 64, 48)) << s;
    }
    EXPECT_EQ(button.pcGetFocusSprite(BTN_FOCUS_NORMAL), nullptr);
    button.SetHeld(true);
    button.DrawView();
    EXPECT_EQ(button.rgGetBaseSpriteSurfaceRegion(), CREGION(128, 96, 64, 48));
    button.SetAreaSize(CNPOINT(32, 24));
    EXPECT_EQ(button.pcGetBaseSprite()->rcGetArea(), CREGION(0, 0, 32, 24));
    EXPECT_EQ(button.rgGetBaseSpriteSurfaceRegion(), CREGION(128, 96, 64, 48));
    button.SetStartPos(CNPOINT(0, 64));
    EXPECT_EQ(button.rgGetBaseSpriteSurfaceRegion(), CREGION(0, 160, 64, 48));
    button.Destroy();
    sheet->Clear();
}

// Pointer moves and releases go on to the battle scene only while it asks for them (and never without
// one).
TEST_F(ScalableButtonTest, PointerMovesGoOnToTheBattleSceneWhileItAsks)
{
    CQuorSurface* sheet = pSurface(64, 192);
    CScalableButton button;
    ASSERT_TRUE(button.bCreate(5, 10, CREGION(0, 0, 64, 48), CNPOINT(0, 0), sheet, &m_Bar, &m_Heap));
    EVENT_DATA event{};
    event.ptPos = CNPOINT(12, 34);
    button.OnMouseMove(&event);
    // The scene's pointer handlers as the button reaches them.
    struct CPointerScene : CBtlSceneManager {
        std::vector<std::string> calls;
        void OnMouseMove(EVENT_DATA* e) override
        {
            calls.push_back("move " + std::to_string(e->ptPos.x) + "," + std::to_string(e->ptPos.y));
        }
        void OnMouseLeftUp(EVENT_DATA* /*e*/) override { calls.push_back("up"); }
    };
    CPointerScene scene;
    g_pBtlSceneManager = &scene;
    button.OnMouseMove(&event);
    button.OnMouseLeftUp(&event);
    EXPECT_TRUE(scene.calls.empty());
    scene.SetPassPointer(1);
    button.OnMouseMove(&event);
    button.OnMouseLeftUp(&event);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"move 12,34", "up"}));
    button.Destroy();
    sheet->Clear();
}

}  // namespace str_button_test
