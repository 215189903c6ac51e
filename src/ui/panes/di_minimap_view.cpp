// The small city map: its map surface, the 40 dot sprites, their colours and the blink.
#include "ui/panes/di_minimap_view.h"

#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "ui/framework/quor_surface.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace di_minimap_view_cpp {

// Draws the city dots over a map picture and keeps their tints current. Create builds one surface
// for the map and one sprite per city; Update advances a phase that wraps every second and
// recolours from the realm data. The highlight setters only store a pointer, which the next
// recolour compares with each city's owners to choose blinking or plain. Colour changes pass
// through SetDotColour, so the colour array that Render reads agrees with the sprites. With
// external colours the automatic path is off and SetCityColor supplies the tints.
uint32_t dwWord(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }

}  // namespace di_minimap_view_cpp

using namespace di_minimap_view_cpp;

// No byte can exceed 64 after scaling, so shifting it back never spills into its neighbour. For
// example 0xFF8000FF gives 0x40200040: 255 becomes 64 and 128 becomes 8192 / 255 = 32.
uint32_t dwPaneColourWord(uint32_t word)
{
    uint32_t out = 0;
    for (int32_t shift = 0; shift < 32; shift += 8) {
        const uint32_t c = (word >> shift) & 0xFFu;
        out |= (c * 64u / 255u) << shift;
    }
    return out;
}

uint32_t dwPaneForceColour(int32_t colour) { return dwPaneColourWord(sGetForceColour(colour).cloth.dwColour); }

CDIMinimapView::CDIMinimapView()
{
    // Create tints new dots from this array before any owner is known, so it must hold a usable
    // colour from the start. Destroy leaves it alone, and a view created again starts with its
    // last colours.
    for (uint32_t& colour : m_adwColour) {
        colour = kNeutral;
    }
}

CDIMinimapView::~CDIMinimapView() { Destroy(); }

CNPOINT CDIMinimapView::ptDotOffset(int32_t city)
{
    // The unsigned comparison rejects negative cities too: -1 turns into the largest value and
    // fails the test.
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(kCityNum) ? kaMinimapDot[city] : CNPOINT(0, 0);
}

bool CDIMinimapView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                            ovra::IMemoryAllocator* allocator, int32_t externalColours)
{
    // Releases an earlier build first, while m_pAllocator is still the allocator that build was
    // made with.
    Destroy();
    m_nExternal = externalColours;
    m_pAllocator = pWidgetAllocator(allocator);
    m_rcMap = region;
    CView::Create(id, priority, region, parent, m_pAllocator);
    // The part group is needed only while the pictures are copied into the view's own surfaces;
    // both the failure exit and the normal end drop it again.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 1);
    m_pMap = pNewWidgetSurface(m_pAllocator);
    if (m_pMap == nullptr || !CreateBaseSprite(CREGION(0, 0, region.width, region.height)) ||
        !m_pMap->bCreateEmptyImage(region.width, region.height, m_pAllocator,
                                   static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        if (m_pMap != nullptr) {
            ReleaseShownSurface(pcGetBaseSprite(), m_pMap);
        }
        LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 0);
        return false;
    }
    m_pMap->DrawFillClear(0);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPartMap), m_pMap,
                                        CREGION(0, 0, region.width, region.height), static_cast<DRAW_TYPE>(2),
                                        static_cast<DRAW_ACCESS_MODE>(0));
    SetBaseSpriteSurface(m_pMap);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, region.width, region.height));
    for (int32_t c = 0; c < kCityNum; ++c) {
        CImageSprite* dot = pNewWidgetObject<CImageSprite>(m_pAllocator);
        // The dots are children of parent, like the view itself, so the region's corner must be
        // added: with the region at (10, 20), city 0 at offset (167, 5) stands at (177, 25). Being
        // siblings, they also need visibility and manager calls passed on to them.
        const CNPOINT at(region.x + kaMinimapDot[c].x, region.y + kaMinimapDot[c].y);
        if (dot == nullptr || !dot->bInitialize(at, priority + 1, CNPOINT(kDotSize, kDotSize), parent, nullptr,
                                                nullptr, nullptr, 0, 0, m_pAllocator, 1)) {
            // One failed dot does not fail Create. Its slot stays unset, which is why the loops
            // over the dots test for null.
            DeleteWidgetObject(dot, m_pAllocator);
            continue;
        }
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPartDot), dot->pGetOwnSurface(),
                                            CREGION(0, 0, kDotSize, kDotSize), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(0));
        // The dot picture is drawn once; the owner's colour is only a tint on the sprite, so
        // recolouring never redraws the surface.
        dot->SetColour(m_adwColour[c]);
        m_apcDot[c] = dot;
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 0);
    // Colours the dots before the first Update. In external mode it returns at once and they keep
    // the tint set above.
    UpdateCityColor();
    return true;
}

void CDIMinimapView::Destroy()
{
    DropEachTerminated(m_apcDot, m_pAllocator);
    if (m_pMap != nullptr) {
        // The map surface is released while the base sprite that shows it still exists; the sprite
        // itself goes last.
        ReleaseShownSurface(pcGetBaseSprite(), m_pMap);
    }
    DestroyBaseSprite();
}

void CDIMinimapView::Update(float seconds)
{
    m_fPhase += seconds;
    // Dropping the whole part keeps the phase in 0..1 even after a long frame: 0.75 + 2.5 = 3.25
    // becomes 0.25.
    m_fPhase -= static_cast<float>(static_cast<int32_t>(m_fPhase));
    UpdateCityColor();
    CView::Update(seconds);
}

void CDIMinimapView::SetVisible(int32_t visible)
{
    for (CImageSprite* dot : m_apcDot) {
        if (dot != nullptr) {
            dot->SetVisible(visible);
        }
    }
    CView::SetVisible(visible);
}

void CDIMinimapView::EventHandle(SEventRecord& /*record*/) {}

bool CDIMinimapView::bAddToManager()
{
    bool added = true;
    for (CImageSprite* dot : m_apcDot) {
        if (dot != nullptr) {
            // The call stands left of && so that each dot is added even after an earlier one has
            // failed.
            added = dot->bAddToManager() && added;
        }
    }
    return CView::bAddToManager() && added;
}

bool CDIMinimapView::bRemoveFromManager()
{
    RemoveSprites(m_apcDot);
    return CView::bRemoveFromManager();
}

void CDIMinimapView::Render(CQuorSurface* target, CNPOINT offset) const
{
    if (target == nullptr) {
        return;
    }
    if (m_pMap != nullptr) {
        // Uses the region kept by Create and draws straight into target, without the sprite
        // manager and without looking at the visible flags.
        LayoutHelper::DrawSurface(target, m_pMap, CREGION(0, 0, m_rcMap.width, m_rcMap.height),
                                  CREGION(m_rcMap.x + offset.x, m_rcMap.y + offset.y, m_rcMap.width, m_rcMap.height),
                                  255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CImageSprite* dot = m_apcDot[c];
        if (dot == nullptr || dot->pGetSurface() == nullptr) {
            continue;
        }
        // The dot's own source rectangle: the map's would reach past the 8 x 8 dot surface.
        const CREGION& area = dot->rcGetArea();
        // The tint comes from the colour array, not from the sprite; SetDotColour writes both.
        LayoutHelper::DrawSurface(target, dot->pGetSurface(), dot->rcGetSrcRegion(),
                                  CREGION(area.x + offset.x, area.y + offset.y, area.width, area.height),
                                  m_adwColour[c], 255, static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2));
    }
}

void CDIMinimapView::HighlightForce(const CForce* force)
{
    // Clearing has to come first, since HighlightCity(nullptr) resets all four pointers and would
    // wipe a force stored before it.
    HighlightCity(nullptr);
    m_pcForce = force;
}

void CDIMinimapView::HighlightDistrict(const CDistrict* district)
{
    HighlightCity(nullptr);
    m_pcDistrict = district;
}

void CDIMinimapView::HighlightCity(const CCity* city)
{
    m_pcForce = nullptr;
    m_pcDistrict = nullptr;
    m_pcForeigner = nullptr;
    // The record is kept by address and only compared, never read through.
    m_pcCity = city;
}

void CDIMinimapView::HighlightForeignerForce(const CForeignerForce* force)
{
    HighlightCity(nullptr);
    m_pcForeigner = force;
}

float CDIMinimapView::fBlinkFactor(float phase)
{
    // A triangle wave: phase 0.25 gives 0.5, 0.5 gives the peak of 1, and 0.75 gives 0.5 again.
    const float t = phase < 0.5f ? phase : 1.0f - phase;
    return 2.0f * t;
}

uint32_t CDIMinimapView::dwBlink(uint32_t plain, float k)
{
    auto channel = [k](uint32_t c) {
        // The difference is taken in signed arithmetic, so a channel above 64 moves down instead
        // of wrapping. A channel of 16 with k = 0.5 gives 16 + 48 x 0.5 = 40.
        return static_cast<uint32_t>(static_cast<float>(c) + static_cast<float>(64 - static_cast<int32_t>(c)) * k);
    };
    return dwWord(plain >> 24, channel((plain >> 16) & 0xFFu), channel((plain >> 8) & 0xFFu), channel(plain & 0xFFu));
}

void CDIMinimapView::SetDotColour(int32_t city, uint32_t colour)
{
    // The index is not checked here; the callers loop over 0..39.
    m_adwColour[city] = colour;
    if (m_apcDot[city] != nullptr) {
        m_apcDot[city]->SetColour(colour);
    }
}

// The setters leave at most one of the four pointers set, so at most one test can match. The last
// three read the city, which must therefore not be null; UpdateCityColor ensures this by skipping
// cities without a valid force.
bool CDIMinimapView::isHighlighted(const CCity* city) const
{
    if (m_pcCity != nullptr && m_pcCity == city) {
        return true;
    }
    if (m_pcForce != nullptr && m_pcForce == g_GameData.cGetForceElement()->pcGetForce(city->eGetForce())) {
        return true;
    }
    if (m_pcDistrict != nullptr &&
        m_pcDistrict == g_GameData.cGetDistrictElement()->pcGetDistrict(city->eGetDistrict())) {
        return true;
    }
    return m_pcForeigner != nullptr &&
           m_pcForeigner == g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(city->eGetForeignerForce());
}

void CDIMinimapView::UpdateCityColor()
{
    // Tested before the foreign mode, so external colours win when both are set.
    if (m_nExternal != 0) {
        return;
    }
    if (m_nForeignMode != 0) {
        UpdateCityColorForForeigner();
        return;
    }
    const float k = fBlinkFactor(m_fPhase);
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcValid(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        const CForce* force = city != nullptr ? pcValid(g_GameData.cGetForceElement()->pcGetForce(city->eGetForce()))
                                              : nullptr;
        if (m_apcDot[c] == nullptr || force == nullptr) {
            // A city without a valid force is skipped, not reset: its dot keeps the last colour it
            // had.
            continue;
        }
        const uint32_t plain = dwPaneForceColour(static_cast<int8_t>(force->nGetColor()));
        SetDotColour(c, isHighlighted(city) ? dwBlink(plain, k) : plain);
    }
}

void CDIMinimapView::UpdateCityColorForForeigner()
{
    const float k = fBlinkFactor(m_fPhase);
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CCity* city = pcValid(g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // A city that no foreign force holds keeps its colour.
        const CForeignerForce* holder =
            city != nullptr
                ? pcValid(g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(city->eGetForeignerForce()))
                : nullptr;
        if (m_apcDot[c] == nullptr || holder == nullptr) {
            continue;
        }
        const uint32_t plain = dwPaneForceColour(static_cast<int8_t>(holder->nGetColor()));
        // Only a foreign force highlight blinks in this mode; a highlighted force, district or
        // city has no effect here.
        SetDotColour(c, m_pcForeigner != nullptr && m_pcForeigner == holder ? dwBlink(plain, k) : plain);
    }
}

void CDIMinimapView::SetCityColor(const EForceColor* colours)
{
    // Without external colours the call is ignored, because the next Update would overwrite the
    // colours from the realm.
    if (m_nExternal == 0) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (m_apcDot[c] == nullptr) {
            continue;
        }
        // A null table is treated as -1 for each city, which turns the existing dots neutral.
        const int32_t entry = colours != nullptr ? static_cast<int32_t>(colours[c]) : -1;
        if (entry == -1) {
            SetDotColour(c, kNeutral);
            continue;
        }
        const uint32_t main = sGetForceColour(entry).cloth.dwColour;
        // This path divides by four instead of using dwPaneColourWord, so a full channel of 255
        // becomes 63 rather than 64, and the alpha byte is fixed at 64 whatever the table holds.
        SetDotColour(c, dwWord(64, (main >> 16 & 0xFFu) >> 2, (main >> 8 & 0xFFu) >> 2, (main & 0xFFu) >> 2));
    }
}

uint32_t CDIMinimapView::dwGetCityColor(int32_t city) const
{
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(kCityNum) ? m_adwColour[city] : kNeutral;
}

CImageSprite* CDIMinimapView::pcGetDot(int32_t city) const
{
    // Null also comes back for a valid city whose dot could not be made.
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(kCityNum) ? m_apcDot[city] : nullptr;
}
