// The clash presentation's life: its sprites and part groups, the standard places of the layout, the
// per-frame step by its own clock (the entrance of the first second, the exchange, the outcome with
// the loser grayed and the cut-ins), and the teardown. With nobody watching the sprites' pictures stay
// blank and the part groups' pictures are kept for the next clash.
#include "strategy/mapfx/map_war_effects.h"

#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_ui_windows.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/mapfx/tac_anime_draw.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/widget_alloc.h"

namespace map_war_effects_cpp {

// Shows a clash between two commanders over the battle, driven by one bUpdate call per frame.
// bCreate loads the part groups, makes a surface and a sprite for each place of the layout and
// draws them once. bUpdate then measures time from its own first call and passes each frame to
// Step1 for the entrance or Step2 for the exchange. Once a winner is given after the entrance, it
// runs bStep3 in a loop until the outcome is over, and returns false. Destroy releases everything,
// including what a half-finished bCreate made.
constexpr int32_t kGroupFaces = 138;
constexpr int32_t kGroupBelt = 80;
constexpr int32_t kCityNum = 40;
// The layout area's centre, which the screen's centre shows.
constexpr CNPOINT kLayoutCentre(640, 242);
// Each sprite's region in the layout and its size.
constexpr CREGION kSprRegion[CMapWarEffects::SPR_NUM] = {
    CREGION(0, 40, 1280, 444),  CREGION(575, 339, 131, 127), CREGION(488, 0, 304, 76), CREGION(239, 83, 364, 375),
    CREGION(677, 83, 364, 375), CREGION(309, 427, 130, 20),  CREGION(842, 427, 130, 20)};
// Must match the size of the belt's region in kSprRegion and the last size key in Step1.
constexpr CNPOINT kBeltFull(1280, 444);
constexpr int32_t kVsHeight = 127;
constexpr int32_t kPanelWidth = 364;
constexpr int32_t kSeOpening = 131;
constexpr int32_t kDirectionLose = 6;
constexpr int32_t kEndReasonShown = 7;
// The cut-ins are run without drawing at 1 ms a step until done; a bound keeps a cut-in that never
// ends from holding the battle. The outcome likewise ends after this many frames whatever the clock.
constexpr int32_t kCutInDrainMax = 600000;
constexpr int32_t kOutcomeFrameMax = 3600;
// Pairs of time and gray level: halfway to 255 at 250 ms, and held at 255 from 500 ms on.
constexpr LayoutHelper::S_ANIME_PARAM kGrayKeys[] = {{0, 0}, {500, 255}, {1000, 255}};

const CPerson* pcPerson(EPerson n) { return pcValid(cGetPersonElement()->pcGetPerson(n)); }

// Gives back a part group of the clash: with nobody watching its pictures are kept for the next.
void GiveBackGroup(int32_t group)
{
    if (CPartsMgr* parts = pGetPartsMgr()) {
        parts->GiveBack(static_cast<EG1T>(group), isZeroNinUnseen());
    }
}

// Queued cut-ins count as busy as well as the active one. Without a direction manager the answer
// is true, so that the outcome does not wait for something that cannot end.
bool isDirectionIdle()
{
    return g_pBtlDirectionManager == nullptr ||
           (!g_pBtlDirectionManager->isActive() && g_pBtlDirectionManager->nGetQueuedCount() == 0);
}

}  // namespace map_war_effects_cpp

using namespace map_war_effects_cpp;

CMapWarEffects::CMapWarEffects() = default;

CMapWarEffects::~CMapWarEffects()
{
    // m_bActive is set as the last act of bCreate, so this covers a finished clash; after a
    // bCreate that returned false the caller has to call Destroy itself.
    if (m_bActive) {
        Destroy();
    }
}

CNPOINT CMapWarEffects::ptGetStdSprPos(int32_t id)
{
    if (id < 0 || id >= SPR_NUM) {
        return CNPOINT(0, 0);
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Shifts the layout so that its centre falls on the screen's centre. On a 1920 x 1080 screen
    // the belt at (0, 40) goes to (0 - 640 + 960, 40 - 242 + 540) = (320, 338).
    return CNPOINT(kSprRegion[id].x - kLayoutCentre.x + screen.x / 2, kSprRegion[id].y - kLayoutCentre.y + screen.y / 2);
}

// The player's side is shown on the left. With m_nPlayerSide 1, side 1 is left and side 0 right;
// with a value other than 0 or 1, side 0 is left.
bool CMapWarEffects::isLeftSide(int32_t side) const
{
    return m_nPlayerSide == 0 || m_nPlayerSide == 1 ? side == m_nPlayerSide : side == 0;
}

CQuorSurface* CMapWarEffects::pcSurface(int32_t id) const
{
    const CQuorSprite* sprite = pcGetSprite(id);
    return sprite != nullptr ? sprite->pGetSurface() : nullptr;
}

void CMapWarEffects::SetMapWarFlag(int32_t on) const
{
    if (g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->SetMapWar(on);
    }
}

void CMapWarEffects::UpdateHeiryoku(int32_t troops0, int32_t extra0, int32_t troops1, int32_t extra1)
{
    m_anTroops[0] = troops0;
    m_anExtra[0] = extra0;
    m_anTroops[1] = troops1;
    m_anExtra[1] = extra1;
}

bool CMapWarEffects::bCreate(EPerson commander0, int32_t troops0, int32_t extra0, EPerson commander1, int32_t troops1,
                             int32_t extra1, int32_t stage, int32_t playerSide, CField* parent, uint32_t priority,
                             ovra::IMemoryAllocator* allocator)
{
    g_StandInJournal.Record("CMapWarEffects::bCreate", commander0, commander1, stage, playerSide);
    // The clash takes over from the black screen that led into the battle: the asynchronous reading
    // that screen switched on ends, whether the clash can be shown or not.
    SetAsyncRead(0);
    // -1 stands for no reason given; bStep3 passes on only values from 0 to 6.
    nEndReason = -1;
    m_uiSteps = 0;
    if (allocator == nullptr) {
        return false;
    }
    const CCity* city = nullptr;
    // The search does not stop at a match, so the last city with this stage wins. With no match
    // city stays null and is handed to bDrawBtlNameStill as such.
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* candidate = pcBound(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        if (candidate != nullptr && (candidate->nGetStage() == stage || candidate->nGetStage2() == stage)) {
            city = candidate;
        }
    }
    if (pcPerson(commander0) == nullptr || pcPerson(commander1) == nullptr) {
        return false;
    }
    m_nPlayerSide = playerSide;
    m_aeCommander[0] = commander0;
    m_aeCommander[1] = commander1;
    UpdateHeiryoku(troops0, extra0, troops1, extra1);
    // From here on Destroy has work to do: it takes a non-null m_pAllocator as the sign that
    // something was made.
    m_pAllocator = allocator;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    CView::Create(0, priority, CREGION(0, 0, screen.x, screen.y), parent, allocator);
    // A clash that is seen shows pictures of its own, not those an unseen one kept.
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr && !isZeroNinUnseen()) {
        parts->DropKept();
    }
    tac_anime_draw::LoadPartGroup(kGroupFaces, true);
    tac_anime_draw::LoadPartGroup(kGroupBelt, true);
    for (int32_t id = 0; id < SPR_NUM; ++id) {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
        if (surface == nullptr) {
            return false;
        }
        if (!surface->bCreateEmptyImage(kSprRegion[id].width, kSprRegion[id].height, allocator,
                                        ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            // Until a sprite holds the surface it has to be given up here, because Destroy finds
            // surfaces only through their sprites.
            surface->Clear();
            return false;
        }
        surface->DrawFillClear(0);
        m_apSprite[id] = pNewWidgetObject<CQuorSprite>(allocator);
        if (m_apSprite[id] == nullptr) {
            surface->Clear();
            return false;
        }
        m_apSprite[id]->bCreate(surface, priority + 2, this, static_cast<DRAW_TYPE>(2));
        // Only the size matters here; Step1 and PlaceAllAtStandard set the real positions.
        m_apSprite[id]->SetArea(CREGION(0, 0, kSprRegion[id].width, kSprRegion[id].height));
        m_apSprite[id]->rGetDrawParameter().eAccessMode = static_cast<DRAW_ACCESS_MODE>(2);
    }
    if (!bDrawBackBelt(kBeltFull) || !bDrawVSStill(100) || !bDrawBtlNameStill(city) || !bDrawFaceSpr(0, 0) ||
        !bDrawFaceSpr(1, 0) || !bDrawHeiryokuSpr(0) || !bDrawHeiryokuSpr(1)) {
        return false;
    }
    bAddToManager();
    // Zero means not begun: the first bUpdate reads the clock, so the time spent loading does not
    // eat into the entrance. m_uiOutcomeStart works the same way for the outcome.
    m_uiStartTime = 0;
    m_uiLastTime = 0;
    m_nElapsed = 0;
    m_nStep = 0;
    m_uiOutcomeStart = 0;
    m_nOutcomeLast = 0;
    m_nSoundCountdown = 0;
    m_nPattern = -1;
    m_nSoundIndex = -1;
    m_nPatternStart = 0;
    // No gray level equals -1, so the first level computed in the outcome counts as a change.
    m_nGrayLevel = -1;
    m_bActive = true;
    return true;
}

bool CMapWarEffects::bAddToManager()
{
    bool added = true;
    for (CQuorSprite* sprite : m_apSprite) {
        if (sprite != nullptr) {
            // The call stands before "&& added" so that the remaining sprites are still registered
            // after one has failed. The view's own call below comes first for the same reason.
            added = sprite->bAddToManager() && added;
        }
    }
    return CView::bAddToManager() && added;
}

bool CMapWarEffects::bRemoveFromManager()
{
    for (CQuorSprite* sprite : m_apSprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

void CMapWarEffects::Destroy()
{
    // Goes by the allocator rather than m_bActive, so a bCreate that stopped part-way is cleaned
    // up too and a second call returns early.
    const bool made = m_pAllocator != nullptr;
    g_StandInJournal.Record("CMapWarEffects::Destroy", static_cast<int32_t>(m_uiSteps));
    m_bActive = false;
    if (!made) {
        return;
    }
    bRemoveFromManager();
    for (CQuorSprite*& sprite : m_apSprite) {
        if (sprite == nullptr) {
            continue;
        }
        // The surface must be fetched while the sprite still exists, and is cleared only after the
        // sprite that uses it is gone.
        CQuorSurface* surface = sprite->pGetSurface();
        sprite->Destroy();
        DeleteWidgetObject(sprite, m_pAllocator);
        if (surface != nullptr) {
            surface->Clear();
        }
    }
    CView::Destroy();
    GiveBackGroup(kGroupBelt);
    GiveBackGroup(kGroupFaces);
    // Cleared last, since deleting the sprites needs it.
    m_pAllocator = nullptr;
}

void CMapWarEffects::PlaceAllAtStandard()
{
    for (int32_t id = 0; id < SPR_NUM; ++id) {
        if (CQuorSprite* sprite = m_apSprite[id]) {
            sprite->SetAreaPos(ptGetStdSprPos(id));
            sprite->SetVisible(1);
        }
    }
}

// Returns true while the clash goes on and false when it is over or not active. The call that sees
// a winner after the entrance does not return until the whole outcome has been shown.
bool CMapWarEffects::bUpdate(int32_t winner, int32_t troops0, int32_t extra0, int32_t troops1, int32_t extra1)
{
    if (!m_bActive) {
        return false;
    }
    ++m_uiSteps;
    const uint32_t now = CWindowSystem::uiGetClockMs();
    if (m_uiStartTime == 0) {
        m_uiStartTime = now;
        m_uiLastTime = now;
        m_nStep = 0;
        m_uiOutcomeStart = 0;
        m_nOutcomeLast = 0;
        sndmgrStopAllSE(0);
        sndmgrPlaySE(static_cast<eSE_ID>(kSeOpening), false, static_cast<eSE_CANCEL_TYPE>(3));
        sndmgrStopBGM();
        m_nSoundCountdown = 0;
    }
    // Zero on the first call, because m_uiLastTime has just been set to now.
    m_nStep = static_cast<int32_t>(now - m_uiLastTime);
    m_nElapsed += m_nStep;
    UpdateHeiryoku(troops0, extra0, troops1, extra1);
    // The winner is not looked at before the entrance is over, so a battle decided at once still
    // shows it in full.
    if (m_nElapsed < kEntranceMs) {
        Step1();
        m_uiLastTime = now;
        return true;
    }
    if (winner == 0 || winner == 1) {
        if (g_pBtlSceneManager != nullptr) {
            g_pBtlSceneManager->rGetMiniMapWindow().SetVisible(0);
        }
        // The body is empty because bStep3 does a whole frame, rendering included, and returns
        // false when the outcome has ended.
        for (int32_t frame = 0; frame < kOutcomeFrameMax && bStep3(winner); ++frame) {
        }
        return false;
    }
    // Holding a button or key runs the exchange at three times the speed. A 16 ms step adds 16 +
    // 32 = 48 to m_nElapsed and m_nStep becomes 48, so the two stay in agreement. m_uiLastTime
    // still takes the real clock, so the extra time is not counted again.
    if (g_WindowSystem.isMouseDown() || g_WindowSystem.isKeyDown() != 0) {
        m_nElapsed += 2 * m_nStep;
        m_nStep *= 3;
    }
    Step2();
    m_uiLastTime = now;
    return true;
}

void CMapWarEffects::Step1()
{
    const int32_t t = m_nElapsed;
    // The belt first widens as a strip 72 high until 500 ms, then grows to its full height by 800
    // ms.
    static constexpr LayoutHelper::S_ANIME_POINT kSize[] = {
        {0, CNPOINT(0, 72)}, {500, CNPOINT(1280, 72)}, {800, CNPOINT(1280, 444)}};
    CNPOINT size(0, 0);
    LayoutHelper::CalcLinearAnimePoint(size, t, kSize, 3);
    bDrawBackBelt(size);
    const CNPOINT p = ptGetStdSprPos(SPR_BACK_BELT);
    // Moves the corner against the growth so that the belt opens from its middle. At 250 ms it is
    // 640 wide and stands at p.x + 320, so its centre stays at p.x + 640; 186 is half of 444 - 72.
    const LayoutHelper::S_ANIME_POINT place[] = {
        {0, CNPOINT(p.x + 640, p.y + 186)}, {500, CNPOINT(p.x, p.y + 186)}, {800, p}};
    CNPOINT at = p;
    LayoutHelper::CalcLinearAnimePoint(at, t, place, 3);
    if (CQuorSprite* belt = m_apSprite[SPR_BACK_BELT]) {
        belt->SetAreaPos(at);
        belt->SetVisible(1);
    }
    const int32_t width = g_WindowSystem.ptGetScreenSize().x;
    // The sprites speed up as they come in, because the share of the way covered is t squared over
    // 1000 squared. At 500 ms that is a quarter: from x -364 to 239 a face stands at -213.
    const int32_t square = t * t;
    for (int32_t id = SPR_VS; id < SPR_NUM; ++id) {
        const CNPOINT standard = ptGetStdSprPos(id);
        CNPOINT start = standard;
        // The VS mark and the battle's name start above the screen, the left panels beyond the
        // left edge and the others at the right edge.
        if (id == SPR_VS || id == SPR_BTL_NAME) {
            start.y = -kVsHeight;
        } else if (id == SPR_FACE_L || id == SPR_HEIRYOKU_L) {
            start.x = -kPanelWidth;
        } else {
            start.x = width;
        }
        const CNPOINT pos((start.x * (1000000 - square) + standard.x * square) / 1000000,
                          (start.y * (1000000 - square) + standard.y * square) / 1000000);
        if (CQuorSprite* sprite = m_apSprite[id]) {
            sprite->SetAreaPos(pos);
            sprite->SetVisible(1);
        }
    }
    // The loop above has just made these two visible, so they must be hidden after it and before
    // the scene is rendered.
    for (const int32_t id : {SPR_VS, SPR_BTL_NAME}) {
        if (CQuorSprite* sprite = m_apSprite[id]) {
            sprite->SetVisible(0);
        }
    }
    DefaultRenderScene();
}

void CMapWarEffects::ShotDamageEffect(int32_t side)
{
    // The face's rectangle in layout coordinates, moved to the screen as in ptGetStdSprPos. The
    // left one has its centre at (399, 254), which is (399, 372) on a 1280 x 720 screen.
    const CREGION& face = isLeftSide(side) ? CREGION(279, 83, 240, 342) : CREGION(761, 83, 240, 342);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const CNPOINT centre(face.x + face.width / 2 - kLayoutCentre.x + screen.x / 2,
                         face.y + face.height / 2 - kLayoutCentre.y + screen.y / 2);
    if (g_pEffectManager != nullptr) {
        // The map-war flag is off only while the effect is created, then returns to the value it
        // had rather than simply to 1.
        const int32_t kept = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->isMapWar() : 0;
        SetMapWarFlag(0);
        g_pEffectManager->pcCreateEffect(static_cast<EEffect>(31), centre, 0, 0, uiGetPriority() + 10,
                                         CEffectManager::BUFFER_AUTO);
        SetMapWarFlag(kept);
    }
    sndmgrPlaySE(static_cast<eSE_ID>(132), false, static_cast<eSE_CANCEL_TYPE>(3));
}

// One frame of the outcome. The first call, known by m_uiOutcomeStart being 0, also finishes the
// old cut-ins and sets up the outcome; winner must be 0 or 1, as it indexes the commanders and
// gives the loser.
bool CMapWarEffects::bStep3(int32_t winner)
{
    const int32_t loser = 1 - winner;
    const uint32_t now = CWindowSystem::uiGetClockMs();
    if (m_uiOutcomeStart == 0) {
        if (g_pBtlDirectionManager != nullptr) {
            const uint32_t oneMs = 1;
            for (int32_t n = 0; n < kCutInDrainMax && !isDirectionIdle(); ++n) {
                g_pBtlDirectionManager->Update(oneMs);
            }
        }
        // A clock reading of 0 is stored as 1, since 0 would make the next call set the outcome up
        // again.
        m_uiOutcomeStart = now != 0 ? now : 1;
        ShotDamageEffect(loser);
        if (g_pBtlDirectionManager != nullptr && nEndReason >= 0 && nEndReason < kEndReasonShown) {
            g_pBtlDirectionManager->SetDirectionEndReason(static_cast<EBtlEndReason>(nEndReason));
        }
        const CPerson* winning = pcPerson(m_aeCommander[winner]);
        const CPerson* losing = pcPerson(m_aeCommander[loser]);
        if (winning == nullptr || losing == nullptr) {
            return false;
        }
        CFontMgr* fonts = CFontMgr::pGetInstance();
        if (fonts != nullptr) {
            // The table is emptied before a name is added, and the name goes in before the cut-in
            // is requested.
            fonts->Reset64FontTable();
        }
        // The winner is asked first, so when both commanders are players' the winning cut-in is
        // the one shown. When neither is, no cut-in is requested here.
        if (winning->IsPlayers()) {
            if (fonts != nullptr) {
                fonts->bAdd64Font(winning->strGetFullName());
            }
            if (g_pBtlDirectionManager != nullptr) {
                g_pBtlDirectionManager->SetDirectionWinOffline(winning, static_cast<EBTL_SIDE>(winner));
            }
        } else if (losing->IsPlayers()) {
            if (fonts != nullptr) {
                fonts->bAdd64Font(losing->strGetFullName());
            }
            if (g_pBtlDirectionManager != nullptr) {
                g_pBtlDirectionManager->SetDirectionData(static_cast<E_DIRECTION>(kDirectionLose), loser, winner);
            }
        }
        bDrawFaceSpr(0, 0);
        bDrawFaceSpr(1, 0);
        PlaceAllAtStandard();
    }
    const int32_t t3 = static_cast<int32_t>(now - m_uiOutcomeStart);
    // Both conditions are needed: a short cut-in still leaves the outcome up for kOutcomeMinMs,
    // and a long one extends it until the direction manager is idle.
    if (t3 >= kOutcomeMinMs && isDirectionIdle()) {
        return false;
    }
    // The time since the previous outcome frame, not since the start; it is what the effects and
    // the cut-ins advance by below.
    const uint32_t d = static_cast<uint32_t>(t3 - m_nOutcomeLast);
    bDrawHeiryokuSpr(0);
    bDrawHeiryokuSpr(1);
    // The loser grays over half a second: his panel redrawn when the level moves, his count every
    // frame.
    const int32_t level = LayoutHelper::CalcLinearAnimeParam(t3, kGrayKeys, 3);
    const int32_t loserSprite = isLeftSide(loser) ? SPR_FACE_L : SPR_FACE_R;
    const bool unseen = isZeroNinUnseen();
    if (t3 == 0 || level != m_nGrayLevel) {
        // The panel is drawn afresh before it is grayed, so each level applies to the full-colour
        // picture and not to one already grayed. Once the level rests at 255 the panel is left
        // alone.
        bDrawFaceSpr(loser, 0);
        if (CQuorSurface* panel = pcSurface(loserSprite); panel != nullptr && !unseen) {
            panel->ChangeGray(level);
        }
        m_nGrayLevel = level;
    }
    // Both counts were redrawn above in this frame, so the loser's gray has to be put on again
    // even when the level has not moved.
    if (CQuorSurface* count = pcSurface(isLeftSide(loser) ? SPR_HEIRYOKU_L : SPR_HEIRYOKU_R);
        count != nullptr && !unseen) {
        count->ChangeGray(level);
    }
    if (g_pEffectManager != nullptr) {
        g_pEffectManager->Update(d, 0, 0);
    }
    if (g_pBtlDirectionManager != nullptr) {
        // As in ShotDamageEffect, the flag is off just for this call and its earlier value is
        // restored.
        const int32_t kept = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->isMapWar() : 0;
        SetMapWarFlag(0);
        g_pBtlDirectionManager->Update(d);
        SetMapWarFlag(kept);
    }
    // PlaceAllAtStandard made this sprite visible when the outcome began, so it is hidden before
    // the scene is rendered.
    if (CQuorSprite* vs = m_apSprite[SPR_VS]) {
        vs->SetVisible(0);
    }
    DefaultRenderScene();
    m_nOutcomeLast = t3;
    return true;
}
