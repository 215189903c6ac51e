// The duel screen's construction and layout: the window with its base surface, the card faces and
// printed strengths, the played-card pictures and numbers, both hands' card buttons and the special
// cards, the nineteen screen sprites (band, bar, round, hand panels, gauge pointer and tip, portraits,
// played cards and badges, profiles and their frames, the centre panel), the win/loss signs, the kind
// lamps, the gauge decorations and the three gauges; the profile, round and played-card displays, the
// card faces, the win/loss signs and the input lock; and the teardown in the reverse order.
#include "battle/presentation/btl_single_combat_ui_common.h"

#include <cstdio>

#include "battle/field/unit_src.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "gamedata/single_combat_card.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

using namespace duel_screen;

// ---- the card button ----

CQuorCardButton::~CQuorCardButton() { m_Overlay.Destroy(); }

// Builds, redraws and tears down the duel screen, including a card button that lays a strength
// picture over its face. Create stores both officers under side & 1, then runs the build steps;
// the update methods later swap pictures on the sprites made there, and Destroy undoes it all
// while m_nBuilt is set. Arrays of hands and lamps are indexed by side, but screen positions go by
// layout, where 0 is the player's place. Strength surfaces belong to the screen and are lent to
// the buttons, so the buttons must be destroyed before the surfaces are freed.
void CQuorCardButton::Create(CQuorSurface* overlay, uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                             ovra::IMemoryAllocator* allocator)
{
    CQuorButton::Create(id, priority, area, parent, allocator);
    m_Overlay.Initialize(priority + 5, kStrengthOverlay, this, static_cast<DRAW_TYPE>(2));
    if (overlay != nullptr) {
        m_Overlay.bCreate(overlay, priority + 5, this, static_cast<DRAW_TYPE>(2));
        m_Overlay.SetArea(kStrengthOverlay);
    }
    // Cleared before SetVisible, which reads it through UpdateOverlayVisible; the overlay stays
    // hidden until SetUseStrength turns it on.
    m_nUseStrength = 0;
    SetVisible(0);
    m_Overlay.bAddToManager();
}

void CQuorCardButton::Destroy()
{
    CQuorButton::Destroy();
    m_Overlay.bRemoveFromManager();
    m_Overlay.Destroy();
}

// The overlay shows only while the button is visible and strength use is on. Both setters end
// here, so they may be called in either order.
void CQuorCardButton::UpdateOverlayVisible() { m_Overlay.SetVisible(isVisible() && m_nUseStrength != 0 ? 1 : 0); }

void CQuorCardButton::SetVisible(int32_t visible)
{
    CQuorButton::SetVisible(visible);
    UpdateOverlayVisible();
}

void CQuorCardButton::SetAlpha(uint8_t alpha)
{
    m_Overlay.SetAlpha(alpha);
    CQuorButton::SetAlpha(alpha);
}

void CQuorCardButton::ChangePriority(uint32_t priority)
{
    // Keeps the overlay five above the button, the same distance that Create sets up.
    m_Overlay.ChangePriority(priority + 5);
    CQuorButton::ChangePriority(priority);
}

void CQuorCardButton::SetUseStrength(int32_t use)
{
    m_nUseStrength = use;
    UpdateOverlayVisible();
}

// Stores the pointer without taking ownership, along with the whole surface as source region. A
// null surface gets an empty region, and a state outside 0 to BTN_STATE_COUNT - 1 is ignored.
void CQuorCardButton::MakeStrengthSurface(EButtonState state, CQuorSurface* surface)
{
    if (state >= 0 && state < BTN_STATE_COUNT) {
        m_apStrength[state] = surface;
        m_arcStrength[state] = surface != nullptr ? CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()) : CREGION();
    }
}

void CQuorCardButton::SetStrengthSurface(CQuorSurface* s0, CQuorSurface* s1, CQuorSurface* s2, CQuorSurface* s3,
                                         CQuorSurface* s4, CQuorSurface* s5)
{
    CQuorSurface* const six[BTN_STATE_COUNT] = {s0, s1, s2, s3, s4, s5};
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        MakeStrengthSurface(static_cast<EButtonState>(s), six[s]);
    }
    UpdateOverlayVisible();
    // Storing the six surfaces changes nothing on screen. Applying the button's present state
    // again is what puts the new picture into the overlay.
    SetImageState(eGetBtnState(isPushable(), isPush(), isFocused()));
}

// Odd states are the focused ones, so on a button without the cursor frame state 3 uses the
// strength of state 2. A state with no strength surface leaves the overlay's picture as it was.
// The picture is centred at its own width: on a base width of 100, a 40 wide strength starts at x
// = 30. The base class still receives the state unchanged.
void CQuorCardButton::SetImageState(EButtonState state)
{
    if (state >= 0 && state < BTN_STATE_COUNT) {
        // Without the cursor frame the focused states show the plain states' strengths.
        const EButtonState shown = !isCursorButton() && (state & 1) != 0 ? static_cast<EButtonState>(state - 1) : state;
        if (CQuorSurface* surface = m_apStrength[shown]) {
            const CREGION& from = m_arcStrength[shown];
            bRepicture(m_Overlay, surface, m_Overlay.uiGetPriority(), this, static_cast<DRAW_TYPE>(2));
            m_Overlay.SetSrcRegion(from);
            m_Overlay.SetArea(CREGION((nGetBaseWidth() - from.width) / 2, kStrengthOverlay.y, from.width, from.height));
            UpdateOverlayVisible();
        }
    }
    CQuorButton::SetImageState(state);
}

// Scales the strength along with the button. With a base width of 100, an area 50 wide and a
// strength 40 wide, the overlay becomes 40 * 50 / 100 = 20 wide and starts at (50 - 20) / 2 = 15.
// The vertical offset is not scaled, and the normal state's region serves as the source whatever
// the current state.
void CQuorCardButton::SetArea(const CREGION& area)
{
    CQuorButton::SetArea(area);
    const CREGION& from = m_arcStrength[BTN_STATE_NORMAL];
    // A button with no base size yet would divide by zero below, so 1 stands in for it.
    const int32_t base = nGetBaseWidth() > 0 ? nGetBaseWidth() : 1;
    const int32_t baseH = nGetBaseHeight() > 0 ? nGetBaseHeight() : 1;
    const int32_t w = from.width * area.width / base;
    const int32_t h = from.height * area.height / baseH;
    m_Overlay.SetArea(CREGION((area.width - w) / 2, kStrengthOverlay.y, w, h));
    m_Overlay.SetSrcRegion(from);
}

// ---- the screen ----

CBtlSingleCombatUI::CBtlSingleCombatUI() { m_Choice.init(); }

CBtlSingleCombatUI::~CBtlSingleCombatUI()
{
    if (m_nBuilt != 0) {
        // Named with its class because virtual dispatch no longer reaches derived classes during
        // destruction. An earlier Destroy has cleared m_nBuilt, so the teardown does not run
        // twice.
        CBtlSingleCombatUI::Destroy();
    }
}

CQuorSurface* CBtlSingleCombatUI::pcOwnSurface(int32_t w, int32_t h) { return pcMakeSurface(m_pUIAllocator, w, h); }

void CBtlSingleCombatUI::FreeOwnSurface(CQuorSurface*& surface) { ReleaseShownSurface(nullptr, surface); }

CPerson* CBtlSingleCombatUI::pcOfficer(int32_t side) const
{
    // The mask keeps the index at 0 or 1 even for side 2, which reads entry 0.
    const CUnitSrc* source = m_apSource[side & 1];
    return source != nullptr ? pcValidOfficer(source->ePerson) : nullptr;
}

int32_t CBtlSingleCombatUI::nFace(int32_t side) const
{
    const CUnitSrc* source = m_apSource[side & 1];
    // -1 stands for no face when the side has no unit.
    return source != nullptr ? source->nFace : -1;
}

const CSingleCombatCard* CBtlSingleCombatUI::pcCardOf(int32_t kind) { return pcDuelCardRecord(kind); }

int32_t CBtlSingleCombatUI::Create(int32_t playerSide, const CUnitSrc* mine, const CUnitSrc* other, int32_t automatic,
                                   int32_t myWar, int32_t otherWar, CField* parent, ovra::IMemoryAllocator* allocator)
{
    // 1, 2. The focus, the settings, both officers by side.
    g_WindowSystem.SetFocusView(this, 0);
    m_pUIAllocator = allocator;
    m_nAutoUI = automatic;
    m_nRoundIndex = 0;
    m_nPlayerSideUI = playerSide;
    // Player side 0 faces 1 and side 1 faces 0, while side 2 keeps 2 for both. Code that indexes
    // by these values masks them with & 1.
    m_nOtherSideUI = playerSide == 0 ? 1 : playerSide == 2 ? 2 : 0;
    const int32_t me = m_nPlayerSideUI & 1;
    m_apSource[me] = mine;
    m_apSource[1 - me] = other;
    m_anWar[me] = myWar;
    m_anWar[1 - me] = otherWar;
    // The object can be created again after Destroy, so the used kinds of an earlier duel are
    // cleared here.
    for (auto& side : m_aanKindUsed) {
        for (int32_t& used : side) {
            used = 0;
        }
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    m_nOnlinePvP = scene != nullptr && scene->isOnlinePvP(0) ? 1 : 0;
    // 3. The window over the whole screen with its own surface.
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Centres the fixed-size window: a screen 200 wider than kScreenW puts the left edge at x =
    // 100. On a smaller screen the offset turns negative and both edges are cut alike.
    const CREGION area((screen.x - kScreenW) / 2, (screen.y - kScreenH) / 2, kScreenW, kScreenH);
    CWindow::Create(kWindowId, kWindowPriority, area, parent, allocator);
    m_apSpriteSurface[0] = nullptr;
    CQuorSurface* base = pcOwnSurface(kScreenW, kScreenH);
    if (base == nullptr) {
        return 0;
    }
    m_pBaseSurface = base;
    SetBaseSpriteSurface(base);
    // From here on Destroy does real work; before this point it returns at once.
    m_nBuilt = 1;
    // 4, 5. Open, the groups, the five build steps.
    Open();
    // Both groups stay loaded for the life of the screen, because sprites and card faces show
    // their pictures directly. Destroy unloads them after those users are gone.
    LoadGroup(kGroupSwitch);
    LoadGroup(kGroupDuel);
    // The order matters: CreateButtons passes a strength surface made by CreateSurface to each
    // card, so the surfaces have to exist first.
    CreateSurface();
    CreateResultSurface();
    CreateButtons();
    CreateParts();
    CreateGauge();
    // 6. A child of the battle scene, whose interface hides; input not yet active.
    if (CBtlSceneManager* battle = g_pBtlSceneManager) {
        battle->AddView(this);
        battle->SetVisibleAllUI(0);
    }
    m_nInputActive = 0;
    SetViewFlag(kFlagPassEvent, false);
    return 1;
}

// Fills two tables with different ownership. The card faces in m_aapKind are borrowed from the
// parts, so DestroySurface merely clears those pointers; the strength pictures are painted on
// surfaces of our own and must be freed.
void CBtlSingleCombatUI::CreateSurface()
{
    for (int32_t kind = 0; kind < kKinds; ++kind) {
        for (int32_t i = 0; i < 3; ++i) {
            CREGION region;
            m_aapKind[kind][i] = pcPart(kKindBase[kind] + kKindImage[i], &region);
        }
    }
    for (int32_t strength = 0; strength <= kStrengthMax; ++strength) {
        const int32_t index = nGetSurfaceIndexFromStrength(strength);
        // Strengths 1 and 2 have no table entry and come back as -1, so no surface is made for
        // them.
        if (index < 0) {
            continue;
        }
        char text[16];
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(strength));
        for (int32_t c = 0; c < kStrengthColours; ++c) {
            CQuorSurface*& surface = m_aapStrength[index][c];
            surface = pcOwnSurface(kStrengthSurface.x, kStrengthSurface.y);
            // Strength 0 is drawn as the counter text instead of a digit. One surface is made per
            // colour, since the text cannot be tinted by choosing a different region later.
            DrawTextInto(surface, strength == 0 ? kCounterText : text, 0, kStrengthFontColour[c], TEXT_LOCATE_CENTER);
        }
    }
}

void CBtlSingleCombatUI::CreateResultSurface()
{
    for (int32_t kind = 0; kind < kKinds; ++kind) {
        CREGION region;
        CQuorSurface* part = pcPart(kKindBase[kind] + 4, &region);
        // The played picture is a copy at the part's own size, which UpdateDecideCard later
        // stretches onto the sprite's surface. If the part is missing or the surface cannot be
        // made, nothing is copied, and UpdateDecideCard returns early when it finds a null
        // picture.
        if (part != nullptr && (m_apPlayed[kind] = pcOwnSurface(region.width, region.height)) != nullptr) {
            m_apPlayed[kind]->DrawSurfaceCopy(part, region, CNPOINT(0, 0), 1);
        }
    }
    for (int32_t n = 0; n < kResultNumbers; ++n) {
        char text[16];
        std::snprintf(text, sizeof(text), "%d", static_cast<int>(n));
        // Entry 0 holds the counter text and is 40 wide instead of 30. UpdateDecideCard makes up
        // for the extra 10 when it places the number.
        m_apResult[n] = pcOwnSurface(n == 0 ? 40 : 30, 20);
        DrawTextInto(m_apResult[n], n == 0 ? kCounterText : text, 0, 0, TEXT_LOCATE_CENTER);
    }
    for (CQuorSprite& number : m_aResultNumber) {
        // These two sprites have no parent, unlike the screen's other sprites, so their positions
        // are not relative to the window and UpdateDecideCard converts them with ptAbs.
        number.Initialize(kResultPriority, CREGION(0, 0, 40, 40), nullptr, static_cast<DRAW_TYPE>(3));
        if (m_apResult[0] != nullptr) {
            number.bCreate(m_apResult[0], kResultPriority, nullptr, static_cast<DRAW_TYPE>(3));
        }
        number.SetSrcRegion(CREGION(0, 0, 40, 40));
        number.bAddToManager();
        number.SetVisible(0);
    }
}

void CBtlSingleCombatUI::CreateButtons()
{
    // 1. Both hands: visible, disabled switch buttons that act on their press.
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t layout = nLayoutOf(side);
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            CQuorCardButton& card = m_aaCard[side][slot];
            // The id follows the layout and not the side: the hand at layout 0 gets the
            // kPlayerCardId range whichever side the player is on. Slot 2 of that hand is
            // kPlayerCardId + 2.
            const uint32_t id = (layout == 0 ? kPlayerCardId : kOtherCardId) + static_cast<uint32_t>(slot);
            const CREGION region(kFirstCard[layout].x + kCardStep * slot, kFirstCard[layout].y, kFirstCard[layout].width,
                                 kFirstCard[layout].height);
            // The first strength surface serves to get the overlay sprite created. It stays
            // unseen, as strength use is off until SetCardSurface gives the card its real face.
            card.Create(m_aapStrength[0][0], id, kCardPriority, region, this, m_pUIAllocator);
            // Create leaves the button hidden, so it has to be shown explicitly.
            card.SetVisible(1);
            card.SetEnable(0);
            card.SetViewFlag(kFlagDecideOnPressView | kFlagSwitchView, true);
            AddView(&card);
            card.bAddToManager();
        }
    }
    // 2. The special cards: hidden, not pushable, disabled.
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t layout = nLayoutOf(side);
        for (int32_t special = 0; special < 2; ++special) {
            CQuorButton& button = m_aaSpecial[side][special];
            button.Create(kSpecialId + static_cast<uint32_t>(special), kSpecialPriority, kSpecialButton[layout][special], this,
                          m_pUIAllocator);
            // The last argument selects the picture set: 0 for the player choosing by hand, 1 for
            // the player on automatic, 2 for the other side.
            SetSpecialImages(button, special, layout == 0 ? (m_nAutoUI != 0 ? 1 : 0) : 2);
            button.SetViewFlag(kFlagSwitchView, true);
            button.SetVisible(0);
            button.SetPushable(0);
            button.SetEnable(0);
            button.DrawButton(button.isPush() ? 1 : 0);
            button.bAddToManager();
            AddView(&button);
        }
    }
}

void CBtlSingleCombatUI::CreateParts()
{
    // Sprites 0 to 7: UI parts at their own size.
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // The online hand panel appears only in an online duel that the player controls; an automatic
    // one keeps the ordinary panel.
    const bool ownHand = scene != nullptr && scene->isOnlinePvP(0) && m_nAutoUI == 0;
    const int32_t parts[8] = {kPartBand, kPartTopBar, kPartRoundFirst + m_nRoundIndex, kPartRoundCaption,
                              ownHand ? kPartHandOnline : kPartHand, kPartOtherHand, kPartMiddlePointer, kPartTip};
    for (int32_t i = 0; i < 8; ++i) {
        CREGION region;
        CQuorSurface* picture = pcPart(parts[i], &region);
        CQuorSprite& sprite = m_aSprite[i];
        sprite.Initialize(kSpritePriority[i], CREGION(kSpriteAt[i].x, kSpriteAt[i].y, region.width, region.height), this,
                          static_cast<DRAW_TYPE>(3));
        // A missing picture skips only the creation. The sprite is still initialised and
        // registered, so later calls and DestroyParts can treat the eight alike.
        if (picture != nullptr) {
            sprite.bCreate(picture, kSpritePriority[i], this, static_cast<DRAW_TYPE>(3));
        }
        sprite.SetSrcRegion(region);
        sprite.SetArea(CREGION(kSpriteAt[i].x, kSpriteAt[i].y, region.width, region.height));
        sprite.bAddToManager();
        sprite.SetVisible(0);
    }
    // The band: its middle strip stretched later, its two edges.
    {
        CREGION band;
        CQuorSurface* picture = pcPart(kPartBand, &band);
        // Replaces the full-picture setup the loop gave sprite 0. Only the middle rows of the band
        // remain, so stretching the sprite does not distort the edges, which are sprites of their
        // own.
        m_aSprite[0].SetSrcRegion(CREGION(band.x, band.y + kBandStripTop, band.width, kBandStripRows));
        m_aSprite[0].SetArea(CREGION(0, kBandStripY, kScreenW, kBandStripRows));
        // The lower edge is read from just below the strip, that is kBandStripTop + kBandStripRows
        // rows into the picture.
        const CREGION edges[2] = {CREGION(band.x, band.y, band.width, kBandEdgeRows),
                                  CREGION(band.x, band.y + kBandStripTop + kBandStripRows, band.width, kBandEdgeRows)};
        const int32_t edgeY[2] = {kBandTop, kBandLowerEdgeY};
        for (int32_t e = 0; e < 2; ++e) {
            CQuorSprite& edge = m_aBandEdge[e];
            edge.Initialize(kBandEdgePriority, CREGION(0, edgeY[e], kScreenW, kBandEdgeRows), this, static_cast<DRAW_TYPE>(3));
            if (picture != nullptr) {
                edge.bCreate(picture, kBandEdgePriority, this, static_cast<DRAW_TYPE>(3));
            }
            edge.SetSrcRegion(edges[e]);
            edge.SetArea(CREGION(0, edgeY[e], kScreenW, kBandEdgeRows));
            edge.bAddToManager();
            edge.SetVisible(0);
        }
    }
    // Sprites 8 to 18: surfaces of their own; the portraits need both officers.
    for (int32_t i = 8; i < kScreenSprites; ++i) {
        // The table starts at sprite 8, so sprite 10 uses entry 2 and sprite 12 entry 4.
        // UpdateDecideCard relies on the same offsets.
        const CREGION& at = kOwnSpriteAt[i - 8];
        if (i == 8 || i == 9) {
            const int32_t side = i == 8 ? m_nPlayerSideUI & 1 : m_nOtherSideUI & 1;
            if (m_apSource[side] == nullptr) {
                // Leaves the whole method, not just this sprite: the remaining sprites, the
                // profiles, the signs, the lamps and the gauge decorations are then not set up
                // either.
                return;
            }
        }
        m_apSpriteSurface[i] = pcOwnSurface(at.width, at.height);
        CQuorSprite& sprite = m_aSprite[i];
        sprite.Initialize(kSpritePriority[i], at, this, static_cast<DRAW_TYPE>(3));
        if (m_apSpriteSurface[i] != nullptr) {
            sprite.bCreate(m_apSpriteSurface[i], kSpritePriority[i], this, static_cast<DRAW_TYPE>(3));
        }
        sprite.SetSrcRegion(CREGION(0, 0, at.width, at.height));
        sprite.SetArea(at);
        sprite.bAddToManager();
        sprite.SetVisible(0);
        if (i == 8 || i == 9) {
            DrawFaceInto(m_apSpriteSurface[i], nFace(i == 8 ? m_nPlayerSideUI & 1 : m_nOtherSideUI & 1));
        } else if (i >= 16) {
            // Sprites 16 and 17 are the profile frames and 18 is the centre panel. Their group is
            // needed only while the parts are composed into our own surface, so it is unloaded
            // again right after.
            const int32_t group = i == 18 ? kGroupPanel : kGroupFrame;
            LoadGroup(group);
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(i == 18 ? kPartPanelFirst : kPartFrameFirst),
                                           static_cast<ESurfaceParts>(i == 18 ? kPartPanelLast : kPartFrameLast),
                                           m_apSpriteSurface[i], CREGION(0, 0, at.width, at.height), 0, m_pUIAllocator,
                                           static_cast<DRAW_TYPE>(3), 0);
            UnloadGroup(group);
        }
    }
    // Draws on surfaces 14 and 15, so it has to follow the loop that makes them.
    UpdateBushouProfile(m_nPlayerSideUI);
    UpdateBushouProfile(m_nOtherSideUI);
    // The signs, the lamps and their glows, the gauge's decorations.
    const auto partSprite = [this](CQuorSprite& sprite, int32_t part, uint32_t priority, const CNPOINT& at) {
        CREGION region;
        CQuorSurface* picture = pcPart(part, &region);
        sprite.Initialize(priority, CREGION(at.x, at.y, region.width, region.height), this, static_cast<DRAW_TYPE>(2));
        if (picture != nullptr) {
            sprite.bCreate(picture, priority, this, static_cast<DRAW_TYPE>(2));
        }
        sprite.SetSrcRegion(region);
        sprite.SetArea(CREGION(at.x, at.y, region.width, region.height));
        sprite.bAddToManager();
        sprite.SetVisible(0);
    };
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        partSprite(m_aWinLoss[slot], kPartWinLossPlain, kWinLossPriority, CNPOINT(kWinLossX + kCardStep * slot, kWinLossY));
    }
    for (int32_t side = 0; side < kSides; ++side) {
        const int32_t layout = nLayoutOf(side);
        for (int32_t kind = 0; kind < kKinds; ++kind) {
            partSprite(m_aaLamp[side][kind], kPartLamp[kind], kLampPriority, kLampAt[layout][kind]);
            // The glow shares its lamp's position and differs in part and priority. The arrays go
            // by side, the position by layout.
            partSprite(m_aaGlow[side][kind], kPartGlow[kind], kGlowPriority, kLampAt[layout][kind]);
        }
    }
    for (int32_t p = 0; p < 2; ++p) {
        partSprite(m_aPointer[p], kPartQuarterPointer, kDecorPriority, kPointerAt[p]);
    }
    for (int32_t row = 0; row < 4; ++row) {
        for (int32_t t = 0; t < 4; ++t) {
            // Four rows of four share one flat array: row 2, tick 3 is entry 2 * 4 + 3 = 11.
            partSprite(m_aTick[row * 4 + t], kPartTick, kDecorPriority,
                       CNPOINT(kTickRowAt[row].x + kTickStep * t, kTickRowAt[row].y));
        }
    }
    partSprite(m_aCover[0], kPartCoverPower, kDecorPriority, kCoverAt[0]);
    partSprite(m_aCover[1], kPartCoverCounter, kDecorPriority, kCoverAt[1]);
    UpdateRound();
}

void CBtlSingleCombatUI::CreateGauge()
{
    const int32_t limit = nAdjustParam(kParamChoiceMs);
    // The balance gauge starts at half of kLifeTotal, an even duel, in front of a back gauge that
    // stays filled at this point. The timer's maximum is the choice limit, and it starts full.
    const SGaugeSpec specs[3] = {
        {kPartBalance, kBalanceAt, kBalanceLength, kLifeTotal, kBalancePriority, kLifeTotal / 2},
        {kPartBalanceBack, kBalanceAt, kBalanceLength, kLifeTotal, kBalanceBackPriority, kLifeTotal},
        {kPartTimer, kTimerAt, kTimerLength, limit, kTimerPriority, limit},
    };
    for (int32_t g = 0; g < 3; ++g) {
        const SGaugeSpec& spec = specs[g];
        CREGION region;
        pcPart(spec.nPart, &region);
        // If the part gives no width, the gauge's length is used so that the bar does not end up
        // with width 0.
        const uint32_t width = region.width > 0 ? static_cast<uint32_t>(region.width) : static_cast<uint32_t>(spec.nLength);
        if (m_aGauge[g].Create(static_cast<ESurfaceParts>(spec.nPart), static_cast<uint32_t>(spec.at.x),
                               static_cast<uint32_t>(spec.at.y), width, static_cast<uint32_t>(spec.nLength), 1, spec.nMax,
                               spec.uiPriority, this, m_pUIAllocator, 1)) {
            m_aGauge[g].Update(spec.nValue, 0, 1.0f);
            m_aGauge[g].SetVisible(0);
        }
    }
}

// Repaints one officer's name and war value. The surface goes by layout, 14 for the player and 15
// for the other, while officer and value go by side. Without a surface or an officer nothing is
// drawn.
void CBtlSingleCombatUI::UpdateBushouProfile(int32_t side)
{
    const int32_t layout = side == m_nPlayerSideUI ? 0 : 1;
    CQuorSurface* surface = m_apSpriteSurface[14 + layout];
    const CUnitSrc* source = m_apSource[side & 1];
    if (surface == nullptr || source == nullptr) {
        return;
    }
    // Cleared first, or the new text would be drawn over the old.
    surface->DrawFillClear(1);
    DrawTextAt(surface, kProfileName, source->strGetFullName(), 0, TEXT_LOCATE_CENTER);
    DrawTextAt(surface, kProfileLabel, kWarLabelText, 6, TEXT_LOCATE_LEFT);
    char value[16];
    // Padded to three places, so 85 becomes a space followed by 85 and the digits line up at the
    // right.
    std::snprintf(value, sizeof(value), "%3d", static_cast<int>(m_anWar[side & 1]));
    DrawTextAt(surface, kProfileValue, value, 0, TEXT_LOCATE_RIGHT);
}

// The round pictures are consecutive parts, so index 2 shows kPartRoundFirst + 2. If that part is
// missing, the sprite keeps its current picture.
void CBtlSingleCombatUI::UpdateRound()
{
    CREGION region;
    if (CQuorSurface* picture = pcPart(kPartRoundFirst + m_nRoundIndex, &region)) {
        bRepicture(m_aSprite[2], picture, kSpritePriority[2], this, static_cast<DRAW_TYPE>(3));
        m_aSprite[2].SetSrcRegion(region);
        m_aSprite[2].SetArea(CREGION(kSpriteAt[2].x, kSpriteAt[2].y, region.width, region.height));
    }
}

// The factor applied to the played strength. A strength of 7 shows as 14 with the power card, 0
// with the counter card and 7 without either.
int32_t CBtlSingleCombatUI::nGetCurrentSpecialPower(const CSingleCombatChoice& choice)
{
    return choice.nGetSpecial() == SPECIAL_CARD_POWER ? 2 : choice.nGetSpecial() == SPECIAL_CARD_COUNTER ? 0 : 1;
}

// Closes the gap left by the absent strengths 1 and 2: 0 gives 0, 3 gives 1, 4 gives 2. Those two,
// negative values and values above kStrengthMax give -1, which callers must check before indexing.
int32_t CBtlSingleCombatUI::nGetSurfaceIndexFromStrength(int32_t strength)
{
    return strength == 0 ? 0 : strength >= 3 && strength <= kStrengthMax ? strength - 2 : -1;
}

// Shows a side's played card, its number and its special badge, or hides them if the choice has
// none. Picture and badge are picked by layout, the number sprite by side & 1, so the two indices
// must not be swapped.
void CBtlSingleCombatUI::UpdateDecideCard(const CSingleCombatChoice& choice, int32_t side, int32_t /*unused*/, int32_t reset)
{
    const int32_t layout = side == m_nPlayerSideUI ? 0 : 1;
    CQuorSprite& played = m_aSprite[10 + layout];
    CQuorSprite& number = m_aResultNumber[side & 1];
    const int32_t kind = choice.nGetCard();
    if (kind >= 0 && kind < kKinds) {
        CQuorSurface* picture = m_apPlayed[kind];
        CQuorSurface* target = m_apSpriteSurface[10 + layout];
        if (picture == nullptr || target == nullptr) {
            // Returns before the badge is handled, so card, number and badge all stay as they
            // were.
            return;
        }
        target->DrawFillClear(1);
        LayoutHelper::DrawSurface(target, picture, CREGION(0, 0, picture->nGetWidth(), picture->nGetHeight()),
                                  CREGION(0, 0, target->nGetWidth(), target->nGetHeight()), 255,
                                  static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(0));
        const int32_t shown = choice.nGetStrengthSum() * nGetCurrentSpecialPower(choice);
        // If there is no surface for this value, the number sprite keeps the digits it had.
        if (CQuorSurface* digits = pcGetResultNumber(shown)) {
            bRepicture(number, digits, kResultPriority, nullptr, static_cast<DRAW_TYPE>(3));
            number.SetSrcRegion(CREGION(0, 0, 40, 40));
        }
        // With reset the card and number return to their resting place at full opacity. Without it
        // their area and alpha are untouched, so a caller that is moving or fading them keeps its
        // progress.
        if (reset != 0) {
            played.SetArea(kOwnSpriteAt[2 + layout]);
            played.SetAlpha(255);
            number.SetAlpha(255);
            // The counter text surface is 40 wide against 30 for the digits; moving it left by
            // half the difference, 5, keeps both centred on the same point.
            const int32_t left = choice.nGetSpecial() == SPECIAL_CARD_COUNTER ? 5 : 0;
            const CNPOINT at = ptAbs(CNPOINT(kOwnSpriteAt[2 + layout].x + kNumberOffset.x - left,
                                             kOwnSpriteAt[2 + layout].y + kNumberOffset.y));
            number.SetArea(CREGION(at.x, at.y, 40, 40));
        }
        played.SetVisible(1);
        number.SetVisible(1);
    } else {
        played.SetVisible(0);
        number.SetVisible(0);
    }
    CQuorSprite& badge = m_aSprite[12 + layout];
    const int32_t special = choice.nGetSpecial();
    CQuorSurface* badgeSurface = m_apSpriteSurface[12 + layout];
    if ((special == SPECIAL_CARD_POWER || special == SPECIAL_CARD_COUNTER) && badgeSurface != nullptr) {
        badgeSurface->DrawFillClear(1);
        CREGION region;
        if (CQuorSurface* picture = pcPart(special == SPECIAL_CARD_POWER ? kPartBadgePower : kPartBadgeCounter, &region)) {
            badgeSurface->DrawSurfaceCopy(picture, region, CNPOINT(0, 0), 1);
        }
        badge.SetArea(kOwnSpriteAt[4 + layout]);
        badge.SetAlpha(255);
        badge.SetVisible(1);
    } else {
        badge.SetVisible(0);
    }
}

// Dresses a card button for a kind and strength. An unknown kind or a strength without surfaces,
// such as 2, leaves the button exactly as it was.
void CBtlSingleCombatUI::SetCardSurface(CQuorCardButton* button, int32_t kind, int32_t strength)
{
    const int32_t index = nGetSurfaceIndexFromStrength(strength);
    if (button == nullptr || kind < 0 || kind >= kKinds || index < 0 || index >= kStrengthSurfaces) {
        return;
    }
    // The regions are looked up again because m_aapKind keeps only the surfaces.
    CREGION regions[3];
    for (int32_t i = 0; i < 3; ++i) {
        pcPart(kKindBase[kind] + kKindImage[i], &regions[i]);
    }
    // Six button states share three pictures: state 0 uses the first, 1 to 3 the second, 4 and 5
    // the third. The strength colours below follow the same grouping, so change both together.
    CQuorSurface* const surfaces[BTN_STATE_COUNT] = {m_aapKind[kind][0], m_aapKind[kind][1], m_aapKind[kind][1],
                                                     m_aapKind[kind][1], m_aapKind[kind][2], m_aapKind[kind][2]};
    const CREGION* const from[BTN_STATE_COUNT] = {&regions[0], &regions[1], &regions[1], &regions[1], &regions[2], &regions[2]};
    button->SetImageSurface(surfaces, from);
    button->SetUseStrength(1);
    CQuorSurface* const* colours = m_aapStrength[index];
    button->SetStrengthSurface(colours[0], colours[1], colours[1], colours[1], colours[2], colours[2]);
    button->DrawButton(button->isPush() ? 1 : 0);
}

// Picks the sign from the points each card scores against the other. With the counter card, a
// pairing where mine scores is marked lost and others stay plain. Otherwise, if mine scores
// nothing, the sign is lose or draw depending on whether theirs scores. If mine scores, a win
// needs the power card, or the chosen kind together with the flag or at least two valid cards;
// short of that the sign is plain. A missing record gives -1.
int32_t CBtlSingleCombatUI::eGetWinLossParts(const CSingleCombatCard* mine, const CSingleCombatCard* theirs, int32_t special,
                                             int32_t flag)
{
    if (mine == nullptr || theirs == nullptr) {
        return -1;
    }
    const int32_t pm = nPoints(*mine, *theirs);
    const int32_t pt = nPoints(*theirs, *mine);
    if (special == SPECIAL_CARD_COUNTER) {
        return pm > 0 ? kPartWinLossLose : kPartWinLossPlain;
    }
    if (pm <= 0) {
        return pt > 0 ? kPartWinLossLose : kPartWinLossDraw;
    }
    // Compares record addresses, not contents, so the caller has to pass a record obtained through
    // pcCardOf.
    const bool chosenKind = mine == pcCardOf(m_Choice.nGetCard());
    if (special == SPECIAL_CARD_POWER || (flag != 0 && chosenKind) || (chosenKind && m_Choice.nGetValidNum() >= 2)) {
        return kPartWinLossWin;
    }
    return kPartWinLossPlain;
}

// Puts a sign on each slot of the other side's hand. A non-null card replaces the chosen one for
// the comparison, and a special of -1 means the choice's own special card is used, so a caller can
// preview a pairing without changing m_Choice.
void CBtlSingleCombatUI::UpdateWinLossSprite(const CSingleCombatCard* card, int32_t flag, int32_t special)
{
    // With no card in focus the signs are left as they are, not hidden.
    if (pcCardOf(m_nFocusKind) == nullptr) {
        return;
    }
    const int32_t other = m_nOtherSideUI & 1;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        CQuorSprite& sign = m_aWinLoss[slot];
        const CSingleCombatCardUnit& theirs = m_aaHand[other][slot];
        // An empty slot has no sign, and neither does a full one when no card is chosen and the
        // flag is off.
        if (theirs.nCard < 0 || (m_Choice.nGetCard() < 0 && flag == 0)) {
            sign.SetVisible(0);
            continue;
        }
        const CSingleCombatCard* mine = card != nullptr ? card : pcCardOf(m_Choice.nGetCard());
        const int32_t shownSpecial = special != -1 ? special : m_Choice.nGetSpecial();
        const int32_t part = eGetWinLossParts(mine, pcCardOf(theirs.nCard), shownSpecial, flag);
        CREGION region;
        CQuorSurface* picture = part >= 0 ? pcPart(part, &region) : nullptr;
        if (picture == nullptr) {
            sign.SetVisible(0);
            continue;
        }
        bRepicture(sign, picture, kWinLossPriority, this, static_cast<DRAW_TYPE>(2));
        sign.SetSrcRegion(region);
        // The area is set anew each time because the sign parts may differ in size.
        sign.SetArea(CREGION(kWinLossX + kCardStep * slot, kWinLossY, region.width, region.height));
        sign.SetVisible(1);
    }
}

// Locks only the player's own cards and specials, then drops the focus so that it does not remain
// on a disabled button.
void CBtlSingleCombatUI::DisableInput()
{
    const int32_t me = m_nPlayerSideUI & 1;
    for (CQuorCardButton& card : m_aaCard[me]) {
        card.SetEnable(0);
    }
    for (CQuorButton& special : m_aaSpecial[me]) {
        special.SetEnable(0);
    }
    g_WindowSystem.SetFocusView(nullptr, 0);
}

// ---- the teardown ----

void CBtlSingleCombatUI::DestroyGauge()
{
    for (CBar& gauge : m_aGauge) {
        gauge.Destroy();
    }
}

void CBtlSingleCombatUI::DestroyParts()
{
    for (CQuorSprite& edge : m_aBandEdge) {
        edge.bRemoveFromManager();
        edge.Destroy();
    }
    for (int32_t i = 0; i < kScreenSprites; ++i) {
        m_aSprite[i].bRemoveFromManager();
        m_aSprite[i].Destroy();
        // Freed after its sprite is destroyed, since the sprite shows this surface until then.
        FreeOwnSurface(m_apSpriteSurface[i]);
    }
    const auto drop = [](CQuorSprite& sprite) {
        sprite.bRemoveFromManager();
        sprite.Destroy();
    };
    for (CQuorSprite& sign : m_aWinLoss) {
        drop(sign);
    }
    for (int32_t side = 0; side < kSides; ++side) {
        for (int32_t kind = 0; kind < kKinds; ++kind) {
            drop(m_aaLamp[side][kind]);
            drop(m_aaGlow[side][kind]);
        }
    }
    for (CQuorSprite& pointer : m_aPointer) {
        drop(pointer);
    }
    for (CQuorSprite& tick : m_aTick) {
        drop(tick);
    }
    for (CQuorSprite& cover : m_aCover) {
        drop(cover);
    }
}

void CBtlSingleCombatUI::DestroyButtons()
{
    for (auto& side : m_aaSpecial) {
        for (CQuorButton& button : side) {
            DelView(&button);
            button.bRemoveFromManager();
            button.Destroy();
        }
    }
    for (auto& side : m_aaCard) {
        for (CQuorCardButton& card : side) {
            // The focus is taken off a card before it is destroyed, so that the window system is
            // not left pointing at it.
            if (g_WindowSystem.pGetFocusView() == &card) {
                g_WindowSystem.SetFocusView(nullptr, 0);
            }
            DelView(&card);
            card.bRemoveFromManager();
            card.Destroy();
        }
    }
}

void CBtlSingleCombatUI::DestroyResultSurface()
{
    // The number sprites go first because they show surfaces from m_apResult, which are freed
    // next.
    for (CQuorSprite& number : m_aResultNumber) {
        number.bRemoveFromManager();
        number.Destroy();
    }
    for (CQuorSurface*& surface : m_apResult) {
        FreeOwnSurface(surface);
    }
    for (CQuorSurface*& surface : m_apPlayed) {
        FreeOwnSurface(surface);
    }
}

void CBtlSingleCombatUI::DestroySurface()
{
    for (auto& kind : m_aapKind) {
        for (CQuorSurface*& surface : kind) {
            // Borrowed from the parts group, so the pointer is cleared and not freed.
            surface = nullptr;
        }
    }
    for (auto& strength : m_aapStrength) {
        for (CQuorSurface*& surface : strength) {
            FreeOwnSurface(surface);
        }
    }
}

// May be called repeatedly or without a successful Create; the flag check makes such calls do
// nothing.
void CBtlSingleCombatUI::Destroy()
{
    if (m_nBuilt == 0) {
        return;
    }
    m_nBuilt = 0;
    // 1, 2. The movie; the battle's interface back.
    m_MoviePlayer.Destroy();
    m_pMovie = nullptr;
    if (CBtlSceneManager* battle = g_pBtlSceneManager) {
        battle->SetVisibleAllUI(1);
        battle->DelView(this);
    }
    // 3 to 7. The build steps' mirrors.
    DestroyGauge();
    DestroyParts();
    DestroyButtons();
    DestroyResultSurface();
    DestroySurface();
    // 8, 9. The base surface; the lamps' loops.
    SetBaseSpriteSurface(nullptr);
    FreeOwnSurface(m_pBaseSurface);
    UpdateUseCardKind(1);
    // 10, 11. The groups, the window; the focus back to the battle; the choice emptied.
    UnloadGroup(kGroupDuel);
    UnloadGroup(kGroupSwitch);
    Close();
    CWindow::Destroy();
    if (CBtlSceneManager* battle = g_pBtlSceneManager) {
        // Done after the window has closed, so the focus ends on the battle scene and not on the
        // view just destroyed.
        g_WindowSystem.SetFocusView(battle, 0);
    }
    m_Choice.init();
}
