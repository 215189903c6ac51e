// The event map view: the map picture, the cities' tint masks, the point slots with their blink,
// and the fades of the whole view.
#include "events/event_map_view.h"

#include "core/lowlib/sjis_string.h"
#include "core/resource/archives_mgr.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/realm_lookup.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/flags_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// Builds an on-screen map from a scaled picture, one tinted mask per city and 16 marker slots, and
// animates it. Create fixes the view's region and scale first, because the masks and every later
// RegisterPoint turn map coordinates into screen coordinates with them. PaintArea and the point
// methods record state in arrays and then call UpdateVisible, which alone decides from those
// arrays what a visible view shows. Update, driven by elapsed seconds, moves the blink and the
// fade, and the fade reaches the sprites through SetAlpha. Destroy must run before the object goes
// away, since the view holds its sprites and surfaces by raw pointer.
constexpr auto kMapFormat = ovra::OVRA_PIXEL_FORMAT_R8G8B8A8;
constexpr auto kMapCopy = static_cast<DRAW_TYPE>(0);
constexpr auto kMapPlain = static_cast<DRAW_TYPE>(2);
constexpr auto kMapStretch = static_cast<DRAW_ACCESS_MODE>(1);
// A painted city's mask: its alpha, and the colour channels scaled from 255 to 0x40.
constexpr uint32_t kMapMaskAlpha = 0x24;
// Integer form of c * 64 / 255, rounded down: 16449 / 2^22 is just over 1/255, so 255 gives
// exactly 64, 128 gives 32 and 254 gives 63. The largest product, 255 * 64 * 16449, is about 268
// million and fits in 32 bits.
constexpr uint8_t byMapMaskChannel(uint8_t c) { return static_cast<uint8_t>((static_cast<uint32_t>(c) * 64u * 16449u) >> 22); }
// Update uses 1 minus the remaining time as the fade-in's progress without dividing by this
// constant, so another length needs that formula changed too. The fade-out does divide by its own
// length.
constexpr float kMapFadeInSeconds = 1.0f;
constexpr float kMapFadeOutSeconds = 3.0f;
// The header starts m_nFadeState at a literal 2, which has to stay equal to MAP_FADE_NONE;
// otherwise a new view would begin with a fade nobody asked for.
enum : int32_t { MAP_FADE_IN = 0, MAP_FADE_OUT = 1, MAP_FADE_NONE = 2 };


// The places DrawPoint puts on the map: the cities, the provinces, then battlefields and passes.
// Four names hold a glyph of the game font's own codes.
constexpr CEvMapView::SPlace kMapPlace[CEvMapView::kPlaceNum] = {
    {"\xE5\xF5\x95\xBD", 1080, 160},  // 0
    {"\x96\x6B\x95\xBD", 900, 230},  // 1
    {"\xE5\x48", 800, 237},  // 2
    {"\x93\xEC\x94\xE7", 830, 293},  // 3
    {"\xF0\x6D", 745, 365},  // 4
    {"\x90\x57\x97\x7A", 646, 318},  // 5
    {"\x95\xBD\x8C\xB4", 834, 339},  // 6
    {"\x96\x6B\x8A\x43", 975, 341},  // 7
    {"\x89\xBA\xF0\x60", 968, 423},  // 8
    {"\x8F\xAC\x9F\x8F", 907, 416},  // 9
    {"\xE0\x60\x97\x7A", 826, 389},  // 10
    {"\x92\xC2\x97\xAF", 767, 419},  // 11
    {"\x8B\x96\x8F\xB9", 727, 455},  // 12
    {"\x93\xF0\x93\xEC", 811, 498},  // 13
    {"\x97\x8C\x97\x7A", 653, 429},  // 14
    {"\x92\xB7\x88\xC0", 475, 440},  // 15
    {"\x93\x56\x90\x85", 294, 425},  // 16
    {"\x90\xBC\x97\xC1", 180, 317},  // 17
    {"\x8E\xF5\x8F\x74", 897, 497},  // 18
    {"\x9C\x49\x8D\x5D", 875, 562},  // 19
    {"\x8C\x9A\x8B\xC6", 1008, 516},  // 20
    {"\x8C\xE0", 1102, 519},  // 21
    {"\x89\xEF\x8C\x6D", 1126, 572},  // 22
    {"\x8E\xC4\x8C\x4B", 798, 589},  // 23
    {"\x88\xB6", 659, 473},  // 24
    {"\x90\x56\x96\xEC", 680, 505},  // 25
    {"\xE5\xF5\x97\x7A", 611, 521},  // 26
    {"\x8D\x5D\x89\xC4", 747, 560},  // 27
    {"\x8F\xE3\x97\x66", 521, 506},  // 28
    {"\x8D\x5D\x97\xCB", 650, 575},  // 29
    {"\x92\xB7\x8D\xB9", 707, 641},  // 30
    {"\x95\x90\x97\xCB", 606, 614},  // 31
    {"\x8C\x6A\x97\x7A", 720, 714},  // 32
    {"\x97\xEB\x97\xCB", 620, 700},  // 33
    {"\x89\x69\x88\xC0", 500, 555},  // 34
    {"\x8A\xBF\x92\x86", 378, 476},  // 35
    {"\x88\xB2\xE0\x4D", 266, 526},  // 36
    {"\x8D\x5D\x8F\x42", 340, 610},  // 37
    {"\x90\xAC\x93\x73", 217, 570},  // 38
    {"\x89\x5F\x93\xEC", 220, 730},  // 39
    {"\x97\x48\x8F\x42", 800, 237},  // 40
    {"\x99\x62\x8F\x42", 745, 365},  // 41
    {"\x9B\xF3\x8F\x42", 646, 318},  // 42
    {"\x90\xC2\x8F\x42", 975, 341},  // 43
    {"\x8F\x99\x8F\x42", 968, 423},  // 44
    {"\xF0\x4B\x8F\x42", 826, 389},  // 45
    {"\x98\xAC\x8F\x42", 727, 455},  // 46
    {"\x8E\x69\x8F\x42", 653, 429},  // 47
    {"\xE8\xB4\x8F\x42", 475, 440},  // 48
    {"\x97\xC1\x8F\x42", 180, 317},  // 49
    {"\x97\x67\x8F\x42", 1008, 516},  // 50
    {"\x8C\x74\x8F\x42", 611, 521},  // 51
    {"\x89\x76\x8F\x42", 217, 570},  // 52
    {"\xE7\xE8\x8E\xAD", 743, 336},  // 53
    {"\x8A\x45\x8B\xB4", 785, 343},  // 54
    {"\x94\x92\x94\x6E", 773, 392},  // 55
    {"\x89\x84\x92\xC3", 742, 397},  // 56
    {"\x8A\xAF\x93\x6E", 730, 420},  // 57
    {"\x90\xD4\x95\xC7", 745, 589},  // 58
    {"\xE0\x4D\x8A\xD6", 544, 432},  // 59
    {"\xE4\xD1\x96\x47\x8A\xD6", 310, 509},  // 60
    {"\xF1\x40\x8F\xE9", 234, 554},  // 61
    {"\x8F\xE3\x93\x7D", 670, 368},  // 62
    {"\x92\xB7\x95\xBD", 666, 389},  // 63
    {"\x88\xCE\x97\xCB", 600, 560},  // 64

};

// A surface of the view's own, cleared, with the part stretched over it; null when it cannot be made.
CQuorSurface* pMapPartSurface(int32_t part, int32_t width, int32_t height, ovra::IMemoryAllocator* allocator) {
    CQuorSurface* surface = pNewWidgetSurface(allocator);
    if (surface == nullptr) {
        return nullptr;
    }
    // The surface is created at the exact target size, and the part is stretched to fill it. On
    // failure the surface is cleared and null is returned, so callers have only the null case to
    // handle.
    if (!surface->bCreateEmptyImage(width, height, allocator, kMapFormat, 1)) {
        surface->Clear();
        return nullptr;
    }
    surface->DrawFillClear(0);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), surface, CREGION(0, 0, width, height), kMapCopy,
                                        kMapStretch);
    return surface;
}

// An image sprite at region with its own surface showing the part.
CImageSprite* pMapPartSprite(int32_t part, const CREGION& region, uint32_t priority, ovra::IMemoryAllocator* allocator) {
    auto* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    if (!sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), nullptr,
                             nullptr, nullptr, nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    // The sprite was initialised with its own surface of the region's size, so the part is drawn
    // from (0, 0) and not from the region's screen position. Without such a surface the sprite is
    // still returned, just with nothing drawn on it.
    if (CQuorSurface* own = sprite->pGetOwnSurface(); own != nullptr) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), own,
                                            CREGION(0, 0, region.width, region.height), kMapCopy, kMapStretch);
    }
    // Sprites start hidden; UpdateVisible shows them once a city is painted or a slot is filled.
    sprite->SetVisible(0);
    return sprite;
}

// Serves the image and font sprites, which both end with Terminate. The pointer is taken by
// reference and set to null, so a second call on the same member does nothing.
template <class TSprite>
void FreeMapSprite(TSprite*& sprite, ovra::IMemoryAllocator* allocator) {
    if (sprite == nullptr) {
        return;
    }
    sprite->Terminate();
    DeleteWidgetObject(sprite, allocator);
    sprite = nullptr;
}

void FreeMapSurface(CQuorSurface*& surface) {
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

int32_t nMapScaled(int32_t value, float scale) { return static_cast<int32_t>(static_cast<float>(value) * scale); }

}  // namespace

// The coordinates in the returned entry are the raw table values; DrawPoint converts them before
// they are map coordinates.
const CEvMapView::SPlace* CEvMapView::pGetPlace(int32_t place) {
    return place >= 0 && place < kPlaceNum ? &kMapPlace[place] : nullptr;
}

// The area is unscaled and relative to the map's corner, whatever the screen size. An index
// outside 0-39 gives an empty region.
CREGION CEvMapView::rgGetCityArea(int32_t city) { return bCity(city) ? kEvMapCityArea[city] : CREGION(0, 0, 0, 0); }

// These two arrays have no initialiser in the header, so they are filled here. DrawPoint
// recognises a free slot by the -1 in m_anPlace, and -1 as the force marks a city as unpainted.
CEvMapView::CEvMapView() {
    for (EForce& force : m_aeAreaForce) {
        force = static_cast<EForce>(-1);
    }
    for (int32_t& place : m_anPlace) {
        place = -1;
    }
}

CEvMapView::~CEvMapView() = default;

// Visits the masks, then each slot's point, plate and name. Entries that could not be created are
// passed on as null, so each step has to test its pointer. The base sprite is not included and is
// handled by the callers or by CView.
template <class TStep>
void CEvMapView::ForEachSprite(TStep step) {
    for (CImageSprite* mask : m_apcArea) {
        step(static_cast<CQuorSprite*>(mask));
    }
    for (int32_t i = 0; i < kPointNum; ++i) {
        step(m_apcPoint[i]);
        step(static_cast<CQuorSprite*>(m_apcPlate[i]));
        step(static_cast<CQuorSprite*>(m_apcName[i]));
    }
}

void CEvMapView::Create(uint32_t id, uint32_t priority, CField* parent, ovra::IMemoryAllocator* allocator) {
    m_pAllocator = pWidgetAllocator(allocator);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Only the width decides the scale, and the height follows it to keep the map's proportions. A
    // 1024x768 screen gives scale 0.8, height 576 and region (0, 96, 1024, 576); a 1920x1080
    // screen keeps scale 1 and centres the map at (320, 180).
    if (screen.x < kMapWidth) {
        m_fScale = static_cast<float>(screen.x) / static_cast<float>(kMapWidth);
        const int32_t height = nMapScaled(kMapHeight, m_fScale);
        m_rgRegion = CREGION(0, (screen.y - height) / 2, screen.x, height);
    } else {
        m_fScale = 1.0f;
        m_rgRegion = CREGION((screen.x - kMapWidth) / 2, (screen.y - kMapHeight) / 2, kMapWidth, kMapHeight);
    }
    CView::Create(id, priority, m_rgRegion, parent, m_pAllocator);
    CreateBase();
    CPartsMgr* parts = pGetPartsMgr();
    // The part group has to be loaded before the masks and points are made, as they draw their
    // pixels from it. Each part is drawn into a surface of the view's own, so the group can be
    // unloaded straight afterwards. It is unloaded only if this call loaded it.
    const bool loaded = parts != nullptr && parts->Load(static_cast<EG1T>(kPartGroup), -1, nullptr);
    CreateAreaMask();
    CreatePoint();
    if (loaded) {
        parts->UnLoad(static_cast<EG1T>(kPartGroup), -1, nullptr);
    }
    UpdateVisible();
}

void CEvMapView::CreateBase() {
    const int32_t width = m_rgRegion.width;
    const int32_t height = m_rgRegion.height;
    if (!CreateBaseSprite(CREGION(0, 0, width, height))) {
        return;
    }
    m_pcMapSurface = pNewWidgetSurface(m_pAllocator);
    if (m_pcMapSurface == nullptr) {
        return;
    }
    if (!m_pcMapSurface->bCreateEmptyImage(width, height, m_pAllocator, kMapFormat, 1)) {
        FreeMapSurface(m_pcMapSurface);
        return;
    }
    // The surface is cleared before the picture is tried, so a picture that cannot be opened or
    // decoded leaves an empty map, and the view is still set up with its masks and points.
    m_pcMapSurface->DrawFillClear(0);
    CArchiveInputStream stream;
    CQuorSurface* picture = nullptr;
    uint32_t count = 0;
    if (stream.Open(kMapPicture) && CQuorSurface::bCreateFromStream(&stream, picture, count, m_pAllocator) &&
        picture != nullptr && count > 0) {
        LayoutHelper::DrawSurface(m_pcMapSurface, picture, CREGION(0, 0, kMapWidth, kMapHeight),
                                  CREGION(0, 0, width, height), 255, kMapStretch, kMapCopy);
    }
    // The decoded picture is only a source for the scaled copy in m_pcMapSurface, so it is
    // released here whether or not it was drawn.
    if (picture != nullptr) {
        CQuorSurface::DestroyFromStream(picture, count);
    }
    stream.Close();
    SetBaseSpriteSurface(m_pcMapSurface);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, width, height));
}

void CEvMapView::CreateAreaMask() {
    const uint32_t priority = uiGetPriority() + 1;
    for (int32_t c = 0; c < kCityNum; ++c) {
        const CREGION& a = kEvMapCityArea[c];
        // Masks are placed in screen coordinates, so the view's corner is added after scaling. On
        // a 1024x768 screen, city 0 at (994, 57, 116, 112) lands at (795, 141, 92, 89): 994 * 0.8
        // is cut to 795, and 57 * 0.8 is cut to 45 before 96 is added.
        const CREGION region(nMapScaled(a.x, m_fScale) + m_rgRegion.x, nMapScaled(a.y, m_fScale) + m_rgRegion.y,
                             nMapScaled(a.width, m_fScale), nMapScaled(a.height, m_fScale));
        // Mask parts are numbered consecutively in city order, so the part's offset from the first
        // mask must match the index in the area table.
        m_apcArea[c] = pMapPartSprite(kMaskPartFirst + c, region, priority, m_pAllocator);
    }
}

void CEvMapView::CreatePoint() {
    // One strip holding all nine frames side by side, 396 by 36, is shared by the 16 point
    // sprites. Each sprite shows a 44-pixel window of it, which Update moves along.
    m_pcPointSurface = pMapPartSurface(kPointPart, kPointWidth * kPointFrames, kPointHeight, m_pAllocator);
    const uint32_t priority = uiGetPriority();
    for (int32_t i = 0; i < kPointNum; ++i) {
        if (m_pcPointSurface != nullptr) {
            auto* point = pNewWidgetObject<CQuorSprite>(m_pAllocator);
            if (point != nullptr) {
                point->bCreate(m_pcPointSurface, priority + 2, nullptr, kMapPlain);
                point->SetSrcRegion(CREGION(0, 0, kPointWidth, kPointHeight));
                point->SetArea(CREGION(0, 0, kPointWidth, kPointHeight));
                point->SetVisible(0);
            }
            m_apcPoint[i] = point;
        }
        // The priorities keep a slot's layers apart: plate at +1, the same as the city masks,
        // point at +2 and name at +3.
        m_apcPlate[i] = pMapPartSprite(kPlatePart, CREGION(0, 0, kPlateWidth, kPlateHeight), priority + 1, m_pAllocator);
        auto* name = pNewWidgetObject<CFontSprite>(m_pAllocator);
        if (name != nullptr && !name->bInitialize(CNPOINT(0, 0), priority + 3, CNPOINT(kPlateWidth, kPlateHeight),
                                                  nullptr, m_pAllocator)) {
            DeleteWidgetObject(name, m_pAllocator);
        }
        if (name != nullptr) {
            name->SetVisible(0);
        }
        m_apcName[i] = name;
    }
}

// The view's own sprites go first, and the base class is torn down last, inside DeleteBase.
void CEvMapView::Destroy() {
    DeletePoint();
    DeleteAreaMask();
    DeleteBase();
}

void CEvMapView::DeletePoint() {
    for (int32_t i = 0; i < kPointNum; ++i) {
        if (m_apcPoint[i] != nullptr) {
            m_apcPoint[i]->Destroy();
            DeleteWidgetObject(m_apcPoint[i], m_pAllocator);
            m_apcPoint[i] = nullptr;
        }
        FreeMapSprite(m_apcPlate[i], m_pAllocator);
        FreeMapSprite(m_apcName[i], m_pAllocator);
    }
    // The shared strip is released only after the loop, when no point sprite refers to it any
    // more.
    FreeMapSurface(m_pcPointSurface);
}

void CEvMapView::DeleteAreaMask() {
    for (CImageSprite*& mask : m_apcArea) {
        FreeMapSprite(mask, m_pAllocator);
    }
}

void CEvMapView::DeleteBase() {
    // The qualified call matters: a plain Destroy() would dispatch to this class's override, which
    // calls DeleteBase again without end. The map surface is freed afterwards because the base
    // sprite was given it to show.
    CView::Destroy();
    FreeMapSurface(m_pcMapSurface);
}

void CEvMapView::PaintArea(ECity city, EForce force) {
    // bCity is tested first, so an index out of range reaches neither the city lookup nor the
    // arrays. A city without valid data is ignored and keeps its earlier paint.
    if (!bCity(city) || pcValid(cGetCityElement()->pcGetCity(city)) == nullptr) {
        return;
    }
    m_aeAreaForce[city] = force;
    const CForce* holder = realm_lookup::pcValidForce(force);
    if (holder != nullptr && m_apcArea[city] != nullptr) {
        const SColor_BE colour = sGetForceColour(holder->nGetColor()).cloth;
        // Packs alpha, red, green and blue from the top byte down: a cloth colour of (255, 128, 0)
        // becomes 0x24402000. For a force that does not exist the old colour stays on the mask,
        // and UpdateVisible hides it instead.
        m_apcArea[city]->SetColour(kMapMaskAlpha << 24 | static_cast<uint32_t>(byMapMaskChannel(colour.byR())) << 16 |
                                   static_cast<uint32_t>(byMapMaskChannel(colour.byG())) << 8 |
                                   byMapMaskChannel(colour.byB()));
    }
    UpdateVisible();
}

void CEvMapView::RegisterPoint(int32_t slot, int32_t x, int32_t y, const char* name, int32_t redraw) {
    if (!bSlot(slot)) {
        return;
    }
    // Takes unscaled map coordinates and stores screen coordinates, which is what UpdateVisible
    // and Update test later. Only the position is scaled; the point and plate keep their pixel
    // sizes on a narrow screen.
    if (m_fScale != 1.0f) {
        x = nMapScaled(x, m_fScale);
        y = nMapScaled(y, m_fScale);
    }
    x += m_rgRegion.x;
    y += m_rgRegion.y;
    SPointData& point = m_aPoint[slot];
    point.x = x;
    point.y = y;
    // Seven bytes at most, never half a double-byte character.
    szStrNCpy(point.szName, name != nullptr ? name : "", kNameBytes - 1);
    if (m_apcPoint[slot] != nullptr) {
        m_apcPoint[slot]->SetArea(CREGION(x - kPointWidth / 2, y - kPointHeight / 2, kPointWidth, kPointHeight));
    }
    // The plate and name start at the point's right edge, level with its top. A point centred on
    // (814, 243) covers (792, 225, 44, 36), so its label begins at (836, 225).
    const CNPOINT label(x + kPointWidth / 2, y - kPointHeight / 2);
    if (m_apcPlate[slot] != nullptr) {
        m_apcPlate[slot]->SetAreaPos(label);
    }
    if (m_apcName[slot] != nullptr) {
        m_apcName[slot]->SetAreaPos(label);
        LayoutHelper::STextSpriteInfo info{point.szName, TEXT_LOCATE_CENTER, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_apcName[slot], info, FONT_TYPE_20);
    }
    if (redraw != 0) {
        UpdateVisible();
    }
}

void CEvMapView::UnregisterPoint(int32_t slot, int32_t redraw) {
    if (!bSlot(slot)) {
        return;
    }
    // The reset puts both coordinates back to -1, which UpdateVisible reads as an empty slot. With
    // redraw 0 the sprites stay as they are until the next UpdateVisible, which lets a caller
    // change several slots and refresh once.
    m_aPoint[slot] = SPointData{};
    if (redraw != 0) {
        UpdateVisible();
    }
}

void CEvMapView::DrawPoint(uint32_t place, int32_t withName) {
    if (place >= static_cast<uint32_t>(kPlaceNum)) {
        return;
    }
    // A slot counts as free by m_anPlace alone. RegisterPoint does not write that array, so a slot
    // filled directly through it can be picked and overwritten here. Drawing the same place twice
    // takes two slots, and with all 16 taken the request is dropped.
    int32_t slot = 0;
    while (slot < kPointNum && m_anPlace[slot] != -1) {
        ++slot;
    }
    if (slot == kPointNum) {
        return;
    }
    m_anPlace[slot] = static_cast<int32_t>(place);
    const SPlace& entry = kMapPlace[place];
    // Converts table coordinates to map coordinates, with the fraction cut before the offset is
    // added. Place 6 at (834, 339) gives 750 + 64 = 814 and 305 - 62 = 243.
    const int32_t x = static_cast<int32_t>(static_cast<float>(entry.x) * 0.9f) + 64;
    const int32_t y = static_cast<int32_t>(static_cast<float>(entry.y) * 0.9f) - 62;
    const char* name = "";
    if (withName != 0) {
        // The first 40 places share their index with the cities, so a valid city supplies its
        // current name from the game data. Other places, and cities without valid data, use the
        // table's name.
        const CCity* city = place < static_cast<uint32_t>(kCityNum)
                                ? pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(place)))
                                : nullptr;
        name = city != nullptr ? city->strGetName() : entry.pszName;
    }
    RegisterPoint(slot, x, y, name, 1);
}

void CEvMapView::ErasePoint(uint32_t place) {
    for (int32_t slot = 0; slot < kPointNum; ++slot) {
        // Passing -1 also empties slots that were filled through RegisterPoint and carry no place.
        // Any other value clears every slot holding that place, duplicates included.
        if (place == static_cast<uint32_t>(-1) || m_anPlace[slot] == static_cast<int32_t>(place)) {
            UnregisterPoint(slot, 1);
            // The slot is free again: a map that draws and erases its points in turn never runs out.
            m_anPlace[slot] = -1;
        }
    }
}

// Only arms the timer; the alpha first changes in the next Update. Calling either fade during
// another replaces it and starts from that fade's own beginning, not from the current alpha.
// Neither fade changes visibility, so after a fade-out the view is still visible at alpha 0.
void CEvMapView::FadeIn() {
    m_fFadeTimer = kMapFadeInSeconds;
    m_nFadeState = MAP_FADE_IN;
}

void CEvMapView::FadeOut() {
    m_fFadeTimer = kMapFadeOutSeconds;
    m_nFadeState = MAP_FADE_OUT;
}

void CEvMapView::UpdateVisible() {
    // While the view is hidden nothing is touched, so painting or placing cannot bring single
    // sprites onto the screen. The arrays keep the changes, and SetVisible applies them when the
    // view is shown.
    if (!isVisible()) {
        return;
    }
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (m_apcArea[c] != nullptr) {
            m_apcArea[c]->SetVisible(realm_lookup::pcValidForce(m_aeAreaForce[c]) != nullptr ? 1 : 0);
        }
    }
    for (int32_t i = 0; i < kPointNum; ++i) {
        const int32_t shown = m_aPoint[i].x >= 0 && m_aPoint[i].y >= 0 ? 1 : 0;
        for (CQuorSprite* sprite : {m_apcPoint[i], static_cast<CQuorSprite*>(m_apcPlate[i]),
                                    static_cast<CQuorSprite*>(m_apcName[i])}) {
            if (sprite != nullptr) {
                sprite->SetVisible(shown);
            }
        }
    }
}

void CEvMapView::SetVisible(int32_t visible) {
    // This pass is what hides the sprites, since UpdateVisible returns early for a hidden view.
    // When showing, it turns on everything, and UpdateVisible then hides unpainted masks and empty
    // slots. CView::SetVisible has to come between them because UpdateVisible asks isVisible().
    ForEachSprite([visible](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    });
    CView::SetVisible(visible);
    UpdateVisible();
}

void CEvMapView::SetAlpha(uint8_t alpha) {
    if (CQuorSprite* base = pcGetBaseSprite(); base != nullptr) {
        base->SetAlpha(alpha);
    }
    // Hidden sprites get the alpha as well, so one that appears during or after a fade matches the
    // rest of the map.
    ForEachSprite([alpha](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->SetAlpha(alpha);
        }
    });
}

bool CEvMapView::bAddToManager() {
    bool ok = true;
    ForEachSprite([&ok](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            // The call stands before "&& ok" so that one failure does not short-circuit the rest:
            // every sprite is still added, and the result reports whether all of them succeeded.
            // Removal below follows the same order.
            ok = sprite->bAddToManager() && ok;
        }
    });
    return CView::bAddToManager() && ok;
}

bool CEvMapView::bRemoveFromManager() {
    bool ok = true;
    ForEachSprite([&ok](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            ok = sprite->bRemoveFromManager() && ok;
        }
    });
    return CView::bRemoveFromManager() && ok;
}

void CEvMapView::Update(float seconds) {
    m_fBlinkTimer += seconds;
    // A loop rather than one subtraction, so a frame longer than a whole blink cycle still leaves
    // the timer within it.
    while (m_fBlinkTimer > kBlinkSeconds) {
        m_fBlinkTimer -= kBlinkSeconds;
    }
    // Nine frames share 1.35 seconds, 0.15 each: a timer of 1.0 gives 6.67, cut to frame 6, whose
    // window starts at x = 264 in the strip. The wrap above lets the timer equal 1.35 exactly,
    // which would give frame 9, so the result is limited to 8.
    m_nBlinkFrame = static_cast<int32_t>(static_cast<float>(kPointFrames) * m_fBlinkTimer / kBlinkSeconds);
    if (m_nBlinkFrame > kPointFrames - 1) {
        m_nBlinkFrame = kPointFrames - 1;
    }
    for (int32_t i = 0; i < kPointNum; ++i) {
        if (m_apcPoint[i] != nullptr && m_aPoint[i].x >= 0 && m_aPoint[i].y >= 0) {
            m_apcPoint[i]->SetSrcRegion(CREGION(kPointWidth * m_nBlinkFrame, 0, kPointWidth, kPointHeight));
        }
    }
    // The timer counts down to zero, so it holds the time left. With 0.25 seconds left a fade-in
    // sets alpha 191; with 1.5 of 3 seconds left a fade-out sets 127.
    if (m_nFadeState != MAP_FADE_NONE) {
        m_fFadeTimer -= seconds;
        if (m_fFadeTimer <= 0.0f) {
            // The fade ends at its target, however long the last frame was.
            SetAlpha(m_nFadeState == MAP_FADE_IN ? 255 : 0);
            m_fFadeTimer = 0.0f;
            m_nFadeState = MAP_FADE_NONE;
        } else if (m_nFadeState == MAP_FADE_IN) {
            SetAlpha(static_cast<uint8_t>(static_cast<int32_t>(255.0f * (1.0f - m_fFadeTimer))));
        } else {
            SetAlpha(static_cast<uint8_t>(static_cast<int32_t>(255.0f * m_fFadeTimer / kMapFadeOutSeconds)));
        }
    }
    CView::Update(seconds);
}
