// The two families of image lists: the lapped list, a vertical carousel at the right edge of its area
// whose middle picture is large and whose neighbours shrink and overlap toward the top and bottom (a
// push on the middle picture acts as a press on the linked list box's line), and the image-list
// control, a horizontal strip of equal pictures over a scroll bar whose pictures beyond either end
// shrink, fade and bunch up at the side (a push toggles the row's selection).
#pragma once

#include <cstdint>

#include "ui/lists/image_list_base.h"

namespace image_list_kinds {

// The parabola of height h over 0 .. d at a, in single precision, truncated and clamped to 0 .. h:
// ⌊4h × (a ÷ d) × (1 − a ÷ d)⌋; d of 0 gives 0x7FFFFFFF.
int32_t nParabola(int32_t a, int32_t h, int32_t d);

}  // namespace image_list_kinds

class CLappedImageList : public CImageListBase {
public:
    // The timer base every lapped list uses.
    static constexpr uint32_t kTimerBase = 65536;
    // The picture's lift above the slot's centre.
    static constexpr int32_t kLift = 17;

    // K = visible + 2 buttons, a page of visible, S = 2 × (height − side height) ÷ visible, the base
    // and last visible slots in the middle; no scroll bar, no background.
    CLappedImageList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                     uint32_t selectMax, CNPOINT buttonSize, CNPOINT sideSize, CNPOINT centreSize, int32_t visible,
                     CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImageList() override;

    // A push on the middle picture: the linked list box's line chosen (or unchosen), and by its
    // mode the list decided, or the row's detail or edit pane asked for.
    void OnSelectImage(uint32_t buttonIndex) override;
    using CImageListBase::OnSelectImage;
    void SetDisplayRegion() override {}
    void GetCursorRegion(int32_t position, CREGION* region) override;
    void GetCursorAlpha(int32_t position, uint8_t* alpha) override;
    void GetCursorColor(int32_t position, uint32_t* colour) override;
    void GetImageRegion(const CREGION* in, CREGION* out) override;
    bool bAnimeRangeSolid() const override { return true; }
    bool bCenterOnlyEnable() const override { return true; }
    // Added to both coordinates of every picture (the card lists move their pictures).
    virtual int32_t uiGetCursorOffset(int32_t /*width*/) { return 0; }

    CNPOINT ptGetSideSize() const { return m_ptSide; }
    CNPOINT ptGetCentreSize() const { return m_ptCentre; }

private:
    CNPOINT m_ptSide;
    CNPOINT m_ptCentre;
};

class CImageListCtrl : public CImageListBase {
public:
    // The default margin and gap of a strip.
    static constexpr int32_t kMarginX = 48;
    static constexpr int32_t kMarginY = 6;
    static constexpr int32_t kGap = 2;

    // A strip at the area's position (its size is not used) of visible pictures of the button size,
    // K = visible + 4 buttons, with a scroll bar; both column pairs are copied (a null array leaves
    // a pair -1, -1).
    CImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                   uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB, CNPOINT buttonSize,
                   int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator, uint32_t timerBase);
    // The same with its own margin and gap.
    CImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                   uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB, CNPOINT buttonSize,
                   int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator, CNPOINT margin, int32_t gap,
                   uint32_t timerBase);
    ~CImageListCtrl() override;

    // Copies each given array into the control's pairs and hands both pairs to every button.
    void SetParam(const int32_t* columnsA, const int32_t* columnsB);
    // A push toggles the selection of the row the button shows.
    void OnSelectImage(uint32_t buttonIndex) override;
    using CImageListBase::OnSelectImage;
    void SetDisplayRegion() override;
    void GetCursorRegion(int32_t position, CREGION* region) override;
    void GetCursorAlpha(int32_t position, uint8_t* alpha) override;
    void GetCursorColor(int32_t position, uint32_t* colour) override;
    void GetImageRegion(const CREGION* in, CREGION* out) override;
    bool bAnimeRangeSolid() const override { return false; }
    bool bCenterOnlyEnable() const override { return false; }

    const int32_t* pnGetColumnsA() const { return m_anColumnA; }
    const int32_t* pnGetColumnsB() const { return m_anColumnB; }

private:
    // The window of the strip: its first and last ring positions and the pictures it shows.
    struct SWindow {
        int32_t nEdge;
        int32_t nRight;
        int32_t nSpan;
        int32_t nTravel;
    };
    SWindow GetWindow() const;

    int32_t m_anColumnA[2] = {-1, -1};
    int32_t m_anColumnB[2] = {-1, -1};
};
