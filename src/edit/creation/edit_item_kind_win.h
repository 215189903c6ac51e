// The made item's kind picker: a small modal window over a darkened screen with the 22 kinds a made
// item may have as plates in rows of five, a tick on the kind it opened with, the focus frame and the
// pad wraps of the grid. Decide takes the focused plate's kind; cancel keeps the kind it opened with.
#pragma once

#include <cstdint>

#include "ui/widgets/dialog.h"
#include "ui/widgets/layout_helper.h"

class CImageSprite;
class CMarkerView;
class CParamView2;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The picker's parameter: allocator, a reserved word, the window's id base and priority, and the kind
// (in: the item's kind; out: the chosen kind).
struct SEditItemKindWinParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiReserved = 0;
    uint32_t uiIdBase = 4096;
    uint32_t uiPriority = 0x58000;
    int32_t nKind = 0;
};

class CEditItemKindWin : public CDialog {
public:
    static constexpr int32_t kKindNum = 22;
    static constexpr int32_t kColumns = 5;
    static constexpr int32_t kWidth = 560;
    static constexpr int32_t kHeight = 380;
    static constexpr int32_t kDarkLevel = 178;
    static constexpr uint32_t kDarkMs = 1000;
    // The pad's directions in the grid.
    enum E_MOVE : int32_t { MOVE_UP = 0, MOVE_DOWN = 1, MOVE_LEFT = 2, MOVE_RIGHT = 3 };

    CEditItemKindWin() = default;
    ~CEditItemKindWin() override;
    CEditItemKindWin(const CEditItemKindWin&) = delete;
    CEditItemKindWin& operator=(const CEditItemKindWin&) = delete;

    // The parameter copied; the window 560 by 380, centred on the screen.
    virtual void Initialize(SEditItemKindWinParam& param);
    // Opens, waits for decide or cancel and closes, the cursor, focus and narration bar given back; 1.
    virtual int32_t DoModal();
    virtual void CreateBase();
    void Open() override;
    void Close() override;
    void SetVisible(int32_t visible) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The plate a direction leads to from plate i, and whether that move wraps round the grid.
    static int32_t nMove(int32_t i, E_MOVE move);
    static bool isWrap(int32_t i, E_MOVE move);

    const SEditItemKindWinParam& rGetParam() const { return m_Param; }
    const CREGION& rgGetWindow() const { return m_rgWindow; }
    CMarkerView* pcGetPlate(int32_t k) const { return k >= 0 && k < kKindNum ? m_apcPlate[k] : nullptr; }
    CImageSprite* pcGetTick() const { return m_pcTick; }

private:
    void Cancel();

    CQuorSurface* m_pcBackground = nullptr;
    CView* m_pcPrevModal = nullptr;
    CREGION m_rgWindow{0, 0, kWidth, kHeight};
    CParamView2* m_pcCaption = nullptr;
    CMarkerView* m_apcPlate[kKindNum] = {};
    SEditItemKindWinParam m_Param;
    CImageSprite* m_pcTick = nullptr;
    LayoutHelper::SLayout m_aFocus[kKindNum] = {};
    int32_t m_nPlateGroupLoaded = 0;
    int32_t m_nDarkened = 0;
};
