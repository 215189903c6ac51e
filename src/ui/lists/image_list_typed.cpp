// The typed lapped lists and image-list controls: their sizes and their picture buttons.
#include "ui/lists/image_list_typed.h"

#include <iterator>

#include "ui/framework/parts_mgr.h"

namespace image_list_typed_cpp {

// The portrait cache's large faces serve both speeds.
constexpr enDiffSize kFaceSize = static_cast<enDiffSize>(1);
// The lapped lists show no captions.
constexpr int32_t kNoColumns[2] = {-1, -1};

}  // namespace image_list_typed_cpp

// ======== lapped lists ========

CLappedImagePersonList::CLappedImagePersonList(uint32_t priority, const CREGION& area, uint32_t count,
                                               uint32_t capacity, CSelData* rows, uint32_t selectMax, CField* parent,
                                               ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, kButtonSize, kSideSize, kCentreSize,
                       kVisible, parent, allocator)
{
    // While the base constructor runs, a virtual call does not reach this class's overrides. From
    // this body on, CreateImageListBtn resolves to the one below, so Create belongs here and not
    // in the base. The same holds for the other lists of this file.
    Create();
}

// Called here because the object is still of this class; in the base destructor the overrides
// would be out of reach. CListBase::Destroy also calls Destroy before it deletes its image list,
// so this call can find the list already taken down.
CLappedImagePersonList::~CLappedImagePersonList() { Destroy(); }

void CLappedImagePersonList::CreateImageListBtn(uint32_t index)
{
    namespace t = image_list_typed_cpp;
    // Both column pairs are {-1, -1}, so no caption is asked for. The face size and the 135 x 192
    // picture size are each given twice, once per speed, with equal values: the same picture
    // serves a turning list and a resting one.
    MakeButton<CImageListPersonBtn>(index, pcGetListAllocator(), t::kNoColumns, t::kNoColumns, t::kFaceSize,
                                    t::kFaceSize, ptCentreImageSize(), kButtonSize, kButtonSize,
                                    CImageListPersonBtn::MARKER_NONE);
}

CLappedImageUnitList::CLappedImageUnitList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                                           CSelData* rows, uint32_t selectMax, CField* parent,
                                           ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, kButtonSize, kSideSize, kCentreSize,
                       kVisible, parent, allocator)
{
    Create();
}

CLappedImageUnitList::~CLappedImageUnitList() { Destroy(); }

void CLappedImageUnitList::CreateImageListBtn(uint32_t index)
{
    namespace t = image_list_typed_cpp;
    // Same sizes as the officers' list, but the unit button takes no marker argument and seven
    // buttons stand in view instead of five.
    MakeButton<CImageListUnitBtn>(index, pcGetListAllocator(), t::kNoColumns, t::kNoColumns, t::kFaceSize,
                                  t::kFaceSize, ptCentreImageSize(), kButtonSize, kButtonSize);
}

CLappedImageItemList::CLappedImageItemList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                                           CSelData* rows, uint32_t selectMax, CField* parent,
                                           ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, kButtonSize, kSideSize, kCentreSize,
                       kVisible, parent, allocator)
{
    Create();
}

CLappedImageItemList::~CLappedImageItemList() { Destroy(); }

void CLappedImageItemList::CreateImageListBtn(uint32_t index)
{
    namespace t = image_list_typed_cpp;
    // Three sizes meet here: the button is 136 x 136, the centre place 144 x 144, and the picture
    // handed over is the 240 x 240 still. Changing the centre size does not change which picture
    // is asked for.
    MakeButton<CImageListItemBtn>(index, pcGetListAllocator(), t::kNoColumns, t::kNoColumns, ptCentreImageSize(),
                                  kStillSize);
}

CLappedImageHisakuList::CLappedImageHisakuList(uint32_t priority, const CREGION& area, uint32_t count,
                                               uint32_t capacity, CSelData* rows, uint32_t selectMax, CField* parent,
                                               ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, kButtonSize, kSideSize, kCentreSize,
                       kVisible, parent, allocator)
{
    // The part groups are taken before Create, so they are in place when the cards are made.
    CPartsMgr* parts = pGetPartsMgr();
    for (uint32_t i = 0; i < std::size(kCardGroups) && parts != nullptr; ++i) {
        // Bit i is set when group i of kCardGroups was loaded: with both loaded the mask is 3,
        // with only the second it is 2. Without a parts manager the loop does not run and the mask
        // stays 0.
        if (parts->Load(static_cast<EG1T>(kCardGroups[i]), -1, nullptr)) {
            m_uiGroupsHeld |= 1u << i;
        }
    }
    Create();
}

CLappedImageHisakuList::~CLappedImageHisakuList()
{
    // The cards go first, while the groups they draw from are still held.
    Destroy();
    CPartsMgr* parts = pGetPartsMgr();
    for (uint32_t i = 0; i < std::size(kCardGroups) && parts != nullptr; ++i) {
        // A group whose load failed is skipped; unloading it would give back a hold this list
        // never took.
        if ((m_uiGroupsHeld & (1u << i)) != 0) {
            parts->UnLoad(static_cast<EG1T>(kCardGroups[i]), -1, nullptr);
        }
    }
}

void CLappedImageHisakuList::CreateImageListBtn(uint32_t index)
{
    namespace t = image_list_typed_cpp;
    // The card picture is asked for at 240 x 324, while the centre place measures 246 x 330.
    MakeButton<CImageListHisakuBtn>(index, pcGetListAllocator(), t::kNoColumns, t::kNoColumns, ptCentreImageSize(),
                                    kButtonSize);
}

CLappedImageForceList::CLappedImageForceList(uint32_t priority, const CREGION& area, uint32_t count,
                                             uint32_t capacity, CSelData* rows, uint32_t selectMax, CField* parent,
                                             ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, kButtonSize, kSideSize, kCentreSize,
                       kVisible, parent, allocator)
{
    Create();
}

CLappedImageForceList::~CLappedImageForceList() { Destroy(); }

void CLappedImageForceList::CreateImageListBtn(uint32_t index)
{
    namespace t = image_list_typed_cpp;
    // The force button itself is 180 x 210, but its faces are asked for at kFaceSize, 135 x 192,
    // so the button size must not be passed here.
    MakeButton<CImageListForceBtn>(index, pcGetListAllocator(), t::kNoColumns, t::kNoColumns, t::kFaceSize,
                                   t::kFaceSize, ptCentreImageSize(), kFaceSize, kFaceSize);
}

// ======== image-list controls ========

CNPOINT CPersonImageListCtrl::ptButtonSizeFor(const int32_t* columnsB)
{
    // Only the first entry decides: {3, -1} gives 96 x 118, while {-1, 3} and a null pointer give
    // 96 x 96.
    return columnsB != nullptr && columnsB[0] != -1 ? kTallButtonSize : kButtonSize;
}

// ptButtonSizeFor is static because it is called among the base constructor's arguments, before
// this object's own members exist.
CPersonImageListCtrl::CPersonImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                                           CSelData* rows, uint32_t selectMax, const int32_t* columnsA,
                                           const int32_t* columnsB, int32_t visible,
                                           CImageListPersonBtn::ePersonMarkerType marker, CField* parent,
                                           ovra::IMemoryAllocator* allocator, uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, ptButtonSizeFor(columnsB),
                     visible, parent, allocator, timerBase),
      m_eMarker(marker)
{
    // CreateImageListBtn reads m_eMarker, which the initialiser list has set by now.
    Create();
}

CPersonImageListCtrl::~CPersonImageListCtrl() { Destroy(); }

void CPersonImageListCtrl::CreateImageListBtn(uint32_t index)
{
    namespace t = image_list_typed_cpp;
    // The faces are asked for at 135 x 192 although the buttons are 96 pixels wide, so button
    // height and picture size change independently.
    MakeButton<CImageListPersonBtn>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(), t::kFaceSize,
                                    t::kFaceSize, ptCentreImageSize(), kSurfaceSize, kSurfaceSize, m_eMarker);
}

void CHouseDesignImageListCtrl::SetHouse(CHouse* house)
{
    // The control keeps no copy of the house: it reaches the buttons that exist now, and one made
    // later needs another call. The cast in ForEachTypedButton holds because this control's
    // CreateImageListBtn makes buttons of that one type.
    ForEachTypedButton([house](CImageListHouseDesignBtn* button) { button->SetHouse(house); });
}

void CHouseSelectImageListCtrl::SetHouseSelectType(CImageListHouseSelectBtn::E_HOUSE_SELECT_TYPE type)
{
    // As with SetHouse, the type goes to the buttons that exist at the time of the call and is not
    // remembered by the control.
    ForEachTypedButton([type](CImageListHouseSelectBtn* button) { button->SetHouseSelectType(type); });
}

CCollaboImageListCtrl::CCollaboImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count,
                                             uint32_t capacity, CSelData* rows, uint32_t selectMax,
                                             const int32_t* columnsA, const int32_t* columnsB, int32_t visible,
                                             int32_t basePart, CField* parent, ovra::IMemoryAllocator* allocator,
                                             uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, kButtonSize, visible,
                     parent, allocator, timerBase),
      m_nBasePart(basePart)
{
    // m_nBasePart must be set before this call, since CreateImageListBtn hands it to each card.
    Create();
}

CCollaboImageListCtrl::~CCollaboImageListCtrl() { Destroy(); }

void CCollaboImageListCtrl::CreateImageListBtn(uint32_t index)
{
    // The collaboration cards keep their full size wherever they stand.
    MakeButton<CImageListCollaboBtn>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(), kButtonSize,
                                     kButtonSize, m_nBasePart);
}
