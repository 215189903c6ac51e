// The training screens' small modal windows: a window centred on the display over the darkened
// screen, the modal view while it is open, run by the wrapped modal procedure and ended by cancel.
#pragma once

#include <cstdint>

#include "ui/framework/window.h"

class CImageSprite;
namespace ovra {
class IMemoryAllocator;
}

class CCampaignModalWin : public CWindow {
public:
    static constexpr int32_t kSeDecide = 4;
    static constexpr int32_t kSeCancel = 3;

    ~CCampaignModalWin() override;

    // Open, the wait, Close, with what the window disturbs given back: 1.
    virtual uint32_t DoModal();
    // Only for an opened window: the darkening ended, the modal view given back, the window closed.
    void Close() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    // A right release ends the wait as cancel does; every other event is ignored.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;

    const CREGION& rcGetWindowRegion() const { return m_rgWindow; }

protected:
    // The window's region: width x height centred on the display.
    void Place(int32_t width, int32_t height);
    // The darkening one step below priority, the window, its background from the frame parts
    // first..last (first -1: left empty), shown and made the modal view.
    void CreateModalBase(uint32_t id, uint32_t priority, ovra::IMemoryAllocator* allocator, int32_t first,
                         int32_t last);
    // The sound, then the wait ended.
    static void EndWait(int32_t se);

private:
    CView* m_pcPrevModal = nullptr;
    CImageSprite* m_pcBase = nullptr;
    ovra::IMemoryAllocator* m_pBaseAllocator = nullptr;
    CREGION m_rgWindow;
    bool m_bDimmed = false;
    bool m_bOpened = false;
};
