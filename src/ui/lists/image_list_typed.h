// The typed image lists: the lapped lists beside the data lists of officers, units, items, secret
// plans and forces, and the image-list controls of the command dialogs and strategy windows for
// officers, units, facility designs, cities and items. Each chooses its picture button and sizes.
#pragma once

#include <cstdint>

#include "ui/lists/image_list_house_btn.h"
#include "ui/lists/image_list_kinds.h"
#include "ui/lists/image_list_person_btn.h"
#include "ui/lists/image_list_record_btn.h"

class CHouse;

// The five lapped lists: their visible count, button, side and centre sizes.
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

class CLappedImageUnitList : public CLappedImageList {
public:
    static constexpr int32_t kVisible = 7;
    static constexpr CNPOINT kButtonSize{135, 192};
    static constexpr CNPOINT kSideSize{67, 96};
    static constexpr CNPOINT kCentreSize{135, 192};

    CLappedImageUnitList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                         uint32_t selectMax, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImageUnitList() override;
    void CreateImageListBtn(uint32_t index) override;
};

class CLappedImageItemList : public CLappedImageList {
public:
    static constexpr int32_t kVisible = 7;
    static constexpr CNPOINT kButtonSize{136, 136};
    static constexpr CNPOINT kSideSize{68, 68};
    static constexpr CNPOINT kCentreSize{144, 144};
    static constexpr CNPOINT kStillSize{240, 240};

    CLappedImageItemList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                         uint32_t selectMax, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImageItemList() override;
    void CreateImageListBtn(uint32_t index) override;
};

// The secret plans' cards; the list holds the cards' UI-part groups for its life.
class CLappedImageHisakuList : public CLappedImageList {
public:
    static constexpr int32_t kVisible = 5;
    static constexpr CNPOINT kButtonSize{240, 324};
    static constexpr CNPOINT kSideSize{123, 165};
    static constexpr CNPOINT kCentreSize{246, 330};
    static constexpr int32_t kCardGroups[] = {304, 50};

    CLappedImageHisakuList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                           CSelData* rows, uint32_t selectMax, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImageHisakuList() override;
    void CreateImageListBtn(uint32_t index) override;

private:
    // One bit per card group the constructor took.
    uint32_t m_uiGroupsHeld = 0;
};

class CLappedImageForceList : public CLappedImageList {
public:
    static constexpr int32_t kVisible = 7;
    static constexpr CNPOINT kButtonSize{180, 210};
    static constexpr CNPOINT kSideSize{67, 96};
    static constexpr CNPOINT kCentreSize{135, 192};
    static constexpr CNPOINT kFaceSize{135, 192};

    CLappedImageForceList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                          uint32_t selectMax, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImageForceList() override;
    void CreateImageListBtn(uint32_t index) override;
};

// The officer control: faces of 96 x 96, or 96 x 118 when the second column pair is in use, with a
// marker of the chosen kind on every button.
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

// The unit control is the officer control.
class CUnitImageListCtrl : public CPersonImageListCtrl {
public:
    using CPersonImageListCtrl::CPersonImageListCtrl;
};

// A control of record pictures of one button kind: its button size and the size of the pictures
// the buttons are given.
template <class TButton, int32_t kWidth, int32_t kHeight, int32_t kSurfaceWidth = kWidth,
          int32_t kSurfaceHeight = kHeight>
class TRecordImageListCtrl : public CImageListCtrl {
public:
    static constexpr CNPOINT kButtonSize{kWidth, kHeight};
    static constexpr CNPOINT kSurfaceSize{kSurfaceWidth, kSurfaceHeight};

    TRecordImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                         uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB, int32_t visible,
                         CField* parent, ovra::IMemoryAllocator* allocator, uint32_t timerBase)
        : CImageListCtrl(priority, area, count, capacity, rows, selectMax, columnsA, columnsB, kButtonSize, visible,
                         parent, allocator, timerBase)
    {
        Create();
    }
    ~TRecordImageListCtrl() override { Destroy(); }
    void CreateImageListBtn(uint32_t index) override
    {
        MakeButton<TButton>(index, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(), ptCentreImageSize(),
                            kSurfaceSize);
    }

protected:
    // Calls f with every button of the control.
    template <class F>
    void ForEachTypedButton(F f)
    {
        for (int32_t i = 0; i < nGetButtonCount(); ++i) {
            if (auto* button = static_cast<TButton*>(pcGetButton(i))) {
                f(button);
            }
        }
    }
};

// The facility designs of the construction window, with the reference building on every button.
class CHouseDesignImageListCtrl : public TRecordImageListCtrl<CImageListHouseDesignBtn, 96, 118> {
public:
    using TRecordImageListCtrl::TRecordImageListCtrl;
    void SetHouse(CHouse* house);
};

class CCityImageListCtrl : public TRecordImageListCtrl<CImageListCityBtn, 96, 96> {
public:
    using TRecordImageListCtrl::TRecordImageListCtrl;
};

// The items' stills, drawn from the cache's still pictures of 240 x 240.
class CItemImageListCtrl : public TRecordImageListCtrl<CImageListItemBtn, 136, 136, 240, 240> {
public:
    using TRecordImageListCtrl::TRecordImageListCtrl;
};

// The building slots of the house selection window, with its select type on every button.
class CHouseSelectImageListCtrl : public TRecordImageListCtrl<CImageListHouseSelectBtn, 126, 118> {
public:
    using TRecordImageListCtrl::TRecordImageListCtrl;
    void SetHouseSelectType(CImageListHouseSelectBtn::E_HOUSE_SELECT_TYPE type);
};

// The collaboration picture cards, over the base picture part given.
class CCollaboImageListCtrl : public CImageListCtrl {
public:
    static constexpr CNPOINT kButtonSize{186, 262};

    CCollaboImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                          uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB, int32_t visible,
                          int32_t basePart, CField* parent, ovra::IMemoryAllocator* allocator, uint32_t timerBase);
    ~CCollaboImageListCtrl() override;
    void CreateImageListBtn(uint32_t index) override;

private:
    int32_t m_nBasePart;
};
