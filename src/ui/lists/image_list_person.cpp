// The officers' lapped list and image-list control: their sizes and their officer buttons.
#include "ui/lists/image_list_person.h"

namespace image_list_person_cpp {

// The portrait cache's large faces serve both speeds.
constexpr enDiffSize kFaceSize = static_cast<enDiffSize>(1);

}  // namespace image_list_person_cpp

// Builds the two officer lists on the general lapped list and strip by choosing sizes and
// supplying CImageListPersonBtn buttons. Each constructor hands its sizes to the base and then
// calls Create in its own body, because a virtual call made while the base is being constructed
// would not reach this class's overrides. Each destructor calls Destroy while its own class is
// still in force.
CLappedImagePersonList::CLappedImagePersonList(uint32_t priority, const CREGION& area, uint32_t count,
                                               uint32_t capacity, CSelData* rows, uint32_t selectMax, CField* parent,
                                               ovra::IMemoryAllocator* allocator)
    : CLappedImageList(priority, area, count, capacity, rows, selectMax, kButtonSize, kSideSize, kCentreSize,
                       kVisible, parent, allocator)
{
    Create();
}

CLappedImagePersonList::~CLappedImagePersonList() { Destroy(); }

void CLappedImagePersonList::CreateImageListBtn(uint32_t index)
{
    // The lapped lists show no captions.
    const int32_t none[2] = {-1, -1};
    MakeButton<CImageListPersonBtn>(index, pcGetListAllocator(), none, none, image_list_person_cpp::kFaceSize,
                                    image_list_person_cpp::kFaceSize, ptCentreImageSize(), kButtonSize, kButtonSize,
                                    CImageListPersonBtn::MARKER_NONE);
}

// Only the first B column decides: {3, -1} gives the tall size, {-1, 3} or null the normal one. It
// runs before the base exists, so it must not read any member.
CNPOINT CPersonImageListCtrl::ptButtonSizeFor(const int32_t* columnsB)
{
    return columnsB != nullptr && columnsB[0] != -1 ? kTallButtonSize : kButtonSize;
}

CPersonImageListCtrl::CPersonImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                                           CSelData* rows, uint32_t selectMax, const int32_t* columnsA,
                                           const int32_t* columnsB, int32_t visible,
                                           CImageListPersonBtn::ePersonMarkerType marker, CField* parent,
                                           ovra::IMemoryAllocator* allocator, uint32_t timerBase)
    : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, ptButtonSizeFor(columnsB),
                     visible, parent, allocator, timerBase),
      m_eMarker(marker)
{
    // By now the column pairs and m_eMarker are set, and CreateImageListBtn reads both. The button
    // size was fixed above; a later SetParam changes the columns but not that size.
    Create();
}

CPersonImageListCtrl::~CPersonImageListCtrl() { Destroy(); }

void CPersonImageListCtrl::CreateImageListBtn(uint32_t index)
{
    // The columns come from the control's own copies, so the caller's arrays are not needed after
    // construction. The surface size stays the same for normal and tall buttons.
    MakeButton<CImageListPersonBtn>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(),
                                    image_list_person_cpp::kFaceSize, image_list_person_cpp::kFaceSize,
                                    ptCentreImageSize(), kSurfaceSize, kSurfaceSize, m_eMarker);
}
