// The window in which a player of the online mode without a name registers one: a caption, the name
// field, the system keyboard on request (at most 8 characters, masked by the word filter, kept in 17
// bytes), the confirmation, and the refusal when the caller allows it.
#pragma once

#include <cstdint>

#include "ui/framework/window.h"

class CFontSprite;
class CImageSprite;
class CQuorButton;

namespace ovra {
class IMemoryAllocator;
}

class CUserNameInputWindow : public CWindow {
public:
    static constexpr int32_t kWidth = 680;
    static constexpr int32_t kHeight = 552;
    // 16 bytes of Shift-JIS text and the terminator; at most 8 characters typed.
    static constexpr uint32_t kNameBytes = 17;
    static constexpr int32_t kNameChars = 8;
    // The name field button's id after the window's.
    static constexpr uint32_t kFieldIdOffset = 1;
    // Flags: the caller allows refusing; the player refused.
    static constexpr int32_t kFlagAllowRefuse = 1;
    static constexpr int32_t kFlagRefused = 2;
    // The empty text DoModal answers a refusal with (compared by address) and that a default name
    // of none is given as.
    static constexpr char kEmptyText[] = "";

    CUserNameInputWindow() = default;
    ~CUserNameInputWindow() override;
    CUserNameInputWindow(const CUserNameInputWindow&) = delete;
    CUserNameInputWindow& operator=(const CUserNameInputWindow&) = delete;

    // Builds the window over region with the caption (null: none) and the default name (at most 16
    // bytes, cut at a character boundary); null allocator: the system's default.
    void Create(uint32_t id, uint32_t priority, const CREGION& region, const char* caption, const char* defaultName,
                CField* parent, ovra::IMemoryAllocator* allocator, int32_t bAllowRefuse);
    // Open, the wait (a run script enters the keyboard's answer and confirms it), Close. kEmptyText
    // when the player refused, otherwise the window's name, which is never empty then.
    const char* DoModal();
    // The key guide and the narration bar put back, then everything the window made given back.
    void Destroy() override;

    // Y: the keyboard. X: the confirmation. B: the refusal.
    int32_t on_rl_up(EVENT_DATA* event) override;
    int32_t on_ru_up(EVENT_DATA* event) override;
    int32_t on_rd_up(EVENT_DATA* event) override;
    // A right click (kind 3) refuses as B does; a push (kind 2) does nothing.
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // The keyboard until it gives a text the name check accepts: 1 with the filtered text taken as
    // the name, 0 when it was cancelled or left empty (the name unchanged).
    int32_t InputUserName();

    const char* pszGetName() const { return m_szName; }
    int32_t nGetFlags() const { return m_nFlags; }
    CFontSprite* pcGetNameText() const { return m_apcText[1]; }
    CQuorButton* pcGetField() const { return m_pcField; }

private:
    void DrawName();
    // The refusal's question; yes sets the refused flag and ends the wait.
    void Refuse();
    // Ends the wait (when it runs) with value, or with a cancel for a negative value.
    void End(int32_t value);

    CView* m_pcSceneView = nullptr;
    CImageSprite* m_apcSprite[2] = {};
    CFontSprite* m_apcText[2] = {};
    CQuorButton* m_pcField = nullptr;
    int32_t m_nFlags = 0;
    char m_szName[kNameBytes] = {};
    char m_szKeyGuide[128] = {};
    int32_t m_nBarShown = 0;
    uint32_t m_uiBarPriority = 0;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_nWaiting = 0;
    int32_t m_nEnded = 0;
};
