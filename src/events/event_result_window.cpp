// The result window of an event: its title and lines, cut on whole characters to their fields, the
// body they make; the window drawn over the dimmed screen, its modal wait and the buttons that close
// it; and the window's last showing kept for its readers.
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "events/event_result_window.h"
#include "events/event_scene_manager.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"
#include "ui/framework/system_manager.h"

namespace event_result_window_cpp {

// A static copy of what the latest DoModal had to show, so it outlives the window object. Its
// arrays have the same sizes as the members they are copied from, which lets DoModal copy them
// whole.
struct SLastResult {
    char szTitle[CEvResultWin::kTitleMax + 1];
    char aszLine[CEvResultWin::kLineMax][CEvResultWin::kLineTextMax + 1];
    uint32_t uiCount;
    uint32_t uiShown;
};

// Zero from program start: before the first DoModal the readers get empty texts, a line count of 0
// and 0 showings.
constinit SLastResult s_LastResult{};

constexpr auto kFormat = static_cast<ovra::OVRA_PIXEL_FORMAT>(9);

}  // namespace event_result_window_cpp

using event_result_window_cpp::s_LastResult;

// Inside a destructor this call runs this class's own Close, not an override further down. After a
// finished DoModal the window is already closed and Close returns at its first test.
CEvResultWin::~CEvResultWin() { Close(); }

// Only stores the values; nothing is created until Open. The allocator must not change while the
// window is open, because CreateFontSprite and DeleteFontSprites each look it up again from
// m_pAllocator.
void CEvResultWin::Initialize(const SEvResultWinParam& param) {
    m_pAllocator = param.pAllocator;
    m_uiWord = param.uiWord;
    m_uiId = param.uiId;
    m_uiPriority = param.uiPriority;
    m_rgWindow = kRegion;
}

void CEvResultWin::SetTitle(const char* title) { szStrNCpy(m_szTitle, title != nullptr ? title : "", kTitleMax); }

void CEvResultWin::SetText(const char* const* lines, int32_t count) {
    // The sign is tested before the cast, since -1 would otherwise become 4294967295 and keep ten
    // lines. So -1 gives 0, 3 gives 3 and 12 gives 10.
    const uint32_t kept = count <= 0 ? 0u : static_cast<uint32_t>(count) < kLineMax ? static_cast<uint32_t>(count) : kLineMax;
    for (uint32_t i = 0; i < kept; ++i) {
        const char* line = lines != nullptr && lines[i] != nullptr ? lines[i] : "";
        szStrNCpy(m_aszLine[i], line, kLineTextMax);
    }
    m_uiCount = kept;
}

// Ten lines of 200 bytes with a newline each make 2010 bytes, and the closing zero makes 2011,
// exactly kBodyBytes. With "AB" first and nine empty lines, at runs 3, 4 and on to 12, where the
// zero goes.
void CEvResultWin::GetBody(char (&body)[kBodyBytes]) const {
    uint32_t at = 0;
    for (const auto& line : m_aszLine) {
        const auto length = static_cast<uint32_t>(std::strlen(line));
        std::memcpy(body + at, line, length);
        at += length;
        body[at++] = '\n';
    }
    body[at] = '\0';
}

int32_t CEvResultWin::DoModal() {
    // The record is written before Open, so a showing counts even if the window closes at once.
    // All ten line slots are copied, not just the first m_uiCount.
    std::memcpy(s_LastResult.szTitle, m_szTitle, sizeof m_szTitle);
    std::memcpy(s_LastResult.aszLine, m_aszLine, sizeof m_aszLine);
    s_LastResult.uiCount = m_uiCount;
    ++s_LastResult.uiShown;
    Open();
    // Where nobody can answer (no window system) the window closes at once; a headless run's reader
    // closes it on the next frame.
    if (isOpen() && g_SystemManager.pGetWindowSystem() != nullptr &&
        (!mes_win_reader::isActive() || mes_win_reader::bArm(true))) {
        g_InpEvent.dwInpEvent(1);
        mes_win_reader::Disarm();
    }
    // Reached whether or not the wait took place; if the window never opened, Close does nothing.
    Close();
    return m_nResult;
}

// The order matters: the font sprites take this window as parent and ask for its priority, so
// CreateBase comes first, and CreateText draws into the sprites made just before it.
void CEvResultWin::Open() {
    CreateBase();
    CreateFontSprite();
    CreateText();
    CWindow::Open();
    g_WindowSystem.SetFocusView(this, 0);
}

void CEvResultWin::CreateBase() {
    if (CQuorScreenEffect* dim = pGetActiveScreenEffect(kDimEffect); dim != nullptr) {
        // Remembers whether the effect really began, so that Close ends only a dimming this window
        // started.
        m_nDimmed = dim->bBeginEffect(m_uiPriority - 1, kDimLevel, EFFECT_TYPE_BLACK, 1, kDimMs, 0) ? 1 : 0;
    }
    InitBackGround();
    CWindow::Create(m_uiId, m_uiPriority, m_rgWindow, nullptr, m_pAllocator);
    if (m_pcBack != nullptr) {
        SetBaseSpriteSurface(m_pcBack);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, m_pcBack->nGetWidth(), m_pcBack->nGetHeight()));
    }
    SetVisible(1);
    // The view that was modal until now is kept, and Close hands it back.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
}

void CEvResultWin::InitBackGround() {
    if (m_pAllocator == nullptr || m_pcBack != nullptr) {
        return;
    }
    m_pcBack = pNewWidgetSurface(m_pAllocator);
    if (m_pcBack == nullptr) {
        return;
    }
    if (!m_pcBack->bCreateEmptyImage(m_rgWindow.width, m_rgWindow.height, m_pAllocator, event_result_window_cpp::kFormat,
                                     0)) {
        m_pcBack->Clear();
        m_pcBack = nullptr;
        return;
    }
    CPartsMgr* parts = pGetPartsMgr();
    // The parts are needed only while the frame is drawn. Remembering whether Load succeeded keeps
    // each UnLoad paired with a successful Load.
    const bool loaded = parts != nullptr && parts->Load(static_cast<EG1T>(kPartGroup), -1, nullptr);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFramePart), static_cast<ESurfaceParts>(kFramePart), m_pcBack,
                                   CREGION(0, 0, m_rgWindow.width, m_rgWindow.height), 1, m_pAllocator,
                                   static_cast<DRAW_TYPE>(0), 0);
    if (loaded) {
        parts->UnLoad(static_cast<EG1T>(kPartGroup), -1, nullptr);
    }
}

// Slot 0 is the title and slot 1 the body. A sprite enters its slot only once fully initialised,
// so the other methods find either a usable sprite or null. A failure leaves the remaining slots
// null, and RenderFont skips those.
void CEvResultWin::CreateFontSprite() {
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_pAllocator);
    const CREGION regions[2] = {kTitleRegion, kTextRegion};
    for (int32_t i = 0; i < 2; ++i) {
        if (m_apcFont[i] != nullptr) {
            continue;
        }
        CFontSprite* sprite = pNewWidgetObject<CFontSprite>(allocator);
        if (sprite == nullptr) {
            return;
        }
        if (!sprite->bInitialize(CNPOINT(regions[i].x, regions[i].y), uiGetPriority() + 2,
                                 CNPOINT(regions[i].width, regions[i].height), this, allocator)) {
            DeleteWidgetObject(sprite, allocator);
            return;
        }
        sprite->SetVisible(0);
        if (CQuorSurface* surface = sprite->pGetOwnSurface(); surface != nullptr) {
            surface->DrawFillClear(0);
        }
        m_apcFont[i] = sprite;
    }
}

void CEvResultWin::CreateText() {
    RenderFont(m_apcFont[0], kTitleColour, CREGION(0, 0, kTitleRegion.width, kTitleRegion.height), m_szTitle,
               TEXT_LOCATE_CENTER, CNPOINT(0, 0));
    char body[kBodyBytes];
    GetBody(body);
    RenderFont(m_apcFont[1], kTextColour, CREGION(0, 0, kTextRegion.width, kTextRegion.height), body, TEXT_LOCATE_LEFT,
               kTextOffset);
}

void CEvResultWin::RenderFont(CFontSprite* sprite, EFontColor colour, const CREGION& area, const char* text,
                              ETextLocate locate, const CNPOINT& offset) {
    if (sprite == nullptr) {
        return;
    }
    CTextArea textArea(sprite->pGetOwnSurface());
    textArea.SetFontColor(colour);
    textArea.SetFontType(static_cast<EFontType>(0));
    textArea.SetArea(CREGION(area.x + offset.x, area.y + offset.y, area.width, area.height));
    // The x anchor that goes with the alignment: for the 200 wide title, centred text is anchored
    // at 100, left text at 0 and other alignments at 200.
    const int32_t x = locate == TEXT_LOCATE_LEFT ? 0 : locate == TEXT_LOCATE_CENTER ? area.width / 2 : area.width;
    // The text is passed as an argument and not as the format, so a percent sign in an event's
    // text is printed as it stands.
    textArea.DrawFormatTextXY(locate, x, 0, "%s", text);
    sprite->SetVisible(1);
}

void CEvResultWin::Close() {
    if (!isOpen()) {
        return;
    }
    if (m_nDimmed != 0) {
        if (CQuorScreenEffect* dim = pGetActiveScreenEffect(kDimEffect); dim != nullptr) {
            dim->bEndEffect(kDimMs, 0, 0);
        }
        m_nDimmed = 0;
    }
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    // The sprites are deleted after this call, so a bRemoveFromManager made during it still finds
    // them alive.
    CWindow::Close();
    DeleteFontSprites();
    if (m_pcBack != nullptr) {
        // The base sprite lets go of the surface before it is cleared, so it does not keep
        // pointing at an emptied image.
        SetBaseSpriteSurface(nullptr);
        m_pcBack->Clear();
        m_pcBack = nullptr;
    }
}

void CEvResultWin::DeleteFontSprites() {
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_pAllocator);
    for (CFontSprite*& sprite : m_apcFont) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, allocator);
        }
    }
}

// The sprites are added along with the window, but their results are dropped; the value returned
// is that of the window's own view.
bool CEvResultWin::bAddToManager() {
    for (CFontSprite* sprite : m_apcFont) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

bool CEvResultWin::bRemoveFromManager() {
    for (CFontSprite* sprite : m_apcFont) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    }
    return CView::bRemoveFromManager();
}

// Does not close the window itself. It raises the static cancel flag for the input wait, and
// DoModal calls Close once dwInpEvent has returned.
void CEvResultWin::EnterCancelButton() {
    sndmgrPlaySE(static_cast<eSE_ID>(kCloseSe), false, static_cast<eSE_CANCEL_TYPE>(3));
    m_nResult = 0;
    CInpEvent::s_bCancel = 1;
}

void CEvResultWin::EventHandle(SEventRecord& record) {
    if (record.nType == SEventRecord::kTypePush && record.uiId == uiGetId() && isOpen()) {
        EnterCancelButton();
    }
}

int32_t CEvResultWin::on_rd_up(EVENT_DATA* /*event*/) {
    EnterCancelButton();
    return 0;
}

int32_t CEvResultWin::on_rr_up(EVENT_DATA* /*event*/) {
    EnterCancelButton();
    return 0;
}

int32_t CEvResultWin::on_st_up(EVENT_DATA* /*event*/) {
    EnterCancelButton();
    return 0;
}

const char* CEvResultWin::pszGetLastTitle() { return s_LastResult.szTitle; }
// The pointer leads into the static record, so the next DoModal or ResetRecord changes the text
// behind it.
const char* CEvResultWin::pszGetLastLine(uint32_t i) { return i < kLineMax ? s_LastResult.aszLine[i] : ""; }
uint32_t CEvResultWin::uiGetLastCount() { return s_LastResult.uiCount; }
uint32_t CEvResultWin::uiGetShownCount() { return s_LastResult.uiShown; }
// Clears the number of showings too, so counting starts again from 0.
void CEvResultWin::ResetRecord() { s_LastResult = event_result_window_cpp::SLastResult{}; }
