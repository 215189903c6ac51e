// The two small windows over the campaign map: the campaign information window (ZL: the campaign
// officer's details, the companions, the bonds, the troop arms and the tactics as lists) and the
// function window (START: configuration, battle drills, help, back to the start menu). Both dim the
// map, show a framed column of text buttons with looping pad moves, and leave a result for the map.
#pragma once

#include <cstdint>

#include "ui/framework/window.h"

class CQuorSurface;
class CQuorStrButton;
namespace ovra {
class IMemoryAllocator;
}

// What both windows share: the dimmed screen, the frame, the buttons, the modal run.
class CCampaignMenuWin : public CWindow {
public:
    static constexpr int32_t kButtonMax = 5;
    static constexpr int32_t kSeCancel = 3;

    ~CCampaignMenuWin() override;

    // Opens the window, waits for a result, closes it; the result.
    virtual int32_t DoModal();
    void Open() override;
    void Close() override;
    bool bRemoveFromManager() override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    void EventHandle(SEventRecord& record) override;

    int32_t nGetResult() const { return m_nResult; }
    CQuorStrButton* pcGetButton(int32_t i) const { return i >= 0 && i < m_nButtonNum ? m_apcButton[i] : nullptr; }
    int32_t nGetButtonNum() const { return m_nButtonNum; }

protected:
    // The window's layout: size, captions (button i at (x, 52 + 40 i), 220 x 36), its id, priority and
    // the extra priority of the window over its given one.
    void Setup(ovra::IMemoryAllocator* allocator, uint32_t id, uint32_t priority, int32_t width, int32_t height,
               int32_t buttonX, const char* const* captions, int32_t count, uint32_t extraPriority);
    // Button i was decided.
    virtual void OnButton(int32_t i) = 0;
    // The cancel (B or the cancel event).
    virtual void OnCancel() = 0;
    // Ends the wait as cancelled with result.
    void Exit(int32_t result);
    void DeleteButton();
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }

    int32_t m_nResult = 0;

private:
    void CreateBase();
    void CreateButton();

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    uint32_t m_uiId = 4096;
    uint32_t m_uiPriority = 0x58000;
    uint32_t m_uiExtraPriority = 0;
    CREGION m_rgWindow;
    int32_t m_nButtonX = 0;
    const char* const* m_ppszCaption = nullptr;
    int32_t m_nButtonNum = 0;
    CQuorStrButton* m_apcButton[kButtonMax] = {};
    CQuorSurface* m_pcBackground = nullptr;
    CView* m_pcPrevModal = nullptr;
    bool m_bDimmed = false;
};

struct SCampaignInfoWinParam {
    ovra::IMemoryAllocator* pAllocator;
    uint32_t uiId;
    uint32_t uiPriority;
};

class CCampaignInfoWin : public CCampaignMenuWin {
public:
    static constexpr int32_t kButtonNum = 5;
    // The list captions: the officer and the companions, the bonds, the troop arms, the tactics.
    static constexpr int32_t kCaptionPerson = 31;
    static constexpr int32_t kCaptionKizuna = 156;
    static constexpr int32_t kCaptionHeika = 34;
    static constexpr int32_t kCaptionTactics = 35;

    void Initialize(const SCampaignInfoWinParam& param);

    // The rows each entry lists (companions sorted), their count; rows holds room for 1,300.
    static uint32_t uiGatherNakama(void** rows);
    static uint32_t uiGatherKizuna(void** rows);
    static uint32_t uiGatherHeika(void** rows);
    static uint32_t uiGatherTactics(void** rows);
    // The flag a row of entry i carries: for a bond whether it is acquired, for a companion whether
    // the bond that lists him is (true when none does); true for the other lists.
    static bool IsRowAcquired(int32_t i, const void* record);

protected:
    void OnButton(int32_t i) override;
    void OnCancel() override;
};

struct SCampaignKinouWinParam {
    ovra::IMemoryAllocator* pAllocator;
    ovra::IMemoryAllocator* pAllocator2;
    uint32_t uiId;
    uint32_t uiPriority;
};

class CCampaignKinouWin : public CCampaignMenuWin {
public:
    static constexpr int32_t kButtonNum = 4;
    // The results.
    static constexpr int32_t kRetStartMenu = 0;
    static constexpr int32_t kRetConfig = 1;
    static constexpr int32_t kRetDrillFirst = 2;
    static constexpr int32_t kRetDrillLast = 4;
    static constexpr int32_t kRetNone = 5;
    static constexpr uint32_t kMsgStartMenu = 5029;
    static constexpr int32_t kHelpTopic = 0;

    void Initialize(const SCampaignKinouWinParam& param);
    int32_t DoModal() override;
    void ExitMenuLoop(int32_t ret) { Exit(ret); }

    void ClickBtn_EnvSetting();
    void ClickBtn_Trainning();
    void ClickBtn_Help();
    void ClickBtn_StartMenu();

protected:
    void OnButton(int32_t i) override;
    void OnCancel() override;

private:
    ovra::IMemoryAllocator* m_pAllocator2 = nullptr;
    uint32_t m_uiId = 4096;
    uint32_t m_uiPriority = 0x50000;
};
