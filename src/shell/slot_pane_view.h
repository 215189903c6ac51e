// The save-slot pane as the save and load dialogs draw it beside their slot lines: a frame, the date
// line, the difficulty, the six label and value pairs, the ruler's face from the portrait cache and the
// minimap of city owners, each drawn from what a CSlotInfoPane read of the slot's header; empty and
// hidden for a slot without a save.
#pragma once

#include <cstdint>

#include "shell/slot_info_pane.h"
#include "ui/framework/view.h"

class CDIMinimapView;
class CFontSprite;
class CImageSprite;

class CSlotPaneView : public CView {
public:
    // The pane's size and the places of its items inside it.
    static constexpr int32_t kWidth = 480;
    static constexpr int32_t kHeight = 430;
    static constexpr CREGION kDateArea{16, 14, 448, 24};
    static constexpr CREGION kFaceArea{20, 52, 128, 160};
    // The minimap in its own size (its city dots sit at fixed offsets), beside the face.
    static constexpr CREGION kMapArea{213, 52, 206, 172};
    static constexpr CREGION kDifficultyArea{20, 218, 128, 24};
    static constexpr int32_t kRowTop = 252;
    static constexpr int32_t kRowStep = 28;
    static constexpr int32_t kLabelX = 20;
    static constexpr int32_t kLabelWidth = 170;
    static constexpr int32_t kValueX = 196;
    static constexpr int32_t kValueWidth = 268;
    static constexpr int32_t kRowHeight = 24;
    // The frames: the pane's (parts 1390-1398) and the face's (parts 474-482).
    static constexpr int32_t kFrameParts[2] = {1390, 1398};
    static constexpr int32_t kFaceFrameParts[2] = {474, 482};
    // The groups that hold them, loaded while the pane is made.
    static constexpr int32_t kFrameGroup = 93;
    static constexpr int32_t kFaceFrameGroup = 37;
    // Text colours: labels and values.
    static constexpr int32_t kLabelColour = 33;
    static constexpr int32_t kValueColour = 0;
    // The minimap's id and priority after the pane's.
    static constexpr uint32_t kMinimapIdOffset = 4240;
    static constexpr uint32_t kMinimapPriority = 128;

    CSlotPaneView() = default;
    ~CSlotPaneView() override;

    // The pane at region under parent (null allocator: the default one), empty; pane is the record it
    // draws, which colours this view's minimap from now on.
    bool Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                ovra::IMemoryAllocator* allocator, CSlotInfoPane& pane);
    void Destroy() override;
    // Draws what the record holds now: every text and the face; shown exactly when the record is.
    void Draw();
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& /*record*/) override {}
    bool bAddToManager() override;
    bool bRemoveFromManager() override;

    // ---- for tests ----
    CFontSprite* pcGetText(CSlotInfoPane::EText item) const;
    CImageSprite* pcGetFace() const { return m_pcFace; }
    CDIMinimapView* pcGetMinimap() const { return m_pcMinimap; }
    bool isFaceShown() const { return m_bFaceShown; }

private:
    void Release();
    void ShowItems(int32_t visible);

    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    CSlotInfoPane* m_pPane = nullptr;
    CImageSprite* m_pcFrame = nullptr;
    CImageSprite* m_pcFaceFrame = nullptr;
    CImageSprite* m_pcFace = nullptr;
    CFontSprite* m_apcText[CSlotInfoPane::TEXT_NUM] = {};
    CDIMinimapView* m_pcMinimap = nullptr;
    bool m_bFaceShown = false;
};
