// The online card image lists: the buttons of a card kind and of an owned card (the card composed
// with a focus frame and darkened when it cannot be chosen), the two lapped lists that show them
// beside the card lists, and the owned-card control of the deck editor.
#pragma once

#include <cstdint>

#include "ui/lists/image_list_kinds.h"
#include "ui/widgets/layout_helper.h"

// The owned card's button.
class CImageListNetUserCardBtn : public CImageListBtn {
public:
    // The card composed within a margin of 20 x 20 around it: the button's surface size by card size.
    static CNPOINT ptSurfaceSizeOf(LayoutHelper::ECARD_SIZE size);

    CImageListNetUserCardBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                             CNPOINT imageSize, LayoutHelper::ECARD_SIZE cardSize);
    // Forgets the row, then the base's.
    void Destroy() override;
    void UpdateBalloon() override {}

protected:
    void GetSurface(CQuorSurface*& picture) override;
    // The card buttons compose on their own work surface.
    void DrawSurfaceImage(CQuorSurface*& /*work*/) override {}
    void DrawSurfaceFrame(CQuorSurface*& work, int32_t pushed) override;
    bool bNeedStillOffset() override { return false; }
    bool bNeedMask() override { return false; }
    // The card drawn into the work surface.
    virtual void DrawCard(CQuorSurface* work);
    // Whether the state shows the focus frame: every focused state here.
    virtual bool bFramed(EButtonState state) const;
    LayoutHelper::ECARD_SIZE eGetCardSize() const { return m_eCardSize; }

private:
    LayoutHelper::ECARD_SIZE m_eCardSize;
};

// The card kind's button: the kind at experience 0; a disabled kind gets no frame, even in focus.
class CImageListNetCardBtn : public CImageListNetUserCardBtn {
public:
    using CImageListNetUserCardBtn::CImageListNetUserCardBtn;

protected:
    void DrawCard(CQuorSurface* work) override;
    bool bFramed(EButtonState state) const override;
};

// The lapped lists of card kinds and of owned cards: five cards, the pictures moved by their offset.
class CLappedImageNetCardList : public CLappedImageList {
public:
    static constexpr CNPOINT kButtonSize{164, 220};
    static constexpr CNPOINT kSideSize{72, 100};
    static constexpr CNPOINT kCentreSize{164, 220};
    static constexpr int32_t kVisible = 5;
    // The cursor position whose picture gives the buttons' size.
    static constexpr int32_t kSizePosition = 400;

    CLappedImageNetCardList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                            CSelData* rows, uint32_t selectMax, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImageNetCardList() override;
    void CreateImageListBtn(uint32_t index) override;
    int32_t uiGetCursorOffset(int32_t width) override { return 10 * width / 164 - 2; }
};

class CLappedImageNetUserCardList : public CLappedImageList {
public:
    CLappedImageNetUserCardList(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                                CSelData* rows, uint32_t selectMax, CField* parent, ovra::IMemoryAllocator* allocator);
    ~CLappedImageNetUserCardList() override;
    void CreateImageListBtn(uint32_t index) override;
    int32_t uiGetCursorOffset(int32_t width) override { return 10 * width / 164 - 4; }
};

// The deck editor's strip of owned cards, large.
class CNetUserCardImageListCtrl : public CImageListCtrl {
public:
    static constexpr CNPOINT kImageSize{250, 342};

    CNetUserCardImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                              CSelData* rows, uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB,
                              int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator, uint32_t timerBase);
    CNetUserCardImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                              CSelData* rows, uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB,
                              int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator, CNPOINT margin,
                              int32_t gap, uint32_t timerBase);
    ~CNetUserCardImageListCtrl() override;
    void CreateImageListBtn(uint32_t index) override;
};
