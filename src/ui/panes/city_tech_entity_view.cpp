// The city technology plate: its art by status, its icon, name, requirement rows, digits and bars.
#include "ui/panes/city_tech_entity_view.h"

#include <algorithm>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/house_design.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace city_tech_entity_view_cpp {

// The art of a status (0 in effect, 1 not, 2 held back by a secret plan).
struct SArt {
    // UI part of the plate's base picture. Create looks it up and keeps it in m_nBasePart.
    int32_t nBase;
    int32_t nNameColour;
    // Added to the base from nIconBase. It runs from 0 to 2, and the icon bases lie three apart,
    // so a variant never runs into the next technology's icons.
    int32_t nIconVariant;
    int32_t nKindBase;
    // Part of the digit 0. The digits 1 to 9 follow it, and the part ten past it is the separator
    // between the two levels.
    int32_t nDigitBase;
    // One part serves both bars of a row. The held level and the reachable level differ by colour
    // and width, not by art.
    int32_t nBar;
};
// Indexed directly by status, so the order of the rows must follow the status numbers. The icon
// variants are not in status order: status 0 uses variant 1 and status 1 uses variant 0.
constexpr SArt kaArt[3] = {{4885, 109, 1, 5288, 5326, 4888},
                           {4884, 108, 0, 5279, 5315, 4887},
                           {4886, 110, 2, 5297, 5337, 4889}};
// The kind icons' offsets by facility kind 0..7.
constexpr int32_t kaKindOffset[8] = {0, 1, 2, 3, 4, 6, 7, 8};
// Exclusive upper bound of the technologies that get a name. Create compares as unsigned, so -1
// fails the same test.
constexpr int32_t kTechNone = 37;

// Null for any status outside 0 to 2, including the -1 a fresh parameter block starts with.
// Callers test the result and then draw nothing that depends on the status.
const SArt* pArt(ECityTechStatus status)
{
    return status >= 0 && status < 3 ? &kaArt[status] : nullptr;
}

// The icon base of a technology by its type (type 2 by the technology itself); -1 for none.
int32_t nIconBase(const CCityTech& tech)
{
    switch (tech.nGetType()) {
    case 0:
        return 4841;
    case 1:
        return 4844;
    case 3:
        return 4859;
    case 4:
        return 4862;
    // These four bases fill the range between type 1 and type 3, again three parts apart. Any
    // other technology of this type has no icon, and CreateSprite then leaves the icon slot empty.
    case 2:
        switch (static_cast<int32_t>(tech.eGetIndex())) {
        case 12:
            return 4847;
        case 13:
            return 4850;
        case 14:
            return 4853;
        case 15:
            return 4856;
        default:
            return -1;
        }
    default:
        return -1;
    }
}

}  // namespace city_tech_entity_view_cpp

using namespace city_tech_entity_view_cpp;

CCityTechEntityView::~CCityTechEntityView() { DestroySprite(); }

int32_t CCityTechEntityView::nBarWidth(int32_t have, int32_t need, int32_t width)
{
    // Also keeps the division below from meeting a zero.
    if (need <= 0) {
        return width;
    }
    // The product is taken before the integer division: 7 of 10 in a width of 96 gives 672 / 10 =
    // 67, where dividing first would give 0. A level above the requirement, such as 15 of 10,
    // would give 144 and is cut to 96.
    return std::min(width, have * width / need);
}

int32_t CCityTechEntityView::nGetHouseLevelMax(const CCity* city, EHouseDesignKind kind)
{
    if (city == nullptr) {
        return 0;
    }
    // The kind -1 asks for the empty places. Two facilities of the kind and one empty place give 5
    // * (2 + 1) = 15.
    return 5 * (city->nGetHouseDesignKindNum(kind, 0, 0, nullptr) +
                city->nGetHouseDesignKindNum(static_cast<EHouseDesignKind>(-1), 0, 0, nullptr));
}

ECityTech CCityTechEntityView::eGetCityTech() const
{
    const CCityTechEntity* entity = pcBound(g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(m_Param.eEntity));
    return entity != nullptr ? entity->eGetCityTech() : static_cast<ECityTech>(-1);
}

bool CCityTechEntityView::bNeedToBreakHouse(EHouseDesignKind kind, int32_t row) const
{
    // Tested before any record is looked up, so a kind or row past the range answers false even
    // when the entity is missing.
    if (static_cast<int32_t>(kind) >= 8 || row >= kRows) {
        return false;
    }
    const CCityTechEntity* entity = pcBound(g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(m_Param.eEntity));
    const CCity* city = entity != nullptr ? pcValid(g_GameData.cGetCityElement()->pcGetCity(entity->eGetCity())) : nullptr;
    const CCityTech* tech = entity != nullptr ? entity->pcGetCityTech() : nullptr;
    if (city == nullptr || tech == nullptr) {
        return true;
    }
    // The comparison is strict: a city that can reach 15 meets a requirement of 15, and only 16 or
    // more counts as out of reach.
    return nGetHouseLevelMax(city, kind) < tech->nGetRequiredLv(row);
}

bool CCityTechEntityView::Create(const SCityTechEntityViewParam& param)
{
    // The copy outlives the call. CreateSprite reads the entity and status from it, and Update
    // changes those two fields and passes the whole block back in.
    m_Param = param;
    // The resolved allocator replaces the one passed in, so the sprites are later given back
    // through the same allocator that made them.
    m_Param.pAllocator = pWidgetAllocator(param.pAllocator);
    CView::Create(param.uiId, param.uiPriority, CREGION(0, 0, kWidth, kHeight), param.pParent, m_Param.pAllocator);
    CreateBaseSprite(CREGION(0, 0, kWidth, kHeight));
    const SArt* art = pArt(m_Param.eStatus);
    m_nBasePart = art != nullptr ? art->nBase : -1;
    m_nNameColour = art != nullptr ? art->nNameColour : -1;
    if (art != nullptr) {
        CREGION region;
        CQuorSurface* base = pGetPartsMgr() != nullptr
                                 ? pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(art->nBase), &region)
                                 : nullptr;
        if (base != nullptr) {
            SetBaseSpriteSurface(base);
            SetBaseSpriteSurfaceRegion(region);
        }
    }
    if (pcGetBaseSprite() != nullptr) {
        pcGetBaseSprite()->bAddToManager();
    }
    m_pcName = pNewWidgetObject<CFontSprite>(m_Param.pAllocator);
    if (m_pcName != nullptr &&
        !m_pcName->bInitialize(CNPOINT(51, 15), param.uiPriority + 1, CNPOINT(120, 24), this, m_Param.pAllocator)) {
        DeleteWidgetObject(m_pcName, m_Param.pAllocator);
    }
    const CCityTechEntity* entity = pcBound(g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(m_Param.eEntity));
    if (m_pcName != nullptr) {
        m_pcName->bAddToManager();
        // The unsigned comparison rejects -1 along with everything from 37 up. When it fails the
        // name sprite still exists, but no text is set on it.
        if (entity != nullptr && static_cast<uint32_t>(entity->eGetCityTech()) < static_cast<uint32_t>(kTechNone) &&
            art != nullptr) {
            LayoutHelper::STextSpriteInfo info{entity->strGetName(), TEXT_LOCATE_CENTER,
                                               static_cast<EFontColor>(art->nNameColour), 0};
            LayoutHelper::SetTextSpriteInfo(m_pcName, info, static_cast<EFontType>(2));
        }
    }
    // Comes after CView::Create because PutSlot builds each sprite's priority on the view's own,
    // and after m_Param is filled because the entity and status are read from there.
    CreateSprite();
    return true;
}

void CCityTechEntityView::Update(ECityTechEntity entity, ECityTechStatus status)
{
    // Read before the teardown and put back at the end, so rebuilding a hidden plate does not
    // bring it into sight.
    const bool visible = isVisible();
    Destroy();
    m_Param.eEntity = entity;
    m_Param.eStatus = status;
    // The argument is m_Param itself, so the assignment at the start of Create copies the block
    // onto itself. Id, priority, parent and allocator carry over because Destroy leaves m_Param
    // alone.
    Create(m_Param);
    SetVisible(visible ? 1 : 0);
}

void CCityTechEntityView::PutSlot(int32_t slot, int32_t part, int32_t x, int32_t y, uint32_t priority, uint32_t colour)
{
    // The slot record is filled even when no sprite can be made, so readers of rGetSlot still
    // learn the part, place and colour. The index is not checked and an earlier sprite pointer
    // would be overwritten, so a build puts each slot once, after DestroySprite has emptied them.
    SSlot& s = m_aSlot[slot];
    s.nPart = part;
    s.uiPriority = priority;
    s.dwColour = colour;
    CREGION region;
    CQuorSurface* surface = pGetPartsMgr() != nullptr ? pGetPartsMgr()->pGetParts(static_cast<ESurfaceParts>(part), &region)
                                                      : nullptr;
    // Without the part's art the slot keeps the digits' and icons' common size.
    s.area = surface != nullptr ? CREGION(x, y, region.width, region.height) : CREGION(x, y, 0, 0);
    if (surface == nullptr) {
        return;
    }
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(m_Param.pAllocator);
    // A failed allocation and a failed initialisation take the same way out, leaving the slot's
    // sprite pointer null. The slot's priority counts from the view's, so the plate keeps its
    // inner order wherever it is stacked.
    if (sprite == nullptr || !sprite->bInitialize(CNPOINT(x, y), uiGetPriority() + priority,
                                                  static_cast<ESurfaceParts>(part), this, 0, m_Param.pAllocator)) {
        DeleteWidgetObject(sprite, m_Param.pAllocator);
        return;
    }
    sprite->SetColour(colour);
    sprite->bAddToManager();
    m_apcSprite[slot] = sprite;
}

void CCityTechEntityView::CreateSprite()
{
    const CCityTechEntity* entity = pcBound(g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(m_Param.eEntity));
    const CCityTech* tech = entity != nullptr ? entity->pcGetCityTech() : nullptr;
    const CCity* city = entity != nullptr ? pcValid(g_GameData.cGetCityElement()->pcGetCity(entity->eGetCity())) : nullptr;
    const SArt* art = pArt(m_Param.eStatus);
    // A status of none comes only from a place whose entity does not resolve, which stops here already:
    // no view shows the icon before a kind's first (the city view's flash part).
    if (city == nullptr || tech == nullptr || art == nullptr) {
        return;
    }
    const int32_t icon = nIconBase(*tech);
    // A technology of type 1 under status 2 shows part 4844 + 2 = 4846.
    if (icon >= 0) {
        PutSlot(kSlotIcon, icon + art->nIconVariant, 6, 10, 1);
    }
    for (int32_t r = 0; r < kRows; ++r) {
        const EHouseDesignKind kind = tech->eGetHouse(static_cast<uint32_t>(r));
        // The unsigned comparison also catches -1. A row without a requirement leaves its slots
        // empty, and the rows after it keep their own height instead of moving up.
        if (static_cast<uint32_t>(kind) >= 8u) {
            continue;
        }
        const int32_t have = city->nGetHouseDesignKindLv(kind, 1, 0, nullptr);
        const int32_t need = tech->nGetRequiredLv(r);
        CreateHouse(r, kind);
        CreateNumber(r, have, need, bNeedToBreakHouse(kind, r) ? 1 : 0);
    }
}

void CCityTechEntityView::CreateHouse(int32_t row, EHouseDesignKind kind)
{
    const SArt* art = pArt(m_Param.eStatus);
    if (art == nullptr || static_cast<uint32_t>(kind) >= 8u) {
        return;
    }
    // Rows stand 23 apart, at y 44, 67 and 90. Under status 1, kind 5 in row 2 shows part 5279 + 6
    // = 5285, because the offsets skip 5.
    PutSlot(kSlotKind + row, art->nKindBase + kaKindOffset[kind], 21, 44 + 23 * row, 1);
}

void CCityTechEntityView::CreateNumber(int32_t row, int32_t have, int32_t need, int32_t outOfReach)
{
    const SArt* art = pArt(m_Param.eStatus);
    if (art == nullptr) {
        return;
    }
    const int32_t y = 41 + 23 * row;
    // Only the held level takes the tint. The separator and the required level stay neutral.
    const uint32_t haveColour = outOfReach != 0 ? kOutOfReach : kNeutral;
    // A level below 10 gets no tens digit, and its tens slot stays empty. A level of 27 puts digit
    // 2 here and digit 7 in the units slot.
    if (have / 10 > 0) {
        PutSlot(kSlotHaveTens + row, art->nDigitBase + have / 10 % 10, 136, y, 1, haveColour);
    }
    PutSlot(kSlotHaveUnits + row, art->nDigitBase + have % 10, 145, y, 1, haveColour);
    if (need / 10 > 0) {
        PutSlot(kSlotNeedTens + row, art->nDigitBase + need / 10 % 10, 163, y, 1);
    }
    PutSlot(kSlotNeedUnits + row, art->nDigitBase + need % 10, 172, y, 1);
    PutSlot(kSlotSeparator + row, art->nDigitBase + 10, 153, y, 1);

    // PutSlot must run first: it sets the area to the part's full width, which is then cut to the
    // level's share. The sprite was made at full size, so it has to be given the narrowed area as
    // well.
    auto putBar = [&](int32_t slot, int32_t level, uint32_t priority, uint32_t colour) {
        PutSlot(slot, art->nBar, 92, 55 + 23 * row, priority, colour);
        CREGION& area = m_aSlot[slot].area;
        area.width = nBarWidth(level, need, area.width);
        if (m_apcSprite[slot] != nullptr) {
            m_apcSprite[slot]->SetArea(area);
        }
    };
    // The held bar has priority 2 and the reachable bar 1, both at the same place. With 10 held,
    // 15 reachable and 20 required, they take a half and three quarters of the width.
    putBar(kSlotBar + row, have, 2, kNeutral);
    const CCityTechEntity* entity = pcBound(g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(m_Param.eEntity));
    const CCity* city = entity != nullptr ? pcValid(g_GameData.cGetCityElement()->pcGetCity(entity->eGetCity())) : nullptr;
    const CCityTech* tech = entity != nullptr ? entity->pcGetCityTech() : nullptr;
    // bNeedToBreakHouse also answers true when a record is missing, so outOfReach alone does not
    // prove that the city and technology exist.
    if (outOfReach != 0 && city != nullptr && tech != nullptr) {
        putBar(kSlotReach + row, nGetHouseLevelMax(city, tech->eGetHouse(static_cast<uint32_t>(row))), 1, kOutOfReach);
    }
}

void CCityTechEntityView::DestroySprite()
{
    DropEachTerminated(m_apcSprite, m_Param.pAllocator);
    for (SSlot& slot : m_aSlot) {
        // Returns the slot to part -1 and the neutral colour, so readers do not see the previous
        // technology's values.
        slot = SSlot{};
    }
    DropTerminated(m_pcName, m_Param.pAllocator);
}

void CCityTechEntityView::Destroy()
{
    // The slot and name sprites go first, while the view they were created under still stands. The
    // base sprite leaves the manager before it is destroyed, and CView::Destroy comes last.
    DestroySprite();
    if (pcGetBaseSprite() != nullptr) {
        pcGetBaseSprite()->bRemoveFromManager();
    }
    DestroyBaseSprite();
    m_nBasePart = -1;
    m_nNameColour = -1;
    CView::Destroy();
}

void CCityTechEntityView::SetVisible(int32_t visible)
{
    if (m_pcName != nullptr) {
        m_pcName->SetVisible(visible);
    }
    // Empty slots are normal here: a missing tens digit, an unused row or an unloaded part leaves
    // a null pointer.
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    if (pcGetBaseSprite() != nullptr) {
        pcGetBaseSprite()->SetVisible(visible);
    }
    CView::SetVisible(visible);
}

// Overrides the handler with an empty one, so the plate does not react to events passed to it.
void CCityTechEntityView::EventHandle(SEventRecord& /*record*/) {}

bool CCityTechEntityView::bAddToManager()
{
    // The base sprite has no place here or in bRemoveFromManager: Create adds it and Destroy takes
    // it out.
    AddSprites(m_apcSprite);
    if (m_pcName != nullptr) {
        m_pcName->bAddToManager();
    }
    return CView::bAddToManager();
}

bool CCityTechEntityView::bRemoveFromManager()
{
    RemoveSprites(m_apcSprite);
    if (m_pcName != nullptr) {
        m_pcName->bRemoveFromManager();
    }
    return CView::bRemoveFromManager();
}

void CCityTechEntityView::RenderSub(CQuorSurface* target, CNPOINT offset, const CQuorSprite* sprite,
                                    DRAW_TYPE type) const
{
    // Lets Render hand over each slot and the name without testing them first.
    if (target == nullptr || sprite == nullptr || sprite->pGetSurface() == nullptr || sprite->pGetParent() == nullptr) {
        return;
    }
    // A sprite's area is relative to its parent, so both positions and the offset are summed: the
    // icon at (6, 10) in a plate at (100, 50) with offset (0, 0) lands at (106, 60).
    const CREGION& area = sprite->rcGetArea();
    const CREGION& parent = sprite->pGetParent()->rcGetArea();
    LayoutHelper::DrawSurface(target, sprite->pGetSurface(), sprite->rcGetSrcRegion(),
                              CREGION(area.x + parent.x + offset.x, area.y + parent.y + offset.y, area.width,
                                      area.height),
                              sprite->dwGetColour(), 255, static_cast<DRAW_ACCESS_MODE>(0), type);
}

void CCityTechEntityView::Render(CQuorSurface* target, CNPOINT offset, DRAW_TYPE type) const
{
    // The base picture goes first because it fills the whole plate and would cover anything drawn
    // before it. The name comes last, over the slots.
    if (pcGetBaseSprite() != nullptr && pcGetBaseSprite()->pGetSurface() != nullptr) {
        const CREGION& area = rcGetArea();
        LayoutHelper::DrawSurface(target, pcGetBaseSprite()->pGetSurface(), pcGetBaseSprite()->rcGetSrcRegion(),
                                  CREGION(area.x + offset.x, area.y + offset.y, area.width, area.height), 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), type);
    }
    for (const CImageSprite* sprite : m_apcSprite) {
        RenderSub(target, offset, sprite, type);
    }
    RenderSub(target, offset, m_pcName, type);
}
