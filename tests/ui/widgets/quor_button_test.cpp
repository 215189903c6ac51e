// The standard button: its state from the flags (pushable, not enabled, decides), the image the base
// sprite shows for each state, the highlight images its parts give, the pulse of its highlight frame
// by frame (and of its cursor frame), with nobody watching the highlights' copies, surfaces and sprites
// left until first reached, the highlight from the frame the focus arrives, the pulse still
// running after days of focus, no highlight where a view above covers the pointer, the cursor frame's
// part groups given back only by the button that loaded them, the cursor frame's place scaled with
// the button, a button shown and at once hidden again left as the hiding alone leaves it where it
// says so, and hiding or disabling a button changing nothing where it says so.
#include "ui/widgets/quor_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/zero_nin_mode.h"
#include "support/own_sprite_state.h"
#include "ui/widgets/sprite_kinds.h"
#include "widget_screen_fixture.h"

namespace quor_button_test {

// The cursor frame's groups by state, each loaded once by a cursor button (22 twice).
const std::initializer_list<int32_t> kCursorGroups = {22, 23, 24, 26, 295};

class QuorButtonTest : public widget_screen_fixture::WidgetScreenFixture {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen(kCursorGroups);
    }

    // A button of 40 x 20 at (100, 50) under the root, its six images the parts 351 to 356 of group 22.
    void Make(CQuorButton& button, bool cursor = false)
    {
        if (cursor) {
            button.SetCursorButtonFlag(1, nullptr);
        }
        button.Create(7, 10, CREGION(100, 50, 40, 20), &m_Root, &m_Heap);
        m_Root.AddView(&button);
        LoadGroup22();
        button.SetImageID(P(351));
    }
    // The button out of the root's children and destroyed, so that the next one may take its place.
    void Drop(CQuorButton& button)
    {
        m_Root.DelView(&button);
        button.Destroy();
    }
    void LoadGroup22()
    {
        if (!m_bGroup22) {
            ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(22), -1, nullptr));
            m_bGroup22 = true;
        }
    }
    void TearDown() override
    {
        g_WindowSystem.SetFocusView(nullptr, 1);
        if (m_bGroup22) {
            pGetPartsMgr()->UnLoad(static_cast<EG1T>(22), -1, nullptr);
        }
        WidgetScreenFixture::TearDown();
    }

    // Focus given, then the frame's own update (which the focus frame skips), then seconds of focus.
    static void FocusFor(CQuorButton& button, float seconds)
    {
        g_WindowSystem.SetFocusView(&button, 0);
        button.Update(0.0f);
        button.Update(seconds);
    }

    CView m_Root;
    bool m_bGroup22 = false;
};

TEST_F(QuorButtonTest, TheStateFollowsPushableNotEnabled)
{
    struct SCase {
        int32_t nPushable, nPushed, nFocused;
        EButtonState eState;
    };
    const SCase cases[] = {
        {1, 0, 0, BTN_STATE_NORMAL}, {1, 0, 1, BTN_STATE_FOCUS}, {1, 1, 0, BTN_STATE_PUSH},
        {1, 1, 1, BTN_STATE_PUSH_FOCUS}, {0, 0, 0, BTN_STATE_OFF}, {0, 1, 0, BTN_STATE_OFF},
        {0, 0, 1, BTN_STATE_OFF_FOCUS}, {0, 1, 1, BTN_STATE_OFF_FOCUS},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(eGetBtnState(c.nPushable, c.nPushed, c.nFocused), c.eState)
            << c.nPushable << c.nPushed << c.nFocused;
    }

    // The base sprite shows the state's part; a disabled but pushable button its normal image, a
    // held button that cannot be pushed its off image, and focus only through the highlight.
    CQuorButton button;
    Make(button);
    auto shown = [&] { return button.rgGetBaseSpriteSurfaceRegion(); };
    button.DrawView();
    EXPECT_EQ(shown(), rcPart(351));
    button.SetEnable(0);
    button.DrawView();
    EXPECT_EQ(shown(), rcPart(351));
    button.SetEnable(1);
    button.SetHeld(true);
    button.DrawView();
    EXPECT_EQ(shown(), rcPart(353));
    button.SetPushable(0);
    button.SetHeld(true);
    button.DrawView();
    EXPECT_EQ(shown(), rcPart(355));
    button.SetPushable(1);
    g_WindowSystem.SetFocusView(&button, 0);
    EXPECT_EQ(shown(), rcPart(351));
    Drop(button);
}

// The push highlight shows the push-and-focus image only when it differs from the push image, else
// the focus image; the same for the off highlight.
TEST_F(QuorButtonTest, HighlightImagesFollowThePartsThatDiffer)
{
    struct SCase {
        const char* pszName;
        int32_t anParts[BTN_STATE_COUNT];
        int32_t nPushHighlight;
        int32_t nOffHighlight;
    };
    const SCase cases[] = {
        {"own images", {351, 352, 353, 354, 355, 356}, 354, 356},
        {"push and off images shared", {351, 352, 353, 353, 355, 355}, 352, 352},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQuorButton button;
        Make(button);
        const int32_t* p = c.anParts;
        button.SetImageID(P(p[0]), P(p[1]), P(p[2]), P(p[3]), P(p[4]), P(p[5]));
        auto copied = [&](E_BTN_FOCUS kind) {
            return button.pcGetFocusSprite(kind)->pGetOwnSurface()->GetLastDraw().rcSource;
        };
        EXPECT_EQ(copied(BTN_FOCUS_NORMAL), rcPart(352));
        EXPECT_EQ(copied(BTN_FOCUS_PUSH), rcPart(c.nPushHighlight));
        EXPECT_EQ(copied(BTN_FOCUS_OFF), rcPart(c.nOffHighlight));
        Drop(button);
    }
}

// Six parts naming some parts for several states, in any order, and a part no loaded group holds:
// each state shows its own part's picture and region (none for the missing part), as a lookup of
// that part alone gives them.
TEST_F(QuorButtonTest, EachStateShowsItsOwnPartWhereTheSixRepeatParts)
{
    constexpr int32_t kMissing = 1;  // a part of a group the screen does not load
    const int32_t cases[][BTN_STATE_COUNT] = {
        {351, 352, 352, 352, 351, 351},
        {351, 352, 352, 351, 353, 352},
        {353, 353, 353, 353, 353, 353},
        {351, kMissing, 352, kMissing, 351, 352},
        {kMissing, 351, kMissing, 352, 351, 353},
    };
    ASSERT_EQ(pGetPartsMgr()->pGetParts(P(kMissing), nullptr), nullptr);
    for (const auto& parts : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int32_t>(parts, parts + BTN_STATE_COUNT)));
        CQuorButton button;
        Make(button);
        button.SetImageID(P(parts[0]), P(parts[1]), P(parts[2]), P(parts[3]), P(parts[4]), P(parts[5]));
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            SCOPED_TRACE(s);
            CREGION region;
            CQuorSurface* shown = button.pcGetSurfaceState(static_cast<EButtonState>(s), &region);
            CREGION expected;
            CQuorSurface* own = pGetPartsMgr()->pGetParts(P(parts[s]), &expected);
            EXPECT_EQ(shown, own);
            if (own != nullptr) {
                EXPECT_EQ(region, expected);
            }
        }
        Drop(button);
    }
}

// With nobody watching, the highlights' images of parts are copied only when a highlight is first
// shown or handed out, and then are those a button copies at once; an image of the parts turned into
// a cursor frame is not copied over the frame afterwards.
TEST_F(QuorButtonTest, UnwatchedHighlightsAreCopiedWhenFirstShown)
{
    enum class EReveal { Focus, HandOut, CursorFrame };
    struct SCase {
        const char* pszName;
        EReveal eReveal;
    };
    const SCase cases[] = {
        {"shown by the focus", EReveal::Focus},
        {"handed out", EReveal::HandOut},
        {"drawn over by a cursor frame", EReveal::CursorFrame},
    };
    SetZeroNinMode(true);
    ASSERT_TRUE(isZeroNinUnseen());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CQuorButton button;
        button.Create(7, 10, CREGION(100, 50, 40, 20), &m_Root, &m_Heap);
        m_Root.AddView(&button);
        LoadGroup22();
        const CImageSprite* highlight[BTN_FOCUS_COUNT];
        uint32_t before[BTN_FOCUS_COUNT];
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            highlight[kind] = button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind));
            before[kind] = highlight[kind]->pGetOwnSurface()->uiGetDrawCount();
        }
        button.SetImageID(P(351), P(352), P(353), P(354), P(355), P(356));
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            EXPECT_EQ(highlight[kind]->pGetOwnSurface()->uiGetDrawCount(), before[kind]) << "kind " << kind;
        }
        if (c.eReveal == EReveal::CursorFrame) {
            CQuorSurface* frame = highlight[BTN_FOCUS_NORMAL]->pGetOwnSurface();
            button.DrawCursor(frame, CREGION(0, 0, 40, 20), BTN_STATE_FOCUS);
            const CREGION drawn = frame->GetLastDraw().rcSource;
            const uint32_t count = frame->uiGetDrawCount();
            FocusFor(button, 0.0f);
            EXPECT_EQ(frame->uiGetDrawCount(), count);
            EXPECT_EQ(frame->GetLastDraw().rcSource, drawn);
        } else {
            if (c.eReveal == EReveal::Focus) {
                FocusFor(button, 0.0f);
                EXPECT_TRUE(highlight[BTN_FOCUS_NORMAL]->isVisible());
            }
            const int32_t copied[BTN_FOCUS_COUNT] = {352, 354, 356};
            for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
                const CQuorSurface* surface = button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind))->pGetOwnSurface();
                EXPECT_EQ(surface->GetLastDraw().rcSource, rcPart(copied[kind])) << "kind " << kind;
                EXPECT_GT(surface->uiGetDrawCount(), before[kind]) << "kind " << kind;
            }
        }
        Drop(button);
    }
    SetZeroNinMode(false);
}

// Six images of the parts given to a button whose highlights showed images of its own: the old images
// are copied into the highlights at once (they may be drawn over later) and the parts' images then
// wait, with nobody watching, until a highlight is first shown; while watched both are copied at once.
TEST_F(QuorButtonTest, SixPartsOverImagesOfItsOwnCopyTheOldHighlightsFirst)
{
    struct SCase {
        const char* pszName;
        bool bUnseen;
        uint32_t uiCopies;  // copies into each highlight that the six parts make
        int32_t nLastPart;  // the part whose region the normal highlight copied last
    };
    const SCase cases[] = {
        {"unwatched", true, 1, 355},
        {"watched", false, 2, 352},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetZeroNinMode(c.bUnseen);
        ASSERT_EQ(isZeroNinUnseen(), c.bUnseen);
        CQuorButton button;
        button.Create(7, 10, CREGION(100, 50, 40, 20), &m_Root, &m_Heap);
        m_Root.AddView(&button);
        LoadGroup22();
        // The focus states show part 355's picture, taken as a surface of the button's choosing.
        CREGION region;
        CQuorSurface* sheet = pGetPartsMgr()->pGetParts(P(355), &region);
        ASSERT_NE(sheet, nullptr);
        for (EButtonState state : {BTN_STATE_FOCUS, BTN_STATE_PUSH_FOCUS, BTN_STATE_OFF_FOCUS}) {
            button.SetImageSurface(state, sheet, &region);
        }
        // The highlights' surfaces, held so that reading them hands no highlight out.
        const CQuorSurface* highlight[BTN_FOCUS_COUNT];
        uint32_t before[BTN_FOCUS_COUNT];
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            highlight[kind] = button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind))->pGetOwnSurface();
            before[kind] = highlight[kind]->uiGetDrawCount();
        }
        const CQuorSurface* normal = highlight[BTN_FOCUS_NORMAL];
        ASSERT_EQ(normal->GetLastDraw().rcSource, rcPart(355));
        button.SetImageID(P(351), P(352), P(353), P(354), P(355), P(356));
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            EXPECT_EQ(highlight[kind]->uiGetDrawCount(), before[kind] + c.uiCopies) << "kind " << kind;
        }
        EXPECT_EQ(normal->GetLastDraw().rcSource, rcPart(c.nLastPart));
        FocusFor(button, 0.0f);
        EXPECT_EQ(normal->GetLastDraw().rcSource, rcPart(352));
        Drop(button);
    }
    SetZeroNinMode(false);
}

// With nobody watching, a highlight's surface is made only when the highlight is first shown, handed
// out or drawn as a cursor frame; the highlights reached then stand as those of a button made while
// watched after the same steps, surface and pixels, and the others have no surface.
TEST_F(QuorButtonTest, UnwatchedHighlightSurfacesAreMadeWhenFirstReached)
{
    enum class EReach { Focus, HandOut, CursorFrame, Never };
    struct SCase {
        const char* pszName;
        EReach eReach;
        bool bCursor;
        std::vector<E_BTN_FOCUS> reached;
    };
    const SCase cases[] = {
        // The focus draws the three highlights' pictures before it shows one.
        {"shown by the focus", EReach::Focus, false, {BTN_FOCUS_NORMAL, BTN_FOCUS_PUSH, BTN_FOCUS_OFF}},
        {"one handed out", EReach::HandOut, false, {BTN_FOCUS_PUSH}},
        {"a cursor frame drawn at creation", EReach::CursorFrame, true, {BTN_FOCUS_NORMAL}},
        {"a cursor button's other highlight handed out", EReach::HandOut, true, {BTN_FOCUS_NORMAL, BTN_FOCUS_OFF}},
        {"never reached", EReach::Never, false, {}},
    };
    // The button made and reached as the case says; the reached highlights' states, and whether each
    // highlight's surface is made.
    const auto run = [&](const SCase& c, bool unseen, std::vector<bool>& made) {
        SetZeroNinMode(unseen);
        EXPECT_EQ(isZeroNinUnseen(), unseen);
        CQuorButton button;
        Make(button, c.bCursor);
        if (c.eReach == EReach::Focus) {
            FocusFor(button, 0.25f);
        }
        made.clear();
        std::vector<std::vector<int64_t>> states;
        for (const E_BTN_FOCUS kind : c.reached) {
            if (c.eReach == EReach::HandOut) {
                button.pcGetFocusSprite(kind);
            }
            states.push_back(own_sprite_state::OwnSpriteState(*button.pcPeekFocusSprite(kind)));
        }
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            made.push_back(button.pcPeekFocusSprite(static_cast<E_BTN_FOCUS>(kind))->pcGetOwnSurfaceMade() != nullptr);
        }
        g_WindowSystem.SetFocusView(nullptr, 1);
        Drop(button);
        SetZeroNinMode(false);
        return states;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::vector<bool> madeWatched;
        std::vector<bool> madeUnseen;
        const auto watched = run(c, false, madeWatched);
        const auto unseen = run(c, true, madeUnseen);
        EXPECT_EQ(unseen, watched);
        EXPECT_EQ(madeWatched, std::vector<bool>(BTN_FOCUS_COUNT, true));
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            const bool reached = std::find(c.reached.begin(), c.reached.end(), kind) != c.reached.end();
            EXPECT_EQ(madeUnseen[kind], reached) << "kind " << kind;
        }
    }
}

// With nobody watching, a button's focus sprites are made only when first reached (handed out or shown
// by the focus): until then none of them is in the sprite manager. What was done to them meanwhile (a
// new priority, their taking out of the sprite manager and putting back, the button hidden and
// disabled for a while) shows on them then as on those of a button made while watched after the
// same steps: place, source, priority, visibility, alpha, surface and pixels, and whether each is in
// the sprite manager.
TEST_F(QuorButtonTest, UnwatchedHighlightSpritesAreMadeWhenFirstReached)
{
    enum class EStep { Priority, RelativePriority, TakenOut, PutBack, HiddenAndDisabled };
    enum class EReach { HandOut, Focus };
    struct SCase {
        const char* pszName;
        std::vector<EStep> steps;
        EReach eReach;
    };
    const SCase cases[] = {
        {"handed out", {}, EReach::HandOut},
        {"shown by the focus", {}, EReach::Focus},
        {"a new priority", {EStep::Priority}, EReach::HandOut},
        {"a new priority, then a new relative priority", {EStep::Priority, EStep::RelativePriority}, EReach::Focus},
        {"taken out of the sprite manager", {EStep::TakenOut}, EReach::HandOut},
        {"taken out and put back", {EStep::TakenOut, EStep::PutBack}, EReach::Focus},
        {"hidden and disabled, then shown", {EStep::HiddenAndDisabled}, EReach::Focus},
    };
    struct SRun {
        bool bOwed = false;
        // The button's sprites in the sprite manager beside its base sprite, before the reach.
        int32_t nListedBefore = 0;
        std::vector<std::vector<int64_t>> states;
    };
    CQuorSpriteManager* manager = m_Screen.pcGetSpriteManager();
    ASSERT_NE(manager, nullptr);
    const auto listed = [&](const CQuorButton& button) {
        int32_t count = 0;
        for (const CQuorSprite* s = manager->pcGetFirstSprite(); s != nullptr; s = manager->pcGetNextSprite(s)) {
            count += s->pGetParent() == &button && s != button.pcGetBaseSprite() ? 1 : 0;
        }
        return count;
    };
    const auto run = [&](const SCase& c, bool unseen) {
        SetZeroNinMode(unseen);
        EXPECT_EQ(isZeroNinUnseen(), unseen);
        SRun out;
        CQuorButton button;
        Make(button);
        for (const EStep step : c.steps) {
            switch (step) {
            case EStep::Priority:
                button.ChangePriority(30);
                break;
            case EStep::RelativePriority:
                button.SetFocusAnimeRelativePrio(5);
                break;
            case EStep::TakenOut:
                button.RemoveSprites();
                break;
            case EStep::PutBack:
                button.AddSprites();
                break;
            case EStep::HiddenAndDisabled:
                button.SetVisible(0);
                button.SetEnable(0);
                button.SetEnable(1);
                button.SetVisible(1);
                break;
            }
        }
        out.bOwed = button.isFocusSpritesOwed();
        out.nListedBefore = listed(button);
        if (c.eReach == EReach::Focus) {
            FocusFor(button, 0.25f);
        }
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            const CImageSprite* sprite = button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind));
            std::vector<int64_t> state = own_sprite_state::OwnSpriteState(*sprite);
            state.insert(state.end(), {sprite->byGetAlpha(), sprite->dwGetColour(), sprite->isInManager() ? 1 : 0});
            out.states.push_back(state);
        }
        g_WindowSystem.SetFocusView(nullptr, 1);
        Drop(button);
        SetZeroNinMode(false);
        return out;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const SRun watched = run(c, false);
        const SRun unseen = run(c, true);
        const bool out = !c.steps.empty() && c.steps.back() == EStep::TakenOut;
        EXPECT_FALSE(watched.bOwed);
        EXPECT_EQ(watched.nListedBefore, out ? 0 : BTN_FOCUS_COUNT);
        EXPECT_TRUE(unseen.bOwed);
        EXPECT_EQ(unseen.nListedBefore, 0);
        EXPECT_EQ(unseen.states, watched.states);
    }
}

// A button whose images are a picture of its own made and not yet drawn (as a territory piece's),
// drawn into only after the images were given: the highlights copied the picture as it was, clear.
// With nobody watching they are left to be made and stay so while the images are given; when first
// handed out or shown they hold the same pixels as those of a button made while watched.
TEST_F(QuorButtonTest, UnwatchedHighlightsOfAPictureNotYetDrawnStayClear)
{
    struct SCase {
        const char* pszName;
        bool bDrawnAfter;
        bool bFocus;
    };
    const SCase cases[] = {
        {"handed out", false, false},
        {"the picture drawn after, handed out", true, false},
        {"the picture drawn after, shown by the focus", true, true},
    };
    struct SRun {
        bool bOwedAfterImages = false;
        std::vector<std::vector<int64_t>> pixels;
    };
    const auto run = [&](const SCase& c, bool unseen) {
        SetZeroNinMode(unseen);
        EXPECT_EQ(isZeroNinUnseen(), unseen);
        SRun out;
        CQuorSurface* picture = CQuorSurface::pNewFromAllocator(&m_Heap);
        EXPECT_NE(picture, nullptr);
        if (picture == nullptr) {
            SetZeroNinMode(false);
            return out;
        }
        EXPECT_TRUE(picture->bCreateEmptyImage(40, 20, &m_Heap, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        CQuorButton button;
        button.Create(7, 10, CREGION(100, 50, 40, 20), &m_Root, &m_Heap);
        m_Root.AddView(&button);
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            button.SetImageSurface(static_cast<EButtonState>(s), picture, nullptr);
        }
        out.bOwedAfterImages = button.isFocusSpritesOwed();
        if (c.bDrawnAfter) {
            picture->DrawFill(CREGION(0, 0, 40, 20), 0xFF336699u, static_cast<DRAW_TYPE>(0), 0);
        }
        if (c.bFocus) {
            FocusFor(button, 0.25f);
        }
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            const CImageSprite* sprite = button.pcGetFocusSprite(static_cast<E_BTN_FOCUS>(kind));
            const CQuorSurface* surface = sprite != nullptr ? sprite->pcGetOwnSurfaceMade() : nullptr;
            std::vector<int64_t> pixels;
            for (int32_t y = 0; surface != nullptr && y < surface->nGetHeight(); ++y) {
                for (int32_t x = 0; x < surface->nGetWidth(); ++x) {
                    pixels.push_back(surface->dwGetPixel(x, y));
                }
            }
            out.pixels.push_back(pixels);
        }
        g_WindowSystem.SetFocusView(nullptr, 1);
        Drop(button);
        picture->Clear();
        SetZeroNinMode(false);
        return out;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const SRun watched = run(c, false);
        const SRun unseen = run(c, true);
        EXPECT_FALSE(watched.bOwedAfterImages);
        EXPECT_TRUE(unseen.bOwedAfterImages);
        ASSERT_EQ(watched.pixels.size(), static_cast<size_t>(BTN_FOCUS_COUNT));
        for (const std::vector<int64_t>& pixels : watched.pixels) {
            ASSERT_EQ(pixels.size(), 40u * 20u);
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), 40 * 20);
        }
        EXPECT_EQ(unseen.pixels, watched.pixels);
    }
}

// The highlight pulses once a second over 32 frames: full alpha and colour level 90 at its start, the
// lowest alpha (165, or 197 for a cursor frame) and level 64 half a second in.
TEST_F(QuorButtonTest, TheHighlightPulsesFrameByFrame)
{
    struct SCase {
        bool bCursor;
        float fSeconds;
        uint8_t byAlpha;
        uint32_t uiLevel;
    };
    const SCase cases[] = {
        {false, 0.0f, 255, 90},    {false, 0.25f, 210, 77}, {false, 0.5f, 165, 64},
        {false, 1.0f, 255, 90},    {true, 0.0f, 255, 90},   {true, 0.5f, 197, 64},
        {true, 0.75f, 226, 77},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bCursor ? "cursor frame " : "highlight ") << c.fSeconds);
        CQuorButton button;
        Make(button, c.bCursor);
        FocusFor(button, c.fSeconds);
        const CImageSprite* highlight = button.pcGetFocusSprite(BTN_FOCUS_NORMAL);
        EXPECT_TRUE(highlight->isVisible());
        EXPECT_FALSE(button.pcGetFocusSprite(BTN_FOCUS_PUSH)->isVisible());
        EXPECT_EQ(highlight->byGetAlpha(), c.byAlpha);
        EXPECT_EQ(highlight->dwGetColour(), 0x40000000u | c.uiLevel << 16 | c.uiLevel << 8 | c.uiLevel);
        g_WindowSystem.SetFocusView(nullptr, 0);
        EXPECT_FALSE(highlight->isVisible());
        Drop(button);
    }
}

// The highlight shows in the frame the focus arrives and stays through that frame's own update; a new
// focus starts the pulse again from its first frame.
TEST_F(QuorButtonTest, TheHighlightShowsFromTheFrameTheFocusArrives)
{
    CQuorButton button;
    Make(button);
    const CImageSprite* highlight = button.pcGetFocusSprite(BTN_FOCUS_NORMAL);
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first focus" : "focus again");
        g_WindowSystem.SetFocusView(&button, 0);
        EXPECT_TRUE(highlight->isVisible());
        button.Update(1.0f / 30.0f);
        EXPECT_TRUE(highlight->isVisible());
        EXPECT_EQ(highlight->byGetAlpha(), 255);
        EXPECT_FLOAT_EQ(button.fGetFocusTime(), 0.0f);
        button.Update(0.25f);
        EXPECT_EQ(highlight->byGetAlpha(), 210);
        g_WindowSystem.SetFocusView(nullptr, 0);
        EXPECT_FALSE(highlight->isVisible());
    }
    Drop(button);
}

// After days of focus the pulse still moves on frame by frame: its clock is kept within its period.
TEST_F(QuorButtonTest, ThePulseStillRunsAfterDaysOfFocus)
{
    CQuorButton button;
    Make(button);
    FocusFor(button, 30.0f * 24.0f * 3600.0f);
    const CImageSprite* highlight = button.pcGetFocusSprite(BTN_FOCUS_NORMAL);
    EXPECT_LT(button.fGetFocusTime(), 1.0f);
    uint8_t before = highlight->byGetAlpha();
    for (int32_t frame = 0; frame < 4; ++frame) {
        button.Update(1.0f / 32.0f);
        EXPECT_LT(highlight->byGetAlpha(), before) << "frame " << frame;
        before = highlight->byGetAlpha();
    }
    Drop(button);
}

// A view above the button that covers the pointer keeps the highlight away and the pulse still; once
// the pointer leaves it the pulse goes on where it stopped.
TEST_F(QuorButtonTest, AViewAboveThePointerStopsTheHighlight)
{
    CQuorButton button;
    Make(button);
    CView cover(99, 20, CREGION(90, 40, 30, 30), &m_Root, &m_Heap);
    m_Root.AddView(&cover);
    FocusFor(button, 0.25f);
    g_WindowSystem.SetPointerCursor(1, CNPOINT(110, 60));
    button.Update(0.25f);
    EXPECT_FALSE(button.pcGetFocusSprite(BTN_FOCUS_NORMAL)->isVisible());
    EXPECT_FLOAT_EQ(button.fGetFocusTime(), 0.25f);
    g_WindowSystem.SetPointerCursor(1, CNPOINT(135, 60));
    button.Update(0.25f);
    EXPECT_TRUE(button.pcGetFocusSprite(BTN_FOCUS_NORMAL)->isVisible());
    EXPECT_FLOAT_EQ(button.fGetFocusTime(), 0.5f);
    m_Root.DelView(&cover);
    Drop(button);
}

// A cursor button loads the frame's groups with Create and gives them back with Destroy; one whose
// mode was turned on after Create loaded none and gives back none, so another screen keeps its own.
TEST_F(QuorButtonTest, CursorGroupsAreGivenBackOnlyByTheButtonThatLoadedThem)
{
    auto refs = [] {
        std::vector<int32_t> out;
        for (int32_t g : kCursorGroups) {
            out.push_back(nRefs(g));
        }
        return out;
    };
    {
        CQuorButton button;
        Make(button, true);
        EXPECT_EQ(refs(), (std::vector<int32_t>{3, 1, 1, 1, 1}));  // 22: twice, and this test's own
        Drop(button);
        EXPECT_EQ(refs(), (std::vector<int32_t>{1, 0, 0, 0, 0}));
        EXPECT_FALSE(button.isCursorButton());
    }
    for (int32_t g : kCursorGroups) {
        ASSERT_TRUE(pGetPartsMgr()->Load(static_cast<EG1T>(g), -1, nullptr));  // another screen's
    }
    {
        CQuorButton button;
        Make(button);
        button.SetCursorButtonFlag(1, nullptr);
        Drop(button);
        EXPECT_EQ(refs(), (std::vector<int32_t>{2, 1, 1, 1, 1}));
    }
    for (int32_t g : kCursorGroups) {
        pGetPartsMgr()->UnLoad(static_cast<EG1T>(g), -1, nullptr);
    }
}

// The cursor frame takes the button's size when given none; its offset and size scale with the button.
TEST_F(QuorButtonTest, TheCursorFrameScalesWithTheButton)
{
    CQuorButton whole;
    Make(whole, true);
    EXPECT_EQ(whole.rcGetCursorFrame(), CREGION(0, 0, 40, 20));
    EXPECT_EQ(whole.pcGetFocusSprite(BTN_FOCUS_NORMAL)->rcGetArea(), CREGION(0, 0, 40, 20));
    Drop(whole);

    CQuorButton framed;
    const CREGION frame(-3, -2, 46, 24);
    framed.SetCursorButtonFlag(1, &frame);
    framed.Create(8, 10, CREGION(0, 0, 40, 20), &m_Root, &m_Heap);
    EXPECT_EQ(framed.pcGetFocusSprite(BTN_FOCUS_NORMAL)->rcGetArea(), frame);
    framed.SetArea(CREGION(0, 0, 80, 40));
    EXPECT_EQ(framed.pcGetFocusSprite(BTN_FOCUS_NORMAL)->rcGetArea(), CREGION(-6, -4, 92, 48));
    framed.Destroy();
}

// Showing and enabling a button, then at once hiding and disabling it again, leaves it as the hiding
// alone would wherever the button says so; where showing it leaves a trace (here its child views are
// shown and updated) it does not say so.
TEST_F(QuorButtonTest, AQuietButtonIsLeftAsHidingAloneLeavesIt)
{
    struct SChild : CView {
        int32_t nShown = 0;
        int32_t nUpdates = 0;
        void SetVisible(int32_t visible) override
        {
            nShown += visible != 0 ? 1 : 0;
            CView::SetVisible(visible);
        }
        void Update(float seconds) override
        {
            ++nUpdates;
            CView::Update(seconds);
        }
    };
    enum ESetup { kPlain, kPushedOff, kFocused, kFocusFramePending, kCursor, kAnimated, kWithChild, kHidden };
    struct SCase {
        const char* pszName;
        ESetup eSetup;
        bool bQuiet;
    };
    const SCase cases[] = {
        {"plain", kPlain, true},
        {"pushed, cannot be pushed", kPushedOff, true},
        {"hidden and disabled already", kHidden, true},
        {"focused", kFocused, false},
        {"focus frame still to come", kFocusFramePending, false},
        {"cursor frame", kCursor, false},
        {"animated state", kAnimated, false},
        {"with a child view", kWithChild, false},
    };
    struct SLook {
        bool bVisible, bEnable, bBaseVisible;
        CREGION rcShown;
        float fFocusTime;
        bool abFocusVisible[BTN_FOCUS_COUNT];
        uint8_t abyFocusAlpha[BTN_FOCUS_COUNT];
        int32_t nChildShown, nChildUpdates;
        bool operator==(const SLook& o) const
        {
            return bVisible == o.bVisible && bEnable == o.bEnable && bBaseVisible == o.bBaseVisible &&
                   rcShown == o.rcShown && fFocusTime == o.fFocusTime &&
                   std::equal(abFocusVisible, abFocusVisible + BTN_FOCUS_COUNT, o.abFocusVisible) &&
                   std::equal(abyFocusAlpha, abyFocusAlpha + BTN_FOCUS_COUNT, o.abyFocusAlpha) &&
                   nChildShown == o.nChildShown && nChildUpdates == o.nChildUpdates;
        }
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SLook looks[2];
        bool quiet = false;
        for (int32_t shownFirst = 0; shownFirst < 2; ++shownFirst) {
            CQuorButton button;
            SChild child;
            Make(button, c.eSetup == kCursor);
            switch (c.eSetup) {
            case kPushedOff:
                button.SetPushable(0);
                button.SetHeld(true);
                break;
            case kFocused:
                FocusFor(button, 0.1f);
                break;
            case kFocusFramePending:
                g_WindowSystem.SetFocusView(&button, 0);
                g_WindowSystem.SetFocusView(nullptr, 0);
                break;
            case kAnimated:
                button.SetImageID(BTN_STATE_NORMAL, P(351), 3);
                break;
            case kWithChild:
                button.AddView(&child);
                break;
            case kHidden:
                button.SetVisible(0);
                button.SetEnable(0);
                break;
            default:
                break;
            }
            button.DrawView();
            child.nShown = 0;
            child.nUpdates = 0;
            quiet = button.isShowThenHideQuiet();
            EXPECT_EQ(quiet, c.bQuiet);
            if (shownFirst != 0) {
                button.SetVisible(1);
                button.SetEnable(1);
            }
            button.SetVisible(0);
            button.SetEnable(0);
            SLook& look = looks[shownFirst];
            look = SLook{button.isVisible(), button.isEnable(), button.pcGetBaseSprite()->isVisible(),
                         button.rgGetBaseSpriteSurfaceRegion(), button.fGetFocusTime(), {}, {},
                         child.nShown, child.nUpdates};
            for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
                const CImageSprite* sprite = button.pcPeekFocusSprite(static_cast<E_BTN_FOCUS>(kind));
                look.abFocusVisible[kind] = sprite->isVisible();
                look.abyFocusAlpha[kind] = sprite->byGetAlpha();
            }
            g_WindowSystem.SetFocusView(nullptr, 0);
            if (c.eSetup == kWithChild) {
                button.DelView(&child);
            }
            Drop(button);
        }
        if (quiet) {
            EXPECT_TRUE(looks[0] == looks[1]);
        }
        if (c.eSetup == kWithChild) {
            EXPECT_FALSE(looks[0] == looks[1]);
        }
    }
}

// A button says hiding or disabling it changes nothing only where it does: hiding leaves its flags,
// its sprites and its views as they stood, disabling its flags and the capture; where the button says
// otherwise, the call changes something (but for a hidden child view, which it counts as shown).
TEST_F(QuorButtonTest, HidingOrDisablingChangesNothingWhereTheButtonSaysSo)
{
    enum class ESetup {
        Shown, HiddenAndDisabled, BaseShown, OverlayShown, HighlightShown, HiddenChild, Held, Toggled,
        ToggledCheck, Captured
    };
    struct SCase {
        const char* pszName;
        ESetup eSetup;
        bool bHiddenWhole;
        bool bDisableQuiet;
    };
    const SCase cases[] = {
        {"shown and enabled", ESetup::Shown, false, false},
        {"hidden and disabled", ESetup::HiddenAndDisabled, true, true},
        {"hidden, its base sprite shown", ESetup::BaseShown, false, true},
        {"hidden, its overlay shown", ESetup::OverlayShown, false, true},
        {"hidden, a highlight shown", ESetup::HighlightShown, false, true},
        {"hidden with a hidden child", ESetup::HiddenChild, false, true},
        {"disabled and held", ESetup::Held, true, false},
        {"disabled and toggled", ESetup::Toggled, true, false},
        {"a disabled check button toggled", ESetup::ToggledCheck, true, true},
        {"disabled, holding the capture", ESetup::Captured, true, false},
    };
    CView child;
    // The flags of the button and its child, its sprites' visibility and the capture.
    const auto look = [&](CQuorButton& button) {
        std::vector<int64_t> out = {button.dwGetFlag(), child.dwGetFlag(),
                                    reinterpret_cast<intptr_t>(g_WindowSystem.pcGetCaptureView())};
        for (const CQuorSprite* sprite : {static_cast<const CQuorSprite*>(button.pcGetBaseSprite()),
                                          static_cast<const CQuorSprite*>(button.pcGetOverSprite())}) {
            out.push_back(sprite != nullptr && sprite->isVisible() ? 1 : 0);
        }
        for (int32_t kind = 0; kind < BTN_FOCUS_COUNT; ++kind) {
            out.push_back(button.pcPeekFocusSprite(static_cast<E_BTN_FOCUS>(kind))->isVisible() ? 1 : 0);
        }
        return out;
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (const bool hide : {true, false}) {
            CQuorButton button;
            Make(button);
            button.CreateOverSprite();
            if (c.eSetup != ESetup::Shown) {
                button.SetVisible(0);
                button.SetEnable(0);
            }
            switch (c.eSetup) {
            case ESetup::BaseShown:
                button.pcGetBaseSprite()->SetVisible(1);
                break;
            case ESetup::OverlayShown:
                button.pcGetOverSprite()->SetVisible(1);
                break;
            case ESetup::HighlightShown:
                button.pcGetFocusSprite(BTN_FOCUS_PUSH)->SetVisible(1);
                break;
            case ESetup::HiddenChild:
                child.SetVisible(0);
                button.AddView(&child);
                break;
            case ESetup::Held:
                button.SetHeld(true);
                break;
            case ESetup::Toggled:
                button.SetToggle(true);
                break;
            case ESetup::ToggledCheck:
                button.SetCheckButton(true);
                button.SetToggle(true);
                break;
            case ESetup::Captured:
                g_WindowSystem.SetCaptureView(&button);
                break;
            default:
                break;
            }
            EXPECT_EQ(button.isHiddenWhole(), c.bHiddenWhole);
            EXPECT_EQ(button.isDisableQuiet(), c.bDisableQuiet);
            const bool quiet = hide ? c.bHiddenWhole : c.bDisableQuiet;
            const std::vector<int64_t> before = look(button);
            if (hide) {
                button.SetVisible(0);
            } else {
                button.SetEnable(0);
            }
            if (quiet || (hide && c.eSetup == ESetup::HiddenChild)) {
                EXPECT_EQ(look(button), before) << (hide ? "hidden" : "disabled");
            } else {
                EXPECT_NE(look(button), before) << (hide ? "hidden" : "disabled");
            }
            g_WindowSystem.SetCaptureView(nullptr);
            button.DelView(&child);
            Drop(button);
        }
    }
}

}  // namespace quor_button_test
