// The announcement window: the text's lines, the framed window with its title row, list and OK
// button, the page scroll on up and down, and the line renderer.
#include "online/scenes/online_announce_window.h"

#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "online/scenes/online_base_view.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_window_parts.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_announce_window {

// "お知らせ", "確認"
constexpr char kDefaultTitle[] = "\x82\xa8\x92\x6d\x82\xe7\x82\xb9";
constexpr char kOkLabel[] = "\x8a\x6d\x94\x46";
constexpr CREGION kSceneView{0, 0, 1024, 464};
// The background and the text frame: their places and nine-part frames, and the part groups.
constexpr CREGION kBackground{0, 0, 828, 552};
// First and last part of the frame, handed together to pMakePartSprite.
constexpr int32_t kBackgroundParts[2] = {676, 684};
constexpr int32_t kBackgroundGroup = 69;
// Leaves a margin of 44 on the left, the right and the top of the 828 wide background (44 + 740 +
// 44) and ends at y 478, above the OK button at 500.
constexpr CREGION kTextFrame{44, 44, 740, 434};
constexpr int32_t kTextFrameParts[2] = {667, 675};
constexpr int32_t kTextFrameGroup = 68;
constexpr int32_t kGroups[] = {kTextFrameGroup, kBackgroundGroup};
// The title row.
constexpr uint32_t kTitleId = 4096;
constexpr CREGION kTitle{0, 1, 828, 30};
constexpr CParamView2::SLayoutParam kTitleLayout{10, 828, 2, 0, 0, 0, 4};
// The OK button and its parts.
constexpr CREGION kOk{359, 500, 110, 36};
constexpr int32_t kOkPart = 303;
// The list and its rows.
constexpr CREGION kList{54, 49, 754, 424};
constexpr CREGION kRow{0, 0, 740, 20};

// A row record's word 3: the row has a text.
constexpr uint32_t kRowHasText = 1;

}  // namespace online_announce_window

using namespace online_announce_window;
using newgame_parts::Drop;
using newgame_parts::DropView;

// ======== the line renderer ========

CRenderScrollSpriteOAW::~CRenderScrollSpriteOAW() { Destroy(); }

bool CRenderScrollSpriteOAW::Create(ovra::IMemoryAllocator* allocator, const CREGION& region)
{
    // Gives back an earlier surface first, so Create can be called again.
    Destroy();
    m_pAllocator = pWidgetAllocator(allocator);
    // The region's corner serves as the text's origin within a row, its width and height as the
    // surface's size.
    m_ptRow = CNPOINT(region.x, region.y);
    m_pSurface = pNewWidgetSurface(m_pAllocator);
    if (m_pSurface == nullptr || !m_pSurface->bCreateEmptyImage(region.width, region.height, m_pAllocator,
                                                               static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        // A failed creation leaves the pointer null, which Destroy accepts.
        m_pSurface = nullptr;
        return false;
    }
    return true;
}

void CRenderScrollSpriteOAW::Destroy()
{
    if (m_pSurface != nullptr) {
        m_pSurface->Clear();
        m_pSurface = nullptr;
    }
}

void CRenderScrollSpriteOAW::Render(CImageSprite* sprite, SScrollSpriteRenderData* data)
{
    // Drawing goes into the surface of the sprite that is passed in, not into m_pSurface.
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface == nullptr) {
        return;
    }
    // Cleared before the checks below, so a sprite that showed another line before does not keep
    // its text when the new row is empty.
    surface->DrawFillClear(0);
    if (data == nullptr || data->base.dwWord3 != kRowHasText || m_pLines == nullptr) {
        return;
    }
    // The record carries the line's index into the table given to SetLines. Being unsigned, it
    // needs only the upper bound checked.
    const uint32_t line = data->base.dwLine;
    if (line >= static_cast<uint32_t>(m_nLines) || m_pLines[line][0] == '\0') {
        return;
    }
    // Drawn as delivered: the text is never read as a format.
    CTextArea area(surface);
    area.SetFontColor(static_cast<EFontColor>(0));
    area.SetFontType(static_cast<EFontType>(0));
    // The area runs from the origin to the surface's right and bottom edges.
    area.SetArea(CREGION(m_ptRow.x, m_ptRow.y, surface->nGetWidth() - m_ptRow.x, surface->nGetHeight() - m_ptRow.y));
    area.SetPos(m_ptRow);
    area.strDrawText(m_pLines[line]);
}

// ======== the window ========

int32_t COnlineAnnounceWindow::nSplitText(const char* text, char (&lines)[kLineMax][kLineBytes + 1])
{
    // Zeroing the whole table also terminates the lines: each has one byte more than kLineBytes,
    // and the copying below never reaches it.
    std::memset(lines, 0, sizeof(lines));
    if (text == nullptr) {
        return 0;
    }
    int32_t line = 0;
    int32_t length = 0;
    // The loop has no step of its own. Each pass moves p on, begins a new line or does both, so it
    // ends at the text's end or when the table is full; text beyond the last line is dropped.
    for (const char* p = text; *p != '\0' && line < kLineMax;) {
        // A line feed closes the current line even if it is empty, so two in a row leave a blank
        // line between paragraphs.
        if (*p == '\n') {
            ++line;
            length = 0;
            ++p;
            continue;
        }
        // A lead byte without its second byte (at the end, or before a line feed) is dropped.
        const bool lead = isKanji(static_cast<uint8_t>(*p));
        // Only the lead byte is skipped. The terminator or line feed after it is handled by the
        // next pass, so the line break is not lost.
        if (lead && (p[1] == '\0' || p[1] == '\n')) {
            ++p;
            continue;
        }
        // A two-byte character goes whole onto the next line when only one byte is left.
        const int32_t size = lead ? 2 : 1;
        // p stays where it is: with one byte left and a two-byte character, the next pass copies
        // that same character to the start of the new line.
        if (length + size > kLineBytes) {
            ++line;
            length = 0;
            continue;
        }
        std::memcpy(&lines[line][length], p, static_cast<size_t>(size));
        length += size;
        p += size;
        if (length == kLineBytes) {
            // A full line ends here: the next byte begins a new line, a line feed then an empty one.
            ++line;
            length = 0;
        }
    }
    // Counts a last line that was begun but not closed: "A\nB" gives 2, "A\n" gives 1. A line that
    // was just filled has already been counted.
    return line < kLineMax && length > 0 ? line + 1 : line;
}

int32_t COnlineAnnounceWindow::nRowCount(const char (&lines)[kLineMax][kLineBytes + 1])
{
    int32_t rows = 0;
    for (int32_t i = 0; i < kLineMax; ++i) {
        if (lines[i][0] != '\0') {
            rows = i + 1;
        }
    }
    return rows;
}

COnlineAnnounceWindow::~COnlineAnnounceWindow() { Destroy(); }

void COnlineAnnounceWindow::Create(uint32_t id, uint32_t priority, const CREGION& region, const char* text,
                                   CField* parent, ovra::IMemoryAllocator* allocator, const char* title)
{
    // A window that is still built is taken down first, with the allocator it was made from,
    // before that is replaced.
    Destroy();
    m_pAllocator = pWidgetAllocator(allocator);
    m_nResult = 0;
    // The lines are copied into the window, so the caller's text is not needed after Create.
    nSplitText(text, m_aszLine);
    CWindow::Create(id, priority, region, parent, m_pAllocator);
    ovra::IMemoryAllocator* a = m_pAllocator;

    CView* view = online_window_parts::pcMakeSceneView(*this, m_pcSceneView, priority, kSceneView, a);
    // The groups are needed only while the two frames are made and are given back right after.
    newgame_parts::LoadGroups(kGroups, 1);
    m_apcSprite[0] = newgame_parts::pMakePartSprite(view, a, kBackground, priority + 1, kBackgroundParts[0],
                                                    kBackgroundParts[1]);
    m_apcSprite[1] = newgame_parts::pMakePartSprite(view, a, kTextFrame, priority + 2, kTextFrameParts[0],
                                                    kTextFrameParts[1]);
    newgame_parts::LoadGroups(kGroups, 0);
    for (CImageSprite* sprite : m_apcSprite) {
        newgame_parts::Show(sprite, 1);
    }

    // A null or empty title falls back to the default one.
    m_pcTitle = newgame_parts::pMakeRow(view, a, kTitleId, priority + 1, kTitle, kTitleLayout,
                                        title != nullptr && title[0] != '\0' ? title : kDefaultTitle);
    if (m_pcTitle != nullptr) {
        m_pcTitle->SetVisible(1);
    }

    // Unlike the groups above, the button's parts stay loaded while the window is built; Destroy
    // releases them together with the button.
    LayoutHelper::LoadHanyouBtnParts(1);
    m_pcOk = pNewWidgetObject<CQuorStrNarButton>(a);
    if (m_pcOk != nullptr) {
        // EventHandle recognises the button by this id.
        m_pcOk->Create(id + kOkIdOffset, priority + 2, kOk, view, a);
        LayoutHelper::SetButtonMultiParts(m_pcOk, static_cast<ESurfaceParts>(kOkPart));
        m_pcOk->SetString(kOkLabel, nullptr, TEXT_LOCATE_CENTER);
        view->AddView(m_pcOk);
        m_pcOk->SetVisible(1);
    }

    const int32_t rows = nRowCount(m_aszLine);
    // Every line gets a record, though the list is told only about the first rows of them. The
    // flag tells the renderer which rows to leave blank.
    for (int32_t i = 0; i < kLineMax; ++i) {
        m_aRow[i] = SScrollSpriteRenderBaseData{static_cast<uint32_t>(i), 0, 0,
                                                m_aszLine[i][0] != '\0' ? kRowHasText : 0u};
    }
    m_pcRenderer = pNewWidgetObject<CRenderScrollSpriteOAW>(a);
    if (m_pcRenderer != nullptr) {
        m_pcRenderer->Create(a, kRow);
        // The renderer works on this window's own line table, so it must not be used after the
        // window is gone.
        m_pcRenderer->SetLines(m_aszLine, kLineMax);
    }
    // The scroll data points at m_aRow, a member, so the records last as long as the window.
    m_ScrollData = SScrollViewData{static_cast<uint32_t>(rows), kRow, m_aRow};
    m_pcList = pNewWidgetObject<CScrollView>(a);
    if (m_pcList != nullptr) {
        m_pcList->Create(id + kListIdOffset, priority + 3, kList, m_ScrollData, m_pcRenderer, view, a);
        // Adds one option and keeps those the list already has.
        m_pcList->SetOption(m_pcList->dwGetOption() | CScrollView::kOptionNoStates);
        view->AddView(m_pcList);
        m_pcList->SetVisibleSprite(1);
    }

    SetViewFlag(kFlagPassEvent, false);
    // The OK button takes the focus, so the window can be confirmed straight away.
    if (m_pcOk != nullptr) {
        g_WindowSystem.SetFocusView(m_pcOk, 0);
    }
}

void COnlineAnnounceWindow::Destroy()
{
    ovra::IMemoryAllocator* a = m_pAllocator;
    // The allocator doubles as the mark of a built window: it is null before Create and after
    // Destroy, which makes repeated calls harmless.
    if (a == nullptr) {
        return;
    }
    // The list goes before the renderer, because it was created with a pointer to it.
    DropView(m_pcList, a);
    if (m_pcRenderer != nullptr) {
        m_pcRenderer->Destroy();
        DeleteWidgetObject(m_pcRenderer, a);
    }
    if (m_pcOk != nullptr) {
        DropView(m_pcOk, a);
        LayoutHelper::LoadHanyouBtnParts(0);
    }
    newgame_parts::DropRow(m_pcTitle, a);
    for (CImageSprite*& sprite : m_apcSprite) {
        Drop(sprite, a);
    }
    // The scene view goes after the list, button, title and frames that were placed in it.
    DropView(m_pcSceneView, a);
    DestroyBaseSprite();
    m_pAllocator = nullptr;
}

int32_t COnlineAnnounceWindow::DoModal()
{
    Open();
    if (online_run_answers::bActive()) {
        // Nobody reads a scripted run's announcement: it is confirmed as soon as it is shown.
        PushOk();
    } else {
        // Marks that the input loop is running, so that PushOk knows there is a loop to end.
        m_nWaiting = 1;
        g_InpEvent.dwInpEvent(1);
        m_nWaiting = 0;
    }
    Close();
    // 1 once OK was pushed. The value is reset in Create and not here, so a second DoModal without
    // a new Create starts from the earlier answer.
    return m_nResult;
}

void COnlineAnnounceWindow::PushOk()
{
    m_nResult = 1;
    online_sound::PlaySe(online_sound::kSeToggle);
    // The input value is set only while DoModal waits. In a scripted run no loop is there to take
    // it, and it would be left behind for a later one.
    if (m_nWaiting != 0) {
        CInpEvent::s_dwValue = 1;
    }
}

void COnlineAnnounceWindow::EventHandle(SEventRecord& record)
{
    // Reacts only to a push of the OK button, and only while that button can be pushed; other
    // events are ignored here.
    if (record.nType == SEventRecord::kTypePush && m_pcOk != nullptr && record.uiId == m_pcOk->uiGetId() &&
        m_pcOk->isPushable()) {
        PushOk();
    }
}

int32_t COnlineAnnounceWindow::on_lu_rdown(EVENT_DATA* event)
{
    // Scrolls a page whichever child has the focus, then lets the window handle the event as
    // usual.
    if (m_pcList != nullptr) {
        m_pcList->ScrollPageUp();
    }
    return CWindow::on_lu_rdown(event);
}

int32_t COnlineAnnounceWindow::on_ld_rdown(EVENT_DATA* event)
{
    if (m_pcList != nullptr) {
        m_pcList->ScrollPageDown();
    }
    return CWindow::on_ld_rdown(event);
}

bool COnlineAnnounceWindow::bAddToManager()
{
    // Covers only the background and the text frame, which the window holds as bare sprites; the
    // rest is left to CWindow.
    online_window_parts::SetInManager(m_apcSprite, true);
    return CWindow::bAddToManager();
}

bool COnlineAnnounceWindow::bRemoveFromManager()
{
    online_window_parts::SetInManager(m_apcSprite, false);
    return CWindow::bRemoveFromManager();
}
