// The city picker: its layout table, creation (view, 40 country buttons with six drawn state
// surfaces each, the glow and the two arrows) and release of whatever exists, the glow's frames, the
// arrows on the next and previous city, its events and the small map's city balloon.
#include "strategy/screen/city_select_map.h"

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "strategy/screen/middle_map.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"

namespace {

// Picture numbers of the picker's parts. Country c uses 187 + c, so the 40 countries take 187 to
// 226, right behind the seven glow frames 180 to 186. nGetGlowPart in the header has its own 180,
// which must change together with kPickerPartGlowFirst.
constexpr int32_t kPickerPartBackground = 132;
constexpr int32_t kPickerPartCountryFirst = 187;
constexpr int32_t kPickerPartDot = 141;
constexpr int32_t kPickerPartRing = 179;
constexpr int32_t kPickerPartGlowFirst = 180;
constexpr int32_t kPickerPartArrowNext = 173;
constexpr int32_t kPickerPartArrowPrev = 174;
constexpr int32_t kPickerDotSide = 8;
// Offsets from a city's point to the upper left corner of its sprite. City 0 at (278, 20) gets its
// glow at (268, 10) and an arrow at (273, 3).
constexpr CNPOINT kPickerGlowOffset(-10, -10);
constexpr CNPOINT kPickerArrowOffset(-5, -17);

// Both fields are in pixels of the background picture. Sprites inside the picker use them as they
// are, while the buttons, which belong to the parent view, add the picker's own position.
struct SPickerCountry {
    CNPOINT ptCity;
    CREGION rgCountry;
};
// Indexed by city number, so the order of the rows must stay that of ECity. A country's row also
// picks its shape part, 187 plus the index.
constexpr SPickerCountry kPickerCountries[CCitySelectMap::kCityNum] = {
    {{278, 20}, {256, 3, 52, 60}},    {{236, 44}, {214, 17, 52, 48}},   {{197, 47}, {171, 29, 44, 40}},
    {{206, 73}, {186, 61, 52, 36}},   {{191, 105}, {171, 66, 48, 64}},  {{157, 89}, {137, 52, 40, 76}},
    {{222, 95}, {199, 80, 48, 36}},   {{254, 95}, {235, 77, 64, 40}},   {{272, 148}, {255, 112, 40, 68}},
    {{248, 146}, {233, 122, 36, 56}}, {{227, 119}, {205, 107, 56, 32}}, {{186, 132}, {176, 115, 64, 36}},
    {{186, 158}, {163, 144, 56, 32}}, {{195, 178}, {176, 143, 64, 56}}, {{149, 131}, {134, 105, 52, 48}},
    {{111, 134}, {77, 113, 64, 44}},  {{74, 121}, {18, 99, 100, 44}},   {{46, 87}, {15, 55, 60, 56}},
    {{227, 176}, {208, 165, 68, 32}}, {{217, 205}, {194, 195, 44, 32}}, {{250, 192}, {231, 175, 48, 44}},
    {{281, 191}, {261, 175, 44, 48}}, {{285, 222}, {230, 202, 76, 48}}, {{202, 230}, {187, 214, 56, 40}},
    {{148, 160}, {124, 148, 52, 32}}, {{163, 187}, {147, 173, 40, 40}}, {{137, 201}, {121, 176, 40, 48}},
    {{177, 211}, {158, 190, 40, 40}}, {{115, 170}, {95, 153, 44, 48}},  {{144, 228}, {118, 213, 72, 40}},
    {{173, 239}, {143, 232, 52, 32}}, {{119, 252}, {96, 238, 48, 40}},  {{179, 270}, {166, 257, 36, 44}},
    {{145, 265}, {135, 255, 36, 36}}, {{109, 204}, {86, 190, 40, 56}},  {{81, 155}, {41, 133, 60, 48}},
    {{61, 172}, {34, 153, 52, 36}},   {{75, 214}, {62, 170, 52, 84}},   {{52, 199}, {5, 182, 64, 44}},
    {{68, 260}, {21, 239, 92, 72}},
};

// Callers test the returned pointer before they use region, since without a parts manager region
// stays as it was passed in.
CQuorSurface* pPickerPart(int32_t part, CREGION& region)
{
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &region) : nullptr;
}

// Null for a number outside 0 to 39. The kind and tint functions below treat that like a city of
// no force instead of failing.
const CCity* pcCityOf(ECity city)
{
    return city >= 0 && city < CCitySelectMap::kCityNum ? g_GameData.cGetCityElement()->pcGetCity(city) : nullptr;
}

}  // namespace

CNPOINT ptGetCity(ECity city)
{
    return city >= 0 && city < CCitySelectMap::kCityNum ? kPickerCountries[city].ptCity : CNPOINT();
}

CREGION rgGetCountry(ECity city)
{
    return city >= 0 && city < CCitySelectMap::kCityNum ? kPickerCountries[city].rgCountry : CREGION();
}

// Also runs for a picker that was never made or is already destroyed: Destroy goes by the made
// flags and pointers for the buttons, the view and the surfaces.
CCitySelectMap::~CCitySelectMap() { Destroy(); }

// The picker keeps ownership. The pointer is null before Create and must not be held past Destroy,
// which clears the surfaces.
CQuorSurface* CCitySelectMap::pcGetStateSurface(int32_t city, int32_t state) const
{
    return city >= 0 && city < kCityNum && state >= 0 && state < kStateNum ? m_apcSurface[city][state] : nullptr;
}

CCitySelectMap::EKind CCitySelectMap::eGetKind(ECity city)
{
    const CCity* c = pcCityOf(city);
    // The player test comes first, so a player's city is KIND_PLAYER whatever force number it
    // carries.
    if (c != nullptr && c->IsPlayers()) {
        return KIND_PLAYER;
    }
    const EForce force = c != nullptr ? c->eGetForce() : static_cast<EForce>(-1);
    // The city count also bounds the force numbers: 0 to 39 count as an owner, while -1 or 40
    // gives KIND_NONE.
    return force >= 0 && force < kCityNum ? KIND_OTHER : KIND_NONE;
}

uint32_t CCitySelectMap::dwGetTint(ECity city)
{
    const CCity* c = pcCityOf(city);
    const EForce force = c != nullptr ? c->eGetForce() : static_cast<EForce>(-1);
    // The range is tested before the lookup, so a missing city (force -1) never reaches the force
    // table. It ends as colour -1, as does an owner whose data is not valid.
    const CForce* owner = force >= 0 && force < kCityNum ? g_GameData.cGetForceElement()->pcGetForce(force) : nullptr;
    // A colour number from the data outside the table tints as a city of no force.
    const int32_t colour = owner != nullptr && owner->IsDataValid() ? static_cast<int8_t>(owner->nGetColor()) : -1;
    return CMiddleMap::dwForceColourWord(colour, 0, 0x20);
}

uint32_t CCitySelectMap::dwGetDotColour(ECity city)
{
    switch (eGetKind(city)) {
    case KIND_PLAYER:
        return 0x40404040u;
    case KIND_OTHER:
        // Keeps the tint's lower three bytes and swaps its alpha: a tint of 0x20112233 gives a dot
        // of 0x60112233.
        return (dwGetTint(city) & 0x00FFFFFFu) | 0x60000000u;
    default:
        return 0x40383838u;
    }
}

// The part is copied into a surface that belongs to the sprite, so Update can redraw the glow
// without touching the shared part picture. The sprite is a child of this view and must be
// released before it. On failure it has not been added to the manager.
bool CCitySelectMap::bCopySprite(CImageSprite& sprite, int32_t part, const CNPOINT& pos)
{
    CREGION region;
    CQuorSurface* source = pPickerPart(part, region);
    if (source == nullptr ||
        !sprite.bInitialize(pos, static_cast<uint32_t>(m_Param.nPriority + 3), CNPOINT(region.width, region.height),
                            this, nullptr, nullptr, nullptr, 0, 0, m_pAllocator, 1)) {
        return false;
    }
    sprite.pGetOwnSurface()->DrawSurfaceCopy(source, region, CNPOINT(0, 0), 0);
    // Starts hidden; PlaceArrow and SetVisible decide later when it shows.
    sprite.SetVisible(0);
    sprite.bAddToManager();
    return true;
}

bool CCitySelectMap::Create(const SCityMapParam& param, CTacMainBase* owner, ovra::IMemoryAllocator* allocator)
{
    // A second call leaves the running picker and its stored parameters untouched.
    if (m_bCreated) {
        return false;
    }
    // Stored before anything is built, because CreateButtons and bCopySprite read the parameters
    // and the allocator from the members.
    m_pOwner = owner;
    m_pAllocator = allocator;
    m_Param = param;
    m_eChosen = static_cast<ECity>(-1);
    if (param.nModal != 0) {
        g_WindowSystem.SetModalView(this);
    }
    CREGION background;
    CQuorSurface* source = pPickerPart(kPickerPartBackground, background);
    if (param.pcParent == nullptr || source == nullptr) {
        return false;
    }
    // The view is first made at the size of the background picture. The caller's rectangle is
    // applied by SetArea further down, once the base sprite has its surface.
    CView::Create(kViewId, static_cast<uint32_t>(param.nPriority + 1), CREGION(0, 0, background.width, background.height),
                  param.pcParent, allocator);
    // Set at once, so that Destroy takes the view down again if a later step fails.
    m_bViewMade = true;
    // Kept in the member before it is tested, so that Destroy can clear a surface whose image
    // could not be made.
    m_pcBase = CQuorSurface::pNewFromAllocator(allocator);
    if (m_pcBase == nullptr || !m_pcBase->bCreateEmptyImage(background.width, background.height, allocator,
                                                            ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1) ||
        !CreateBaseSprite(CREGION(0, 0, background.width, background.height))) {
        Destroy();
        return false;
    }
    m_pcBase->DrawSurfaceCopy(source, background, CNPOINT(0, 0), 0);
    SetBaseSpriteSurface(m_pcBase);
    // The base sprite shows the whole copy (a sprite made without a surface has no source region).
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, background.width, background.height));
    SetArea(param.rgRegion);
    SetViewFlag(kFlagPixelHit, true);

    if (!CreateButtons()) {
        Destroy();
        return false;
    }
    // A current city of -1 has the point (0, 0), which puts the glow at (-10, -10).
    const CNPOINT city = ptGetCity(param.eCity);
    if (!bCopySprite(m_Glow, kPickerPartGlowFirst, CNPOINT(city.x + kPickerGlowOffset.x, city.y + kPickerGlowOffset.y))) {
        Destroy();
        return false;
    }
    m_eNext = m_pOwner != nullptr ? m_pOwner->GetNextUserDistrictCityID(param.eCity) : static_cast<ECity>(-1);
    m_ePrev = m_pOwner != nullptr ? m_pOwner->GetPreUserDistrictCityID(param.eCity) : static_cast<ECity>(-1);
    // With a single other city both searches can give the same number. If both are 7, next stays 7
    // and previous becomes -1, so one arrow marks the city instead of two on the same spot.
    if (m_ePrev == m_eNext) {
        m_ePrev = static_cast<ECity>(-1);
    }
    // Made at (0, 0); PlaceArrow moves them to their cities just below.
    if (!bCopySprite(m_aArrow[0], kPickerPartArrowNext, CNPOINT()) || !bCopySprite(m_aArrow[1], kPickerPartArrowPrev, CNPOINT())) {
        Destroy();
        return false;
    }
    PlaceArrow(0, m_eNext);
    PlaceArrow(1, m_ePrev);
    // PlaceArrow shows an arrow if the view already counts as visible. Both are hidden again here,
    // and SetVisible brings them out together with the rest of the picker.
    m_aArrow[0].SetVisible(0);
    m_aArrow[1].SetVisible(0);
    // Set last, so isCreated is true only for a complete picker.
    m_bCreated = true;
    return true;
}

// The buttons become children of the parent view, not of the picker. That is why their positions
// add the picker's rectangle, and why SetVisible, SetEnable and Destroy have to handle them one by
// one. On failure it returns at once and leaves the buttons made so far to Destroy.
bool CCitySelectMap::CreateButtons()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CREGION country = kPickerCountries[c].rgCountry;
        CQuorNarButton& button = m_aButton[c];
        // One pixel wider and higher than the country, as room for the pushed picture, which is
        // drawn shifted by one. With the picker at (100, 50), city 0 with (256, 3, 52, 60) gets a
        // button at (356, 53) of 53 by 61.
        button.Create(kButtonIdBase + static_cast<uint32_t>(c), static_cast<uint32_t>(m_Param.nPriority + 2),
                      CREGION(country.x + m_Param.rgRegion.x, country.y + m_Param.rgRegion.y, country.width + 1,
                              country.height + 1),
                      m_Param.pcParent, m_pAllocator);
        // Set before the surfaces are made, so a failure among them still gets this button
        // destroyed.
        m_abButtonMade[c] = true;
        button.SetViewFlag(kFlagPixelHit, true);
        for (int32_t s = 0; s < kStateNum; ++s) {
            CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_pAllocator);
            if (surface == nullptr || !surface->bCreateEmptyImage(country.width + 1, country.height + 1, m_pAllocator,
                                                                  ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
                // This surface is not in m_apcSurface yet, so Destroy would not find it; it has to
                // be cleared here.
                if (surface != nullptr) {
                    surface->Clear();
                }
                return false;
            }
            m_apcSurface[c][s] = surface;
        }
        // Needs the surfaces of all states in place, since it draws into them without testing the
        // pointers.
        DrawCountry(c);
        button.SetVisible(1);
        button.SetEnable(1);
        button.SetPushable(1);
        const CCity* city = pcCityOf(static_cast<ECity>(c));
        const char* name = city != nullptr ? city->strGetName() : "";
        button.SetNarrationMsg(name, name);
        m_Param.pcParent->AddView(&button);
    }
    return true;
}

// Paints the state surfaces of one country and hands them to its button. The tinted shape goes
// down first, the city's dot over it, and the ring last on two of the states. A missing part is
// left out and the rest is still drawn.
void CCitySelectMap::DrawCountry(int32_t c)
{
    const CREGION country = kPickerCountries[c].rgCountry;
    // The city's point within the country's surface. For city 0 it is (278 - 256, 20 - 3) = (22,
    // 17), which puts the dot at (24, 19), or at (25, 20) when pushed.
    const CNPOINT r(kPickerCountries[c].ptCity.x - country.x, kPickerCountries[c].ptCity.y - country.y);
    const uint32_t tint = dwGetTint(static_cast<ECity>(c));
    const uint32_t dot = dwGetDotColour(static_cast<ECity>(c));
    CREGION shapePart;
    CQuorSurface* shape = pPickerPart(kPickerPartCountryFirst + c, shapePart);
    CREGION dotPart;
    CQuorSurface* dotSource = pPickerPart(kPickerPartDot, dotPart);
    for (int32_t s = 0; s < kStateNum; ++s) {
        CQuorSurface* surface = m_apcSurface[c][s];
        surface->DrawFillClear(0);
        // Both pushed states move the picture one pixel right and down, so the country seems to
        // give way.
        const int32_t shift = s == BTN_STATE_PUSH || s == BTN_STATE_PUSH_FOCUS ? 1 : 0;
        if (shape != nullptr) {
            surface->DrawSurface(shape, shapePart, CREGION(shift, shift, shapePart.width, shapePart.height), 255, tint,
                                 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0), 0);
        }
        if (dotSource != nullptr) {
            // Just the upper left 8 by 8 pixels of the part are used, whatever its full size.
            const CREGION from(dotPart.x, dotPart.y, kPickerDotSide, kPickerDotSide);
            surface->DrawSurface(dotSource, from, CREGION(r.x + 2 + shift, r.y + 2 + shift, kPickerDotSide, kPickerDotSide), 255,
                                 dot, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
        }
    }
    CREGION ringPart;
    // Drawn after the loop, which clears each surface and would wipe the ring. The focused state
    // gets it one pixel up and left of the city's point, the pushed state exactly on it and with
    // twice the alpha, 0x80 instead of 0x40.
    if (CQuorSurface* ring = pPickerPart(kPickerPartRing, ringPart)) {
        m_apcSurface[c][BTN_STATE_FOCUS]->DrawSurface(ring, ringPart, CREGION(r.x - 1, r.y - 1, ringPart.width, ringPart.height),
                                                      255, 0x40404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0),
                                                      static_cast<DRAW_TYPE>(2), 0);
        m_apcSurface[c][BTN_STATE_PUSH]->DrawSurface(ring, ringPart, CREGION(r.x, r.y, ringPart.width, ringPart.height), 255,
                                                     0x80404040u, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(0),
                                                     static_cast<DRAW_TYPE>(2), 0);
    }
    for (int32_t s = 0; s < kStateNum; ++s) {
        // The picker keeps its own pointers to these surfaces and clears them in Destroy, after
        // the button is gone.
        m_aButton[c].SetImageSurface(static_cast<EButtonState>(s), m_apcSurface[c][s], nullptr);
    }
}

// Takes 0 for the next city's arrow and 1 for the previous one's. A negative city parks the arrow
// hidden at (0, 0); otherwise it shows only while the picker itself is visible.
void CCitySelectMap::PlaceArrow(int32_t which, ECity city)
{
    CImageSprite& arrow = m_aArrow[which];
    if (city < 0) {
        arrow.SetAreaPos(0, 0);
        arrow.SetVisible(0);
        return;
    }
    const CNPOINT point = ptGetCity(city);
    arrow.SetAreaPos(point.x + kPickerArrowOffset.x, point.y + kPickerArrowOffset.y);
    arrow.SetVisible(isVisible() ? 1 : 0);
}

// Goes from the dependent parts to what they rest on: sprites before their parent view, each
// button before its surfaces, the view before the base surface.
void CCitySelectMap::Destroy()
{
    // The choice is lost here, so the city view has to read eGetChosenCity before it destroys the
    // picker.
    m_eChosen = static_cast<ECity>(-1);
    for (CImageSprite& arrow : m_aArrow) {
        arrow.bRemoveFromManager();
        arrow.Terminate();
    }
    m_Glow.bRemoveFromManager();
    m_Glow.Terminate();
    m_uiClock = 0;
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (m_abButtonMade[c]) {
            if (CView* parent = m_aButton[c].pcGetParentView()) {
                parent->DelView(&m_aButton[c]);
            }
            m_aButton[c].Destroy();
            m_abButtonMade[c] = false;
        }
        // The loop variable is a reference, so setting it to null empties the slot in the array
        // and a second Destroy skips it.
        for (CQuorSurface*& surface : m_apcSurface[c]) {
            if (surface != nullptr) {
                surface->Clear();
                surface = nullptr;
            }
        }
    }
    if (m_bViewMade) {
        // Detached while the view still exists, so its base sprite no longer points at the surface
        // that is cleared below.
        SetBaseSpriteSurface(nullptr);
        CView::Destroy();
        m_bViewMade = false;
    }
    if (m_pcBase != nullptr) {
        m_pcBase->Clear();
        m_pcBase = nullptr;
    }
    m_bCreated = false;
}

void CCitySelectMap::Update(uint32_t elapsed)
{
    // The cycle is 7 times 228, so the remainder keeps the frame index at 0 to 6. A clock of 1,500
    // plus 200 wraps to 104 and shows part 180 again; a clock of 456 shows part 182.
    m_uiClock = (m_uiClock + elapsed) % kGlowCycle;
    CREGION frame;
    CQuorSurface* source = pPickerPart(nGetGlowPart(), frame);
    CQuorSurface* glow = m_Glow.pGetOwnSurface();
    if (source != nullptr && glow != nullptr) {
        // The glow's surface was sized from part 180 and stays that size. Clearing it first keeps
        // pixels of the last frame from showing around the new one.
        glow->DrawFillClear(0);
        glow->DrawSurfaceCopy(source, frame, CNPOINT(0, 0), 0);
    }
}

// Asks the owner again for the city given to Create, for when the player's districts have changed.
// The glow stays where it is.
void CCitySelectMap::UpdateUI()
{
    m_eNext = m_pOwner != nullptr ? m_pOwner->GetNextUserDistrictCityID(m_Param.eCity) : static_cast<ECity>(-1);
    m_ePrev = m_pOwner != nullptr ? m_pOwner->GetPreUserDistrictCityID(m_Param.eCity) : static_cast<ECity>(-1);
    if (m_ePrev == m_eNext) {
        m_ePrev = static_cast<ECity>(-1);
    }
    PlaceArrow(0, m_eNext);
    PlaceArrow(1, m_ePrev);
}

// Any number outside 0 to 39 hides the balloon, and the event code passes -1 for that. The manager
// is tested first, so nothing happens while no balloon exists.
void CCitySelectMap::UpdateBalloon(ECity city)
{
    CBalloonInfo* balloon = CBalloonInfoManager::isCreated() ? pGetBalloonInfo() : nullptr;
    if (balloon == nullptr) {
        return;
    }
    if (city < 0 || city >= kCityNum) {
        balloon->SetVisible(0);
        return;
    }
    const CQuorNarButton& button = m_aButton[city];
    const CNPOINT buttonAbs = button.ptGetAreaPosAbs();
    const CNPOINT pickerAbs = ptGetAreaPosAbs();
    // The target takes its left edge and size from the country's button but its top from the
    // picker, so the balloon's height on screen does not vary with the country.
    balloon->SetTargetRegion(CREGION(buttonAbs.x, pickerAbs.y, button.rcGetArea().width, button.rcGetArea().height));
    // The side first: filling the balloon places it, so a side set after it would wait for the next
    // fill, and the first showing would take the side another balloon left.
    balloon->SetBelow(0);
    balloon->SetData_CitySMap(city);
    balloon->SetVisible(1);
}

void CCitySelectMap::EventHandle(SEventRecord& record)
{
    // Unsigned on purpose: an id below the base wraps to a huge number, so the single test below
    // rejects ids on both sides. The base plus 5 is city 5; the base minus 1 becomes 0xFFFFFFFF
    // and is no country.
    const uint32_t offset = record.uiId - kButtonIdBase;
    const bool country = offset < static_cast<uint32_t>(kCityNum);
    const ECity city = static_cast<ECity>(country ? static_cast<int32_t>(offset) : -1);
    switch (record.nType) {
    case SEventRecord::kTypeMouseMove:
        if (country) {
            UpdateBalloon(city);
        }
        break;
    case SEventRecord::kTypePush:
        // Pushing the current city changes nothing. Another city is only noted in m_eChosen, and
        // the balloon is taken away because the choice is made.
        if (country && city != m_Param.eCity) {
            m_eChosen = city;
            UpdateBalloon(static_cast<ECity>(-1));
        }
        break;
    case SEventRecord::kTypeFocus:
        if (country && m_pOwner != nullptr) {
            m_pOwner->OnFoucusCitySelect(record);
        }
        break;
    case SEventRecord::kTypeKillFocus:
        // Not limited to the country buttons: a lost focus from whatever id hides the balloon.
        UpdateBalloon(static_cast<ECity>(-1));
        break;
    default:
        break;
    }
}

void CCitySelectMap::SetVisible(int32_t visible)
{
    // The base class does not reach the buttons, which sit in the parent view, so they are
    // switched here. The made flags skip buttons that do not exist.
    CView::SetVisible(visible);
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (m_abButtonMade[c]) {
            m_aButton[c].SetVisible(visible);
        }
    }
    m_Glow.SetVisible(visible);
    // An arrow without a city stays hidden even when the picker is shown.
    m_aArrow[0].SetVisible(visible != 0 && m_eNext >= 0 ? 1 : 0);
    m_aArrow[1].SetVisible(visible != 0 && m_ePrev >= 0 ? 1 : 0);
}

void CCitySelectMap::SetEnable(int32_t enable)
{
    CView::SetEnable(enable);
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (m_abButtonMade[c]) {
            m_aButton[c].SetEnable(enable);
        }
    }
}

// Passes the text on to the city view; without an owner it is dropped.
void CCitySelectMap::DrawNarration(const char* text)
{
    if (m_pOwner != nullptr) {
        m_pOwner->DrawNarration(text);
    }
}
