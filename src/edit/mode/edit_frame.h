// The frame the edit mode's record editors share (city, force, district, item, officer): their page
// buttons, each pushed to run its page; the header and rows they show; the opening that builds the views
// and puts the focus on the first page button (in the focus list or the pad's ring); the closing that
// gives them back; and the question before a cancel that would throw changes away.
#pragma once

#include <cstddef>
#include <cstdint>

#include "edit/mode/edit_working_copy.h"
#include "ui/dialogs/strategy_cmd_dialog.h"
#include "ui/widgets/layout_helper.h"

class CDIMinimapView;
class CParamView2;
class CQuorStrButton;

class CEditFrameDlg : public CStrategyBaseCmdDialog2 {
public:
    // How the pad moves between the page buttons: the dialog's focus list with its frame, or a ring
    // over the buttons and decide.
    enum ENav : int32_t { NAV_FOCUS_LIST = 0, NAV_PAD_RING = 1 };
    static constexpr uint32_t kKeyGuideMessage = 7241;
    static constexpr uint32_t kMsgDiscard = edit_working_copy::kMsgDiscard;
    static constexpr int32_t kPagePart = 303;

    ~CEditFrameDlg() override = default;
    CEditFrameDlg(const CEditFrameDlg&) = delete;
    CEditFrameDlg& operator=(const CEditFrameDlg&) = delete;

    // Page button n's event id (0 before the dialog opened or outside the buttons).
    uint32_t rGetPageButtonId(int32_t n = 0) const;

    // Cancel: at once without a change, else after the discard question answered yes; a no stays open.
    void EnterCancelButton() override;
    // The views built (when the dialog has an allocator and a view), the dialog opened and refreshed,
    // the key guide drawn and the focus put on the first page button.
    void Open() override;
    void Close() override;
    // A pushed page button runs its page (bOnPageButton), then the dialog's own handling unless the page
    // ended the event.
    void EventHandle(SEventRecord& record) override;
    bool bRemoveFromManager() override;
    // An entry's modal run over no parent: decide and cancel, the background without the caption when
    // mode is not 0.
    void RunEntry(int32_t mode);

protected:
    // pages, header and rows: the editor's own arrays (of the counts given), filled by the editor's
    // CreateViews; the frame shows, registers and gives them back.
    CEditFrameDlg(ENav nav, CQuorStrButton** pages, int32_t pageNum, CParamView2** header, int32_t headerNum,
                  CParamView2** rows, int32_t rowNum);

    // Whether the working copy holds a change a cancel would lose.
    virtual bool isAnyChange() const = 0;
    // Page button n (0..pageNum-1) pushed; true when the event ends there.
    virtual bool bOnPageButton(int32_t n) = 0;
    // The editor's views made over the dialog view (which exists, as does the allocator).
    virtual void CreateViews() = 0;
    // The editor's views given back.
    virtual void DeleteViews() = 0;
    virtual uint32_t uiGetKeyGuideMessage() const { return kKeyGuideMessage; }

    // Page n of the editor's table (its members, one a page button, in button order) run on editor; the
    // answer of bOnPageButton is ends.
    template <class T, size_t N>
    static bool bRunPage(T& editor, void (T::*const (&pages)[N])(), int32_t n, bool ends)
    {
        if (n >= 0 && static_cast<size_t>(n) < N) {
            (editor.*pages[n])();
        }
        return ends;
    }
    // The button pushed by record among the page buttons, -1 for any other event.
    int32_t nPushedPage(const SEventRecord& record) const;
    // Page button n made over the dialog view with its label (the page part, centred text) and, with
    // focus, taken into the focus list at its place on the screen (focus keeps the place); null when it
    // cannot be had. The button parts are the caller's to load.
    CQuorStrButton* pcMakePageButton(int32_t n, uint32_t id, uint32_t priority, const CREGION& region,
                                     const char* label, LayoutHelper::SLayout* focus = nullptr);
    // The map of the record's place over the dialog view (id 0x1800 past the view's), null when it cannot
    // be had.
    CDIMinimapView* pcMakeMinimap(const CREGION& region, uint32_t priority);
    // The pad's ring over the page buttons that exist and decide.
    void MakePadRing();
    // The header, the rows and the page buttons shown or hidden.
    void ShowFrame(int32_t visible);
    void ShowPageButtons(int32_t visible);
    // The header and the rows made children of the dialog view again where they are not.
    void AddRowsToView();
    // The page buttons given back; true when there was one.
    bool bDropPageButtons();
    // The rows, then the header, given back.
    void DropRows();

private:
    ENav m_eNav;
    CQuorStrButton** m_ppPage;
    int32_t m_nPageNum;
    CParamView2** m_ppHeader;
    int32_t m_nHeaderNum;
    CParamView2** m_ppRow;
    int32_t m_nRowNum;
};

// The standard parameters of an edit-mode editor over the whole screen (the list's allocator, the
// caption, 1,024 by height, decide at its offset).
SQuorDialogParam EditFrameParam(ovra::IMemoryAllocator* list, int32_t caption, int32_t height = 512,
                                CNPOINT decide = CNPOINT(585, 449));
