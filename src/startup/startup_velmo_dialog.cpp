// The companion-web option screen: its view of four cells (frames, titles, explanations, the label
// "URL", the hidden code pictures and addresses) and the dialog that B leaves.
#include "startup/startup_velmo_dialog.h"

#include "shell/game_system_save.h"
#include "text/quor_message_manager.h"
#include "text/vqx_msg_mgr.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace startup_velmo_dialog {

using SItem = CParamView2::SLayoutParamBase;
// The layout: the panel, the header frame, the caption row, and cell 0's frame, code picture, text
// frame, explanation, title, address frame, address and label; cell k is cell 0 moved by
// (512 x (k mod 2), 177 x (k div 2)).
constexpr SItem kPanel{-80, 0, 1184, 428};
// The header frame spans x 105 to 825 and y 8 to 72, so it ends one unit above the cell frames,
// which begin at y 73.
constexpr SItem kHeader{105, 8, 720, 64};
constexpr CNPOINT kHeaderTextOffset{10, 8};
constexpr SItem kCaptionRow{5, 8, 100, 36};
constexpr SItem kCellFrame{6, 73, 500, 168};
constexpr SItem kCode{11, 77, 128, 128};
constexpr SItem kTextFrame{141, 109, 360, 64};
constexpr SItem kExplanation{151, 117, 80, 20};
constexpr SItem kTitle{151, 141, 340, 20};
constexpr SItem kAddressFrame{11, 205, 490, 36};
constexpr SItem kAddress{71, 213, 410, 20};
constexpr SItem kLabel{21, 213, 40, 20};
// A cell frame of 500 x 168 leaves a gap of 12 between columns and 9 between rows. The last cell
// then ends at x 6 + 512 + 500 = 1018 and y 73 + 177 + 168 = 418, inside the panel's height of
// 428. Enlarging a frame or the step has to keep to these limits.
constexpr CNPOINT kCellStep{512, 177};
// The parts: the panel, the frames of the header, texts and addresses, the cells' frames.
constexpr int32_t kPanelParts[2] = {537, 545};
constexpr int32_t kPlainFrameParts[2] = {667, 675};
constexpr int32_t kCellFrameParts[2] = {676, 684};
constexpr int32_t kPanelGroup = 44;
constexpr int32_t kSpriteGroups[] = {68, 69, 93, 37, 36};
constexpr int32_t kOpenGroups[] = {82, 46, 86};
constexpr int32_t kCaption = 110;
// The read notice's sound and message.
constexpr int32_t kNoticeSound = 23;
constexpr uint32_t kNoticeMessage = 5086;
// The pages' addresses, shown only once a page is read.
constexpr const char* kAddresses[CStartupVelmoView::kCellCount] = {
    "https://companion.quor.invalid/pages/0001", "https://companion.quor.invalid/pages/0002",
    "https://companion.quor.invalid/pages/0003", "https://companion.quor.invalid/pages/0004"};
constexpr DRAW_TYPE kScaled = static_cast<DRAW_TYPE>(2);

// Only the position moves; the size is passed through. The remainder picks the column and the
// quotient the row: cell 3 has column 1 and row 1, so its title at (151, 141) lands at (663, 318).
SItem CellItem(const SItem& item, int32_t cell)
{
    return SItem{item.x + kCellStep.x * (cell % 2), item.y + kCellStep.y * (cell / 2), item.w, item.h};
}

// The text of a message; empty without the message manager.
const char* pszMessage(uint32_t id)
{
    // A missing manager and a null message both end in a non-null pointer, so callers can pass the
    // result straight on to the text widgets.
    CQuorMessageManager* messages = VQXMSGMGR();
    const char* text = messages != nullptr ? messages->strDoMessage(id) : nullptr;
    return text != nullptr ? text : "";
}

// An own-surface sprite over item under parent, with the run of parts composed over it (none for a
// null run).
CImageSprite* pMakePanel(CField* parent, ovra::IMemoryAllocator* allocator, const SItem& item, uint32_t priority,
                         const int32_t* parts)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    // On failure the half-made sprite is deleted here, so a caller gets either an initialised
    // sprite or null and has nothing to release.
    if (!sprite->bInitialize(CNPOINT(item.x, item.y), priority, CNPOINT(item.w, item.h), parent, nullptr, nullptr,
                             nullptr, 0, 0, allocator, 1)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    // With null parts the sprite's own surface is left undrawn for the caller, as CreateSprite
    // does for the code pictures.
    if (parts != nullptr) {
        CQuorSurface* surface = sprite->pGetOwnSurface();
        // The target region starts at (0, 0) because it is measured on the sprite's own surface,
        // not in the parent: the header at (105, 8) is filled as (0, 0, 720, 64). The groups
        // holding the parts must be loaded at this moment, which CreateSprite sees to.
        LayoutHelper::bCreateFromParts(DialogPart(parts[0]), DialogPart(parts[1]), surface, CREGION(0, 0, item.w, item.h),
                                       1, allocator, kScaled, 0);
    }
    return sprite;
}

// A text sprite over item under parent showing text.
CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const SItem& item, uint32_t priority,
                       const char* text)
{
    CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
    if (sprite == nullptr) {
        return nullptr;
    }
    // The same rule as in pMakePanel: a text sprite that cannot be initialised is deleted and
    // reported as null.
    if (!sprite->bInitialize(CNPOINT(item.x, item.y), priority, CNPOINT(item.w, item.h), parent, allocator)) {
        DeleteWidgetObject(sprite, allocator);
        return nullptr;
    }
    LayoutHelper::STextSpriteInfo info{text, static_cast<ETextLocate>(0), static_cast<EFontColor>(0), 0};
    LayoutHelper::SetTextSpriteInfo(sprite, info, static_cast<EFontType>(0));
    return sprite;
}

// Terminate has to run while the object still exists, so it comes before the deletion. A null
// sprite skips Terminate but still goes through DeleteWidgetObject. The allocator must be the one
// the sprite was made with.
template <class TSprite>
void Drop(TSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
    }
    DeleteWidgetObject(sprite, allocator);
}

// Sprites that could not be made stay null in the view, so null is skipped here and the callers
// can walk all cells without checks.
template <class TSprite>
void Show(TSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

template <class TSprite>
void Register(TSprite* sprite)
{
    if (sprite != nullptr) {
        sprite->bAddToManager();
    }
}

// Loading walks the list forwards and releasing walks it backwards, so the groups are given back
// in reverse order. With three groups, 82, 46, 86 are loaded in that order and released as 86, 46,
// 82, since count - 1 - i runs 2, 1, 0.
void LoadGroups(const int32_t* groups, size_t count, int32_t load)
{
    for (size_t i = 0; i < count; ++i) {
        LoadDialogParts(groups[load != 0 ? i : count - 1 - i], load);
    }
}

}  // namespace startup_velmo_dialog

// ======== the view ========

CStartupVelmoView::~CStartupVelmoView()
{
    // These are the releases of Destroy in the same order, so a view deleted without a call to
    // Destroy still gives its widgets back. In a view that never reached Create, all these
    // pointers are still null.
    DeleteSprite();
    DeleteText();
    DeleteParam();
    DropPanel();
}

// The base view is made first because the widgets take this view as parent and derive their
// priorities from its own. The result tells only whether the base view was made; a panel, sprite
// or text that failed does not change it.
bool CStartupVelmoView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                               ovra::IMemoryAllocator* allocator)
{
    using namespace startup_velmo_dialog;
    // The resolved allocator is kept because every later creation and deletion must use the same
    // one, and the Create helpers do nothing while it is null.
    m_pAllocator = pWidgetAllocator(allocator);
    const bool made = CView::Create(id, priority, region, parent, m_pAllocator);
    // The panel is the view's base sprite over its item, showing the panel parts composed once.
    LoadDialogParts(kPanelGroup, 1);
    const CREGION panel(kPanel.x, kPanel.y, kPanel.w, kPanel.h);
    // The chain stops at the first failure, so the panel is composed only when the view and its
    // base sprite exist, and the sprite is given a surface only when composing succeeded.
    if (made && CreateBaseSprite(panel) &&
        LayoutHelper::bCreateFromParts(DialogPart(kPanelParts[0]), DialogPart(kPanelParts[1]), m_pcPanel,
                                       CREGION(0, 0, kPanel.w, kPanel.h), 1, m_pAllocator, kScaled, 0)) {
        SetBaseSpriteSurface(m_pcPanel);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, kPanel.w, kPanel.h));
    }
    // The parts are already drawn into m_pcPanel, so their group can go at once. This runs after a
    // failure too, which keeps it paired with the load above.
    LoadDialogParts(kPanelGroup, 0);
    CreateSprite();
    CreateText();
    CreateParam();
    // The first visibility pass has to wait until the code pictures and addresses exist.
    UpdateUI();
    CStartupBaseDialog::ShowKeyGuide(pszMessage(kKeyGuideMessage));
    return made;
}

void CStartupVelmoView::CreateSprite()
{
    using namespace startup_velmo_dialog;
    // The header frame stands for the whole set: once it exists, another call returns before
    // overwriting sprite pointers that are still owned.
    if (m_pAllocator == nullptr || m_pcHeaderFrame != nullptr) {
        return;
    }
    // The groups stay loaded across the whole loop, since every frame is composed from them, and
    // are released after the last cell.
    LoadGroups(kSpriteGroups, std::size(kSpriteGroups), 1);
    // Priorities are layered from the view's own: header and cell frames at q + 1, code pictures
    // and inner frames at q + 2, and the texts of CreateText at q + 3.
    const uint32_t q = uiGetPriority();
    m_pcHeaderFrame = pMakePanel(this, m_pAllocator, kHeader, q + 1, kPlainFrameParts);
    for (int32_t k = 0; k < kCellCount; ++k) {
        m_apcCellFrame[k] = pMakePanel(this, m_pAllocator, CellItem(kCellFrame, k), q + 1, kCellFrameParts);
        m_apcCode[k] = pMakePanel(this, m_pAllocator, CellItem(kCode, k), q + 2, nullptr);
        if (CImageSprite* code = m_apcCode[k]; code != nullptr && code->pGetOwnSurface() != nullptr) {
            // The stream call fills this pointer by reference, and a count of 0 means there is
            // nothing to draw. Cells 0 to 3 ask for pictures 24 to 27.
            CQuorSurface* picture = nullptr;
            uint32_t count =
                CStartupBaseDialog::CreateFromStreamAtOpening(kFirstCodePicture + static_cast<uint32_t>(k), picture,
                                                              m_pAllocator);
            if (count != 0) {
                // The whole source picture, whatever its size, is scaled to the 128 x 128 surface
                // of the code sprite.
                LayoutHelper::DrawSurface(code->pGetOwnSurface(), picture,
                                          CREGION(0, 0, picture->nGetWidth(), picture->nGetHeight()),
                                          CREGION(0, 0, kCode.w, kCode.h), 255, static_cast<DRAW_ACCESS_MODE>(0),
                                          kScaled);
            }
            // The picture is only a source for the drawing above, so it is released within the
            // same pass. It is handed back together with its count, even when that is 0.
            CQuorSurface::DestroyFromStream(picture, count);
        }
        m_apcTextFrame[k] = pMakePanel(this, m_pAllocator, CellItem(kTextFrame, k), q + 2, kPlainFrameParts);
        m_apcAddressFrame[k] = pMakePanel(this, m_pAllocator, CellItem(kAddressFrame, k), q + 2, kPlainFrameParts);
    }
    LoadGroups(kSpriteGroups, std::size(kSpriteGroups), 0);
}

void CStartupVelmoView::CreateText()
{
    using namespace startup_velmo_dialog;
    // The header text plays the part the header frame plays in CreateSprite: if it exists, the
    // texts are not made a second time.
    if (m_pAllocator == nullptr || m_pcHeaderText != nullptr) {
        return;
    }
    const uint32_t q = uiGetPriority() + 3;
    // The offset moves the corner and is taken off the size as well, so the text keeps the frame's
    // right and bottom edges: (115, 16) with 710 x 56 still ends at (825, 72).
    const SItem headerText{kHeader.x + kHeaderTextOffset.x, kHeader.y + kHeaderTextOffset.y,
                           kHeader.w - kHeaderTextOffset.x, kHeader.h - kHeaderTextOffset.y};
    m_pcHeaderText = pMakeText(this, m_pAllocator, headerText, q, pszMessage(kHeaderMessage));
    for (int32_t k = 0; k < kCellCount; ++k) {
        m_apcExplanation[k] = pMakeText(this, m_pAllocator, CellItem(kExplanation, k), q, pszMessage(kExplanationMessage));
        // Titles are consecutive messages, one for each cell: cell 3 takes 5318 + 3 = 5321. The
        // explanation and the label are the same in every cell.
        m_apcTitle[k] = pMakeText(this, m_pAllocator, CellItem(kTitle, k), q,
                                  pszMessage(kFirstTitleMessage + static_cast<uint32_t>(k)));
        m_apcLabel[k] = pMakeText(this, m_pAllocator, CellItem(kLabel, k), q, "URL");
        m_apcAddress[k] = pMakeText(this, m_pAllocator, CellItem(kAddress, k), q, kAddresses[k]);
    }
}

void CStartupVelmoView::CreateParam()
{
    using namespace startup_velmo_dialog;
    if (m_pAllocator == nullptr || m_pcCaptionRow != nullptr) {
        return;
    }
    // Static storage keeps the layout's address valid after this method returns, as it is for
    // kCaptionRow at namespace scope.
    static constexpr CParamView2::SLayoutParam kRow = {10, 80, 2, 0, 0, 2, 2};
    m_pcCaptionRow = pNewWidgetObject<CParamView2>(m_pAllocator);
    if (m_pcCaptionRow != nullptr) {
        m_pcCaptionRow->Create(0, uiGetPriority() + 3, &kCaptionRow, &kRow, this, m_pAllocator, 20);
        m_pcCaptionRow->set_left(pszMessage(kCaptionMessage));
    }
}

void CStartupVelmoView::DeleteSprite()
{
    using startup_velmo_dialog::Drop;
    Drop(m_pcHeaderFrame, m_pAllocator);
    for (int32_t k = 0; k < kCellCount; ++k) {
        Drop(m_apcCellFrame[k], m_pAllocator);
        Drop(m_apcCode[k], m_pAllocator);
        Drop(m_apcTextFrame[k], m_pAllocator);
        Drop(m_apcAddressFrame[k], m_pAllocator);
    }
}

void CStartupVelmoView::DeleteText()
{
    using startup_velmo_dialog::Drop;
    Drop(m_pcHeaderText, m_pAllocator);
    for (int32_t k = 0; k < kCellCount; ++k) {
        Drop(m_apcExplanation[k], m_pAllocator);
        Drop(m_apcTitle[k], m_pAllocator);
        Drop(m_apcLabel[k], m_pAllocator);
        Drop(m_apcAddress[k], m_pAllocator);
    }
}

void CStartupVelmoView::DeleteParam()
{
    // The caption row is a view rather than a sprite, so it is ended with Destroy and not through
    // Drop, which calls Terminate.
    if (m_pcCaptionRow != nullptr) {
        m_pcCaptionRow->Destroy();
        DeleteWidgetObject(m_pcCaptionRow, m_pAllocator);
    }
}

void CStartupVelmoView::Destroy()
{
    // The widgets were made with this view as their parent, so they go before the base view is
    // destroyed.
    DeleteSprite();
    DeleteText();
    DeleteParam();
    DropPanel();
    CView::Destroy();
}

void CStartupVelmoView::DropPanel()
{
    // The base sprite is detached first, so it does not keep pointing at a surface that is being
    // cleared.
    SetBaseSpriteSurface(nullptr);
    if (m_pcPanel != nullptr) {
        m_pcPanel->Clear();
        m_pcPanel = nullptr;
    }
}

bool CStartupVelmoView::isCodeShown(int32_t cell) const
{
    // The range is tested before the arrays are indexed, so any number may be passed. The answer
    // comes from the sprite's own state and not from m_anShown.
    return cell >= 0 && cell < kCellCount && m_apcCode[cell] != nullptr && m_apcCode[cell]->isVisible();
}

void CStartupVelmoView::UpdateVisible()
{
    // Without this check, a cell marked as shown would switch its sprites on while the view itself
    // is hidden.
    if (!isVisible()) {
        return;
    }
    for (int32_t k = 0; k < kCellCount; ++k) {
        startup_velmo_dialog::Show(m_apcCode[k], m_anShown[k]);
        startup_velmo_dialog::Show(m_apcAddress[k], m_anShown[k]);
    }
}

void CStartupVelmoView::ShowQRmsg()
{
    if (m_nNoticePending == 0) {
        return;
    }
    // The flag is lowered before the notice is given, so one mark leads to one sound, one message
    // and one save, although Update calls this every time.
    m_nNoticePending = 0;
    PlayDialogSE(startup_velmo_dialog::kNoticeSound);
    DrawNarration(startup_velmo_dialog::pszMessage(startup_velmo_dialog::kNoticeMessage));
    GameSystemSave(0);
}

void CStartupVelmoView::Update(float seconds)
{
    CView::Update(seconds);
    ShowQRmsg();
}

void CStartupVelmoView::SetVisible(int32_t visible)
{
    using startup_velmo_dialog::Show;
    Show(m_pcHeaderFrame, visible);
    Show(m_pcHeaderText, visible);
    for (int32_t k = 0; k < kCellCount; ++k) {
        // The casts give all eight pointers the common base type, which the braced list needs to
        // form a single range.
        for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_apcCellFrame[k]), static_cast<CQuorSprite*>(m_apcCode[k]),
                                    static_cast<CQuorSprite*>(m_apcTextFrame[k]),
                                    static_cast<CQuorSprite*>(m_apcExplanation[k]),
                                    static_cast<CQuorSprite*>(m_apcTitle[k]),
                                    static_cast<CQuorSprite*>(m_apcAddressFrame[k]),
                                    static_cast<CQuorSprite*>(m_apcLabel[k]),
                                    static_cast<CQuorSprite*>(m_apcAddress[k])}) {
            Show(sprite, visible);
        }
    }
    Show(m_pcCaptionRow, visible);
    CView::SetVisible(visible);
    // The loop above has also switched the code pictures and addresses on, so this call must come
    // last to set them back to m_anShown. It must follow the base call too, because it reads
    // isVisible: with SetVisible(1) and m_anShown[2] at 0, cell 2's code is switched on and then
    // off again.
    UpdateVisible();
}

bool CStartupVelmoView::bAddToManager()
{
    using startup_velmo_dialog::Register;
    Register(m_pcHeaderFrame);
    Register(m_pcHeaderText);
    for (int32_t k = 0; k < kCellCount; ++k) {
        Register(m_apcCellFrame[k]);
        Register(m_apcCode[k]);
        Register(m_apcTextFrame[k]);
        Register(m_apcExplanation[k]);
        Register(m_apcTitle[k]);
        Register(m_apcAddressFrame[k]);
        Register(m_apcLabel[k]);
        Register(m_apcAddress[k]);
    }
    // The caption row is attached as a child view instead of being registered as a sprite. The
    // check keeps a repeated call from adding it twice.
    if (m_pcCaptionRow != nullptr && !isChildView(*this, m_pcCaptionRow)) {
        AddView(m_pcCaptionRow);
    }
    return CView::bAddToManager();
}

// ======== the dialog ========

CStartupVelmoDialog::~CStartupVelmoDialog() { DeleteMainView(); }

void CStartupVelmoDialog::Open()
{
    using namespace startup_velmo_dialog;
    LoadGroups(kOpenGroups, std::size(kOpenGroups), 1);
    // The base comes before the main view, which takes the base view as its parent. The part
    // groups are loaded ahead of both and stay loaded until Close.
    CreateBase();
    CreateButton();
    CreateMainView();
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
    CStartupBaseDialog::Open();
    g_WindowSystem.SetFocusView(this, 0);
}

void CStartupVelmoDialog::Close()
{
    using namespace startup_velmo_dialog;
    // A second Close returns here, so the groups loaded by Open are not released twice.
    if (!isOpen()) {
        return;
    }
    CStartupBaseDialog::Close();
    LoadGroups(kOpenGroups, std::size(kOpenGroups), 0);
}

void CStartupVelmoDialog::CreateMainView()
{
    // An existing view is kept, so a repeated call neither leaks it nor builds another.
    if (m_pcView != nullptr) {
        return;
    }
    m_pcView = pNewWidgetObject<CStartupVelmoView>(pGetAllocator());
    if (m_pcView != nullptr) {
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        // The view covers the whole screen from (0, 0), so the cell coordinates can be read as
        // screen positions. Its id and priority are one above the dialog's bases.
        m_pcView->Create(uiGetChildIdBase() + 1, uiGetPriority() + 1, CREGION(0, 0, screen.x, screen.y), pcGetBaseView(),
                         pGetAllocator());
    }
}

void CStartupVelmoDialog::DeleteMainView() { DeleteContentView(m_pcView); }

void CStartupVelmoDialog::SetVisible(int32_t visible)
{
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

void CStartupVelmoDialog::EventHandle(SEventRecord& record)
{
    // Deactivate events stop here and never reach the base dialog; all other events pass through
    // unchanged.
    if (record.nType != SEventRecord::kTypeDeactivate) {
        CStartupBaseDialog::EventHandle(record);
    }
}

bool CStartupVelmoDialog::bAddToManager()
{
    AddContentView(m_pcView);
    return CStartupBaseDialog::bAddToManager();
}

bool CStartupVelmoDialog::bRemoveFromManager()
{
    // The content view and the buttons are deleted before the base dialog leaves the manager.
    DeleteMainView();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

int32_t OptionVelmo(ovra::IMemoryAllocator* allocator)
{
    constexpr int32_t kResult = 10;
    SQuorDialogParam param;
    param.pAllocator = pWidgetAllocator(allocator);
    param.uiPriority = 16;
    // The requested height of 428 equals the panel's, while the base region below takes 1024 x
    // 576.
    param.rgRequest = CREGION(0, 0, 1024, 428);
    param.uiDialogId = 0x10000;
    param.eCaption = static_cast<E_DLGCAPTION>(-1);
    param.rgBase = CREGION(0, 0, 1024, 576);
    CStartupVelmoDialog dialog;
    dialog.Initialize(param);
    // One bit is cleared and one set, with the other frame flags kept, so the dialog offers cancel
    // without decide. This has to be in place before DoModal runs the dialog.
    dialog.m_dwFrameFlags = (dialog.m_dwFrameFlags & ~CStartupBaseDialog::kFlagDecide) | CStartupBaseDialog::kFlagCancel;
    dialog.m_eCancelKind = static_cast<CStartupBaseDialog::E_CANCELBTN>(0);
    dialog.DoModal();
    return kResult;
}
