// The base of the strategy command dialogs: a standard dialog run modally over a parent view that it
// hides while it runs, with the pointer cursor, the focus and the narration bar given back afterwards.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "ui/dialogs/quor_dialog.h"

class CStrategyBaseCmdDialog2 : public CQuorDialog {
public:
    ~CStrategyBaseCmdDialog2() override = default;

    // A command dialog shows nothing through the plain run: 0 at once.
    int32_t DoModal() override { return 0; }
    // Hides parent (null: none), runs the dialog and shows parent again; the result field as the
    // button handlers left it.
    virtual int32_t DoModal(CView* parent);

protected:
    // Every dialog of this kind tells an input script it has opened ('dialog').
    const char* pszOpenedPoint() const override;
};

// The creation parameters of the older command dialog base.
struct SBaseCmdParam {
    static constexpr uint32_t kTitleMax = 32;

    ovra::IMemoryAllocator* pAllocator = nullptr;
    uint32_t uiId = 0;
    uint32_t uiPriority = 0x51000;
    CREGION rgDialog{0, 0, 0, 0};  // x and y are offsets from the centred place
    uint32_t adwWords[2] = {};     // kept, not read
    int32_t nInnerWidth = 0;
    int32_t nInnerHeight = 0;
    int32_t nTitleNumber = -1;     // -1: the title text is drawn
    char szTitle[kTitleMax] = " ";
    int32_t nKind = 2;             // kept, not read
    uint32_t uiInnerId = 0;        // 0: no inner view
};

// The older command dialog's inner view: it ignores every event.
class CStrategyBaseCmdView : public CView {
public:
    void EventHandle(SEventRecord& /*record*/) override {}
};

// The older, smaller command dialog base over a window: a black background with its title, an
// optional centred inner view, the fog, and a secondary click that cancels.
class CStrategyBaseCmdDialog : public CWindow {
public:
    ~CStrategyBaseCmdDialog() override;

    // Copies the parameters; the window centred on the screen (moved by x, y) when it fits, else at
    // (x, y).
    virtual void Initialize(SBaseCmdParam& param);
    void Open() override;
    // Only while open: the fog ended, the modal view given back, the window closed, the background
    // freed and the parameters back to their defaults.
    void Close() override;
    virtual int32_t DoModal();
    virtual void UpdateAll() {}
    void EventHandle(SEventRecord& record) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void OnMouseMove(EVENT_DATA* event) override { CView::OnMouseMove(event); }

    void InitBackGround();
    void DestroyBackGround();
    // A black box under the text at (16, 13), 24 pixels wider for every character past two.
    void SetTitle(const char* text);
    // A command's title: draws nothing.
    void SetTitle(EQuorCmd /*command*/) {}

    const CREGION& rcGetWindowRegion() const { return m_rgWindow; }
    const SBaseCmdParam& rGetParam() const { return m_Param; }
    CQuorSurface* pcGetBackground() const { return m_pcBackground; }
    CStrategyBaseCmdView* pcGetInner() const { return m_pcInner; }
    int32_t nGetResult() const { return m_nResult; }

private:
    CQuorSurface* m_pcBackground = nullptr;
    CStrategyBaseCmdView* m_pcInner = nullptr;
    SBaseCmdParam m_Param;
    CREGION m_rgWindow;
    CView* m_pcPrevModal = nullptr;
    int32_t m_nResult = 0;
};

// The construction and extension commands' dialogs of the older base: nothing of their own but their
// destructors (no screen creates them).
class CKensetsuCmdDialog : public CStrategyBaseCmdDialog {
public:
    ~CKensetsuCmdDialog() override = default;
};
class CZouchikuCmdDialog : public CStrategyBaseCmdDialog {
public:
    ~CZouchikuCmdDialog() override = default;
};
