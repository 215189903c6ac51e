// The middle map's life and drawing: Create and Destroy in their order, the city buttons with their
// six pre-drawn state surfaces, icons, markers and city sprites, the ring on the command's city, the
// foreign armies, and every recolouring the hosts ask for (state surfaces, union markers, secret
// plans, a new force, diplomacy, the formation, city technology, the shuffled owners, map status).
#include "strategy/screen/middle_map.h"

#include <cstdlib>

#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "strategy/commands/hensei_dist_data.h"
#include "strategy/commands/hisaku_cities.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Create holds either both of these groups or neither: when the second fails to load, the first is
// unloaded again and m_bGroupsLoaded stays false, so Destroy can release the pair on that one
// flag.
constexpr EG1T kGroupMap = static_cast<EG1T>(84);
constexpr EG1T kGroupIcons = static_cast<EG1T>(281);
constexpr int32_t kPartBackground = 1130;
// First of a run indexed by city number: DrawArea and DrawSelf add the city, so city 3 takes part
// 1134.
constexpr int32_t kPartAreaFirst = 1131;
constexpr int32_t kPartCitySprite = 1124;
constexpr int32_t kPartMarkerFirst = 1091;
constexpr int32_t kPartRingFirst = 1181;
// Indexed by the marker kind, as kRengouColour is, so the kinds other than RENGOU_MARKER_NONE must
// stay 0 and 1. A new kind needs both a part in this run and a colour in the array.
constexpr int32_t kPartRengouFirst = 1114;
constexpr int32_t kPartForeigner = 4881;
constexpr uint32_t kRengouColour[2] = {0x40171428u, 0x40240F15u};
constexpr uint32_t kHisakuCityArea = 0x403F3900u;

ESurfaceParts Part(int32_t part) { return static_cast<ESurfaceParts>(part); }
DRAW_TYPE Type(int32_t type) { return static_cast<DRAW_TYPE>(type); }
EButtonState State(int32_t state) { return static_cast<EButtonState>(state); }

// The lookup answers twice: the surface is returned and the part's rectangle on it is written to
// region. Without a parts manager the result is null and region keeps what it held, so callers
// test the pointer before they use the rectangle.
CQuorSurface* pPart(int32_t part, CREGION& region)
{
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(Part(part), &region) : nullptr;
}

// A region of size centred on a point.
CREGION rgCentred(const CNPOINT& point, int32_t width, int32_t height)
{
    // Halving is integer division. Width 16 around x = 100 starts at 92 and covers 92 to 107, so
    // the point sits just right of the middle; width 15 starts at 93 and has the point exactly in
    // the middle.
    return CREGION(point.x - width / 2, point.y - height / 2, width, height);
}

// A colour word's channels scaled from the 8-bit scale to the map's (255 becomes 64), alpha too.
uint32_t dwScaled(SColor_BE colour)
{
    // Integer division rounds down: 128 becomes 32, and channel values 0 to 3 all become 0. A
    // fully white, fully opaque colour comes out as 0x40404040.
    const auto scale = [](uint32_t c) { return c * 64 / 255; };
    return scale(colour.byA()) << 24 | scale(colour.byR()) << 16 | scale(colour.byG()) << 8 | scale(colour.byB());
}

}  // namespace

CMiddleMap::CMiddleMap()
{
    m_Param.eStartCity = static_cast<ECity>(-1);
}

CMiddleMap::~CMiddleMap() { Destroy(); }

CSelData* CMiddleMap::pRow(int32_t index) const
{
    // Rows are optional, so callers must expect null. The index is a city number for city
    // technology and secret plans but a force number in diplomacy mode.
    return m_Param.pRows != nullptr && index >= 0 && index < m_Param.nRowNum ? &m_Param.pRows[index] : nullptr;
}

// The check covers the range only; an entry can still be null when its button was not made, so
// callers test the result as well.
CQuorNarButton* CMiddleMap::pcGetButton(int32_t city) const { return isCity(city) ? m_apcButton[city] : nullptr; }

CQuorSurface* CMiddleMap::pcGetStateSurface(int32_t city, int32_t state) const
{
    // CreateButton fills the states before BTN_STATE_OFF_FOCUS. That last state has no surface of
    // its own in this table: the recolouring methods give the button the BTN_STATE_OFF surface for
    // it.
    return isCity(city) && state >= 0 && state < kStateNum ? m_apcSurface[city][state] : nullptr;
}

CImageSprite* CMiddleMap::pcGetForeignerSprite(int32_t army) const
{
    return army >= 0 && army < kForeignerNum ? m_apcForeignerSprite[army] : nullptr;
}

bool CMiddleMap::isButtonOn(int32_t city) const
{
    const CQuorNarButton* button = pcGetButton(city);
    // A missing button counts as off, so UpdateDiplomacyMap may ask about a city whose button
    // could not be created.
    return button != nullptr && button->isPush();
}

void CMiddleMap::SetShuffle(int32_t on, const int32_t* owners)
{
    m_bShuffle = on != 0 ? 1 : 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        // A null owners array resets the table to -1, which UpdateShuffleMap reads as a city that
        // cannot be pushed. A non-null array must hold kCityNum entries.
        m_anShuffleOwner[c] = owners != nullptr ? owners[c] : -1;
    }
}

void CMiddleMap::GetBlinkArray(int32_t (&out)[kCityNum]) const
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        // The host gets a copy because UpdateHisakuCityMap clears and refills the flags on each
        // call. The reference to an array lets the compiler reject a buffer of another size.
        out[c] = m_anBlink[c];
    }
}

// ---- creation ----

void CMiddleMap::Create(const SStrategyMiddleMapParam& param, ovra::IMemoryAllocator* allocator,
                        ovra::IMemoryAllocator* allocator2)
{
    // The groups come first because the part lookups below depend on them. If the marker image
    // cannot be had, Create returns early with the background and timer but no buttons, no view
    // creation and no cursor change; Destroy then relies on the flags and null pointers to know
    // what to undo.
    CPartsMgr* parts = pGetPartsMgr();
    m_bGroupsLoaded = parts != nullptr && parts->Load(kGroupMap, -1, nullptr);
    if (m_bGroupsLoaded && !parts->Load(kGroupIcons, -1, nullptr)) {
        parts->UnLoad(kGroupMap, -1, nullptr);
        m_bGroupsLoaded = false;
    }
    m_pAllocator = allocator;
    m_pAllocator2 = allocator2;
    // Work from this copy after CreateButtons has run: it may replace m_Param.eStartCity, and the
    // focus call at the end must see the new city, while param still holds what the host passed
    // in.
    m_Param = param;
    m_rgMap = param.rgMap;
    m_eMapStatus = MIDDLEMAP_STATUS_NONE;
    SetFlagBits(kFlagRunning, true);

    CREGION region;
    if (CQuorSurface* background = pPart(kPartBackground, region)) {
        // Layers are offsets from nPriority: background 0, buttons 1, markers and foreign armies
        // 3, city sprites 4, ring 0x1000. Keep these apart when adding a layer.
        m_BgSprite.bCreate(background, static_cast<uint32_t>(param.nPriority), this, Type(CQuorSprite::kDrawTypePlain));
        m_BgSprite.SetSrcRegion(region);
        m_BgSprite.SetArea(m_rgMap);
        m_BgSprite.bAddToManager();
        m_BgSprite.SetVisible(1);
    }

    // The situation mode has its own timer id, the area mode runs without a timer, and the other
    // modes share kTimerId. Destroy works out the id from m_Param.eMode again, so the mode must
    // not change while the timer runs.
    if (param.eMode == MIDDLEMAP_HISAKU_SITUATION) {
        g_WindowSystem.SetTimer(this, kSituationTimerId, kTimerMs);
        m_bTimerStarted = true;
    } else if (param.eMode != MIDDLEMAP_HISAKU_AREA) {
        g_WindowSystem.SetTimer(this, kTimerId, kTimerMs);
        m_bTimerStarted = true;
    }

    CQuorSurface* marker = pPart(kPartMarkerFirst, m_rgMarkerFrame);
    if (marker == nullptr) {
        return;
    }
    m_pcMarkerSurface = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcMarkerSurface == nullptr ||
        !m_pcMarkerSurface->bCreateEmptyImage(m_rgMarkerFrame.width, m_rgMarkerFrame.height, m_pAllocator,
                                              ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        if (m_pcMarkerSurface != nullptr) {
            m_pcMarkerSurface->Clear();
            m_pcMarkerSurface = nullptr;
        }
        return;
    }
    // The marker is copied to the top left corner of a surface of its own. That is why the marker
    // sprites take their source region from (0, 0) and use only the size of m_rgMarkerFrame, not
    // its position in the part's surface.
    m_pcMarkerSurface->DrawSurfaceCopy(marker, m_rgMarkerFrame, CNPOINT(0, 0), 0);

    CreateButtons();
    if (param.eMode == MIDDLEMAP_FOREIGNER) {
        CreateForeignerSprites();
    }
    CView::Create(kViewId, static_cast<uint32_t>(param.nPriority), CREGION(0, 0, 640, 480), param.pcParent, m_pAllocator);
    if (param.eMode == MIDDLEMAP_FOREIGNER) {
        PlaceForeignerSprites();
    }
    // This flag is static and so shared by all views. The old value is saved before it is
    // overwritten, and m_bCursorFlagSaved keeps Destroy from writing back a value that was never
    // saved when Create left early.
    m_bySavedCursorFlag = CView::bNoStickEmulate;
    m_bCursorFlagSaved = true;
    CView::bNoStickEmulate = 1;
    // Focus comes last, once the buttons exist and CreateButtons has settled the start city.
    SetFocusCityAndMoveCursor(m_Param.eStartCity, 0);
}

void CMiddleMap::CreateButtons()
{
    CREGION sprite;
    CQuorSurface* citySprite = pPart(kPartCitySprite, sprite);
    if (citySprite == nullptr) {
        // Without the city sprite's part there are no buttons at all, and the mode's own setup
        // below, ring and diplomacy included, is skipped too.
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        CreateButton(c, citySprite, sprite);
    }

    const void* target = CListManager::pGetMiddleMapTarget();
    const EDataKind kind = CListManager::eGetMiddleMapTargetKind();
    // The target is an untyped pointer, so its kind must be checked before the cast to CCity; both
    // parts of this test guard the casts below.
    const bool cityTarget = target != nullptr && kind == kListDataCity;
    switch (m_Param.eMode) {
    case MIDDLEMAP_FORCE:
    case MIDDLEMAP_DISTRICT:
    case MIDDLEMAP_CITY:
    case MIDDLEMAP_HENSEI:
        if (cityTarget) {
            // CreateRing places the ring from m_Param.eStartCity, so the city is set first.
            m_Param.eStartCity = static_cast<const CCity*>(target)->eGetNumber();
            CreateRing();
        }
        break;
    case MIDDLEMAP_HISAKU_AREA:
        UpdateHisakuAreaMap();
        break;
    case MIDDLEMAP_DIPLOMACY: {
        if (m_Param.pRows == nullptr) {
            break;
        }
        if (cityTarget) {
            // Rows stand for forces here. A city target moves the selection to its owner and
            // clears the other rows: with owner 5, row 5 is selected and the rest are not. A city
            // without an owner leaves the selection as it was.
            const int32_t owner = eGetCityForce(static_cast<const CCity*>(target)->eGetNumber());
            for (int32_t f = 0; owner >= 0 && f < kCityNum; ++f) {
                if (CSelData* row = pRow(f)) {
                    row->SetSelected(f == owner);
                }
            }
        }
        int32_t chosen = -1;
        // The scan stops at the lowest selected row, so with rows 3 and 7 selected the choice is
        // 3.
        for (int32_t f = 0; chosen < 0 && f < kCityNum; ++f) {
            chosen = pRow(f) != nullptr && pRow(f)->isSelected() ? f : -1;
        }
        if (chosen < 0) {
            // With no force chosen the map is still painted, because this call also applies the
            // diplomacy colours and redraws the buttons.
            UpdateDiplomacyMap(m_nCurrentPushedIndex);
            break;
        }
        const CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(chosen));
        const CPerson* ruler = force != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign()) : nullptr;
        // The chosen force is turned into a city through its sovereign's location. If there is no
        // force, no sovereign or no valid city, the pushed index becomes -1; with a city target
        // the focus then starts at city 14.
        const int32_t city = ruler != nullptr ? ruler->eGetLocationCity() : -1;
        m_nCurrentPushedIndex = isCity(city) ? city : -1;
        if (cityTarget) {
            m_Param.eStartCity = static_cast<ECity>(m_nCurrentPushedIndex >= 0 ? m_nCurrentPushedIndex : 14);
        }
        UpdateDiplomacyMap(m_nCurrentPushedIndex);
        break;
    }
    default:
        break;
    }
}

void CMiddleMap::CreateButton(int32_t c, CQuorSurface* citySprite, const CREGION& sprite)
{
    // The area and the point are relative to the map, and m_rgMap shifts them to the screen. The
    // button and the sprites need the shifted values, while anything drawn inside the button is
    // measured from the area's corner.
    const CREGION area = rgGetCityArea(c);
    const CNPOINT point = ptGetCityPoint(c);
    const CNPOINT pointAbs(point.x + m_rgMap.x, point.y + m_rgMap.y);
    const uint32_t areaColour = dwGetAreaColor(c);
    const uint32_t cityColour = dwGetCityColor(c);

    // Stopping at the first failure keeps the surfaces an unbroken run from state 0. The drawing
    // methods count on this when they end at the first null.
    for (int32_t s = 0; s < BTN_STATE_OFF_FOCUS; ++s) {
        CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_pAllocator);
        if (surface == nullptr ||
            !surface->bCreateEmptyImage(area.width, area.height, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            if (surface != nullptr) {
                surface->Clear();
            }
            break;
        }
        m_apcSurface[c][s] = surface;
    }

    CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(m_pAllocator);
    m_apcButton[c] = button;
    if (button != nullptr) {
        // The id is kButtonIdBase plus the city number, so the city can be found again from a
        // button's id.
        button->Create(kButtonIdBase + static_cast<uint32_t>(c), static_cast<uint32_t>(m_Param.nPriority + 1),
                       CREGION(area.x + m_rgMap.x, area.y + m_rgMap.y, area.width, area.height), m_Param.pcParent, m_pAllocator);
        button->CreateOverSprite();
        button->SetNoFocusAnimeWhileOff(1);
        button->SetFocusSuppressed(1);
        button->SetOverMode(1);
        button->SetVisible(1);
        button->SetViewFlag(kFlagPixelHit, true);
        if (PFN_MAP_BUTTON_CREATE creator = CListManager::pcGetListCtrlMapButtonCreateFunc()) {
            // The host's hook gets the button before the switch setting, the parent link, the
            // icons and the colours are applied, so these later steps override whatever the hook
            // sets for them.
            creator(CListManager::pvGetListCtrlMapButtonCreateParam(), button, c);
        }
        button->SetSwitchButton(m_Param.eMode != MIDDLEMAP_CITYTECH);
        if (m_Param.pcParent != nullptr) {
            m_Param.pcParent->AddView(button);
        }
        // The icons: the first in every state, the second while focused or pushed.
        for (int32_t s = 0; s < kStateNum; ++s) {
            CREGION icon;
            // This is a range test, so it relies on the focus, push and push-focus states being
            // consecutive in the enumeration.
            const int32_t first = s >= BTN_STATE_FOCUS && s <= BTN_STATE_PUSH_FOCUS ? 0 : 1;
            CQuorSurface* iconSurface = pPart(eGetCityIconParts(static_cast<ECity>(c), first), icon);
            if (iconSurface != nullptr) {
                button->SetOverSurface(State(s), iconSurface, &icon);
                // The offset is local to the button. With the city point at x = 100, the area
                // starting at x = 80 and an icon 16 wide, it is 100 - 80 - 8 = 12.
                button->SetOverOffset(CNPOINT(point.x - area.x - icon.width / 2, point.y - area.y - icon.height / 2));
            }
        }
    }

    // The markers of all cities show the one surface held in m_pcMarkerSurface, so that surface
    // must outlive them; Destroy removes the sprites before clearing it. They start hidden.
    m_aMarkerSprite[c].bCreate(m_pcMarkerSurface, static_cast<uint32_t>(m_Param.nPriority + 3), m_Param.pcParent,
                               Type(CQuorSprite::kDrawTypePlain));
    m_aMarkerSprite[c].SetSrcRegion(CREGION(0, 0, m_rgMarkerFrame.width, m_rgMarkerFrame.height));
    m_aMarkerSprite[c].SetArea(rgCentred(pointAbs, m_rgMarkerFrame.width, m_rgMarkerFrame.height));
    m_aMarkerSprite[c].bAddToManager();
    m_aMarkerSprite[c].SetVisible(0);

    // The city sprite has the part's own size, centred on the city point as the markers are.
    m_aCitySprite[c].bCreate(citySprite, static_cast<uint32_t>(m_Param.nPriority + 4), m_Param.pcParent,
                             Type(CQuorSprite::kDrawTypePlain));
    m_aCitySprite[c].SetSrcRegion(sprite);
    m_aCitySprite[c].SetArea(rgCentred(pointAbs, sprite.width, sprite.height));
    // The colour's own alpha is replaced by 0x40, the full value on the map's scale: 0xFF102030
    // becomes 0x40102030.
    m_aCitySprite[c].SetColour((cityColour & 0x00FFFFFFu) | 0x40000000u);
    m_aCitySprite[c].bAddToManager();
    m_aCitySprite[c].SetVisible(0);

    // A new-force target takes precedence over the mode. In the two secret plan modes and the
    // disaster mode only the icon colours are set here; the area pictures are painted later, by
    // UpdateHisakuAreaMap or by the colours the host passes in. This comes last because it writes
    // to the button, surfaces and city sprite made above.
    if (CListManager::pGetMiddleMapTarget() != nullptr &&
        CListManager::eGetMiddleMapTargetKind() == kMiddleMapTargetNewForce) {
        SetNewForceMapColor(c, areaColour, cityColour);
    } else if (m_Param.eMode == MIDDLEMAP_HISAKU_AREA || m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION ||
               m_Param.eMode == MIDDLEMAP_DISASTER) {
        SetStateColours(c, cityColour);
    } else {
        SetButtonColor(c, areaColour, cityColour, 1);
    }
    SetAreaButtonEnableAndPushable(c);
}

void CMiddleMap::CreateRing()
{
    CQuorSurface* surface = nullptr;
    for (int32_t f = 0; f < kRingFrames; ++f) {
        // One sprite shows all ring frames. The surface kept is that of the last part, and the
        // other frames contribute only their rectangles, so the ring parts must lie on the same
        // surface.
        surface = pPart(kPartRingFirst + f, m_arcRingFrame[f]);
    }
    if (surface == nullptr) {
        return;
    }
    m_RingSprite.bCreate(surface, static_cast<uint32_t>(m_Param.nPriority + 0x1000), m_Param.pcParent,
                         Type(CQuorSprite::kDrawTypePlain));
    m_RingSprite.SetSrcRegion(m_arcRingFrame[0]);
    m_RingSprite.rGetDrawParameter().byAlpha = 255;
    const CNPOINT point = ptGetCityPoint(m_Param.eStartCity);
    // The ring is centred 4 pixels above the city point and takes its size from frame 0.
    m_RingSprite.SetArea(rgCentred(CNPOINT(point.x + m_rgMap.x, point.y + m_rgMap.y - 4), m_arcRingFrame[0].width,
                                   m_arcRingFrame[0].height));
    m_RingSprite.bAddToManager();
    // A start city without data still gets its ring, but hidden.
    m_RingSprite.SetVisible(pcCity(m_Param.eStartCity) != nullptr ? 1 : 0);
    m_bRingCreated = true;
}

void CMiddleMap::CreateForeignerSprites()
{
    for (CImageSprite*& sprite : m_apcForeignerSprite) {
        sprite = pNewWidgetObject<CImageSprite>(m_pAllocator);
        if (sprite == nullptr) {
            // A failed sprite leaves its slot null and the others are still made, so later users
            // test each slot.
            continue;
        }
        sprite->bInitialize(CNPOINT(0, 0), static_cast<uint32_t>(m_Param.nPriority + 3), Part(kPartForeigner),
                            m_Param.pcParent, 0, m_pAllocator);
        // Position and visibility are provisional: PlaceForeignerSprites moves the sprite to its
        // city and shows it.
        sprite->SetArea(CREGION(0, 0, kForeignerSpriteSize, kForeignerSpriteSize));
        sprite->bAddToManager();
        sprite->SetVisible(0);
    }
}

void CMiddleMap::PlaceForeignerSprites()
{
    for (int32_t a = 0; a < kForeignerNum; ++a) {
        CImageSprite* sprite = m_apcForeignerSprite[a];
        if (sprite == nullptr) {
            continue;
        }
        const CForeignerGunzei* army =
            g_GameData.cGetForeignerGunzeiElement()->pcGetForeignerGunzei(static_cast<EForeignerGunzei>(a));
        // An army is shown only if it is in use, its force is found and its city is on the map.
        // Failing any of these hides the sprite, so a sprite shown by an earlier call does not
        // linger.
        const CForeignerForce* force =
            army != nullptr && army->IsUsed()
                ? g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(army->eGetForeignerForce())
                : nullptr;
        const int32_t city = army != nullptr ? army->eGetCity() : -1;
        if (force == nullptr || !isCity(city)) {
            sprite->SetVisible(0);
            continue;
        }
        const CNPOINT point = ptGetCityPoint(city);
        // The extra terms put the sprite's centre 20 pixels left of the city point and 1 above it.
        sprite->SetArea(CREGION(point.x + m_rgMap.x - kForeignerSpriteSize / 2 - 20,
                                point.y + m_rgMap.y - kForeignerSpriteSize / 2 - 1, kForeignerSpriteSize,
                                kForeignerSpriteSize));
        // The narrowing to a signed byte makes 255 read as -1, which fails the range test and
        // gives the neutral colour instead of an index past the colour table.
        const int32_t colour = static_cast<int8_t>(force->nGetColor());
        sprite->SetColour(colour >= 0 && colour < kForceColourCount ? dwScaled(sGetForceColour(colour).light)
                                                                     : kNeutralColour);
        sprite->SetVisible(1);
    }
}

// ---- destruction ----

void CMiddleMap::Destroy()
{
    // Users go before what they use: sprites and buttons first, then the surfaces they show, then
    // the part groups. The allocator is dropped only after the last object has been given back to
    // it. The flags and null tests let this run after a Create that stopped halfway, and again
    // from the destructor.
    if (m_bRingCreated) {
        m_RingSprite.bRemoveFromManager();
        m_RingSprite.Destroy();
        m_bRingCreated = false;
    }
    for (CImageSprite*& sprite : m_apcForeignerSprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
            sprite->Terminate();
            DeleteWidgetObject(sprite, m_pAllocator);
        }
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        m_aCitySprite[c].bRemoveFromManager();
        m_aCitySprite[c].Destroy();
        m_aMarkerSprite[c].bRemoveFromManager();
        m_aMarkerSprite[c].Destroy();
        CQuorNarButton*& button = m_apcButton[c];
        if (button != nullptr) {
            if (button->isFocused()) {
                button->SetNormal();
            }
            // AddView gave the parent this pointer, so the button is detached before its memory is
            // released.
            if (CView* parent = button->pcGetParentView()) {
                parent->DelView(button);
            }
            button->Destroy();
            DeleteWidgetObject(button, m_pAllocator);
        }
        for (CQuorSurface*& surface : m_apcSurface[c]) {
            if (surface != nullptr) {
                surface->Clear();
                surface = nullptr;
            }
        }
    }
    if (m_pcMarkerSurface != nullptr) {
        m_pcMarkerSurface->Clear();
        m_pcMarkerSurface = nullptr;
    }
    m_BgSprite.bRemoveFromManager();
    m_BgSprite.Destroy();
    if (m_bGroupsLoaded) {
        if (CPartsMgr* parts = pGetPartsMgr()) {
            // Unloading runs in the reverse of the loading order.
            parts->UnLoad(kGroupIcons, -1, nullptr);
            parts->UnLoad(kGroupMap, -1, nullptr);
        }
        m_bGroupsLoaded = false;
    }
    if (m_bTimerStarted) {
        // The id follows the same mode test as in Create. The area mode never sets
        // m_bTimerStarted, so it does not get here.
        g_WindowSystem.KillTimer(this, m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION ? kSituationTimerId : kTimerId);
        m_bTimerStarted = false;
    }
    m_pAllocator = nullptr;
    m_pAllocator2 = nullptr;
    if (m_bCursorFlagSaved) {
        CView::bNoStickEmulate = m_bySavedCursorFlag;
        m_bCursorFlagSaved = false;
    }
    CView::Destroy();
}

void CMiddleMap::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // The background sprite has its own visibility and must follow the view. The buttons were
    // added to pcParent rather than to this view, and are not switched here.
    m_BgSprite.SetVisible(visible);
}

void CMiddleMap::SetAnimeAlpha(int32_t alpha)
{
    // Only the low 8 bits survive, so callers should pass 0 to 255: 256 would turn into 0. The
    // ring and the foreign army sprites are not faded by this method.
    const uint8_t a = static_cast<uint8_t>(alpha);
    if (CQuorSprite* base = pcGetBaseSprite()) {
        base->SetAlpha(a);
    }
    m_BgSprite.SetAlpha(a);
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (m_apcButton[c] != nullptr) {
            m_apcButton[c]->SetAlpha(a);
        }
        m_aMarkerSprite[c].SetAlpha(a);
        m_aCitySprite[c].SetAlpha(a);
    }
}

void CMiddleMap::SetAllCountryAlpha(uint8_t alpha) { SetAllBaseAlpha(alpha); }

void CMiddleMap::SetAllBaseAlpha(uint8_t alpha)
{
    for (CQuorNarButton* button : m_apcButton) {
        // A missing button or base sprite ends the pass, so cities after it keep their alpha.
        CQuorSprite* base = button != nullptr ? button->pcGetBaseSprite() : nullptr;
        if (base == nullptr) {
            return;
        }
        base->SetAlpha(alpha);
    }
}

// ---- state surfaces ----

void CMiddleMap::DrawArea(int32_t city, CQuorSurface* surface, uint32_t colour, int32_t type, bool marker)
{
    CREGION part;
    // The shape is drawn from the surface's corner at the part's own size, while the surface was
    // sized by rgGetCityArea. The two sizes must agree or the area is cut off or leaves an empty
    // edge.
    if (CQuorSurface* shape = pPart(kPartAreaFirst + city, part)) {
        surface->DrawSurface(shape, part, CREGION(0, 0, part.width, part.height), 255, colour, 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(0), Type(type), 0);
    }
    // RENGOU_MARKER_NONE must be ruled out before the kind is used, because it serves as an index
    // into both the part run and kRengouColour.
    const ERengouMarker kind = marker ? eGetRengouMarker(city) : RENGOU_MARKER_NONE;
    CREGION markerPart;
    CQuorSurface* markerSurface = kind != RENGOU_MARKER_NONE ? pPart(kPartRengouFirst + kind, markerPart) : nullptr;
    if (markerSurface != nullptr) {
        const CREGION area = rgGetCityArea(city);
        const CNPOINT point = ptGetCityPoint(city);
        // The target is in the surface's own coordinates, one pixel left of and one below the city
        // point.
        const CREGION to = rgCentred(CNPOINT(point.x - area.x - 1, point.y - area.y + 1), markerPart.width, markerPart.height);
        surface->DrawSurface(markerSurface, markerPart, to, 255, kRengouColour[kind], 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(0), Type(CQuorSprite::kDrawTypePlain), 0);
    }
}

void CMiddleMap::DrawSelf(int32_t city, CQuorSurface* surface, uint32_t colour, uint8_t alpha, int32_t type)
{
    // The area again over itself, blended at alpha: the lighter focused and the darker disabled look.
    CREGION part;
    if (CQuorSurface* shape = pPart(kPartAreaFirst + city, part)) {
        surface->DrawSurface(shape, part, CREGION(0, 0, part.width, part.height), alpha, colour, 0, 0, 0, 0,
                             static_cast<DRAW_ACCESS_MODE>(0), Type(type), 0);
    }
}

void CMiddleMap::DrawIcon(int32_t city, CQuorSurface* surface, uint32_t colour)
{
    CREGION icon;
    // This paints the icon into the state surface itself, separately from the icon the button
    // shows as its over surface. It thus becomes part of the area picture and is blended along
    // with it by a later DrawSelf.
    CQuorSurface* source = pPart(eGetCityIconParts(static_cast<ECity>(city), 1), icon);
    if (source == nullptr) {
        return;
    }
    const CREGION area = rgGetCityArea(city);
    const CNPOINT point = ptGetCityPoint(city);
    surface->DrawSurface(source, icon, rgCentred(CNPOINT(point.x - area.x, point.y - area.y), icon.width, icon.height), 255,
                         colour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), Type(CQuorSprite::kDrawTypePlain), 0);
}

void CMiddleMap::RedrawButton(int32_t city)
{
    if (CQuorNarButton* button = pcGetButton(city)) {
        // Repainting a surface does not change the button's state, so the image of the current
        // state is set again to bring the new picture up. SetButtonColor leaves this to its
        // callers; SetButtonColorForHisaku does it itself.
        button->SetImageState(button->eGetState());
        button->DrawOverSurface(button->eGetState(), 1);
    }
}

void CMiddleMap::SetStateColours(int32_t city, uint32_t colour)
{
    CQuorNarButton* button = pcGetButton(city);
    for (int32_t s = 0; button != nullptr && s < kStateNum; ++s) {
        button->SetOverColor(State(s), colour);
    }
}

// Each state's surface cleared, drawn and made the button's image; the first missing surface ends the
// drawing (the city sprite keeps its colour then).
void CMiddleMap::SetButtonColor(int32_t city, uint32_t area, uint32_t cityColour, int32_t first)
{
    if (!isCity(city)) {
        return;
    }
    // Union markers belong to the diplomacy map; the other modes draw the plain area.
    const bool marker = m_Param.eMode == MIDDLEMAP_DIPLOMACY;
    CQuorNarButton* button = m_apcButton[city];
    for (int32_t s = 0; s < BTN_STATE_OFF_FOCUS; ++s) {
        CQuorSurface* surface = m_apcSurface[city][s];
        if (surface == nullptr) {
            return;
        }
        // The surfaces are reused from one recolouring to the next, so the old picture has to go
        // before new layers are drawn over it.
        surface->DrawFillClear(0);
        uint32_t overColour = cityColour;
        if (s == BTN_STATE_FOCUS) {
            DrawArea(city, surface, area, 0, marker);
            DrawSelf(city, surface, area, 128, 6);
        } else if (s != BTN_STATE_OFF) {
            DrawArea(city, surface, area, 1, marker);
        } else if (first == 0) {
            // first affects only the off state. With 0 the area keeps its own colour, darkened, so
            // a disabled city still shows whose it is; otherwise the area is drawn empty and its
            // colour usually moves to the icon.
            DrawArea(city, surface, area, 0, false);
            DrawSelf(city, surface, area, 64, 10);
            overColour = area;
        } else {
            DrawArea(city, surface, kEmptyColour, 0, marker);
            // In these modes the area colour does not stand for the owner, so the icon keeps the
            // city's colour. The last case reads m_eMapStatus, which must therefore be set before
            // recolouring.
            const bool keepCity = m_Param.eMode == MIDDLEMAP_DISASTER || m_Param.eMode == MIDDLEMAP_CITYTECH ||
                                  (m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION &&
                                   m_eMapStatus == MIDDLEMAP_STATUS_HISAKU_AREA);
            overColour = keepCity ? cityColour : area;
        }
        if (button != nullptr) {
            button->SetOverColor(State(s), overColour);
            button->SetImageSurface(State(s), surface, nullptr);
        }
    }
    if (button != nullptr) {
        // The off-focus state shares the off picture, so focus on a disabled city does not change
        // its area.
        button->SetImageSurface(BTN_STATE_OFF_FOCUS, m_apcSurface[city][BTN_STATE_OFF], nullptr);
    }
    m_aCitySprite[city].SetColour((cityColour & 0x00FFFFFFu) | 0x40000000u);
}

void CMiddleMap::SetButtonColorForHisaku(int32_t city, uint32_t colour)
{
    if (!isCity(city)) {
        return;
    }
    // The colour is noted before any drawing. Callers that compare will skip this city until a
    // different colour arrives or ClearHisakuColours resets the note.
    m_adwLastHisakuColour[city] = colour;
    CQuorSurface* const* surfaces = m_apcSurface[city];
    CQuorSurface* normal = surfaces[BTN_STATE_NORMAL];
    if (normal == nullptr) {
        return;
    }
    normal->DrawFillClear(0);
    DrawArea(city, normal, colour, 0, false);
    DrawIcon(city, normal, dwGetForceColor(city, 0x40));
    // States 1, 2 and 4 copy state 0, state 3 copies state 1, state 5 shows state 4.
    constexpr int32_t kFrom[] = {-1, 0, 0, 1, 0};
    CQuorNarButton* button = m_apcButton[city];
    for (int32_t s = 0; s < BTN_STATE_OFF_FOCUS; ++s) {
        CQuorSurface* surface = surfaces[s];
        if (surface == nullptr) {
            return;
        }
        // The ascending order matters because a state may copy only from one already filled: state
        // 1 copies state 0, then state 3 copies state 1. All five end up as the same picture, so
        // focus and push do not change the look here. A negative entry marks the state drawn
        // above.
        if (kFrom[s] >= 0) {
            surface->DrawFillClear(0);
            surface->DrawSurfaceCopy(surfaces[kFrom[s]], CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()),
                                     CNPOINT(0, 0), 0);
        }
        if (button != nullptr) {
            button->SetImageSurface(State(s), surface, nullptr);
        }
    }
    if (button != nullptr) {
        button->SetImageSurface(BTN_STATE_OFF_FOCUS, surfaces[BTN_STATE_OFF], nullptr);
        RedrawButton(city);
    }
}

void CMiddleMap::SetNewForceMapColor(int32_t city, uint32_t area, uint32_t cityColour)
{
    // The cast holds only while the list manager's target is a new force; CreateButton checks the
    // kind before calling.
    const CForce* force = static_cast<const CForce*>(CListManager::pGetMiddleMapTarget());
    if (!isCity(city) || force == nullptr) {
        return;
    }
    const int32_t number = static_cast<int8_t>(force->nGetColor());
    const bool known = number >= 0 && number < kForceColourCount;
    const uint32_t main = known ? dwScaled(sGetForceColour(number).cloth) : kNeutralColour;
    const uint32_t light = known ? dwScaled(sGetForceColour(number).light) : kNeutralColour;
    const CPerson* ruler = g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign());
    // The sovereign's present city is the new force's home. When off, it keeps the colours passed
    // in while other cities are drawn empty.
    const bool home = ruler != nullptr && ruler->eGetLocationCity() == city;
    CQuorNarButton* button = m_apcButton[city];
    for (int32_t s = 0; s < BTN_STATE_OFF_FOCUS; ++s) {
        CQuorSurface* surface = m_apcSurface[city][s];
        if (surface == nullptr) {
            return;
        }
        if (s == BTN_STATE_PUSH_FOCUS) {
            if (button != nullptr) {
                // Push-focus reuses the push picture, which the loop has already drawn because
                // that state comes earlier. Its own surface is left unused.
                button->SetImageSurface(State(s), m_apcSurface[city][BTN_STATE_PUSH], nullptr);
            }
            continue;
        }
        surface->DrawFillClear(0);
        switch (s) {
        case BTN_STATE_NORMAL:
            DrawArea(city, surface, kNeutralColour, 1, false);
            if (button != nullptr) {
                button->SetOverColor(State(s), kNeutralColour);
            }
            break;
        case BTN_STATE_FOCUS:
            DrawArea(city, surface, kNeutralColour, 0, false);
            // The icon goes in before DrawSelf, so it lies beneath the blended layer that lightens
            // the area.
            DrawIcon(city, surface, kNeutralColour);
            DrawSelf(city, surface, kNeutralColour, 128, 6);
            break;
        case BTN_STATE_PUSH:
            DrawArea(city, surface, main, 1, false);
            if (button != nullptr) {
                button->SetOverColor(State(s), light);
            }
            break;
        default:
            DrawArea(city, surface, home ? area : kEmptyColour, 0, false);
            if (button != nullptr) {
                button->SetOverColor(State(s), home ? cityColour : area);
            }
            break;
        }
        if (button != nullptr) {
            button->SetImageSurface(State(s), surface, nullptr);
        }
    }
    if (button != nullptr) {
        button->SetImageSurface(BTN_STATE_OFF_FOCUS, m_apcSurface[city][BTN_STATE_OFF], nullptr);
    }
    m_aCitySprite[city].SetColour((light & 0x00FFFFFFu) | 0x40000000u);
}

// ---- recolourings ----

void CMiddleMap::UpdateDiplomacyMap(int32_t city)
{
    const CForce* reference = nullptr;
    // A pushed city compares the map with its force. A city with data but no force changes
    // nothing, pushed or not. A city that is not pushed, or an index of -1, repaints the map
    // without a reference, which removes the relation colours.
    if (isCity(city) && isButtonOn(city)) {
        if (pcCity(city) != nullptr && pGetCityForce(city) == nullptr) {
            return;
        }
        reference = pGetCityForce(city);
    } else if (isCity(city) && pcCity(city) != nullptr && pGetCityForce(city) == nullptr) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const int32_t owner = eGetCityForce(c);
        const CForce* other = pGetCityForce(c);
        uint32_t area;
        // Alliance is tested before truce, so a force with both shows as an ally. Both lookups use
        // owner as an index, which is why other must be known to exist first.
        if (reference != nullptr && other != nullptr && reference->nGetAliance(owner) > 0) {
            area = (dwColorWord(sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_ALLIANCE, 1)) & 0x00FFFFFFu) | 0xFF000000u;
        } else if (reference != nullptr && other != nullptr && reference->nGetNoWarfare(owner) > 0) {
            area = dwColorWord(sGetDiplomacyColor(MIDDLEMAP_DIPLOMACY_TRUCE, 1));
        } else {
            const CQuorNarButton* button = m_apcButton[c];
            // Without a relation, a city that can still be pushed is drawn empty and one that
            // cannot shows its force's colour. The pushable flags must therefore be set before
            // this runs.
            area = button != nullptr && button->isPushable() ? kEmptyColour : dwGetForceColor(c, 0x40);
        }
        SetButtonColor(c, area, dwGetForceColor(c, 0x40), 1);
        RedrawButton(c);
    }
}

void CMiddleMap::SetPushable(int32_t city, bool pushable)
{
    if (CQuorNarButton* button = pcGetButton(city)) {
        button->SetPushable(pushable ? 1 : 0);
    }
}

void CMiddleMap::UpdateDistrictMap()
{
    const SDistHenseiData* data = m_pHenseiData;
    if (data == nullptr) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const int32_t slot = data->anCurrentSlot[c];
        // The slot is checked first because it indexes aeSeat.
        const bool sovereignSeat = SDistHenseiData::isSlot(data->nSovereignSlot) && data->aeSeat[data->nSovereignSlot] == c;
        bool pushable = false;
        if (!SDistHenseiData::isSlot(slot)) {
            // A city in no district keeps its ordinary colours and cannot be pushed.
            SetButtonColor(c, dwGetAreaColor(c), dwGetCityColor(c), 1);
        } else {
            // The sovereign's own seat never leaves his district, so it is never pushable.
            const int32_t first = slot != data->nActiveSlot && !sovereignSeat ? 1 : 0;
            const EHENSEI_DISTRICT s = static_cast<EHENSEI_DISTRICT>(slot);
            // Seats stand out by their neutral icon. As for first: with active slot 2, a city in
            // slot 4 gets 1 and can be pushed, while a city already in slot 2 gets 0 and cannot.
            const uint32_t cityColour =
                sovereignSeat || data->aeSeat[slot] == c ? kNeutralColour : dwGetCityColor(s, first);
            SetButtonColor(c, dwGetAreaColor(s, first), cityColour, 0);
            pushable = first != 0;
        }
        SetPushable(c, pushable);
        if (pushable && m_apcButton[c] != nullptr) {
            // A pushable button goes back to normal so that a push or disabled look from the
            // previous arrangement does not remain.
            m_apcButton[c]->SetNormal();
        }
        RedrawButton(c);
    }
}

void CMiddleMap::UpdateCityTechMap(ECityTech tech)
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcCity(c);
        EMIDDLE_MAP_CITYTECH_COLOR colour = MIDDLEMAP_CITYTECH_NOT_IN_CITY;
        // A missing city or a tech outside 0 to 36 never enters the loop and stays "not in city".
        // The first slot holding the tech decides the colour.
        for (uint32_t slot = 0; city != nullptr && tech >= 0 && tech < 37 && slot < 12; ++slot) {
            if (city->eGetCityTech(slot) != tech) {
                continue;
            }
            const CForce* force = city->eGetForce() >= 0 && city->eGetForce() < kCityNum
                                      ? g_GameData.cGetForceElement()->pcGetForce(city->eGetForce())
                                      : nullptr;
            // An enabled tech counts as acquired even if the force is a plan's target. Sealed
            // needs both the plan on the force and enough houses; without the houses the city
            // shows as not acquired.
            if (city->IsCityTechEnabled(tech)) {
                colour = MIDDLEMAP_CITYTECH_ACQUIRED;
            } else if (force != nullptr && force->bHisakuTarget(static_cast<EHisaku>(24)) &&
                       city->IsEnoughHouseForCityTech(tech)) {
                colour = MIDDLEMAP_CITYTECH_SEALED;
            } else {
                colour = MIDDLEMAP_CITYTECH_NOT_ACQUIRED;
            }
            break;
        }
        if (CSelData* row = pRow(c)) {
            row->SetSelectable(colour != MIDDLEMAP_CITYTECH_NOT_IN_CITY);
        }
        SetButtonColor(c, dwColorWord(sGetCityTechColor(colour)), dwGetCityColor(c), 1);
        RedrawButton(c);
    }
}

void CMiddleMap::UnfocusAll()
{
    for (CQuorNarButton* button : m_apcButton) {
        if (button == nullptr) {
            continue;
        }
        // The flag is lowered just for the OnKillFocus call and left set afterwards, whatever it
        // was before.
        button->SetViewFlag(kFlagPassEvent, false);
        button->OnKillFocus();
        button->SetViewFlag(kFlagPassEvent, true);
    }
}

void CMiddleMap::SetHenseiMapButtonColor() { UnfocusAll(); }

void CMiddleMap::UpdateShuffleMap(int32_t alpha)
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        SetButtonColor(c, dwGetAreaColor(c), dwGetCityColor(c), 1);
        CQuorNarButton* button = m_apcButton[c];
        CQuorSprite* base = button != nullptr ? button->pcGetBaseSprite() : nullptr;
        if (base == nullptr) {
            return;
        }
        // An owner of -1, the value SetShuffle stores when it gets no owners, makes the city
        // unavailable.
        button->SetPushable(m_anShuffleOwner[c] != -1 ? 1 : 0);
        base->SetAlpha(static_cast<uint8_t>(alpha));
        RedrawButton(c);
        UnfocusAll();
        // Below full alpha the whole buttons are faded too, not just their base sprites. At 255
        // their own alpha is left alone.
        if (alpha != 255) {
            for (CQuorNarButton* b : m_apcButton) {
                if (b != nullptr) {
                    b->SetAlpha(static_cast<uint8_t>(alpha));
                }
            }
        }
        // UnfocusAll has dropped the focus, so it is put back on the remembered city.
        SetFocusForce(m_nFocusCity);
    }
}

void CMiddleMap::RedrawHisakuColours(const uint32_t* colours, bool compare)
{
    for (int32_t c = 0; colours != nullptr && c < kCityNum; ++c) {
        // With compare set, only cities whose colour changed are redrawn. The disaster map passes
        // false and repaints the whole set even when the colours are equal.
        if (!compare || colours[c] != m_adwLastHisakuColour[c]) {
            SetButtonColorForHisaku(c, colours[c]);
        }
    }
}

void CMiddleMap::UpdateHisakuAreaMap()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CSelData* row = pRow(c);
        // Here the row's data pointer is itself the colour, packed into the pointer value, and
        // must not be dereferenced. UpdateHisakuForceMap reads the same field as the address of an
        // array, so the rows must be filled to suit the mode.
        const uint32_t colour = row != nullptr ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(row->pGetData())) : 0;
        if (colour != m_adwLastHisakuColour[c]) {
            SetButtonColorForHisaku(c, colour);
        }
    }
}

bool CMiddleMap::UpdateHisakuCityMap(ECity city)
{
    // The flags are cleared before the city is checked, so calling this with -1 is the way to stop
    // all blinking.
    for (int32_t& blink : m_anBlink) {
        blink = 0;
    }
    if (pcCity(city) == nullptr) {
        return false;
    }
    bool reached = false;
    for (int32_t f = 0; f < kCityNum; ++f) {
        const CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
        if (force == nullptr || !force->IsDataValid() || force->eGetHisakuActive() == -1) {
            continue;
        }
        const EForce targetNumber = force->eGetHisakuTargetForce();
        const CForce* target = targetNumber >= 0 && targetNumber < kCityNum
                                   ? g_GameData.cGetForceElement()->pcGetForce(targetNumber)
                                   : nullptr;
        uint32_t cities[kCityNum] = {};
        nCalcHisakuCities(force->eGetHisakuActive(), force, target, 0, 0, cities);
        // The city asked about must be among those the force's active plan reaches; otherwise this
        // force adds nothing.
        if (cities[city] == kHisakuCityNotReached) {
            continue;
        }
        const CPerson* ruler = g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign());
        const int32_t seat = ruler != nullptr ? ruler->eGetLocationCity() : -1;
        if (!isCity(seat)) {
            return false;
        }
        // The blink goes to the seat of the force behind the plan, not to the city asked about. If
        // force 5 has its ruler in city 12 and its plan reaches city 3, asking for city 3 sets
        // entry 12 and returns true.
        m_anBlink[seat] = 1;
        reached = true;
    }
    SetAllBaseAlpha(255);
    return reached;
}

void CMiddleMap::UpdateHisakuForceMap(ECity city)
{
    const CSelData* row = pRow(city);
    if (row == nullptr || row->pGetData() == nullptr) {
        return;
    }
    // The row's data points to one colour for each city, so the array must have kCityNum entries.
    RedrawHisakuColours(static_cast<const uint32_t*>(row->pGetData()), true);
    SetAllBaseAlpha(255);
}

void CMiddleMap::UpdateHisakuForceMapNormalState(const uint32_t* colours)
{
    RedrawHisakuColours(colours, true);
    SetAllBaseAlpha(255);
}

void CMiddleMap::ClearHisakuColours()
{
    for (uint32_t& colour : m_adwLastHisakuColour) {
        // After this, a comparing update redraws the cities whose new colour is not 0; a new
        // colour of 0 matches the cleared note and is skipped.
        colour = 0;
    }
}

void CMiddleMap::UpdateDisasterMapNormalState(const uint32_t* colours)
{
    RedrawHisakuColours(colours, false);
    SetAllBaseAlpha(255);
}

void CMiddleMap::SetMapStatus(EMiddleMapStatus status)
{
    // Stored first because SetButtonColor reads it while the cities are repainted below.
    m_eMapStatus = status;
    if (status == MIDDLEMAP_STATUS_HISAKU_FORCE) {
        SetAllBaseAlpha(255);
        for (int32_t c = 0; c < kCityNum; ++c) {
            // In this status the owned cities are the ones that can be chosen. The areas are not
            // repainted here; the colours come through the UpdateHisakuForceMap methods.
            SetPushable(c, pGetCityForce(c) != nullptr);
        }
        UnfocusAll();
        SetFocusForce(m_nFocusCity);
        m_nCurrentPushedIndex = -1;
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const bool area = status == MIDDLEMAP_STATUS_HISAKU_AREA || status > MIDDLEMAP_STATUS_DISASTER_LAST;
        // The plans are searched only when the status calls for it, and only the returned answer
        // is wanted. Each call overwrites the blink flags of the one before.
        SetPushable(c, area && UpdateHisakuCityMap(static_cast<ECity>(c)));
        SetButtonColor(c, kHisakuCityArea, dwGetForceColor(c, 0x40), 1);
        RedrawButton(c);
    }
    UnfocusAll();
    SetFocusCity(m_nFocusCity);
    // The loop leaves the blink flags of the last city searched. The invalid city clears them, so
    // nothing blinks until a city is really asked about.
    UpdateHisakuCityMap(static_cast<ECity>(-1));
}
