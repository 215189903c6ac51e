// The force map's window: creation in its steps and the teardown of every part that exists, the
// managers, visibility, the city visuals, the ruler's portrait, the cursor, the district arrows and
// the per-frame work.
#include <new>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "strategy/mapfx/cloud_manager.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/marker_pin_manager.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Builds the map's layers of surfaces, sprites and buttons, keeps them in line with the game's
// state and takes them down again. Create works in a fixed order: CreateCitySprites stores the
// icon regions, and the flags, badges, plates, numbers and portrait are then placed from them.
// SetVisible, UpdateUI and RedrawMap bring the cities up to date through UpdateCityBtnsVisualAll,
// while Update does the per-frame work on cursor, arrows and clouds. m_bMapCreated is set before
// the first surface is made, so ReleaseMap can also clear a creation that stopped halfway. A map
// that only records leaves nearly everything to the base.
constexpr EG1T kFmwGroupCommon = static_cast<EG1T>(1);
constexpr EG1T kFmwGroupMapParts = static_cast<EG1T>(285);
constexpr EG1T kFmwGroupCountryMap = static_cast<EG1T>(284);
constexpr int32_t kFmwPartOverlay = 241;
constexpr int32_t kFmwPartCountryMap = 4943;
// City c uses part 4975 + c, so city 3 uses 4978; the pieces must lie in city order without a gap.
constexpr int32_t kFmwPartPieceFirst = 4975;
constexpr int32_t kFmwPartCursorFirst = 4944;
constexpr int32_t kFmwPartBadge = 4952;
constexpr int32_t kFmwPartPlate = 4953;
constexpr int32_t kFmwPartFlag = 4970;
constexpr int32_t kFmwPartSovereignFlag = 4971;
constexpr int32_t kFmwPartLayerSize = 4954;
constexpr int32_t kFmwPartPortraitFrame = 4974;
constexpr int32_t kFmwPartPortraitFrameSmall = 4973;
constexpr int32_t kFmwPartFaceMask = 166;
constexpr int32_t kFmwPartFaceMaskSmall = 4972;
constexpr int32_t kFmwPartArrow[CForceMap::kArrowNum] = {173, 174};
// This position goes through ptScaled, whereas the offsets below are applied in display pixels as
// they stand.
constexpr CNPOINT kFmwOverlayPos(1028, 2);
constexpr CNPOINT kFmwFlagOffset(48, 11);
constexpr CNPOINT kFmwBadgeOffset(39, 14);
constexpr CNPOINT kFmwPlateOffset(5, 21);
constexpr CNPOINT kFmwNumberOffset(26, 29);
// Subtracted from the city's anchor, unlike the flag, badge, plate and number offsets, which are
// added to the icon region's corner.
constexpr CNPOINT kFmwCursorOffset(34, 32);
constexpr CNPOINT kFmwArrowOffset(-10, -30);
constexpr int32_t kFmwArrowFocusLift = 4;
// 1600 / 200 gives eight frames, numbered 0 to 7; m_argCursorFrame must hold that many if either
// value changes.
constexpr uint32_t kFmwCursorCycleMs = 1600;
constexpr uint32_t kFmwCursorFrameMs = 200;
constexpr int32_t kFmwCursorSelectedFrame = 4;
constexpr int32_t kFmwMsgKeyGuideWatch = 7136;
constexpr int32_t kFmwMsgKeyGuideUser = 7118;
constexpr int32_t kFmwMsgKeyGuideComputer = 7135;
constexpr int32_t kFmwSoldierUnit = 1000;
// Higher values lie above lower ones: the map is at the bottom, the soldier plates with their
// numbers at the top. The cursor sits over the pieces but under the icons.
constexpr uint32_t kFmwPriorityMap = 1;
constexpr uint32_t kFmwPriorityPiece = 32;
constexpr uint32_t kFmwPriorityOverlay = 33;
constexpr uint32_t kFmwPriorityCursor = 33;
constexpr uint32_t kFmwPriorityIcon = 34;
constexpr uint32_t kFmwPriorityLayer = 35;
constexpr uint32_t kFmwPriorityFlag = 36;
constexpr uint32_t kFmwPriorityPortrait = 38;
constexpr uint32_t kFmwPriorityPlate = 39;
constexpr int32_t kFmwDrawPlain = 0;
constexpr int32_t kFmwDrawBlend = 2;
constexpr int32_t kFmwDrawColoured = 3;
constexpr int32_t kFmwPortraitSize = 36;
constexpr int32_t kFmwPortraitSizeSmall = 28;
constexpr int32_t kFmwFaceSize = 32;
constexpr int32_t kFmwFaceSizeSmall = 24;
constexpr CNPOINT kFmwPortraitOffset(-5, 1);
constexpr CNPOINT kFmwPortraitOffsetSmall(-2, 4);

DRAW_TYPE FmwType(int32_t type) { return static_cast<DRAW_TYPE>(type); }
ESurfaceParts FmwPart(int32_t part) { return static_cast<ESurfaceParts>(part); }
EButtonState FmwState(int32_t state) { return static_cast<EButtonState>(state); }

// The region is emptied first, so without a parts manager the caller gets null together with a
// region of no size.
CQuorSurface* FmwPPart(int32_t part, CREGION& region)
{
    CPartsMgr* parts = pGetPartsMgr();
    region = CREGION();
    return parts != nullptr ? parts->pGetParts(FmwPart(part), &region) : nullptr;
}

// Each axis falls back by itself: a reported size of 0 by 900 becomes 1280 by 900, so the scaling
// never works from a zero display.
CNPOINT FmwPtDisplay()
{
    const CNPOINT size = g_WindowSystem.ptGetScreenSize();
    return CNPOINT(size.x > 0 ? size.x : 1280, size.y > 0 ? size.y : 720);
}

// One short axis is enough: 1366 by 700 counts as small, exactly 1280 by 720 does not.
bool FmwIsSmallDisplay()
{
    const CNPOINT d = FmwPtDisplay();
    return d.x < 1280 || d.y < 720;
}

CNPOINT FmwPtCentre(const CREGION& r) { return CNPOINT(r.x + r.width / 2, r.y + r.height / 2); }

// A surface of size from the allocator; null when it cannot be had.
CQuorSurface* FmwPNewSurface(ovra::IMemoryAllocator* allocator, int32_t width, int32_t height)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    // A surface whose image cannot be made is cleared and reported as null, so callers need to
    // test just the pointer.
    if (surface != nullptr && !surface->bCreateEmptyImage(width, height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    return surface;
}

// Takes the pointer by reference and nulls it, so a second release of the same member does
// nothing.
void FmwReleaseSurface(CQuorSurface*& surface)
{
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

// The button settings every city button shares: no sound, not pushable, disabled, events to the map.
void FmwSetCityButtonCommon(CQuorButton& button, bool pixelHit)
{
    button.SetPushSE(CButton::kNoSound);
    button.SetRefuseSE(CButton::kNoSound);
    button.SetPushable(0);
    button.SetEnable(0);
    // True for the pieces and colour layers, false for the icons.
    button.SetViewFlag(CView::kFlagPixelHit, pixelHit);
    button.SetViewFlag(CView::kFlagPassEvent, true);
}

// A layer's images: part p in the normal and disabled states, p + 1 focused and pushed. shown holds
// the part the button was last given: a button that already shows p is left as it is.
void FmwSetIconImages(CQuorButton& button, ESurfaceParts p, ESurfaceParts& shown)
{
    if (shown == p) {
        return;
    }
    shown = p;
    const ESurfaceParts q = FmwPart(p + 1);
    button.SetImageID(p, q, q, q, p, p);
}

// A sprite on a UI part's sheet showing that part, hidden.
void FmwCreatePartSprite(CQuorSprite& sprite, int32_t part, uint32_t priority, CField* parent, int32_t type,
                      const CNPOINT& pos)
{
    // A part that cannot be had leaves the region empty, and the sprite is then created with no
    // size. The sprites start hidden; UpdateCityBtnsVisualAll decides which of them to show.
    CREGION region;
    CQuorSurface* sheet = FmwPPart(part, region);
    sprite.bCreate(sheet, priority, parent, FmwType(type));
    sprite.SetSrcRegion(region);
    sprite.SetArea(CREGION(pos.x, pos.y, region.width, region.height));
    sprite.SetAlpha(255);
    sprite.SetVisible(0);
}

}  // namespace

// ---- image sprites and colours ----

CQuorSprite* CForceMap::pcImageSprite(const CQuorButton& button)
{
    // A button counts as having a picture only when its base sprite also holds a surface; the
    // colour setters pass over the rest.
    CQuorSprite* sprite = button.pcGetBaseSprite();
    return sprite != nullptr && sprite->pGetSurface() != nullptr ? sprite : nullptr;
}

// city is used as an index unchecked: callers either loop over the cities or have tested the
// range.
void CForceMap::SetPieceColour(int32_t city, uint32_t colour)
{
    if (CQuorSprite* sprite = pcImageSprite(m_acPieceButton[city])) {
        sprite->SetColour(colour);
    }
}

void CForceMap::SetLayerColour(int32_t city, uint32_t colour)
{
    if (CQuorSprite* sprite = pcImageSprite(m_acCityColorButton[city])) {
        sprite->SetColour(colour);
    }
}

// Returns 0 for a city out of range and for a button without a picture, so 0 does not prove that a
// colour was set.
uint32_t CForceMap::dwGetPieceColour(int32_t city) const
{
    const CQuorSprite* sprite = city >= 0 && city < kCityNum ? pcImageSprite(m_acPieceButton[city]) : nullptr;
    return sprite != nullptr ? sprite->dwGetColour() : 0;
}

uint32_t CForceMap::dwGetLayerColour(int32_t city) const
{
    const CQuorSprite* sprite = city >= 0 && city < kCityNum ? pcImageSprite(m_acCityColorButton[city]) : nullptr;
    return sprite != nullptr ? sprite->dwGetColour() : 0;
}

void CForceMap::ChangeCityColor(ECity city, SColor colour)
{
    if (city >= 0 && city < kCityNum) {
        SetPieceColour(city, dwColourWord(colour));
    }
}

// flags needs kCityNum entries, one per city; a null pointer changes nothing. The colour lasts
// until ResetPieciesForceColor next runs.
void CForceMap::ChangeCityColors(const int32_t* flags, SColor colour)
{
    for (int32_t c = 0; flags != nullptr && c < kCityNum; ++c) {
        if (flags[c] != 0) {
            SetPieceColour(c, dwColourWord(colour));
        }
    }
}

// Colours each piece after its city's present force, replacing whatever ChangeCityColor put there.
// A city without a valid record is looked up as force -1.
void CForceMap::ResetPieciesForceColor()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        const EForce force = city != nullptr ? city->eGetForce() : static_cast<EForce>(-1);
        SetPieceColour(c, dwColourWord(GetForceCityColour(force).cPiece));
    }
}

// ---- life ----

void CForceMap::Open()
{
    g_StandInJournal.Record("CForceMap::Open", m_nScreenKind);
    CTacMainBase::Open();
}

void CForceMap::Close()
{
    g_StandInJournal.Record("CForceMap::Close", m_nScreenKind);
    CTacMainBase::Close();
}

// Returns true without building anything when the map only records or already exists. A false from
// the clouds or the arrows leaves the earlier parts standing for ReleaseMap to take down.
bool CForceMap::Create(ECity city, int32_t userTurn, ovra::IMemoryAllocator* allocator)
{
    const CTrace trace(*this, "CForceMap::Create", m_nScreenKind, city, userTurn);
    if (g_StandInJournal.bTakeFailure("CForceMap::Create")) {
        return false;
    }
    // 1. The base; a created map is only retargeted.
    if (!CTacMainBase::Create(city, userTurn, allocator)) {
        return false;
    }
    if (isRecordOnly() != 0 || m_bMapCreated) {
        return true;
    }
    ovra::IMemoryAllocator* heap = m_pAllocator;
    // 2. The part groups.
    if (CPartsMgr* parts = pGetPartsMgr()) {
        m_bMapGroupsLoaded = parts->Load(kFmwGroupCommon, -1, nullptr);
        // Load stands to the left of the &&, so the second group is requested even if the first
        // failed; the flag is true only when both succeeded.
        m_bMapGroupsLoaded = parts->Load(kFmwGroupMapParts, -1, nullptr) && m_bMapGroupsLoaded;
    }
    // 3. The map's region: the whole display.
    const CNPOINT display = FmwPtDisplay();
    m_rgMap = CREGION(0, 0, display.x, display.y);
    // Set this early on purpose of the teardown: ReleaseMap does its work only while this flag is
    // true, and from here on there are parts to release.
    m_bMapCreated = true;
    // 4. The map layer.
    m_pMapSurface = FmwPNewSurface(heap, display.x, display.y);
    // Nothing points at the map layer (the pieces and the icons above it take the pointer): with
    // nobody watching, its picture need not take the map's copy as well. The overlay plate, the
    // portrait and the pieces are only shown, so with nobody watching their copies wait until their
    // pictures are reached, which then may never come (their parts stay loaded while the map is).
    const bool unseen = isZeroNinUnseen();
    if (m_pMapSurface != nullptr) {
        if (unseen) {
            m_pMapSurface->SetPictureNotReadBack();
        }
        m_cMapSprite.bCreate(m_pMapSurface, kFmwPriorityMap, nullptr, FmwType(kFmwDrawPlain));
        m_cMapSprite.SetSrcRegion(CREGION(0, 0, display.x, display.y));
        m_cMapSprite.SetAlpha(255);
        m_cMapSprite.SetArea(m_rgMap);
        m_cMapSprite.SetVisible(1);
    }
    // 5. The overlay plate at its scaled place and size.
    CREGION overlay;
    if (CQuorSurface* part = FmwPPart(kFmwPartOverlay, overlay); part != nullptr) {
        const CNPOINT size = ptScaled(CNPOINT(overlay.width, overlay.height), display);
        // A size scaled down to 0 on either axis gets no surface, and the overlay is then left out
        // without failing the creation.
        m_pOverlaySurface = size.x > 0 && size.y > 0 ? FmwPNewSurface(heap, size.x, size.y) : nullptr;
        if (m_pOverlaySurface != nullptr) {
            if (unseen) {
                m_pOverlaySurface->SetPictureDrawnWhenReached();
            }
            m_pOverlaySurface->DrawSurface(part, overlay, CREGION(0, 0, size.x, size.y), 255, 0x40404040u, 0, 0, 0, 0,
                                           static_cast<DRAW_ACCESS_MODE>(1), FmwType(kFmwDrawPlain), 0);
            const CNPOINT pos = ptScaled(kFmwOverlayPos, display);
            m_cOverlaySprite.bCreate(m_pOverlaySurface, kFmwPriorityOverlay, nullptr, FmwType(kFmwDrawBlend));
            m_cOverlaySprite.SetSrcRegion(CREGION(0, 0, size.x, size.y));
            m_cOverlaySprite.SetArea(CREGION(m_rgMap.x + pos.x, m_rgMap.y + pos.y, size.x, size.y));
            m_cOverlaySprite.SetVisible(1);
        }
    }
    // 6. The clouds.
    if (g_pCloudManager == nullptr || !g_pCloudManager->bCreate(allocator, static_cast<ECloudType>(0))) {
        return false;
    }
    // Set only after bCreate succeeded, so that Update and ReleaseMap touch the shared cloud
    // manager only when this map started it.
    m_bCloudsCreated = true;
    // 7. The territory pieces as buttons.
    for (int32_t c = 0; c < kCityNum; ++c) {
        CreateCityButtons(c);
    }
    // 8-10. The country map, the pieces drawn, the force colours.
    DrawMap();
    DrawPieceSurface();
    ResetPieciesForceColor();
    // 11-12. The colour layers and the icons (the icon regions table).
    for (int32_t c = 0; c < kCityNum; ++c) {
        CreateCitySprites(c);
    }
    // 13. The cursor.
    CreateCursor(city);
    // 14-15. Flags, badges, plates and numbers.
    const CForce* user = quorfunc::pGetUserForce();
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CREGION icon = rgGetCityIcon(c);
        const CCity* handle = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        const bool sovereign = handle != nullptr && handle->IsSovereignCity();
        FmwCreatePartSprite(m_acFlagSprite[c], sovereign ? kFmwPartSovereignFlag : kFmwPartFlag, kFmwPriorityFlag, this,
                         kFmwDrawColoured, CNPOINT(icon.x + kFmwFlagOffset.x, icon.y + kFmwFlagOffset.y));
        // Only a sovereign city's flag takes a colour here, worked out from its own force and the
        // player's.
        if (sovereign) {
            m_acFlagSprite[c].SetColour(
                dwGetCityFlagColor(realm_lookup::pcValidForce(handle->eGetForce()), user));
        }
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CREGION icon = rgGetCityIcon(c);
        FmwCreatePartSprite(m_acIdleBadgeSprite[c], kFmwPartBadge, kFmwPriorityFlag, this, kFmwDrawColoured,
                         CNPOINT(icon.x + kFmwBadgeOffset.x, icon.y + kFmwBadgeOffset.y));
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CREGION icon = rgGetCityIcon(c);
        FmwCreatePartSprite(m_acSoldierPlateSprite[c], kFmwPartPlate, kFmwPriorityPlate, this, kFmwDrawColoured,
                         CNPOINT(icon.x + kFmwPlateOffset.x, icon.y + kFmwPlateOffset.y));
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CREGION icon = rgGetCityIcon(c);
        m_acSoldierNumber[c].bCreate(static_cast<ESPRITE_NUMBER_TYPE>(10), -2, 3, heap, kFmwPriorityPlate,
                                     CNPOINT(icon.x + kFmwNumberOffset.x, icon.y + kFmwNumberOffset.y), this,
                                     static_cast<ESPRITE_NUMBER_ALIGNMENT>(1));
        const CCity* handle = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // Whole thousands, rounded down: 12,900 soldiers give 12, and 999 give 0.
        m_anSoldierValue[c] = handle != nullptr ? handle->nGetSoldier() / kFmwSoldierUnit : 0;
        m_acSoldierNumber[c].SetVisibleFlag(0);
        m_acSoldierNumber[c].Update(m_anSoldierValue[c]);
    }
    // 16. The portrait, the foreign armies and their notice effects.
    CreateSovereignSprite();
    CreateForeignerAnime();
    CreateForeignerEffect();
    // 17. The district arrows.
    if (!bCreateArrows()) {
        return false;
    }
    // 18. The key guide and the free pointer mode.
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        // The watching mode is tested first, so its guide is shown whoever has the turn.
        const int32_t guide = isZeroNinMode() ? kFmwMsgKeyGuideWatch : (userTurn != 0 ? kFmwMsgKeyGuideUser : kFmwMsgKeyGuideComputer);
        bar->SetKeyGuide(CreateMessage(CMsgArgs(guide)));
    }
    m_nMode = kFreePointerMode;
    return true;
}

// Scales the city's reference area to the display and creates the piece button there. If no
// surface can be had, the button stays uncreated, which is why other methods test pcGetBaseSprite
// before using it.
void CForceMap::CreateCityButtons(int32_t c)
{
    const CNPOINT display = FmwPtDisplay();
    const CREGION reference = rgReferenceArea(c);
    const CNPOINT pos = ptScaled(CNPOINT(reference.x, reference.y), display);
    const CNPOINT size = ptScaled(CNPOINT(reference.width, reference.height), display);
    m_apPieceSurface[c] = size.x > 0 && size.y > 0 ? FmwPNewSurface(m_pAllocator, size.x, size.y) : nullptr;
    if (m_apPieceSurface[c] == nullptr) {
        return;
    }
    // Only pointing reads a piece's picture: with nobody watching, its copy of the piece's part (a
    // part of the map's own group, given back only after the pieces) waits until a point asks.
    if (isZeroNinUnseen()) {
        m_apPieceSurface[c]->SetPictureDrawnWhenReached();
    }
    CQuorButton& button = m_acPieceButton[c];
    button.Create(cmdctrl_util::GetButtonEventID(kCityButtonGroup, c), kFmwPriorityPiece,
                  CREGION(m_rgMap.x + pos.x, m_rgMap.y + pos.y, size.x, size.y), this, m_pAllocator);
    // One surface serves all button states, so a change of state never changes the piece's
    // picture.
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        button.SetImageSurface(FmwState(s), m_apPieceSurface[c], nullptr);
    }
    FmwSetCityButtonCommon(button, true);
    button.SetImageState(BTN_STATE_OFF);
}

// Loads the country map's group just for this drawing: the map surface keeps its own copy,
// stretched to the display, so the group can be given back at once.
void CForceMap::DrawMap()
{
    CPartsMgr* parts = pGetPartsMgr();
    const bool loaded = parts != nullptr && parts->Load(kFmwGroupCountryMap, -1, nullptr);
    CREGION region;
    CQuorSurface* map = FmwPPart(kFmwPartCountryMap, region);
    if (m_pMapSurface != nullptr && map != nullptr) {
        m_pMapSurface->DrawSurface(map, region, CREGION(0, 0, m_pMapSurface->nGetWidth(), m_pMapSurface->nGetHeight()),
                                   255, 0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1), FmwType(kFmwDrawPlain), 0);
    }
    // With nobody watching, the map is drawn again after every battle: its group keeps its picture.
    if (loaded) {
        parts->GiveBack(kFmwGroupCountryMap, isZeroNinUnseen());
    }
}

// Draws each piece in the neutral colour at its scaled size. The force's colour is set on the
// sprite instead, so a city changing hands needs no new drawing. A missing surface or part skips
// that one city.
void CForceMap::DrawPieceSurface()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        CQuorSurface* surface = m_apPieceSurface[c];
        CREGION region;
        CQuorSurface* piece = FmwPPart(kFmwPartPieceFirst + c, region);
        if (surface == nullptr || piece == nullptr) {
            continue;
        }
        surface->DrawSurface(piece, region, CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 255,
                             dwColourWord(kNeutralColour), 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                             FmwType(kFmwDrawPlain), 0);
    }
}

// Creates a city's colour layer and icon, both centred on its anchor, and records the icon's
// rectangle for the parts placed later.
void CForceMap::CreateCitySprites(int32_t c)
{
    const CNPOINT display = FmwPtDisplay();
    const CNPOINT anchorRef = ptScaled(ptReferenceAnchor(c), display);
    const CNPOINT anchor(m_rgMap.x + anchorRef.x, m_rgMap.y + anchorRef.y);
    const ECity city = static_cast<ECity>(c);
    const CCity* handle = pcValid(cGetCityElement()->pcGetCity(city));
    const EForce force = handle != nullptr ? handle->eGetForce() : static_cast<EForce>(-1);
    // The city's level chooses the pictures of both buttons.
    const int32_t level = nGetCityIconLevel(city);
    // 11. The colour layer, of part 4954's size.
    CREGION layerPart;
    // Called for the region alone: the layer takes its size from this part, whatever picture the
    // city's level selects.
    FmwPPart(kFmwPartLayerSize, layerPart);
    CQuorButton& layer = m_acCityColorButton[c];
    layer.Create(cmdctrl_util::GetButtonEventID(kCityButtonGroup, c), kFmwPriorityLayer,
                 CREGION(anchor.x - layerPart.width / 2, anchor.y - layerPart.height / 2, layerPart.width, layerPart.height),
                 this, m_pAllocator);
    // kNoPart makes FmwSetIconImages take the next part as new; a value left from an earlier
    // creation could make it skip the images of this new button.
    m_aeIconPartShown[0][c] = CQuorButton::kNoPart;
    FmwSetIconImages(layer, eGetIconPartsOfLevel(level, 0), m_aeIconPartShown[0][c]);
    FmwSetCityButtonCommon(layer, true);
    layer.SetImageState(BTN_STATE_OFF);
    // Without a valid force the layer keeps the colour it was created with.
    if (realm_lookup::pcValidForce(force) != nullptr) {
        SetLayerColour(c, dwColourWord(GetForceCityColour(force).cLayer));
    }
    // 12. The icon, of its own part's size; its region is the city's icon region.
    CREGION iconPart;
    const ESurfaceParts iconParts = eGetIconPartsOfLevel(level, 1);
    FmwPPart(iconParts, iconPart);
    CQuorButton& icon = m_acCityIconButton[c];
    const CREGION iconRegion(anchor.x - iconPart.width / 2, anchor.y - iconPart.height / 2, iconPart.width, iconPart.height);
    icon.Create(cmdctrl_util::GetButtonEventID(kCityButtonGroup, c), kFmwPriorityIcon, iconRegion, this, m_pAllocator);
    // The first index is 0 for the layer and 1 for the icon, the same numbering as kind in
    // UpdateCityBtnsVisualAll.
    m_aeIconPartShown[1][c] = CQuorButton::kNoPart;
    FmwSetIconImages(icon, iconParts, m_aeIconPartShown[1][c]);
    FmwSetCityButtonCommon(icon, false);
    icon.SetVisible(1);
    icon.SetImageState(BTN_STATE_NORMAL);
    SetCityIconRegion(c, iconRegion);
}

void CForceMap::CreateCursor(ECity city)
{
    CQuorSurface* sheet = nullptr;
    for (int32_t f = 0; f < kCursorFrameNum; ++f) {
        CQuorSurface* s = FmwPPart(kFmwPartCursorFirst + f, m_argCursorFrame[f]);
        // The sprite holds a single sheet, the first one found, and the frames are later switched
        // by region alone; they must therefore all lie on that sheet.
        sheet = sheet != nullptr ? sheet : s;
    }
    m_cCursorSprite.bCreate(sheet, kFmwPriorityCursor, nullptr, FmwType(kFmwDrawBlend));
    m_cCursorSprite.SetSrcRegion(m_argCursorFrame[0]);
    m_cCursorSprite.SetAlpha(255);
    const CNPOINT anchor = ptScaled(ptReferenceAnchor(city), FmwPtDisplay());
    const CREGION& frame = m_argCursorFrame[0];
    m_cCursorSprite.SetArea(CREGION(anchor.x - frame.width / 2, anchor.y - frame.height / 2, frame.width, frame.height));
    // Without a valid city the cursor exists but stays hidden.
    if (city < 0 || city >= kCityNum) {
        m_cCursorSprite.SetVisible(0);
        return;
    }
    m_cCursorSprite.SetVisible(1);
    SetCitySelectedColor(city);
}

// Stops at the first arrow that fails. The arrows start hidden at (0, 0); UpdateArrows places and
// shows them.
bool CForceMap::bCreateArrows()
{
    for (int32_t i = 0; i < kArrowNum; ++i) {
        if (!m_acCityArrow[i].bInitialize(CNPOINT(0, 0), kFmwPriorityFlag, FmwPart(kFmwPartArrow[i]), this, 0, m_pAllocator)) {
            return false;
        }
        m_acCityArrow[i].SetVisible(0);
        m_acCityArrow[i].bAddToManager();
    }
    return true;
}

// The map's own parts go before the base is destroyed, since their release still uses the base's
// child list.
void CForceMap::Destroy()
{
    g_StandInJournal.Record("CForceMap::Destroy", m_nScreenKind);
    ReleaseMap();
    CTacMainBase::Destroy();
}

// Takes the buttons out of the child list first, so that the list never holds a destroyed button.
// A second call finds both flags cleared and does nothing.
void CForceMap::ReleaseMap()
{
    DetachCityButtons();
    if (m_bMapCreated) {
        // Every part that exists is released, whatever step a failed creation stopped at.
        for (CImageSprite& arrow : m_acCityArrow) {
            arrow.Terminate();
        }
        CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
        for (int32_t c = 0; c < kCityNum; ++c) {
            for (CQuorButton* button : {&m_acCityColorButton[c], &m_acCityIconButton[c], &m_acPieceButton[c]}) {
                // A button holding the focus goes to SetFocusView with 1 before it is destroyed,
                // so the window system is told while the button still exists. The pad handlers
                // pass 0 to give the focus.
                if (windows != nullptr && windows->pGetFocusView() == button) {
                    windows->SetFocusView(button, 1);
                }
                button->Destroy();
            }
            // Released after the button, whose images point at this surface; the sprites below
            // likewise go before their surfaces.
            FmwReleaseSurface(m_apPieceSurface[c]);
        }
        m_cSovereignSprite.bRemoveFromManager();
        m_cSovereignSprite.Destroy();
        FmwReleaseSurface(m_pSovereignSurface);
        for (int32_t c = 0; c < kCityNum; ++c) {
            for (CQuorSprite* sprite : {&m_acFlagSprite[c], &m_acIdleBadgeSprite[c], &m_acSoldierPlateSprite[c]}) {
                sprite->bRemoveFromManager();
                sprite->Destroy();
            }
            m_acSoldierNumber[c].Destroy();
        }
        DeleteForeignerEffect();
        DeleteForeignerAnime();
        if (m_bCloudsCreated && g_pCloudManager != nullptr) {
            g_pCloudManager->Destroy();
        }
        m_bCloudsCreated = false;
        m_cCursorSprite.bRemoveFromManager();
        m_cCursorSprite.Destroy();
        m_cOverlaySprite.bRemoveFromManager();
        m_cOverlaySprite.Destroy();
        FmwReleaseSurface(m_pOverlaySurface);
        m_cMapSprite.bRemoveFromManager();
        m_cMapSprite.Destroy();
        // Comes after the sprites are destroyed, because the flags, badges, plates and cursor draw
        // straight from the sheets of the loaded parts. The groups go in the reverse order of
        // loading.
        if (m_bMapGroupsLoaded) {
            if (CPartsMgr* parts = pGetPartsMgr()) {
                parts->UnLoad(kFmwGroupMapParts, -1, nullptr);
                parts->UnLoad(kFmwGroupCommon, -1, nullptr);
            }
            m_bMapGroupsLoaded = false;
        }
        // The map surface last: the map counts as created until here.
        FmwReleaseSurface(m_pMapSurface);
        m_bMapCreated = false;
    }
}

// Before the map is created there is nothing of its own to add, so the base does all the work.
// Afterwards the map's sprites and buttons go in first and the base runs last, with the city
// buttons already among its children.
bool CForceMap::bAddToManager()
{
    if (!m_bMapCreated) {
        return CTacMainBase::bAddToManager();
    }
    const auto add = [](CQuorSprite& sprite) {
        if (sprite.isCreated()) {
            sprite.bAddToManager();
        }
    };
    add(m_cMapSprite);
    add(m_cOverlaySprite);
    // The flag keeps repeated calls from entering the same buttons twice; DetachCityButtons clears
    // it.
    if (!m_bButtonsInList) {
        for (CQuorButton* set : {m_acPieceButton, m_acCityIconButton, m_acCityColorButton}) {
            for (int32_t c = 0; c < kCityNum; ++c) {
                // A city whose piece got no surface has no base sprite there, and that button
                // stays out of the list.
                if (set[c].pcGetBaseSprite() != nullptr) {
                    AddView(&set[c]);
                }
            }
        }
        m_bButtonsInList = true;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        add(m_acFlagSprite[c]);
        add(m_acIdleBadgeSprite[c]);
        add(m_acSoldierPlateSprite[c]);
    }
    for (CQuorSprite& sprite : m_acForeignerSprite) {
        add(sprite);
    }
    add(m_cSovereignSprite);
    add(m_cCursorSprite);
    return CTacMainBase::bAddToManager();
}

// The city buttons are still in the child list when the base runs, so the base can take them out
// of the manager with the rest. Detaching them earlier would hide them from it.
bool CForceMap::bRemoveFromManager()
{
    if (m_bMapCreated) {
        m_cCursorSprite.bRemoveFromManager();
        m_cOverlaySprite.bRemoveFromManager();
        for (CQuorSprite& sprite : m_acForeignerSprite) {
            sprite.bRemoveFromManager();
        }
        for (int32_t c = 0; c < kCityNum; ++c) {
            m_acFlagSprite[c].bRemoveFromManager();
            m_acIdleBadgeSprite[c].bRemoveFromManager();
            m_acSoldierPlateSprite[c].bRemoveFromManager();
        }
        m_cSovereignSprite.bRemoveFromManager();
        m_cMapSprite.bRemoveFromManager();
    }
    // The base takes every child view out of the manager; then the city buttons leave the list.
    const bool removed = CTacMainBase::bRemoveFromManager();
    DetachCityButtons();
    return removed;
}

// Undoes the entry made by bAddToManager and clears its flag, so that the next bAddToManager
// enters the buttons again. Without the flag set it returns at once, so ReleaseMap may call it at
// any stage.
void CForceMap::DetachCityButtons()
{
    if (!m_bButtonsInList) {
        return;
    }
    for (CQuorButton* set : {m_acCityColorButton, m_acCityIconButton, m_acPieceButton}) {
        for (int32_t c = 0; c < kCityNum; ++c) {
            // Only a button whose parent is still this map is removed, so one already taken out
            // elsewhere is passed over.
            if (set[c].pcGetParentView() == this) {
                set[c].bRemoveFromManager();
                DelView(&set[c]);
            }
        }
    }
    m_bButtonsInList = false;
}

// Hides the per-city sprites in either case; when the map is shown, the update methods at the end
// then turn on just those the present state calls for. The map layer and the cursor are not
// switched here.
void CForceMap::SetVisible(int32_t visible)
{
    CTacMainBase::SetVisible(visible);
    if (isRecordOnly() != 0 || !m_bMapCreated) {
        return;
    }
    m_cOverlaySprite.SetVisible(visible);
    for (int32_t c = 0; c < kCityNum; ++c) {
        for (CQuorButton* button : {&m_acPieceButton[c], &m_acCityColorButton[c], &m_acCityIconButton[c]}) {
            if (button->pcGetBaseSprite() != nullptr) {
                button->SetVisible(visible);
            }
        }
        m_acFlagSprite[c].SetVisible(0);
        m_acIdleBadgeSprite[c].SetVisible(0);
        m_acSoldierPlateSprite[c].SetVisible(0);
        // A shown map sets every number anew below.
        if (visible == 0) {
            m_acSoldierNumber[c].SetVisibleFlag(0);
            m_acSoldierNumber[c].Update(0);
        }
    }
    m_cSovereignSprite.SetVisible(0);
    for (CQuorSprite& sprite : m_acForeignerSprite) {
        sprite.SetVisible(0);
    }
    if (visible != 0) {
        UpdateSovereignSprite();
        UpdateCityBtnsVisualAll();
        UpdateForeignerAnime();
    }
}

// ---- city visuals ----

void CForceMap::UpdateCityBtnsVisualAll()
{
    // Rebuilds every city's look from the game's state: everything optional is hidden first, then
    // flag, badge and plate are turned on as the city calls for them. No trace of an earlier state
    // remains, so it can be called after any change.
    if (!m_bMapCreated) {
        return;
    }
    const CDistrict* district = quorfunc::pGetUserDistrict();
    const CForce* user = quorfunc::pGetUserForce();
    // The plates are shown for all forces or for none, by a game setting read once for the whole
    // loop.
    const bool plates = pGetGame() != nullptr && pGetGame()->nGetSoldierInfo() == 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        const ECity city = static_cast<ECity>(c);
        const CCity* handle = pcValid(cGetCityElement()->pcGetCity(city));
        // 1. The icon pictures by the city's level.
        const int32_t level = nGetCityIconLevel(city);
        for (int32_t kind = 0; kind < 2; ++kind) {
            CQuorButton& button = kind == 0 ? m_acCityColorButton[c] : m_acCityIconButton[c];
            if (button.pcGetBaseSprite() == nullptr) {
                continue;
            }
            FmwSetIconImages(button, eGetIconPartsOfLevel(level, kind), m_aeIconPartShown[kind][c]);
            // The button is drawn again even when its part is unchanged, provided that it has a
            // picture.
            if (pcImageSprite(button) != nullptr) {
                button.DrawButton(button.isPush() ? 1 : 0);
            }
        }
        // 2. Everything hidden. The number is hidden only when no plate shows it (step 5): showing
        // it sets every digit.
        const bool plate = handle != nullptr && plates && realm_lookup::pcValidForce(handle->eGetForce()) != nullptr;
        m_acFlagSprite[c].SetVisible(0);
        m_acIdleBadgeSprite[c].SetVisible(0);
        m_acSoldierPlateSprite[c].SetVisible(0);
        if (!plate) {
            m_acSoldierNumber[c].SetVisibleFlag(0);
            m_acSoldierNumber[c].Update(0);
        }
        m_anSoldierValue[c] = 0;
        // A city without a valid record ends here, with its sprites hidden and its value at 0.
        if (handle == nullptr) {
            continue;
        }
        // 3. The flag: the player's district, or a sovereign city (which wins).
        const bool inDistrict = district != nullptr && handle->eGetDistrict() == district->eGetNumber();
        int32_t flag = inDistrict ? kFmwPartFlag : -1;
        // Tested after the district, so a sovereign flag replaces the plain one and also appears
        // outside the player's district.
        if (handle->IsSovereignCity()) {
            flag = kFmwPartSovereignFlag;
            m_acFlagSprite[c].SetColour(dwGetCityFlagColor(realm_lookup::pcValidForce(handle->eGetForce()), user));
        }
        if (flag != -1) {
            CREGION region;
            // If the part cannot be had, the flag stays hidden rather than showing an old picture.
            if (CQuorSurface* sheet = FmwPPart(flag, region)) {
                m_acFlagSprite[c].SetSurface(sheet);
                m_acFlagSprite[c].SetSrcRegion(region);
                m_acFlagSprite[c].SetVisible(1);
            }
        }
        // 4. The idle badge in place of the flag.
        if (inDistrict && bCheckHaizokuForCityBtn(city)) {
            m_acIdleBadgeSprite[c].SetVisible(1);
            m_acFlagSprite[c].SetVisible(0);
        }
        // 5. The soldier plate and number.
        if (plate) {
            m_acSoldierPlateSprite[c].SetVisible(1);
            // Thousands rounded down, as in Create: 45,300 soldiers show as 45.
            m_anSoldierValue[c] = handle->nGetSoldier() / kFmwSoldierUnit;
            m_acSoldierNumber[c].SetVisibleFlag(1);
            m_acSoldierNumber[c].Update(m_anSoldierValue[c]);
        }
    }
    UpdateSovereignSprite();
}

// ---- the ruler's portrait ----

void CForceMap::CreateSovereignSprite()
{
    // The surface takes the frame part's size, chosen by the display. Without that part there is
    // no surface, and UpdateSovereignSprite then returns at once.
    const bool small = FmwIsSmallDisplay();
    CREGION frame;
    FmwPPart(small ? kFmwPartPortraitFrameSmall : kFmwPartPortraitFrame, frame);
    m_pSovereignSurface = frame.width > 0 && frame.height > 0 ? FmwPNewSurface(m_pAllocator, frame.width, frame.height) : nullptr;
    if (m_pSovereignSurface != nullptr && isZeroNinUnseen()) {
        m_pSovereignSurface->SetPictureDrawnWhenReached();
    }
    // Matches no frame part, so the first update is sure to draw.
    m_nSovereignFrameOnly = -1;
    UpdateSovereignSprite();
}

// Draws the frame and, if the player's force has a valid ruler, the masked face on top, then puts
// the portrait on the icon of the city where the ruler is. Called on every refresh of the cities,
// so it must cope with a ruler who moves, changes or is missing.
void CForceMap::UpdateSovereignSprite()
{
    if (m_pSovereignSurface == nullptr) {
        return;
    }
    const bool small = FmwIsSmallDisplay();
    const CForce* user = quorfunc::pGetUserForce();
    const CPerson* ruler = user != nullptr ? realm_lookup::pcValidPerson(user->eGetSovereign()) : nullptr;
    const ECity at = ruler != nullptr ? ruler->eGetLocationCity() : static_cast<ECity>(-1);
    // Without a ruler the portrait is its frame alone: one already drawn so is left as it is.
    const int32_t framePart = small ? kFmwPartPortraitFrameSmall : kFmwPartPortraitFrame;
    // Only the bare frame is remembered. With a ruler the value goes back to -1, so when the ruler
    // disappears the next call clears the old face and draws the frame alone; the call after that
    // finds the part matching and skips the drawing.
    const bool frameDrawn = ruler == nullptr && m_nSovereignFrameOnly == framePart;
    m_nSovereignFrameOnly = ruler == nullptr ? framePart : -1;
    if (!frameDrawn) {
        m_pSovereignSurface->DrawFillClear(0);
        CREGION frame;
        if (CQuorSurface* part = FmwPPart(framePart, frame)) {
            m_pSovereignSurface->DrawSurfaceCopy(part, frame, CNPOINT(0, 0), 0);
        }
    }
    if (ruler != nullptr) {
        CQuorSurface* face = nullptr;
        CREGION faceRegion;
        cmdctrl_util::GetKaoSurface(ruler, static_cast<enDiffSize>(3), &face, faceRegion);
        CREGION mask;
        CQuorSurface* maskParts = FmwPPart(small ? kFmwPartFaceMaskSmall : kFmwPartFaceMask, mask);
        if (face != nullptr && maskParts != nullptr) {
            if (small) {
                // The face is first shrunk to 24 by 24 on a surface of its own, so that it fits
                // the small mask; the surface is released right after use.
                CQuorSurface* scaled = FmwPNewSurface(m_pAllocator, kFmwFaceSizeSmall, kFmwFaceSizeSmall);
                if (scaled != nullptr) {
                    scaled->DrawSurface(face, faceRegion, CREGION(0, 0, kFmwFaceSizeSmall, kFmwFaceSizeSmall), 255,
                                        dwColourWord(kNeutralColour), 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                                        FmwType(kFmwDrawPlain), 0);
                    // The inset of 2 is half the difference between portrait and face, (28 - 24) /
                    // 2 here and (36 - 32) / 2 on the larger display.
                    DrawWithMask(m_pSovereignSurface, CNPOINT(2, 2), scaled, CREGION(0, 0, kFmwFaceSizeSmall, kFmwFaceSizeSmall),
                                 maskParts, mask, 255);
                    FmwReleaseSurface(scaled);
                }
            } else {
                DrawWithMask(m_pSovereignSurface, CNPOINT(2, 2), face,
                             CREGION(faceRegion.x, faceRegion.y, kFmwFaceSize, kFmwFaceSize), maskParts, mask, 255);
            }
        }
    }
    // Created on the first call that has a surface; later calls only change its region, place and
    // visibility.
    if (!m_cSovereignSprite.isCreated()) {
        m_cSovereignSprite.bCreate(m_pSovereignSurface, kFmwPriorityPortrait, this, FmwType(kFmwDrawBlend));
        m_cSovereignSprite.SetAlpha(255);
    }
    const int32_t size = small ? kFmwPortraitSizeSmall : kFmwPortraitSize;
    m_cSovereignSprite.SetSrcRegion(CREGION(0, 0, m_pSovereignSurface->nGetWidth(), m_pSovereignSurface->nGetHeight()));
    // Without a ruler the city is still -1, so the portrait is hidden; the same holds for a ruler
    // who is in no city.
    if (at < 0 || at >= kCityNum) {
        m_cSovereignSprite.SetVisible(0);
        return;
    }
    const CREGION icon = rgGetCityIcon(at);
    const CNPOINT offset = small ? kFmwPortraitOffsetSmall : kFmwPortraitOffset;
    // Placed from the icon's corner: an icon at (400, 300) puts the larger portrait at (395, 301),
    // 36 pixels square.
    m_cSovereignSprite.SetArea(CREGION(icon.x + offset.x, icon.y + offset.y, size, size));
    m_cSovereignSprite.SetVisible(1);
}

// ---- cursor, arrows, frame ----

void CForceMap::SetCitySelectedColor(ECity city)
{
    // Moves the cursor to the city and shows frame 4; no colour is changed. An invalid city or a
    // cursor not yet created leaves everything as it was. The frame holds until Update next picks
    // one by the clock.
    if (city < 0 || city >= kCityNum || !m_cCursorSprite.isCreated()) {
        return;
    }
    const CNPOINT anchor = ptScaled(ptReferenceAnchor(city), FmwPtDisplay());
    const CREGION& frame = m_argCursorFrame[kFmwCursorSelectedFrame];
    const CREGION& area = m_cCursorSprite.rcGetArea();
    // The size is kept and the corner set back from the anchor: with the map at (0, 0), an anchor
    // at (500, 300) gives (466, 268).
    m_cCursorSprite.SetArea(CREGION(m_rgMap.x + anchor.x - kFmwCursorOffset.x, m_rgMap.y + anchor.y - kFmwCursorOffset.y,
                                    area.width, area.height));
    m_cCursorSprite.SetSrcRegion(frame);
}

// Puts one arrow over the next and one over the previous city of the player's district, as the
// shoulder buttons would step from m_eCity. Runs each frame, so the arrows follow a change of city
// or focus by themselves.
void CForceMap::UpdateArrows()
{
    if (m_eCity < 0 || m_eCity >= kCityNum) {
        for (CImageSprite& arrow : m_acCityArrow) {
            arrow.SetVisible(0);
        }
        return;
    }
    const ECity target[kArrowNum] = {GetNextUserDistrictCityID(m_eCity), GetPreUserDistrictCityID(m_eCity)};
    for (int32_t i = 0; i < kArrowNum; ++i) {
        const ECity to = target[i];
        CImageSprite& arrow = m_acCityArrow[i];
        // When next and previous are the same city, the second arrow is hidden, so two do not lie
        // on one spot.
        if (to < 0 || to >= kCityNum || (i == 1 && to == target[0])) {
            arrow.SetVisible(0);
            continue;
        }
        const CNPOINT centre = FmwPtCentre(rgGetCityIcon(to));
        const int32_t lift = m_acCityColorButton[to].isFocused() ? kFmwArrowFocusLift : 0;
        const CREGION& area = arrow.rcGetArea();
        // An icon centred at (600, 400) puts the arrow at (590, 370), or at y = 366 while that
        // city's colour layer has the focus.
        arrow.SetArea(CREGION(centre.x + kFmwArrowOffset.x, centre.y + kFmwArrowOffset.y - lift, area.width, area.height));
        arrow.SetVisible(1);
    }
}

void CForceMap::Update()
{
    if (isRecordOnly() != 0 || !m_bMapCreated) {
        CTacMainBase::Update();
        return;
    }
    const uint32_t now = uiOSGetTimeMs32();
    // The clock alone picks the frame: 2500 ms leaves 900 in the cycle, and 900 / 200 gives frame
    // 4. When the 32-bit time wraps, the animation may jump, but the index stays within 0 to 7.
    m_cCursorSprite.SetSrcRegion(m_argCursorFrame[(now % kFmwCursorCycleMs) / kFmwCursorFrameMs]);
    CTacMainBase::Update();
    UpdateForeignerAnime();
    UpdateArrows();
    if (m_bCloudsCreated && g_pCloudManager != nullptr) {
        g_pCloudManager->Update(0, 0);
    }
}

// Goes further than UpdateUI in that it also sets the piece colours back to those of the owning
// forces, which ends any colouring by ChangeCityColor.
void CForceMap::RedrawMap(EForce force)
{
    CTacMainBase::RedrawMap(force);
    if (isRecordOnly() != 0) {
        return;
    }
    ResetPieciesForceColor();
    UpdateCityBtnsVisualAll();
    DrawForceInfo(force);
    // The cursor belongs to a player who can act: it is hidden on other turns and in the watching
    // mode, by the same rule as in UpdateUI.
    m_cCursorSprite.SetVisible(m_bUserTurn != 0 && !isZeroNinMode() ? 1 : 0);
}

// Opens the city buttons on the player's turn and closes them otherwise, then refreshes the
// cities. SelectCity ends with this call.
void CForceMap::UpdateUI()
{
    CTacMainBase::UpdateUI();
    if (isRecordOnly() != 0 || !m_bMapCreated) {
        return;
    }
    const int32_t on = m_bUserTurn != 0 ? 1 : 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (m_acPieceButton[c].pcGetBaseSprite() != nullptr) {
            m_acPieceButton[c].SetPushable(on);
            m_acPieceButton[c].SetEnable(on);
        }
        // The layers and icons become pushable but are not enabled here; they keep the disabled
        // state given at creation.
        for (CQuorButton* button : {&m_acCityColorButton[c], &m_acCityIconButton[c]}) {
            if (button->pcGetBaseSprite() != nullptr) {
                button->SetPushable(on);
            }
        }
    }
    UpdateCityBtnsVisualAll();
    m_cCursorSprite.SetVisible(on != 0 && !isZeroNinMode() ? 1 : 0);
}

int32_t CForceMap::EnableCityButtons(int32_t on)
{
    const int32_t recorded = CTacMainBase::EnableCityButtons(on);
    if (isRecordOnly() != 0 || !m_bMapCreated) {
        return recorded;
    }
    // Piece 0 stands for all cities and is read before the loop overwrites it. The result tells
    // the caller the former state, so it can be handed back later to restore it; without a map it
    // is the base's answer.
    const int32_t before = m_acPieceButton[0].isEnable() ? 1 : 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        m_acPieceButton[c].SetPushable(on);
        m_acPieceButton[c].SetEnable(on);
        m_acCityColorButton[c].SetPushable(on);
        m_acCityIconButton[c].SetPushable(on);
    }
    return before;
}

// In free pointer mode the pointer position is set to the current city's icon centre before the
// base runs, so the base finds it up to date.
void CForceMap::ReflectMode()
{
    if (isRecordOnly() == 0 && m_nMode == kFreePointerMode && m_eCity >= 0 && m_eCity < kCityNum) {
        m_ptCursor = FmwPtCentre(rgGetCityIcon(m_eCity));
    }
    CTacMainBase::ReflectMode();
}

// ---- drawing helpers ----

void CForceMap::_DrawWithMask(CQuorSurface* dst, CQuorSurface* mask, CQuorSurface* shape, uint32_t colour, uint8_t alpha)
{
    // Blends one colour into dst in place: the mask decides which pixels are touched, the shape's
    // alpha how strongly. dst may be neither of the two, while mask and shape may be the same
    // surface.
    if (dst == nullptr || mask == nullptr || shape == nullptr || dst == mask || dst == shape) {
        return;
    }
    const int32_t width = dst->nGetWidth();
    const int32_t height = dst->nGetHeight();
    // Only inside every surface's bounds.
    if (mask->nGetWidth() < width || mask->nGetHeight() < height || shape->nGetWidth() < width ||
        shape->nGetHeight() < height) {
        return;
    }
    uint32_t* dstPixels = nullptr;
    uint32_t* maskPixels = nullptr;
    uint32_t* shapePixels = nullptr;
    const uint32_t dstPitch = dst->pdwGetPixelDataAndLock(&dstPixels);
    const uint32_t maskPitch = mask->pdwGetPixelDataAndLock(&maskPixels);
    // A surface used as both mask and shape is locked once here and unlocked once at the end.
    const uint32_t shapePitch = shape == mask ? maskPitch : shape->pdwGetPixelDataAndLock(&shapePixels);
    if (shape == mask) {
        shapePixels = maskPixels;
    }
    // Bits 16 to 23 go to a pixel's first byte, 8 to 15 to the second and 0 to 7 to the third.
    const uint32_t channel[3] = {(colour >> 16) & 0xFFu, (colour >> 8) & 0xFFu, colour & 0xFFu};
    // A surface that gave no pixels stops the loop before it starts, but the unlocks below still
    // run.
    for (int32_t y = 0; dstPixels != nullptr && maskPixels != nullptr && shapePixels != nullptr && y < height; ++y) {
        // The pitch is added to a byte pointer, so it counts bytes, and rows may be longer than
        // width * 4.
        uint8_t* d = reinterpret_cast<uint8_t*>(dstPixels) + static_cast<size_t>(y) * dstPitch;
        const uint8_t* m = reinterpret_cast<const uint8_t*>(maskPixels) + static_cast<size_t>(y) * maskPitch;
        const uint8_t* s = reinterpret_cast<const uint8_t*>(shapePixels) + static_cast<size_t>(y) * shapePitch;
        for (int32_t x = 0; x < width; ++x, d += 4, m += 4, s += 4) {
            // The mask works as a switch: an alpha of 0 leaves the pixel alone, and any other
            // value lets it through at full effect.
            if (m[3] == 0) {
                continue;
            }
            const uint32_t weight = static_cast<uint32_t>(s[3]) * alpha / 255u;
            for (int32_t i = 0; i < 3; ++i) {
                // A shape alpha of 128 at alpha 255 gives weight 128; a byte of 200 blended
                // towards 0 becomes 200 * 127 / 255 = 99. The fourth byte, the destination's own
                // alpha, is not changed.
                const uint32_t blended = (d[i] * (255u - weight) + channel[i] * weight) / 255u;
                d[i] = static_cast<uint8_t>(blended > 255u ? 255u : blended);
            }
        }
    }
    dst->UnlockPixelData();
    mask->UnlockPixelData();
    if (shape != mask) {
        shape->UnlockPixelData();
    }
}

void CForceMap::DrawMaskedFaceSurface(CQuorSurface* dst, const CNPOINT& pos, const CPerson* person,
                                      ovra::IMemoryAllocator* /*allocator*/)
{
    CQuorSurface* face = nullptr;
    CREGION faceRegion;
    // A missing person or target draws nothing, and so does a face or mask that cannot be had.
    if (person == nullptr || dst == nullptr) {
        return;
    }
    cmdctrl_util::GetKaoSurface(person, static_cast<enDiffSize>(3), &face, faceRegion);
    CREGION mask;
    CQuorSurface* maskParts = FmwPPart(kFmwPartFaceMask, mask);
    if (face != nullptr && maskParts != nullptr) {
        // Uses the 32 by 32 face and its mask on every display, without the small variant of the
        // ruler's portrait, and draws no frame.
        DrawWithMask(dst, pos, face, CREGION(faceRegion.x, faceRegion.y, kFmwFaceSize, kFmwFaceSize), maskParts, mask, 255);
    }
}
