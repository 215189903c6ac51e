// The help dialog: its sprites, lists and rows, the history of moves, the pad and list input and the
// help command that runs it.
#include "text/help_dlg.h"

#include <cstdio>

#include "text/help_ctrl.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/key_guide_helper.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace help_dlg_cpp {

constexpr int32_t kTopicCount = static_cast<int32_t>(HELP_ID_NUM);
// Marks the index row that leads back to the parent group. It is stored in a row's dwWord3, where
// other rows hold a topic index, so it must stay outside the range of topic indices.
constexpr uint32_t kReturnRow = kHelpReturnRow;
constexpr uint32_t kMessageWithContents = 7204;
constexpr uint32_t kMessageAtContents = 7150;
constexpr int32_t kTextBytes = 2048;
constexpr int32_t kSegments = 512;
constexpr int32_t kExpLineHeight = kHelpExpLineRegion.height;
constexpr DRAW_TYPE kDrawType = static_cast<DRAW_TYPE>(2);

// The image sprites: their regions in the dialog view, and the UI parts each is composed from (none
// for the explanation's drawing surface).
struct SImage {
    CREGION rgArea;
    int32_t nFirst;
    int32_t nLast;
};
// The fourth entry lies 8 pixels inside the third on every side: 388 + 8 = 396, 52 + 8 = 60, 540 -
// 16 = 524 and 300 - 16 = 284. Its width equals that of kHelpExpLineRegion, so a change to the
// frame or the line width has to be carried through all of them.
constexpr SImage kImages[CHelpDlg::kImageCount] = {
    {{356, 12, 604, 352}, 676, 684},
    {{388, 17, 230, 36}, 1390, 1398},
    {{388, 52, 540, 300}, 667, 675},
    {{396, 60, 524, 284}, -1, -1},
    {{64, 4, 288, 368}, 546, 554},
};
// Part groups the images are composed from. CreateSprite passes each to LoadDialogParts with 1
// before composing and with 0 afterwards.
constexpr int32_t kImageGroups[] = {69, 68, 93, 45};
constexpr CREGION kTitleArea{403, 25, 200, 20};
// The height of 288 holds nine index rows of 32 pixels.
constexpr CREGION kIndexArea{100, 64, 236, 288};
constexpr CREGION kPageArea{751, 17, 180, 36};
// The contents, back and forward buttons: their regions before the dialog view's position is added,
// texts and part.
constexpr CREGION kButtonAreas[CHelpDlg::kButtonCount] = {{6, -38, 130, 36}, {136, -38, 70, 36}, {206, -38, 70, 36}};
constexpr const char* kButtonTexts[CHelpDlg::kButtonCount] = {"\x96\xDA\x8E\x9F\x82\xD6", "\x81\xA9", "\x81\xA8"};
constexpr int32_t kButtonPart = 303;
// The previous topic's row letters its caption at the dialogs' usual 20, so the letters sit inside it.
constexpr int32_t kRowFontSize = 20;
// The back and forward buttons' tool-tips.
constexpr const char* kBalloonTexts[CHelpDlg::kButtonCount] = {nullptr, "\x96\xDF\x82\xE9", "\x90\x69\x82\xDE"};

EHelpId eTopic(int32_t n) { return static_cast<EHelpId>(n); }
bool isTopic(int32_t n) { return n >= 0 && n < kTopicCount; }
// The topic kept inside the table: anything outside it is the contents.
EHelpId eInTable(int32_t n) { return eTopic(isTopic(n) ? n : 0); }

// The number of decimal digits of a positive value.
int32_t nDigits(int32_t value)
{
    // Starts at one, so 0 also counts as one digit; 568 is divided twice (56, then 5) and gives 3.
    int32_t digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

// Deletes the object and clears the caller's own pointer through the reference, so a second call
// does nothing. Terminate or Destroy has to be called before this, because the object is gone
// afterwards.
template <class T>
void DropObject(T*& object, ovra::IMemoryAllocator* allocator)
{
    if (object != nullptr) {
        DeleteWidgetObject(object, allocator);
    }
    object = nullptr;
}

// A list view destroyed and taken out of its parent's children.
void DropList(CScrollView*& list, ovra::IMemoryAllocator* allocator)
{
    // The steps run in a fixed order: the window system must let go of the focus before the view
    // goes away, and the parent must drop the child before the memory is freed. Otherwise either
    // would keep a pointer to a deleted view.
    if (list == nullptr) {
        return;
    }
    if (g_WindowSystem.pGetFocusView() == list) {
        g_WindowSystem.SetFocusView(nullptr, 1);
    }
    list->Destroy();
    // The parent is read from the list itself, so this has to happen before DropObject. The child
    // test skips a list that was never added or has already been taken out.
    if (CView* parent = list->pcGetParentView(); parent != nullptr && isChildView(*parent, list)) {
        parent->DelView(list);
    }
    DropObject(list, allocator);
}

}  // namespace help_dlg_cpp

// ======== the explanation list ========

void CScrollViewHelpExp::Render(int32_t full)
{
    // After the normal rendering, the list's top row is turned into a pixel offset for the owner's
    // text: top row 3 gives 3 * 24 = 72. Without an owner only the list itself is drawn.
    CScrollView::Render(full);
    if (m_pcOwner != nullptr) {
        m_pcOwner->ScrollExp(static_cast<int32_t>(uiGetTopLine()) * kHelpExpLineRegion.height);
    }
}

// ======== the help command ========

void CHelpCtrl::DoCommand(ovra::IMemoryAllocator* allocator, EHelpId topic, CView* parent, int32_t background)
{
    // The dialog lives on the stack for the length of the modal run, and its destructor closes it
    // if it is still open. The background has to be set before DoModal, which returns only when
    // the help is over.
    CHelpDlg dialog(topic);
    SQuorDialogParam param = CHelpDlg::MakeParam(allocator);
    dialog.Initialize(param);
    dialog.m_eBackground = static_cast<CQuorDialog::E_BG>(background);
    dialog.DoModal(parent);
}

// ======== life ========

SQuorDialogParam CHelpDlg::MakeParam(ovra::IMemoryAllocator* allocator)
{
    SQuorDialogParam param;
    param.pAllocator = allocator;
    param.uiPriority = 0x80000;
    param.rgRequest = CREGION(0, 0, 1024, 376);
    // Base of the child ids: widgets are created with this value plus a constant, and EventHandle
    // subtracts it again to find out which one was used.
    param.uiDialogId = 0x1000;
    param.eCaption = static_cast<E_DLGCAPTION>(40);
    param.rgBase = CREGION(0, 0, 1024, 576);
    param.nUseBase = 0;
    return param;
}

// Opens on a topic with its parent as the group, so that the index lists the topic among its
// siblings. The root has parent -1, which is no table index, so its group is the root itself. The
// opening place goes into the history at once, so the log is never empty when it is read.
CHelpDlg::CHelpDlg(EHelpId topic)
{
    using namespace help_dlg_cpp;
    m_dwButtonFlags |= kCancel;
    m_nCancelKind = 1;
    m_eTopic = eInTable(static_cast<int32_t>(topic));
    const int32_t parent = g_HelpData[m_eTopic].parent;
    m_eGroup = eTopic(m_eTopic != 0 && isTopic(parent) ? parent : 0);
    m_IndexData = SScrollViewData{static_cast<uint32_t>(kTopicCount), kHelpIndexRowRegion, m_aIndexRow};
    m_ExpData = SScrollViewData{static_cast<uint32_t>(kExpRowMax), kHelpExpLineRegion, m_aExpRow};
    AddBacklog();
}

CHelpDlg::~CHelpDlg()
{
    // Close does nothing for a dialog that is not open, so the link text is released separately
    // below.
    CHelpDlg::Close();
    m_LinkText.Destroy();
}

uint32_t CHelpDlg::uiIdBase() const { return rGetParam().uiDialogId; }

// ======== history ========

void CHelpDlg::AddBacklog()
{
    // A new move made after stepping back discards the moves that lay ahead. With 5 entries and
    // position 2, the count becomes 3, entries 3 and 4 are forgotten and the new place is written
    // as entry 3.
    if (m_nLogCount > 0 && m_nLogPosition < m_nLogCount - 1) {
        m_nLogCount = m_nLogPosition + 1;
    }
    m_aLog[nSlot(m_nLogCount)] = SLog{m_eGroup, m_eTopic};
    // When the ring is full, the new entry has overwritten the oldest one. The start therefore
    // moves on by one slot, while the count stays at kLogMax and the position points at the last
    // entry.
    if (m_nLogCount >= kLogMax) {
        m_nLogStart = (m_nLogStart + 1) % kLogMax;
        m_nLogCount = kLogMax;
        m_nLogPosition = kLogMax - 1;
    } else {
        ++m_nLogCount;
        m_nLogPosition = m_nLogCount - 1;
    }
}

// Shows a place without recording it. The history steps use it for that reason: a call to
// AddBacklog here would cut off the entries ahead and make going forward impossible.
void CHelpDlg::MoveTo(EHelpId group, EHelpId topic)
{
    m_eGroup = group;
    m_eTopic = topic;
    UpdateUI(1);
}

void CHelpDlg::PrevBacklog()
{
    // At the oldest entry the position stays where it is and the same place is simply shown again.
    if (m_nLogPosition > 0) {
        --m_nLogPosition;
    }
    MoveTo(rGetLog(m_nLogPosition).eGroup, rGetLog(m_nLogPosition).eTopic);
}

void CHelpDlg::NextBacklog()
{
    if (CanNextBacklog()) {
        ++m_nLogPosition;
    }
    MoveTo(rGetLog(m_nLogPosition).eGroup, rGetLog(m_nLogPosition).eTopic);
}

// Decides whether the index offers a row back to the parent group. The order of the tests matters:
// isTopic has to accept the logged value before it is used as an index into g_HelpData.
bool CHelpDlg::CheckShowReturn() const
{
    const int32_t opening = m_aLog[0].eTopic;
    return m_nLogPosition != 0 && bIsHelpHeading(g_HelpData[m_eTopic]) && help_dlg_cpp::isTopic(opening) &&
           bIsHelpHeading(g_HelpData[opening]);
}

// ======== refreshing ========

void CHelpDlg::DrawKeyGuideLine()
{
    m_uiKeyGuideMessage =
        CanMoveTopContents() ? help_dlg_cpp::kMessageWithContents : help_dlg_cpp::kMessageAtContents;
    DrawKeyGuide(strDialogMessage(static_cast<int32_t>(m_uiKeyGuideMessage)));
}

// Brings every part of the screen in line with m_eGroup and m_eTopic, so callers set those first.
// With rebuildIndex 0 the index keeps its rows and cursor, as when a link in the text is followed.
// Nothing happens while the dialog is invisible; SetVisible calls this again after the base class
// has changed the visibility.
void CHelpDlg::UpdateUI(int32_t rebuildIndex)
{
    if (!isVisible()) {
        return;
    }
    if (m_pcTitle != nullptr) {
        LayoutHelper::STextSpriteInfo info{};
        LayoutHelper::SetTextSpriteInfo(m_pcTitle, info, g_HelpData[m_eTopic].title, static_cast<EFontType>(0));
    }
    const bool pushable[kButtonCount] = {CanMoveTopContents(), CanPrevBacklog(), CanNextBacklog()};
    for (int32_t i = 0; i < kButtonCount; ++i) {
        if (m_apcButton[i] != nullptr) {
            m_apcButton[i]->SetPushable(pushable[i] ? 1 : 0);
        }
    }
    DrawKeyGuideLine();
    // Must come before UpdateScrollIdx, which reads the content height and the link nodes of the
    // text laid out here. In the other order the index would list the links of the previous topic.
    UpdateScrollExp();
    if (rebuildIndex != 0) {
        UpdateScrollIdx();
    }
    UpdateParam();
}

void CHelpDlg::DrawExplanation()
{
    // The sprite is null when its creation failed, and then the text is laid out but not drawn.
    CImageSprite* surface = m_apcImage[kExpImage];
    if (surface != nullptr && surface->pGetOwnSurface() != nullptr) {
        m_LinkText.DrawString(surface->pGetOwnSurface());
    }
}

void CHelpDlg::UpdateScrollExp()
{
    // The link text exists only if CreateLinkTextMgr succeeded; without it the explanation and the
    // page counter stay as they are.
    if (m_nLinkTextCreated == 0) {
        return;
    }
    m_LinkText.SetScrollOffset(0);
    // Headings and the root have message -1 and get an empty text. That leaves nothing to lay out,
    // which is how UpdateScrollIdx knows to list the group's children instead of links.
    const int32_t message = g_HelpData[m_eTopic].message;
    m_pszExplanation = message >= 0 ? CreateMessage(CMsgArgs(static_cast<uint32_t>(message))) : "";
    if (m_pszExplanation == nullptr) {
        m_pszExplanation = "";
    }
    // The segments are laid out anew: a link hovered in the old text is gone with it.
    m_pcHovered = nullptr;
    m_LinkText.SetHoverIndex(-1);
    m_LinkText.SetText(m_pszExplanation);
    DrawExplanation();
    // One row per line of the explanation; a line feed standing alone at the end closes the rows.
    const char* p = m_pszExplanation;
    m_nExpRows = 0;
    while (*p != '\0' && m_nExpRows < kExpRowMax) {
        // The last word of a row is the byte offset of its line in the explanation. If isKaigyou
        // accepts a line feed, "A\nB\n\n" gives two rows, at offsets 0 and 2: after the second
        // line p stands on the lone closing line feed and the loop ends.
        m_aExpRow[m_nExpRows] = SScrollSpriteRenderBaseData{static_cast<uint32_t>(m_nExpRows), 0, 0,
                                                            static_cast<uint32_t>(p - m_pszExplanation)};
        ++m_nExpRows;
        while (*p != '\0' && !isKaigyou(*p)) {
            ++p;
        }
        if (*p == '\0') {
            break;
        }
        ++p;
        // p[1] is read only when p[0] is a line feed, so the test never looks past the terminator.
        if (p[0] == '\n' && p[1] == '\0') {
            break;
        }
    }
    UpdateKeyGuide();
}

void CHelpDlg::UpdateKeyGuide()
{
    const int32_t height = m_LinkText.nGetContentHeight();
    const int32_t offset = m_LinkText.nGetScrollOffset();
    // Rounds up, so a text one pixel taller than a page counts as two pages. An empty text would
    // give 0 and is raised to 1, so the counter never shows a page beyond the total.
    int32_t pages = (height + kPageHeight - 1) / kPageHeight;
    if (pages < 1) {
        pages = 1;
    }
    const int32_t page = height > 0 ? offset / kPageHeight + 1 : 1;
    std::snprintf(m_szPage, sizeof(m_szPage), "\x87\x5F%4d/%d", page, pages);
    if (m_pcPageGuide != nullptr) {
        const int32_t digits = help_dlg_cpp::nDigits(pages);
        // The two computed values always add up to 110: a one-digit total gives 80 and 30, a
        // two-digit total 90 and 20. What the page number gains in room, the text after it gives
        // up.
        m_pcPageGuide->SetText(m_szPage, 70 + 10 * digits, "\x87\x62", 20, 40 - 10 * digits);
    }
}

void CHelpDlg::ScrollExp(int32_t pixels)
{
    // The offset is set first because both the drawing and the page counter read it back from the
    // link text.
    m_LinkText.SetScrollOffset(pixels);
    DrawExplanation();
    UpdateKeyGuide();
}

void CHelpDlg::UpdateScrollIdx()
{
    using namespace help_dlg_cpp;
    if (m_pcIndexList == nullptr) {
        return;
    }
    m_pcIndexList->Reset(m_IndexData, 0);
    int32_t n = 0;
    int32_t found = 0;
    // The root group has no parent to return to, so it never gets the return row. When the row is
    // present, topics start at row 1.
    if (m_eGroup != 0 && CheckShowReturn()) {
        m_aIndexRow[0] = SScrollSpriteRenderBaseData{0, 0, 0, kReturnRow};
        n = 1;
    }
    // The move after the current one: after a step back, the one the player came back from.
    const SLog& reference = m_aLog[(m_nLogStart + m_nLogPosition + 1) % kLogMax];
    // A topic with explanation text lists the links found in that text, after the return row if
    // there is one. A topic without text lists the children of the current group.
    if (m_LinkText.nGetContentHeight() != 0) {
        n = m_LinkText.GetLinkNodeData(m_aIndexRow, n, found, reference.eTopic, kTopicCount);
    } else {
        const bool heading = bIsHelpHeading(g_HelpData[m_eTopic]);
        for (int32_t i = 0; i < kTopicCount; ++i) {
            if (g_HelpData[i].parent != m_eGroup) {
                continue;
            }
            m_aIndexRow[n] = SScrollSpriteRenderBaseData{static_cast<uint32_t>(n), 0, 0, static_cast<uint32_t>(i)};
            // Finds the row to put the cursor on. A logged heading is its own group, so its row
            // matches on eGroup. A logged explanation has the current group as its eGroup, which
            // is not among the children, so it can only match on eTopic.
            if (i == reference.eGroup || (heading && i == reference.eTopic)) {
                found = n;
            }
            ++n;
        }
    }
    m_nIndexRows = n;
    for (int32_t i = 0; i < n; ++i) {
        m_pcIndexList->SetSpriteData(i, m_aIndexRow[i]);
    }
    // The view starts at the found row unless fewer than kVisibleRows rows remain from there; then
    // it starts at n - kVisibleRows, so the last screen is full. A list shorter than one screen
    // starts at 0, which keeps the value from going negative.
    int32_t first = found;
    if (n < kVisibleRows) {
        first = 0;
    } else if (n - found < kVisibleRows) {
        first = n - kVisibleRows;
    }
    // Only a step back by pad or the return row asks for the cursor to be restored. Every other
    // rebuild starts at the first row, whatever was found above.
    if (m_nRestoreCursor == 0) {
        m_pcIndexList->ChangeParam(static_cast<uint32_t>(n), 0, 0);
        m_pcIndexList->bOffsetCursor(0, 1, 0);
    } else {
        // The request holds for one rebuild only; if it stayed set, the next ordinary move would
        // not start at the top.
        m_nRestoreCursor = 0;
        m_pcIndexList->ChangeParam(static_cast<uint32_t>(n), static_cast<uint32_t>(first), 0);
        m_pcIndexList->bOffsetCursor(static_cast<uint32_t>(found), 1, 0);
    }
    m_pcIndexList->UpdateFocus(1);
    m_pcIndexList->Render(1);
}

void CHelpDlg::UpdateParam()
{
    if (m_pcPrevRow == nullptr) {
        return;
    }
    // At the oldest entry there is no previous topic, and the root's title is used.
    const int32_t previous = m_nLogPosition > 0 ? rGetLog(m_nLogPosition - 1).eTopic : 0;
    m_pcPrevRow->set_left(g_HelpData[help_dlg_cpp::eInTable(previous)].title);
}

// ======== input ========

void CHelpDlg::ChooseIndexRow()
{
    using namespace help_dlg_cpp;
    // With no list the row is -1. Together with the upper bound this keeps m_aIndexRow from being
    // read outside the rows filled by the last UpdateScrollIdx.
    const int32_t row = m_pcIndexList != nullptr ? static_cast<int32_t>(m_pcIndexList->uiGetSelectedLine()) : -1;
    if (row < 0 || row >= m_nIndexRows) {
        return;
    }
    const uint32_t value = m_aIndexRow[row].dwWord3;
    bool changed = false;
    // Tested first because this value is a marker and must not be treated as a topic. The group's
    // parent becomes both group and topic; for the root that would be -1, which eInTable below
    // turns back into the root.
    if (value == kReturnRow) {
        m_nRestoreCursor = 1;
        m_eGroup = m_eTopic = eTopic(g_HelpData[m_eGroup].parent);
        changed = true;
    } else if (static_cast<int32_t>(value) != m_eTopic) {
        m_eTopic = eTopic(static_cast<int32_t>(value));
        // A heading becomes the new group, so the index goes down into its children. An
        // explanation leaves the group alone.
        if (isTopic(m_eTopic) && bIsHelpHeading(g_HelpData[m_eTopic])) {
            m_eGroup = m_eTopic;
        }
        changed = true;
    }
    m_eTopic = eInTable(m_eTopic);
    m_eGroup = eInTable(m_eGroup);
    if (changed) {
        AddBacklog();
    }
    // Choosing the topic already shown adds no history entry and leaves the index alone, but the
    // refresh still scrolls the explanation back to its start.
    UpdateUI(changed ? 1 : 0);
}

void CHelpDlg::FollowHoveredLink()
{
    if (m_pcHovered == nullptr) {
        return;
    }
    // The code is copied before the hovered node is let go, because the refresh below lays the
    // text out anew. A code outside the table becomes 0 and opens the topic of entry 0. The group
    // is left unchanged.
    const uint32_t code = m_pcHovered->uiGetCode() < HELP_LINK_TABLE_SIZE ? m_pcHovered->uiGetCode() : 0;
    m_pcHovered = nullptr;
    m_LinkText.SetHoverIndex(-1);
    m_eTopic = help_dlg_cpp::eInTable(eGetHelpLinkTarget(code));
    AddBacklog();
    UpdateUI(0);
}

void CHelpDlg::HoverAt(const SEventRecord& record)
{
    CNPOINT point(record.rgRegion.x, record.rgRegion.y);
    if (m_pcExpList != nullptr) {
        const CNPOINT origin = m_pcExpList->ptGetAreaPosAbs();
        point = CNPOINT(point.x - origin.x, point.y - origin.y);
    }
    CLinkTextNode* hit = m_nLinkTextCreated != 0 ? m_LinkText.GetHitLinkNode(point) : nullptr;
    // Redraws only when the pointer enters or leaves a link or passes to another, not on every
    // mouse move.
    if (hit != m_pcHovered) {
        m_pcHovered = hit;
        DrawExplanation();
    }
    // The ids are unsigned, so an id below the contents button's wraps to a large number and
    // DispBalloonInfo turns it away along with the others.
    DispBalloonInfo(record.uiId - (uiIdBase() + kContentsId), pGetBalloonInfo());
}

void CHelpDlg::DispBalloonInfo(uint32_t button, CBalloonInfo* balloon)
{
    // Only the back and forward buttons have a tip. Index 0 has a null text, and larger values
    // would run past the button array.
    if ((button != 1 && button != 2) || balloon == nullptr) {
        return;
    }
    const CQuorStrButton* target = m_apcButton[button];
    if (target == nullptr || !target->isEnable()) {
        return;
    }
    const CNPOINT at = target->ptGetAreaPosAbs();
    balloon->SetAnchor(CREGION(at.x, at.y, target->rcGetArea().width, target->rcGetArea().height), 0, 0, 0);
    balloon->SetString(help_dlg_cpp::kBalloonTexts[button]);
    balloon->Show();
}

void CHelpDlg::CreateStrButton()
{
    using namespace help_dlg_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    const CREGION& view = rcGetDialogRegion();
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < kButtonCount; ++i) {
        // A button that already exists is skipped, so a second call creates only those that are
        // missing.
        CQuorStrButton* button = m_apcButton[i] == nullptr ? pNewWidgetObject<CQuorStrButton>(allocator) : nullptr;
        if (button == nullptr) {
            continue;
        }
        CREGION area = kButtonAreas[i];
        area.x += view.x;
        area.y += view.y;
        // The ids follow the array index, which lets HoverAt turn an id back into an index by
        // subtraction. The order of the buttons in the tables therefore has to stay in step with
        // the id constants.
        button->Create(uiIdBase() + kContentsId + static_cast<uint32_t>(i), uiGetPriority() + 2, area, this, allocator);
        LayoutHelper::SetButtonMultiParts(button, DialogPart(kButtonPart));
        button->SetString(kButtonTexts[i], nullptr, static_cast<ETextLocate>(2));
        AddView(button);
        m_apcButton[i] = button;
    }
    LayoutHelper::LoadHanyouBtnParts(0);
}

void CHelpDlg::DeleteStrButton()
{
    for (CQuorStrButton*& button : m_apcButton) {
        DropChildButton(*this, button, pGetParamAllocator());
    }
}

void CHelpDlg::EventHandle(SEventRecord& record)
{
    switch (record.nType) {
    // A deactivation goes no further: neither the tip nor the base class sees it. All other events
    // reach the base class after they have been handled here.
    case SEventRecord::kTypeDeactivate:
        return;
    case SEventRecord::kTypeMouseMove:
        HoverAt(record);
        break;
    case SEventRecord::kTypeKeyDown:
        break;
    // Anything other than a mouse move or a key press hides the tip, before a push is acted on.
    default:
        pGetBalloonInfo()->Hide();
        if (record.nType == SEventRecord::kTypePush) {
            switch (record.uiId - uiIdBase()) {
            case kContentsId:
                m_eGroup = m_eTopic = help_dlg_cpp::eTopic(0);
                AddBacklog();
                UpdateUI(1);
                break;
            case kBackId:
                PrevBacklog();
                break;
            case kForwardId:
                NextBacklog();
                break;
            case kIndexListId:
                ChooseIndexRow();
                break;
            case kFollowLinkId:
                FollowHoveredLink();
                break;
            default:
                break;
            }
        } else if (record.nType == SEventRecord::kTypeRightUp) {
            PlayDialogSE(3);
        }
        break;
    }
    CStrategyBaseCmdDialog2::EventHandle(record);
}

// Does the same as pushing the contents button, with its own sounds. Returns 0 only when the
// contents cannot be moved to.
int32_t CHelpDlg::on_ru_up(EVENT_DATA* /*event*/)
{
    if (!CanMoveTopContents()) {
        PlayDialogSE(5);
        return 0;
    }
    PlayDialogSE(1);
    m_eGroup = m_eTopic = help_dlg_cpp::eTopic(0);
    AddBacklog();
    UpdateUI(1);
    return 1;
}

int32_t CHelpDlg::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(3);
    if (CanPrevBacklog()) {
        // Has to be set before PrevBacklog, which rebuilds the index within the call. The cursor
        // then lands on the row the player came back from, whereas the back button puts it on the
        // first row.
        m_nRestoreCursor = 1;
        PrevBacklog();
    } else {
        // With no earlier place left, the same key leaves the help.
        EnterCancelButton();
    }
    return 1;
}

int32_t CHelpDlg::on_se_up(EVENT_DATA* /*event*/)
{
    EnterCancelButton();
    PlayDialogSE(3);
    return 1;
}

int32_t CHelpDlg::on_l1_up(EVENT_DATA* /*event*/)
{
    const int32_t offset = m_LinkText.nGetScrollOffset();
    // Goes back a whole page, or to the very start when less than a page lies above. At the start
    // nothing moves and no sound is played.
    if (offset >= kPageHeight) {
        ScrollExp(offset - kPageHeight);
        PlayDialogSE(2);
    } else if (offset > 0) {
        ScrollExp(0);
        PlayDialogSE(2);
    }
    return 1;
}

int32_t CHelpDlg::on_r1_up(EVENT_DATA* /*event*/)
{
    const int32_t offset = m_LinkText.nGetScrollOffset();
    // Moves on only while text remains below the current page. Offsets keep to whole pages, so the
    // last page may be partly empty, and the page number in UpdateKeyGuide comes out exact.
    if (offset + kPageHeight < m_LinkText.nGetContentHeight()) {
        ScrollExp(offset + kPageHeight);
        PlayDialogSE(2);
    }
    return 1;
}

// ======== opening and closing ========

void CHelpDlg::CreateLinkTextMgr()
{
    if (m_LinkText.Create(pGetParamAllocator(), help_dlg_cpp::kTextBytes, help_dlg_cpp::kSegments)) {
        m_LinkText.Empty();
        // Set only on success; UpdateScrollExp and HoverAt test it before they use the link text.
        m_nLinkTextCreated = 1;
    }
}

void CHelpDlg::CreateSprite()
{
    using namespace help_dlg_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CView* view = pcGetDialogView();
    const uint32_t priority = uiGetPriority();
    for (int32_t group : kImageGroups) {
        LoadDialogParts(group, 1);
    }
    for (int32_t i = 0; i < kImageCount; ++i) {
        const CREGION& area = kImages[i].rgArea;
        CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
        if (sprite == nullptr || !sprite->bInitialize(CNPOINT(area.x, area.y), priority + 1,
                                                      CNPOINT(area.width, area.height), view, nullptr, nullptr,
                                                      nullptr, 0, 0, allocator, 1)) {
            // A sprite that could not be set up is deleted and its slot is not filled, which is
            // why other methods test each image for null.
            DropObject(sprite, allocator);
            continue;
        }
        sprite->rGetDrawParameter().eDrawType = kDrawType;
        CQuorSurface* surface = sprite->pGetOwnSurface();
        if (kImages[i].nFirst >= 0) {
            // The target region starts at 0, 0 because it is relative to the sprite's own surface;
            // the position in the view was already given to the sprite.
            LayoutHelper::bCreateFromParts(DialogPart(kImages[i].nFirst), DialogPart(kImages[i].nLast), surface,
                                           CREGION(0, 0, area.width, area.height), 1, allocator, kDrawType, 0);
        } else if (surface != nullptr) {
            surface->SetFlag(CQuorSurface::kFlagTextAlpha);
        }
        m_apcImage[i] = sprite;
    }
    for (int32_t group : kImageGroups) {
        LoadDialogParts(group, 0);
    }
    m_pcPageGuide = pNewWidgetObject<CKeyGuideHelper>(allocator);
    if (m_pcPageGuide != nullptr) {
        m_pcPageGuide->bInitialize(CNPOINT(kPageArea.x, kPageArea.y), priority + 3,
                                   CNPOINT(kPageArea.width, kPageArea.height), view, allocator);
        if (!m_pcPageGuide->isInManager()) {
            m_pcPageGuide->bAddToManager();
        }
    }
}

void CHelpDlg::CreateParam()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    m_pcPrevRow = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcPrevRow == nullptr) {
        return;
    }
    // The row stands in the index frame above the list: its place is in the dialog view, while the row
    // is a child of the dialog, so the view's position is added as for the string buttons.
    const CREGION& view = rcGetDialogRegion();
    const CParamView2::SLayoutParamBase region{view.x + 100, view.y + 17, 220, 36};
    const CParamView2::SLayoutParam layout{10, 200, 2, 0, 0, 1, 2};
    m_pcPrevRow->Create(uiIdBase() + 10, rGetParam().uiPriority + 1, &region, &layout, this, allocator,
                        help_dlg_cpp::kRowFontSize);
    m_pcPrevRow->SetVisible(1);
}

void CHelpDlg::CreateFontSprite()
{
    using namespace help_dlg_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // Only the title's box is made here; UpdateUI sets its text from the current topic's record.
    m_pcTitle = pNewWidgetObject<CFontSprite>(allocator);
    if (m_pcTitle != nullptr && !m_pcTitle->bInitialize(CNPOINT(kTitleArea.x, kTitleArea.y), uiGetPriority() + 2,
                                                        CNPOINT(kTitleArea.width, kTitleArea.height),
                                                        pcGetDialogView(), allocator)) {
        DropObject(m_pcTitle, allocator);
    }
}

void CHelpDlg::CreateScrollView()
{
    using namespace help_dlg_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // The renderer is made before the list because the list's Create takes it.
    m_pcIndexRenderer = pNewWidgetObject<CRenderScrollSpriteHelpIdx>(allocator);
    if (m_pcIndexRenderer != nullptr) {
        m_pcIndexRenderer->Create(allocator);
    }
    m_IndexData = SScrollViewData{static_cast<uint32_t>(kTopicCount), kHelpIndexRowRegion, m_aIndexRow};
    m_pcIndexList = pNewWidgetObject<CScrollView>(allocator);
    if (m_pcIndexList != nullptr) {
        m_pcIndexList->Create(uiIdBase() + kIndexListId, uiGetPriority() + 1, kIndexArea, m_IndexData,
                              m_pcIndexRenderer, pcGetDialogView(), allocator);
        m_pcIndexList->SetOption(m_pcIndexList->dwGetOption() | CScrollView::kOptionCursor);
        // The list starts with no rows; UpdateScrollIdx fills it once the dialog is open.
        m_pcIndexList->ChangeParam(0, 0, 1);
    }
    m_pcExpRenderer = pNewWidgetObject<CRenderScrollSpriteHelpExp>(allocator);
    if (m_pcExpRenderer != nullptr) {
        m_pcExpRenderer->Create(allocator);
    }
    m_ExpData = SScrollViewData{static_cast<uint32_t>(kExpRowMax), kHelpExpLineRegion, m_aExpRow};
}

// Creates the widgets first, then opens the base dialog and only then refreshes, since UpdateUI
// fills widgets that must exist and returns at once while the dialog is invisible. The stick and
// touch settings are shared by the whole program, so their old values are kept for Close.
void CHelpDlg::Open()
{
    CreateBase();
    CreateButton();
    CreateLinkTextMgr();
    CreateSprite();
    CreateParam();
    CreateFontSprite();
    CreateScrollView();
    CreateWiiUVersionSprite(pGetParamAllocator());
    CQuorDialog::Open();
    UpdateUI(1);
    m_bySavedStick = CView::bNoStickEmulate;
    CView::bNoStickEmulate = 0;
    DrawKeyGuideLine();
    if (m_pcIndexList != nullptr) {
        g_WindowSystem.SetFocusView(m_pcIndexList, 0);
    }
    // The flag has to be read before touch is switched off in the next step, or Close would always
    // restore it as off.
    m_dwSavedTouch = g_WindowSystem.dwGetFlags() & CWindowSystem::kFlagTouch;
    g_WindowSystem.EnableTouch(0);
}

void CHelpDlg::Close()
{
    // Close also runs from the destructor. Without this test a second call, or one on a dialog
    // that was never opened, would write saved values that no longer apply or were never taken.
    if (!isOpen()) {
        return;
    }
    DestroyWiiUVersionSprite();
    CView::bNoStickEmulate = m_bySavedStick != 0 ? 1 : 0;
    CQuorDialog::Close();
    DeleteButton();
    g_WindowSystem.EnableTouch(static_cast<int32_t>(m_dwSavedTouch));
}

void CHelpDlg::SetVisible(int32_t visible)
{
    for (CImageSprite* sprite : m_apcImage) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    if (m_pcTitle != nullptr) {
        m_pcTitle->SetVisible(visible);
    }
    for (CScrollView* list : {m_pcIndexList, static_cast<CScrollView*>(m_pcExpList)}) {
        if (list != nullptr) {
            list->SetVisible(visible);
        }
    }
    if (m_pcPageGuide != nullptr) {
        m_pcPageGuide->SetVisible(visible);
    }
    for (CQuorStrButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetVisible(visible);
        }
    }
    // The base class changes the visibility first because UpdateUI tests it. The index is not
    // rebuilt, so its rows and cursor survive hiding and showing.
    CQuorDialog::SetVisible(visible);
    UpdateUI(0);
}

// Each widget is added only if it is not there yet, so the call can be repeated without entering
// one twice.
bool CHelpDlg::bAddToManager()
{
    // The images are listed by number, so an image added to kImages has to be added here too.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcTitle), static_cast<CQuorSprite*>(m_apcImage[0]),
                                static_cast<CQuorSprite*>(m_apcImage[1]), static_cast<CQuorSprite*>(m_apcImage[2]),
                                static_cast<CQuorSprite*>(m_apcImage[3]), static_cast<CQuorSprite*>(m_apcImage[4])}) {
        if (sprite != nullptr && !sprite->isInManager()) {
            sprite->bAddToManager();
        }
    }
    for (CQuorStrButton* button : m_apcButton) {
        if (button != nullptr && !isChildView(*this, button)) {
            AddView(button);
        }
    }
    CView* view = pcGetDialogView();
    for (CScrollView* list : {m_pcIndexList, static_cast<CScrollView*>(m_pcExpList)}) {
        if (view != nullptr && list != nullptr && !isChildView(*view, list)) {
            view->AddView(list);
        }
    }
    return CQuorDialog::bAddToManager();
}

void CHelpDlg::DeleteScrollView()
{
    using namespace help_dlg_cpp;
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    // DropList takes a reference to a CScrollView pointer, which cannot bind to the derived
    // pointer type of the member. A local copy is passed instead, and the member is cleared by
    // hand.
    CScrollView* expList = m_pcExpList;
    DropList(expList, allocator);
    m_pcExpList = nullptr;
    if (m_pcExpRenderer != nullptr) {
        m_pcExpRenderer->Destroy();
    }
    DropObject(m_pcExpRenderer, allocator);
    // The list goes before its renderer, which it was created with, so that no list is left with a
    // deleted renderer.
    DropList(m_pcIndexList, allocator);
    if (m_pcIndexRenderer != nullptr) {
        m_pcIndexRenderer->Destroy();
    }
    DropObject(m_pcIndexRenderer, allocator);
}

void CHelpDlg::DeleteFontSprite()
{
    if (m_pcTitle != nullptr) {
        m_pcTitle->Terminate();
    }
    help_dlg_cpp::DropObject(m_pcTitle, pGetParamAllocator());
}

void CHelpDlg::DeleteParam()
{
    if (m_pcPrevRow == nullptr) {
        return;
    }
    m_pcPrevRow->Destroy();
    // The dialog must let go of the row before it is deleted, or its list of children would hold a
    // dangling pointer.
    if (isChildView(*this, m_pcPrevRow)) {
        DelView(m_pcPrevRow);
    }
    help_dlg_cpp::DropObject(m_pcPrevRow, pGetParamAllocator());
}

void CHelpDlg::DeleteSprite()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    if (m_pcPageGuide != nullptr) {
        m_pcPageGuide->Terminate();
    }
    help_dlg_cpp::DropObject(m_pcPageGuide, allocator);
    // Taken by reference so that DropObject clears the array slots themselves; a later SetVisible
    // or drawing call then finds null.
    for (CImageSprite*& sprite : m_apcImage) {
        if (sprite != nullptr) {
            sprite->Terminate();
        }
        help_dlg_cpp::DropObject(sprite, allocator);
    }
}

void CHelpDlg::DeleteLinkTextMgr()
{
    m_LinkText.Destroy();
    m_nLinkTextCreated = 0;
    // The hovered node belongs to the link text just destroyed, so the pointer must not outlive
    // it.
    m_pcHovered = nullptr;
}

// Takes the widgets down before the base class is removed: the lists and sprites were created in
// the dialog view, and DropList still needs the parent view to detach from.
bool CHelpDlg::bRemoveFromManager()
{
    DeleteScrollView();
    DeleteFontSprite();
    DeleteParam();
    DeleteSprite();
    DeleteLinkTextMgr();
    DeleteStrButton();
    return CQuorDialog::bRemoveFromManager();
}
