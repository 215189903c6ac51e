// The announcement window of the online mode: the operator's message split into lines of at most 72
// bytes, shown in a scrolling list inside a framed window with a title row and one OK button.
#pragma once

#include <cstdint>

#include "ui/dialogs/scroll_view.h"
#include "ui/framework/window.h"

class CImageSprite;
class CParamView2;
class CQuorStrNarButton;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// Paints one line of the announcement as plain text (a "%" shows as it stands) at the row position.
class CRenderScrollSpriteOAW : public CRenderScrollSpriteBase {
public:
    ~CRenderScrollSpriteOAW() override;
    void Render(CImageSprite* sprite, SScrollSpriteRenderData* data) override;
    // Keeps the region's position and makes a surface of its size (null allocator: the default).
    virtual bool Create(ovra::IMemoryAllocator* allocator, const CREGION& region);
    virtual void Destroy();
    // The lines the rows name by their index (count of them); a row whose record has word 3 at 0 has
    // no text.
    void SetLines(const char (*lines)[73], int32_t count)
    {
        m_pLines = lines;
        m_nLines = count;
    }

private:
    CQuorSurface* m_pSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CNPOINT m_ptRow{0, 0};
    const char (*m_pLines)[73] = nullptr;
    int32_t m_nLines = 0;
};

class COnlineAnnounceWindow : public CWindow {
public:
    static constexpr int32_t kLineMax = 50;
    static constexpr int32_t kLineBytes = 72;
    static constexpr int32_t kWidth = 828;
    static constexpr int32_t kHeight = 552;
    // The OK button's and the list's ids after the window's.
    static constexpr uint32_t kOkIdOffset = 1;
    static constexpr uint32_t kListIdOffset = 2;

    COnlineAnnounceWindow() = default;
    ~COnlineAnnounceWindow() override;
    COnlineAnnounceWindow(const COnlineAnnounceWindow&) = delete;
    COnlineAnnounceWindow& operator=(const COnlineAnnounceWindow&) = delete;

    // Builds the window over region with text split into its lines and title over them ("" or null:
    // the standard title); null allocator: the system's default.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text, CField* parent,
                ovra::IMemoryAllocator* allocator, const char* title);
    // Open, the wait until OK (a run script presses it at once), Close; the modal result.
    int32_t DoModal();
    void Destroy() override;

    int32_t on_lu_rdown(EVENT_DATA* event) override;
    int32_t on_ld_rdown(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // text into lines: a line feed ends a line and is dropped, a line ends when it holds 72 bytes or
    // when the next character is two bytes and only one is left (a character is never split), and
    // whatever follows the 50th line is dropped. The lines are cleared first; null text: none. The
    // number of lines ended (at most 50).
    static int32_t nSplitText(const char* text, char (&lines)[kLineMax][kLineBytes + 1]);
    // The rows the list is given: every line up to the last one with text (empty lines within it
    // drawn empty).
    static int32_t nRowCount(const char (&lines)[kLineMax][kLineBytes + 1]);

    int32_t nGetResult() const { return m_nResult; }
    const char* pszGetLine(int32_t i) const { return i >= 0 && i < kLineMax ? m_aszLine[i] : ""; }
    int32_t nGetRowCount() const { return m_ScrollData.uiCount > 0 ? static_cast<int32_t>(m_ScrollData.uiCount) : 0; }
    CScrollView* pcGetList() const { return m_pcList; }
    CQuorStrNarButton* pcGetOk() const { return m_pcOk; }
    CParamView2* pcGetTitle() const { return m_pcTitle; }

private:
    // The OK button pressed: result 1, sound effect 2, the wait ended.
    void PushOk();

    CView* m_pcSceneView = nullptr;
    CImageSprite* m_apcSprite[2] = {};
    CParamView2* m_pcTitle = nullptr;
    CQuorStrNarButton* m_pcOk = nullptr;
    CScrollView* m_pcList = nullptr;
    CRenderScrollSpriteOAW* m_pcRenderer = nullptr;
    SScrollViewData m_ScrollData;
    SScrollSpriteRenderBaseData m_aRow[kLineMax];
    char m_aszLine[kLineMax][kLineBytes + 1] = {};
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nResult = 0;
    int32_t m_nWaiting = 0;
};
