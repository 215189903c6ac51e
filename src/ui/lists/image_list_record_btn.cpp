// The secret plan's card, the facility design's, the city's and the treasure item's picture buttons.
#include "ui/lists/image_list_record_btn.h"

#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/list_param.h"
#include "params/param_city.h"
#include "params/param_house.h"
#include "params/param_item.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"

namespace image_list_record_btn_cpp {

// The facility kinds that have pictures.
constexpr int32_t kKindCount = 8;
// The still size class of the portrait cache.
constexpr enDiffSize kStillSize = static_cast<enDiffSize>(4);

// The row's record as T (null without a row).
template <class T>
const T* pcRecordOf(const CImageListBtn& button)
{
    // The cast is unchecked: T must be the record type that the owning list puts in its rows. Null
    // covers both a missing row and a row without data.
    const CSelData* row = button.pcGetRow();
    return row != nullptr ? static_cast<const T*>(row->pGetData()) : nullptr;
}

// Column 0 of a kind's column table for the record, in region, colour 0 or 4 by selectable.
template <class TParam>
void DrawNameCaption(CQuorSurface* state, const CImageListBtn& button, const CREGION& region)
{
    const LIST_PARAM* name = TParam::GetListParamChecked(0);
    const CSelData* row = button.pcGetRow();
    if (name == nullptr || name->pfnText == nullptr || row == nullptr || row->pGetData() == nullptr) {
        return;
    }
    LayoutHelper::DrawTextInRegion(state, region, name->pfnText(row->pGetData()), TEXT_LOCATE_CENTER,
                                   static_cast<EFontColor>(row->isSelectable() ? 0 : 4), FONT_TYPE_20);
}

// The plate when column A0 is set, then the name for each of A0 and A1 that is column 0.
template <class TParam>
void DrawNamedPlate(CQuorSurface* state, const CImageListBtn& button, const CREGION& plate, const CREGION& name)
{
    // A0 is the gate for plate and name. With A0 unset nothing is drawn even if A1 is 0; with A0 =
    // 3 and A1 = 0 both appear; with neither at 0 the plate stays empty.
    if (state == nullptr || button.pcGetRow() == nullptr || button.nGetColumnA(0) == button.nGetNoColumn()) {
        return;
    }
    button.DrawCaptionPlate(state, plate);
    for (int32_t i = 0; i < 2; ++i) {
        if (button.nGetColumnA(i) == 0) {
            DrawNameCaption<TParam>(state, button, name);
        }
    }
}

}  // namespace image_list_record_btn_cpp

// ======== the secret plan's card ========

CImageListHisakuBtn::CImageListHisakuBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                         const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize)
{
    SetNoColumn(-1);
}

void CImageListHisakuBtn::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent)
{
    CImageListBtn::Create(id, priority, region, parent);
    // The surface is made once and kept until Destroy, so a repeated Create does not replace it.
    // Resetting the last part makes the next GetSurface draw the card anew.
    if (m_pcPicture == nullptr) {
        m_pcPicture = pcNewSurface(kPictureSize.x, kPictureSize.y);
    }
    m_nLastPart = -1;
}

void CImageListHisakuBtn::Destroy()
{
    // The last part is forgotten together with the picture, or GetSurface would take the new
    // surface of a later Create for one that already shows the card.
    m_nLastPart = -1;
    if (m_pcPicture != nullptr) {
        m_pcPicture->Clear();
        m_pcPicture = nullptr;
    }
    CImageListBtn::Destroy();
}

int32_t CImageListHisakuBtn::nPlan() const
{
    const CHisaku* plan = image_list_record_btn_cpp::pcRecordOf<CHisaku>(*this);
    return plan != nullptr ? static_cast<int32_t>(plan->eGetIndex()) : -1;
}

int32_t CImageListHisakuBtn::nCardPartOf(int32_t plan, EButtonState state)
{
    // A plan number outside the plans has no card (the parts after the last card belong to others).
    if (plan < 0 || plan >= kPlanCount) {
        return -1;
    }
    // States from BTN_STATE_OFF on take the disabled cards, lower ones the normal cards. The plan
    // number is the offset in both ranges, and each is capped at its last part.
    if (state >= BTN_STATE_OFF) {
        return plan + kDisabledFirst > kDisabledLast ? kDisabledLast : plan + kDisabledFirst;
    }
    return plan + kCardFirst > kCardLast ? kCardLast : plan + kCardFirst;
}

void CImageListHisakuBtn::UpdateSurfaceImage()
{
    CPartsMgr* parts = pGetPartsMgr();
    if (pcGetRow() == nullptr || pcGetRow()->pGetData() == nullptr || parts == nullptr) {
        return;
    }
    // Each state gets its own card, with the region pGetParts reports for it. A state whose part
    // cannot be found is not set here.
    for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
        const auto state = static_cast<EButtonState>(s);
        const int32_t part = nCardPartOf(nPlan(), state);
        CREGION region;
        CQuorSurface* surface = part >= 0 ? parts->pGetParts(static_cast<ESurfaceParts>(part), &region) : nullptr;
        if (surface != nullptr) {
            SetImageSurface(state, surface, &region);
        }
    }
}

void CImageListHisakuBtn::GetSurface(CQuorSurface*& picture)
{
    // The pointer is set before the early return, so an unchanged card is handed out again without
    // drawing. This picture shows the normal card whatever the state; UpdateSurfaceImage supplies
    // the disabled ones.
    picture = m_pcPicture;
    const int32_t part = nCardPartOf(nPlan(), BTN_STATE_NORMAL);
    if (m_pcPicture == nullptr || part < 0 || part == m_nLastPart) {
        return;
    }
    // The surface may still hold the card of another plan, so it is wiped before the new one is
    // drawn.
    m_pcPicture->DrawFillClear(0);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), m_pcPicture,
                                        CREGION(0, 0, kPictureSize.x, kPictureSize.y), static_cast<DRAW_TYPE>(0),
                                        static_cast<DRAW_ACCESS_MODE>(1));
    m_nLastPart = part;
}

// ======== the facility design ========

CImageListHouseDesignBtn::CImageListHouseDesignBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                                   const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize)
{
    // Column 0 is the design's name, so the unset mark has to be -1.
    SetNoColumn(-1);
}

void CImageListHouseDesignBtn::SetHouse(CHouse* house)
{
    // Compares pointers only: setting the same building again redraws nothing, even if its
    // construction state has changed since. A different one can change the answer of pszStopLabel
    // and so calls for a redraw.
    if (m_pcHouse != house) {
        m_pcHouse = house;
        DrawImage(isPush() ? 1 : 0);
    }
}

void CImageListHouseDesignBtn::GetSurface(CQuorSurface*& picture)
{
    picture = nullptr;
    const CHouseDesign* design = image_list_record_btn_cpp::pcRecordOf<CHouseDesign>(*this);
    if (design == nullptr) {
        return;
    }
    // A new surface on each call, unlike the plan's card, which is kept. A kind outside 0 to 7
    // returns the surface with no picture drawn on it.
    picture = pcNewSurface(kPictureSize.x, kPictureSize.y);
    const int32_t kind = static_cast<int32_t>(design->eGetKind());
    if (picture != nullptr && kind >= 0 && kind < image_list_record_btn_cpp::kKindCount) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kKindPartFirst + kind), picture,
                                            CREGION(0, 3, 96, 112), static_cast<DRAW_TYPE>(3),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
}

// Null tells DrawSurfaceOther to show the cost instead. Only a design of the same kind as the set
// building can have a label, so the other designs in a list keep their costs.
const char* CImageListHouseDesignBtn::pszStopLabel() const
{
    const CHouseDesign* design = image_list_record_btn_cpp::pcRecordOf<CHouseDesign>(*this);
    if (m_pcHouse == nullptr || design == nullptr || m_pcHouse->eGetKind() != design->eGetKind()) {
        return nullptr;
    }
    if (m_pcHouse->IsBuilding()) {
        return kStopConstruction;
    }
    // Reached only when the building is not under construction, so a counter of 1 or more selects
    // the extension label; 0 leaves the cost.
    return m_pcHouse->nGetConstructCounter() >= 1 ? kStopExtension : nullptr;
}

void CImageListHouseDesignBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    const CSelData* row = pcGetRow();
    const CHouseDesign* design = image_list_record_btn_cpp::pcRecordOf<CHouseDesign>(*this);
    if (state == nullptr || design == nullptr || nGetColumnA(0) == nGetNoColumn()) {
        return;
    }
    // The row needs no test of its own: a design was found, and pcRecordOf returns one only for an
    // existing row.
    const bool selectable = row->isSelectable();
    // Each column has its fixed place, so A0 and A1 may come in either order: 0 is the name at the
    // top, 2 the label or cost at the bottom, and other numbers draw nothing.
    for (int32_t i = 0; i < 2; ++i) {
        if (nGetColumnA(i) == 0) {
            const LIST_PARAM* name = SParamHouseDesign::GetListParamChecked(0);
            if (name != nullptr && name->pfnText != nullptr) {
                LayoutHelper::DrawTextInRegion(state, CREGION(18, 8, 60, 20), name->pfnText(row->pGetData()),
                                               TEXT_LOCATE_CENTER, static_cast<EFontColor>(selectable ? 101 : 102),
                                               FONT_TYPE_20);
            }
        } else if (nGetColumnA(i) == 2) {
            const auto colour = static_cast<EFontColor>(selectable ? 82 : 83);
            // A stop label takes the place of the cost. The cost depends on the force, so without
            // a reference force the line stays blank.
            if (const char* label = pszStopLabel()) {
                LayoutHelper::DrawTextInRegion(state, CREGION(8, 89, 80, 20), label, TEXT_LOCATE_CENTER, colour,
                                               FONT_TYPE_20);
            } else if (pcGetForce() != nullptr) {
                LayoutHelper::DrawTextInRegion(state, CREGION(29, 89, 60, 20),
                                               SParam::ParamStr(design->nGetKensetsuCost(pcGetForce()), 0),
                                               TEXT_LOCATE_RIGHT, colour, FONT_TYPE_20);
            }
        }
    }
}

void CImageListHouseDesignBtn::UpdateBalloon()
{
    if (nGetBalloonType() != 18) {
        ShowBalloon(nullptr, true);
        return;
    }
    // The design and the reference city; the building in data slot 2 is the owning window's.
    const CBalloonInfo* balloon = pGetBalloonInfo();
    ShowBalloon(image_list_record_btn_cpp::pcRecordOf<CHouseDesign>(*this), true, pcGetCity(),
                balloon != nullptr ? balloon->pGetData(CBalloonInfo::BALLOON_DATA_2) : nullptr);
}

// ======== the city ========

CImageListCityBtn::CImageListCityBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                     const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize)
{
    SetNoColumn(-1);
}

// A type below 0 or past the end of kTypeParts gives -1, which GetSurface takes as nothing to
// draw.
int32_t CImageListCityBtn::nTypePart(int32_t type)
{
    return type >= 0 && type < static_cast<int32_t>(std::size(kTypeParts)) ? kTypeParts[type] : -1;
}

void CImageListCityBtn::GetSurface(CQuorSurface*& picture)
{
    picture = nullptr;
    const CCity* city = image_list_record_btn_cpp::pcRecordOf<CCity>(*this);
    if (city == nullptr) {
        return;
    }
    // The new surface is returned even when the city type has no part; no picture is drawn on it
    // then.
    picture = pcNewSurface(kPictureSize.x, kPictureSize.y);
    const int32_t part = nTypePart(static_cast<int32_t>(city->eGetCityType()));
    if (picture != nullptr && part >= 0) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), picture,
                                            CREGION(0, 0, kPictureSize.x, kPictureSize.y), static_cast<DRAW_TYPE>(3),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
}

void CImageListCityBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    // The plate spans y 69 to 96; the name cell starts one pixel below its top and 8 in from each
    // side.
    image_list_record_btn_cpp::DrawNamedPlate<SParamCity>(state, *this, CREGION(0, 69, 96, 27),
                                                          CREGION(8, 70, 80, 20));
}

void CImageListCityBtn::UpdateBalloon()
{
    // Only type 7 shows the city; the others pass null.
    ShowBalloon(nGetBalloonType() == 7 ? image_list_record_btn_cpp::pcRecordOf<CCity>(*this) : nullptr, false);
}

// ======== the treasure item ========

CImageListItemBtn::CImageListItemBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                     const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize)
{
    SetNoColumn(-1);
}

void CImageListItemBtn::GetSurface(CQuorSurface*& picture)
{
    picture = nullptr;
    const CItem* item = image_list_record_btn_cpp::pcRecordOf<CItem>(*this);
    quorframebuffer* stills = GetQuorFrameBuffer();
    if (item == nullptr || stills == nullptr) {
        return;
    }
    int32_t texture = 0;
    tagRECT rect{};
    // The picture comes from the cache, not from a surface made by the button. create returns 0 on
    // success; after a failure the pointer is reset, since create may have written to it.
    if (stills->create(item->nGetStill(), image_list_record_btn_cpp::kStillSize, picture, texture, rect) != 0) {
        picture = nullptr;
    }
}

void CImageListItemBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    // Same drawing as the city's, with the item table and a larger plate: y 103 to 136, the name
    // cell 120 wide and 8 in from each side.
    image_list_record_btn_cpp::DrawNamedPlate<SParamItem>(state, *this, CREGION(0, 103, 136, 33),
                                                          CREGION(8, 107, 120, 20));
}

void CImageListItemBtn::UpdateBalloon()
{
    ShowBalloon(nGetBalloonType() == 13 ? image_list_record_btn_cpp::pcRecordOf<CItem>(*this) : nullptr, false);
}
