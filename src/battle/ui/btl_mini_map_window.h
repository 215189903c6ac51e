// The mini-map window: the movable battle window framing the battle mini-map, the flares placed over
// it, the give-up prompt of an online match against another player, the general retreat request and
// the battle-map view the war council opens.
#pragma once

#include <cstdint>

#include "battle/ui/btl_mini_map.h"
#include "battle/ui/btl_move_window.h"

class CYNWindow;

class CBtlMiniMapWindow : public CBtlMoveWindow {
public:
    static constexpr int32_t kWidth = 200;
    static constexpr int32_t kHeight = 200;
    // The base sprite's height without the battle field (map war).
    static constexpr int32_t kNoFieldHeight = 224;

    CBtlMiniMapWindow() = default;
    ~CBtlMiniMapWindow() override;

    // The window at position framing the stage's mini-map; false when the window or the mini-map cannot
    // be made (a missing background or give-up prompt is borne).
    bool bCreate(const CNPOINT& position, int32_t stage, ovra::IMemoryAllocator* allocator);
    void Destroy() override;
    bool isCreated() const { return m_bCreated; }
    void SetVisible(int32_t visible) override;
    void ChangePriority(uint32_t priority) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    void OnMouseLeftDown(EVENT_DATA* event) override;
    void OnMouseRightUp(EVENT_DATA* event) override;
    // Every frame: the mini-map's picture and the give-up prompt's answer.
    void Update() override;
    using CBtlMoveWindow::Update;

    // The information balloon hidden.
    static void HideBalloon();
    // The council's battle-map view.
    void EnterBtlMap();
    void LeaveBtlMap();
    int32_t isBtlMap() const { return m_nBtlMap; }
    // A flare effect over the mini-map at a battle position (millimetres), logged with the field's
    // effects ("CBtlMiniMapWindow::CreateFlare": x, y).
    void CreateFlare(const CNPOINT& position);
    void CloseGiveUpMessage();
    // The retreat request (nothing calls it: the window has no retreat button).
    void EnterRetreatButton();
    CYNWindow* pcGetGiveUpPrompt() const { return m_pGiveUp; }
    bool isGiveUpOpen() const;
    // Whether a screen point lies on the mini-map.
    bool bIsOverlap(const CNPOINT& point) const { return m_MiniMap.bIsOverlap(point); }
    CBtlMiniMap& rGetMiniMap() { return m_MiniMap; }
    const CBtlMiniMap& rGetMiniMap() const { return m_MiniMap; }
    // The press flag (0) and the mini-map's drag-follow flag (1) the pointer's release clears.
    int32_t anPress[2] = {};
    // The drag-follow flag the scene's pointer moves read (nothing sets it).
    int32_t nDragging = 0;

private:
    static bool isNoField();

    CBtlMiniMap m_MiniMap;
    CQuorSurface* m_pBackground = nullptr;
    int32_t m_nBtlMap = 0;
    int32_t m_nOnline = 0;
    CYNWindow* m_pGiveUp = nullptr;
    bool m_bCreated = false;
};
