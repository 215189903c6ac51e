// The result window of an event: after an event has changed the game, a modal window over the dimmed
// screen shows a title (at most 20 bytes) and up to ten lines (at most 200 bytes each), longer texts cut
// on a whole character, and waits until the player closes it with the decide or a cancel button.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window.h"

class CFontSprite;
class CQuorSurface;

struct SEvResultWinParam {
    ovra::IMemoryAllocator* pAllocator = nullptr;
    // Stored and never read.
    uint32_t uiWord = 0;
    uint32_t uiId = 4096;
    uint32_t uiPriority = 0x80000;
};

class CEvResultWin : public CWindow {
public:
    static constexpr uint32_t kLineMax = 10;
    static constexpr uint32_t kTitleMax = 20;
    static constexpr uint32_t kLineTextMax = 200;
    static constexpr uint32_t kBodyBytes = kLineMax * (kLineTextMax + 1) + 1;
    static constexpr CREGION kRegion{379, 111, 522, 438};
    static constexpr CREGION kTitleRegion{161, 44, 200, 20};
    static constexpr CREGION kTextRegion{61, 122, 400, 254};
    static constexpr CNPOINT kTextOffset{0, 6};
    static constexpr int32_t kPartGroup = 106;
    static constexpr int32_t kFramePart = 1603;
    static constexpr EFontColor kTitleColour = static_cast<EFontColor>(57);
    static constexpr EFontColor kTextColour = static_cast<EFontColor>(0);
    // The dimming behind the window: screen effect 0, one below the window, 1000 ms each way.
    static constexpr uint32_t kDimEffect = 0;
    static constexpr int32_t kDimLevel = 178;
    static constexpr uint32_t kDimMs = 1000;
    static constexpr int32_t kCloseSe = 4;

    CEvResultWin() = default;
    ~CEvResultWin() override;
    CEvResultWin(const CEvResultWin&) = delete;
    CEvResultWin& operator=(const CEvResultWin&) = delete;

    void Initialize(const SEvResultWinParam& param);
    void SetTitle(const char* title);
    // min(count, 10) lines; the lines beyond keep their earlier text.
    void SetText(const char* const* lines, int32_t count);
    // The ten lines joined, each followed by "\n".
    void GetBody(char (&body)[kBodyBytes]) const;
    const char* pszGetTitle() const { return m_szTitle; }
    const char* pszGetLine(uint32_t i) const { return i < kLineMax ? m_aszLine[i] : ""; }
    // Opens the window, waits until it is closed by the player (at once where nobody can answer), closes
    // it; 0.
    int32_t DoModal();

    void Open() override;
    void Close() override;
    // A push on the window itself (the answer a headless run's reader gives the modal view) closes it
    // as its buttons do; every other event is ignored.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // The decide, cancel and start buttons close the window alike.
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t on_rr_up(EVENT_DATA* event) override;
    int32_t on_st_up(EVENT_DATA* event) override;

    CFontSprite* pcGetFontSprite(int32_t i) const { return i == 0 || i == 1 ? m_apcFont[i] : nullptr; }
    CQuorSurface* pcGetBackground() const { return m_pcBack; }

    // The last window shown: its title, lines and line count, and how many were shown.
    static const char* pszGetLastTitle();
    static const char* pszGetLastLine(uint32_t i);
    static uint32_t uiGetLastCount();
    static uint32_t uiGetShownCount();
    static void ResetRecord();

private:
    void CreateBase();
    void InitBackGround();
    void CreateFontSprite();
    void CreateText();
    static void RenderFont(CFontSprite* sprite, EFontColor colour, const CREGION& area, const char* text,
                           ETextLocate locate, const CNPOINT& offset);
    void DeleteFontSprites();
    void EnterCancelButton();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiWord = 0;
    uint32_t m_uiId = 4096;
    uint32_t m_uiPriority = 0x80000;
    CFontSprite* m_apcFont[2] = {};
    CView* m_pcPrevModal = nullptr;
    CQuorSurface* m_pcBack = nullptr;
    CREGION m_rgWindow = kRegion;
    int32_t m_nResult = 0;
    int32_t m_nDimmed = 0;
    uint32_t m_uiCount = 0;
    char m_szTitle[kTitleMax + 1]{};
    char m_aszLine[kLineMax][kLineTextMax + 1]{};
};
