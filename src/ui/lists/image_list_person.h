// The officers' image lists: the lapped officer list beside an officer data list (five faces, the
// middle one large) and the officer image-list control of the command dialogs (faces of 96 x 96, or
// 96 x 118 when the second column pair is in use, with a marker of the chosen kind).
#pragma once

#include <cstdint>

#include "ui/lists/image_list_kinds.h"
#include "ui/lists/image_list_person_btn.h"

class CLappedImagePersonList : public CLappedImageList {
public:
    static constexpr int32_t kVisible = 5;
    static constexpr CNPOINT kButtonSize{135, 192};
    static constexpr CNPOINT kSideSize{67, 96};
    static constexpr CNPOINT kCentreSize{135, 192};

    CLappedImagePersonList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                           uint32_t selectMax, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImagePersonList() override;

    void CreateImageListBtn(uint32_t index) override;
};

class CPersonImageListCtrl : public CImageListCtrl {
public:
    static constexpr CNPOINT kButtonSize{96, 96};
    static constexpr CNPOINT kTallButtonSize{96, 118};
    // The faces' sizes: the portrait cache's large pictures, at any speed.
    static constexpr CNPOINT kSurfaceSize{135, 192};

    CPersonImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                         uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB, int32_t visible,
                         CImageListPersonBtn::ePersonMarkerType marker, CField* parent,
                         ovra::IMemoryAllocator* allocator, uint32_t timerBase);
    ~CPersonImageListCtrl() override;

    void CreateImageListBtn(uint32_t index) override;
    // The button size: the taller one when the first entry of column pair B is in use.
    static CNPOINT ptButtonSizeFor(const int32_t* columnsB);

private:
    CImageListPersonBtn::ePersonMarkerType m_eMarker;
};
