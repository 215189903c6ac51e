// The base of the editors' picture choosers (faces, item pictures): a page of picture buttons over a
// candidate grid, the shoulder keys that step its categories (L2, R2) and pages (L1, R1), the back key
// that ends the choice, and the done flag its host dialog reads; and the start-up dialog that hosts a
// chooser on its own.
#pragma once

#include <cstdint>

#include "edit/creation/edit_view_parts.h"
#include "edit/creation/picture_grid.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/widget_alloc.h"

template <int32_t kCategories, int32_t kPlaces, int32_t kButtons>
class TPictureChooserView : public CView {
public:
    bool isDone() const { return m_nDone != 0; }
    void ClearDone() { m_nDone = 0; }
    int32_t nGetCategory() const { return m_Grid.nCategory(); }
    int32_t nGetPage() const { return m_Grid.nPage(); }
    // The pages of the current category that hold a picture.
    int32_t GetCurrentGroupNum() const { return m_Grid.nFilledPages(); }
    CQuorButton* pcGetButton(int32_t k) const { return k >= 0 && k < kButtons ? m_apcButton[k] : nullptr; }
    // Index of the focused button, -1 when none has the focus.
    int32_t GetCurrentFocusBtnIndex() const
    {
        const CView* focus = g_WindowSystem.pGetFocusView();
        for (int32_t k = 0; k < kButtons; ++k) {
            if (focus != nullptr && focus == m_apcButton[k]) {
                return k;
            }
        }
        return -1;
    }
    virtual void UpdateUI() = 0;

    // Back: sound 3, the choice over, nothing written.
    int32_t on_rd_up(EVENT_DATA* /*event*/) override
    {
        edit_view_parts::PlaySe(3);
        m_nDone = 1;
        return nKeyResult();
    }
    int32_t on_l2_up(EVENT_DATA* /*event*/) override { return ChangeCategory(-1); }
    int32_t on_r2_up(EVENT_DATA* /*event*/) override { return ChangeCategory(1); }
    int32_t on_l1_up(EVENT_DATA* /*event*/) override { return ChangePage(-1); }
    int32_t on_r1_up(EVENT_DATA* /*event*/) override { return ChangePage(1); }

protected:
    // What the choosers' key handlers answer: 1 keeps the key, 0 passes it on to the host dialog.
    virtual int32_t nKeyResult() const = 0;
    // After a page step, with the button that keeps the focus.
    virtual void AfterPageChange(int32_t /*button*/) {}

    // To the next filled category on its first page (sound 2), the focus on the first button.
    int32_t ChangeCategory(int32_t step)
    {
        if (m_Grid.bStepCategory(step)) {
            edit_view_parts::PlaySe(2);
            UpdateUI();
            if (m_apcButton[0] != nullptr) {
                g_WindowSystem.SetFocusView(m_apcButton[0], 0);
            }
        }
        return nKeyResult();
    }
    // To the next filled page (sound 2), the focus on the button of the same place (the first when
    // none had it); no picture at all: nothing.
    int32_t ChangePage(int32_t step)
    {
        const int32_t focus = GetCurrentFocusBtnIndex();
        if (m_Grid.bStepPage(step)) {
            edit_view_parts::PlaySe(2);
            UpdateUI();
            const int32_t k = focus >= 0 ? focus : 0;
            if (m_apcButton[k] != nullptr) {
                g_WindowSystem.SetFocusView(m_apcButton[k], 0);
                AfterPageChange(k);
            }
        }
        return nKeyResult();
    }

    TPictureGrid<kCategories, kPlaces, kButtons> m_Grid;
    CQuorButton* m_apcButton[kButtons] = {};
    int32_t m_nDone = 0;
};

// A chooser on its own in a start-up dialog with a cancel button only, over the record whose picture
// it chooses: the view made when the dialog opens, shown, enabled and given back with it; a cancel
// closes it undecided.
template <class TView, class TRecord>
class TPictureChooserDlg : public CStartupBaseDialog {
public:
    TPictureChooserDlg(TRecord* record, int32_t help) : m_pcRecord(record)
    {
        m_dwFrameFlags = (m_dwFrameFlags & ~kFlagDecide) | kFlagCancel;
        m_eCancelKind = static_cast<E_CANCELBTN>(0);
        m_eDecideKind = static_cast<E_DECIDEBTN>(-1);
        m_eHelpId = static_cast<EHelpId>(help);
    }
    ~TPictureChooserDlg() override { DeleteContentView(m_pcView); }

    void EnterCancelButton() override
    {
        m_nResult = 0;
        CInpEvent::s_bCancel = 1;
    }
    void SetVisible(int32_t visible) override
    {
        if (m_pcView != nullptr) {
            m_pcView->SetEnable(visible);
            m_pcView->SetVisible(visible);
        }
        CStartupBaseDialog::SetVisible(visible);
    }
    bool bAddToManager() override
    {
        if (m_pcView != nullptr) {
            AddContentView(m_pcView);
        }
        return CStartupBaseDialog::bAddToManager();
    }
    bool bRemoveFromManager() override
    {
        DeleteContentView(m_pcView);
        return CStartupBaseDialog::bRemoveFromManager();
    }
    TView* pcGetView() const { return m_pcView; }

protected:
    // The view of the given size centred in the dialog, made once.
    void CreateView(uint32_t idOffset, int32_t width, int32_t height)
    {
        if (m_pcView != nullptr) {
            return;
        }
        m_pcView = pNewWidgetObject<TView>(pGetAllocator(), m_pcRecord);
        if (m_pcView != nullptr) {
            const CREGION dialog = rGetParam().rgRequest;
            const CREGION area((dialog.width - width) / 2, (dialog.height - height) / 2, width, height);
            m_pcView->Create(uiGetChildIdBase() + idOffset, uiGetPriority() + 1, area, pcGetBaseView(), pGetAllocator());
        }
    }

    TRecord* m_pcRecord;
    TView* m_pcView = nullptr;
};
