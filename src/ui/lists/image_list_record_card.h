// The ranking screens' record-card image lists: one card per ranked player with the rank marked in a
// corner, its number and the renown in a parameter row captioned "勇名"; and the customisation
// screen's strip of the parts a record card is built from. A card or a part answers the pointer only
// below its top band.
#pragma once

#include <cstdint>

#include "ui/lists/image_list_kinds.h"

class CFontSprite;
class CParamView2;
struct _SNetRecordCardData;
enum ENetParts : int32_t;
enum ENetPartsCategory : int32_t;

// A card button that answers the pointer only below a top band of its area.
class CImageListBandedBtn : public CImageListBtn {
public:
    CImageListBandedBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                        CNPOINT imageSize, CNPOINT surfaceSize, int32_t band);
    // Whether an absolute point lies on the card: the button's area without its top band.
    bool IsInCardAbs(const CNPOINT& point) const;
    // Inside: focus and the button's handling; outside, the move loses the focus and presses are
    // ignored.
    void OnMouseMove(EVENT_DATA* event) override;
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseLeftUp(EVENT_DATA* event) override;
    void OnMouseLeftDouble(EVENT_DATA* event) override;

private:
    int32_t m_nBand;
};

class CImageListRecordCardBtn : public CImageListBandedBtn {
public:
    // The renown shown at most, the rank's number range and the rank markers.
    static constexpr int32_t kRenownMax = 9999999;
    static constexpr uint32_t kRankMax = 9999999;
    static constexpr int32_t kRankMarkerFirst = 1767;
    static constexpr int32_t kRankMarkerHundred = 1771;
    // The band over the card that does not answer the pointer.
    static constexpr int32_t kTopBand = 90;

    CImageListRecordCardBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                            CNPOINT imageSize, CNPOINT surfaceSize);
    ~CImageListRecordCardBtn() override;

    // The base's creation, the parameter row hidden with its caption.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent) override;
    void Destroy() override;
    // Takes a row of another record: the renown into the parameter row, then the redraw.
    void SetData(CSelData* row) override;
    void SetColor(uint32_t colour) override;
    void ChangePriority(uint32_t priority) override;
    void UpdateBalloon() override {}
    void SetShowOnlineID(int32_t show) { m_nShowOnlineId = show; }

    // The marker part of a rank (compared unsigned: a negative rank counts as 100 and more).
    static int32_t nRankMarker(uint32_t rank);
    // The rank's text ("%d位") for ranks 4 and above, or null.
    static const char* pszRankText(uint32_t rank, char* out, uint32_t size);
    CParamView2* pcGetParamRow() const { return m_pcParamRow; }

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void DrawSurfaceImage(CQuorSurface*& /*work*/) override {}
    void DrawSurfaceFrame(CQuorSurface*& work, int32_t pushed) override;
    void DrawSurfaceOther(CQuorSurface*& state) override;
    bool bNeedStillOffset() override { return false; }
    bool bNeedMask() override { return false; }

private:
    const _SNetRecordCardData* pcGetCard() const;
    void DrawMarker(CQuorSurface* state);
    void DrawText(CQuorSurface* state);

    CParamView2* m_pcParamRow = nullptr;
    int32_t m_nShowOnlineId = 0;
    int32_t m_nGroupsHeld = 0;
};

// The record-card control: a strip of record cards of 250 x 415.
class CRecordCardImageListCtrl : public CImageListCtrl {
public:
    static constexpr CNPOINT kImageSize{250, 415};

    CRecordCardImageListCtrl(uint32_t priority, const CREGION& area, uint32_t count, uint32_t capacity,
                             CSelData* rows, uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB,
                             int32_t visible, CField* parent, ovra::IMemoryAllocator* allocator, CNPOINT margin,
                             int32_t gap, uint32_t timerBase);
    ~CRecordCardImageListCtrl() override;
    void CreateImageListBtn(uint32_t index) override;
    // The scroller's top row (the jump at once, then the layout pass).
    virtual void SetDisplayTopIndex(int32_t index);
    using CImageListBase::SetDisplayTopIndex;
    int32_t GetDisplayTopIndex() override;
    // The online ids on every card (the caller redraws).
    void SetShowOnlineID(int32_t show);
};

// One part a record card can be built from, over the base part, with its name on a caption plate.
class CImageListRecordCardPartsBtn : public CImageListBandedBtn {
public:
    static constexpr int32_t kTopBand = 25;
    // The frame's nine parts by state: normal, focused, pushed, pushed and focused, disabled.
    static constexpr int32_t kFrameFirst[5] = {5480, 5489, 5498, 5507, 5516};

    CImageListRecordCardPartsBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA, const int32_t* columnsB,
                                 CNPOINT imageSize, CNPOINT surfaceSize, ENetPartsCategory category, int32_t value);
    ~CImageListRecordCardPartsBtn() override;
    // The base's creation, the caption sprite and the parts' groups.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent) override;
    void Destroy() override;
    void UpdateBalloon() override {}
    // The base part the pictures are composed over; redraws.
    void SetBaseParts(ENetParts base);
    ENetParts eGetBaseParts() const { return m_eBase; }
    ENetPartsCategory eGetCategory() const { return m_eCategory; }
    // The frame's first part of a state.
    static int32_t nFrameFirst(EButtonState state);

protected:
    void GetSurface(CQuorSurface*& picture) override;
    void DrawSurfaceImage(CQuorSurface*& /*work*/) override {}
    void DrawSurfaceFrame(CQuorSurface*& work, int32_t pushed) override;
    void DrawSurfaceOther(CQuorSurface*& state) override;
    bool bNeedStillOffset() override { return false; }
    bool bNeedMask() override { return false; }

private:
    ENetPartsCategory m_eCategory;
    int32_t m_nValue;
    ENetParts m_eBase;
    CFontSprite* m_pcCaption = nullptr;
    uint32_t m_uiGroupsHeld = 0;
};

// The customisation screen's strip of parts of one category, square-framed.
class CRecordCardPartsImageListCtrl : public CImageListCtrl {
public:
    static constexpr CNPOINT kImageSize{172, 249};

    CRecordCardPartsImageListCtrl(ENetPartsCategory category, int32_t value, ENetParts base, uint32_t priority,
                                  const CREGION& area, uint32_t count, uint32_t capacity, CSelData* rows,
                                  uint32_t selectMax, const int32_t* columnsA, const int32_t* columnsB, int32_t visible,
                                  CField* parent, ovra::IMemoryAllocator* allocator, CNPOINT margin, int32_t gap,
                                  uint32_t timerBase);
    ~CRecordCardPartsImageListCtrl() override;
    void CreateImageListBtn(uint32_t index) override;
    void SetBaseParts(ENetParts base);
    void SetVisible(int32_t visible) override;
    void SetEnable(int32_t enable) override;

protected:
    // The frame is a square of the control's height at x 71; the scroll bar sits inside the margin.
    CREGION rcGetBackgroundRegion() const override;
    CREGION rcGetScrollBarRegion() const override;

private:
    ENetPartsCategory m_eCategory;
    int32_t m_nValue;
    ENetParts m_eBase;
};
