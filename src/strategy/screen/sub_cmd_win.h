// The pop-up sub-command window: up to four sub-command buttons of the strategy screen's ids and
// images on a capped background, run by a modal wait of its own; a push of one of its buttons goes to
// the owner, a right click or a push outside it cancels.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"
#include "ui/widgets/layout_helper.h"

class CQuorButton;
class CQuorSurface;
class CQuorNarButton;
enum EHouseDesignKind : int32_t;

namespace ovra {
class IMemoryAllocator;
}

// The sub-commands the window offers.
enum eCITYSBCMD : int32_t {
    CITYSBCMD_IDOU = 0,
    CITYSBCMD_SHOUSHUU = 1,
    CITYSBCMD_SHUTSUJIN = 2,
    CITYSBCMD_YUSOU = 3,
    CITYSBCMD_SHINSETSU_GUNDAN = 4,
    CITYSBCMD_HENSEI = 5,
    CITYSBCMD_GUNDAN_HOUSHIN = 6,
    CITYSBCMD_KAZOU = 7,
    CITYSBCMD_HOUBI = 8,
    CITYSBCMD_KANSHAKU = 9,
    CITYSBCMD_SHOBATSU = 10,
    CITYSBCMD_HAIZOKU = 11,
    CITYSBCMD_KENSETSU = 12,
    CITYSBCMD_ZOUCHIKU = 13,
    CITYSBCMD_NUM = 14,
};

// The sub-command art's capped strip, drawn by the widget layer.
using LayoutHelper::DrawSubCmdPieces;

class CSubCmdWin : public CView {
public:
    static constexpr int32_t kButtonMax = 4;
    static constexpr uint32_t kViewId = 20120225;
    static constexpr uint32_t kPriority = 2158;
    static constexpr uint32_t kButtonPriority = 3268;

    // No buttons, not created, result -1.
    CSubCmdWin();
    ~CSubCmdWin() override;
    CSubCmdWin(const CSubCmdWin&) = delete;
    CSubCmdWin& operator=(const CSubCmdWin&) = delete;

    using CView::Create;

    // Builds the window at pos (kept on the display) with count commands (each pushable or not, with
    // its refusal text); kind chooses the assignment command's image. Nothing when the window is
    // created already, for a count outside 1..4, or without commands or an allocator.
    void Create(int32_t tag, const eCITYSBCMD* commands, const int32_t* pushable, const char** refusalTexts,
                int32_t count, CView* owner, EHouseDesignKind kind, const CNPOINT* pos,
                ovra::IMemoryAllocator* allocator);
    // Opens the window, waits until a value is posted or a cancel happens, closes it; the result.
    virtual int32_t DoModal();
    void Open();
    void Close();

    void Destroy() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void DrawNarration(const char* text) override;

    // The window's size for n buttons: 8 + 66 n + 8 by 40.
    static void GetSubCmdBaseSize(CNPOINT& size, int32_t n);
    // A command's event index (11-30) and first image part; -1 for a command outside the table.
    static int32_t nGetEventIndex(eCITYSBCMD command);
    static int32_t nGetImagePart(eCITYSBCMD command, EHouseDesignKind kind);

    bool isCreated() const { return m_bCreated != 0; }
    int32_t nGetTag() const { return m_nTag; }
    int32_t nGetResult() const { return m_nResult; }
    CQuorNarButton* pcGetButton(int32_t i) const { return i >= 0 && i < kButtonMax ? m_apButton[i] : nullptr; }

private:
    // The modal wait ends with -1.
    void Cancel();

    CQuorNarButton* m_apButton[kButtonMax] = {};
    CView* m_pOwner = nullptr;
    CQuorSurface* m_pSurface = nullptr;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
    int32_t m_bCreated = 0;
    int32_t m_nTag = 0;
    int32_t m_nResult = -1;
};
