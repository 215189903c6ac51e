// The pull-down button and its list window: the list's place beside the button, its plate and line
// pictures by button state, the line buttons with their pad loop and narrations, and the modal choice.
#include "ui/dialogs/pull_down_button.h"

#include <algorithm>

#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/widget_alloc.h"

namespace pull_down_button_cpp {

// Shows a list window at a button, waits until a line is picked or the list is cancelled, and
// hands back the line's index or -1. nOpen builds the window on the stack with the button as its
// parent; Create paints the plate, then CreateLines paints one picture per line and button state
// and links the lines into a pad loop. EventHandle and on_rd_up set m_nDecided together with the
// shared CInpEvent fields, and DoModal returns that flag once its wait ends. On release the line
// buttons go before their surfaces.
constexpr int32_t kPlateGroup = 75;
constexpr int32_t kFocusGroup = 76;
constexpr int32_t kPushGroup = 77;
// The line plates reach 8 pixels further left than the lines, and the lines' text stands in this box.
constexpr int32_t kPlateInset = 8;
constexpr CREGION kTextBox{15, 6, 0, 26};  // the width is the line width less 15
constexpr uint32_t kPassEventFlag = 0x10;

// Which plate a state's picture has (0 none, 1 focus, 2 pushed) and its font colour.
struct SStateLook {
    int32_t nPlate;
    int32_t nColour;
};
// The row index is the button state. The first column indexes the plates array in CreateLines,
// whose entry 0 is null, so rows 0 and 4 get no plate.
constexpr SStateLook kLooks[BTN_STATE_COUNT] = {{0, 0}, {1, 30}, {2, 31}, {2, 32}, {0, 33}, {1, 33}};

// A line plate (parts first..first + 2) over the line's width and the inset.
CQuorSurface* pPlate(int32_t first, int32_t width, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* plate = nullptr;
    // The plate is 16 wider than the line: a 200 wide line gets a 216 wide plate, of which
    // CreateLines copies columns 8 to 207.
    LayoutHelper::bCreateFromParts(DialogPart(first), DialogPart(first + 2), plate,
                                   CREGION(0, 0, width + kPlateInset * 2, CPullDownWindow::kLineHeight), 1, allocator,
                                   static_cast<DRAW_TYPE>(2), 0);
    return plate;
}

}  // namespace pull_down_button_cpp

// ======== the button ========

CPullDownButton::~CPullDownButton() { CPullDownButton::Destroy(); }

void CPullDownButton::Create(uint32_t id, uint32_t priority, const CREGION& region, int32_t listBelow, CField* parent,
                             ovra::IMemoryAllocator* allocator, int32_t captionFollows)
{
    CQuorStrButton::Create(id, priority, region, parent, pWidgetAllocator(allocator));
    m_nListBelow = listBelow;
    m_nCaptionFollows = captionFollows;
}

CREGION CPullDownButton::rgListRegion(int32_t count, const int32_t* width) const
{
    // The region is one pitch taller than its lines need, and that spare strip lies at the button.
    // For 4 lines the height is 152; above the button y is -119, so the window ends at 33 in
    // button coordinates, while below the button it starts at 3 and CreateLines moves the lines
    // down by one pitch.
    const int32_t y = m_nListBelow != 0 ? 3 : 1 - count * CPullDownWindow::kPitch;
    return CREGION(0, y, width != nullptr ? *width : rcGetArea().width,
                   count * CPullDownWindow::kPitch + CPullDownWindow::kLineHeight);
}

int32_t CPullDownButton::nOpen(const char** texts, _SPullDownData* lines, int32_t count, int32_t* width)
{
    CPullDownWindow list;
    list.Create(texts, lines, count, rgListRegion(count, width), m_nListBelow, uiGetId() + kListIdOffset,
                uiGetPriority() - 1, this, pGetAllocator());
    uint32_t chosen = 0;
    const int32_t decided = list.DoModal(chosen);
    list.Destroy();
    return decided != 0 ? static_cast<int32_t>(chosen) : -1;
}

int32_t CPullDownButton::nOpenPullDown(const char** texts, int32_t count, int32_t* width)
{
    const int32_t chosen = nOpen(texts, nullptr, count, width);
    // A cancelled list gives -1 and fails this range test, so the caption keeps its text.
    if (chosen >= 0 && chosen < count && m_nCaptionFollows != 0 && texts != nullptr) {
        SetString(texts[chosen], &rcGetTextRegion(), TEXT_LOCATE_CENTER);
    }
    return chosen;
}

int32_t CPullDownButton::nOpenPullDown(_SPullDownData* lines, int32_t count, int32_t setCaption, int32_t* width)
{
    const int32_t chosen = nOpen(nullptr, lines, count, width);
    if (chosen >= 0 && chosen < count && m_nCaptionFollows != 0 && setCaption != 0 && lines != nullptr) {
        SetString(lines[chosen].text, &rcGetTextRegion(), TEXT_LOCATE_CENTER);
    }
    return chosen;
}

// ======== the list ========

CPullDownWindow::~CPullDownWindow()
{
    // Close comes first to give the modal state back, then removal releases the buttons and line
    // surfaces, and Destroy clears the plate. nOpen has already run Close and Destroy, so both
    // must bear being run twice.
    CPullDownWindow::Close();
    CPullDownWindow::bRemoveFromManager();
    CPullDownWindow::Destroy();
}

void CPullDownWindow::Create(const char** texts, _SPullDownData* lines, int32_t count, CREGION region,
                             int32_t listBelow, uint32_t id, uint32_t priority, CField* parent,
                             ovra::IMemoryAllocator* allocator)
{
    using namespace pull_down_button_cpp;
    m_pAllocator = pWidgetAllocator(allocator);
    // m_nMade lets a window be built only once; a second call returns before the plate, surface or
    // button pointers are overwritten.
    if ((texts == nullptr && lines == nullptr) || m_pAllocator == nullptr || m_nMade != 0) {
        return;
    }
    // A larger count is cut to 63 lines and a negative one gives none. The arrays have 64 slots,
    // so ReleaseLines can loop up to kLineMax inclusive.
    m_nLineCount = std::clamp(count, 0, kLineMax);
    m_nLineWidth = region.width;
    m_nListBelow = listBelow;
    LoadDialogParts(kPlateGroup, 1);
    LayoutHelper::bCreateFromParts(DialogPart(700), DialogPart(708), m_pcPlate, CREGION(0, 0, region.width, region.height),
                                   1, m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
    LoadDialogParts(kPlateGroup, 0);
    CWindow::Create(id, priority, region, parent, m_pAllocator);
    if (m_pcPlate != nullptr && CreateBaseSprite(CREGION(0, 0, region.width, region.height))) {
        SetBaseSpriteSurface(m_pcPlate);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, m_pcPlate->nGetWidth(), m_pcPlate->nGetHeight()));
    }
    m_nMade = 1;
    // The window's id and priority must be set by CWindow::Create before this, since each line
    // button derives its own from them.
    CreateLines(texts, lines);
    SetFlagBits(kPassEventFlag, false);
}

void CPullDownWindow::CreateLines(const char** texts, _SPullDownData* lines)
{
    using namespace pull_down_button_cpp;
    LoadDialogParts(kFocusGroup, 1);
    LoadDialogParts(kPushGroup, 1);
    CQuorSurface* plates[3] = {nullptr, pPlate(709, m_nLineWidth, m_pAllocator), pPlate(712, m_nLineWidth, m_pAllocator)};
    LoadDialogParts(kFocusGroup, 0);
    LoadDialogParts(kPushGroup, 0);
    const CREGION box(kTextBox.x, kTextBox.y, m_nLineWidth - kTextBox.x, kTextBox.height);
    for (int32_t i = 0; i < m_nLineCount; ++i) {
        const char* text = texts != nullptr ? texts[i] : lines[i].text;
        for (int32_t s = 0; s < BTN_STATE_COUNT; ++s) {
            CQuorSurface* surface = CQuorSurface::pNewFromAllocator(m_pAllocator);
            m_apcSurfaces[i][s] = surface;
            if (surface == nullptr ||
                !surface->bCreateEmptyImage(m_nLineWidth, kLineHeight, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
                continue;
            }
            surface->SetFlag(CQuorSurface::kFlagTextAlpha);
            if (CQuorSurface* plate = plates[kLooks[s].nPlate]; plate != nullptr) {
                surface->DrawSurfaceCopy(plate, CREGION(kPlateInset, 0, m_nLineWidth, kLineHeight),
                                         CREGION(0, 0, m_nLineWidth, kLineHeight), 0);
                // Pictures that got a plate drop the flag; states 0 and 4, and a state whose plate
                // could not be made, keep it.
                surface->ResetFlag(CQuorSurface::kFlagTextAlpha);
            }
            if (text != nullptr) {
                CTextArea area(surface);
                area.SetFontColor(static_cast<EFontColor>(kLooks[s].nColour));
                area.SetDefaultFontColor(static_cast<EFontColor>(kLooks[s].nColour));
                area.SetFontType(FONT_TYPE_20);
                area.SetArea(box);
                area.SetPos(CNPOINT(box.x, box.y));
                // The text goes through "%s" as data, so a percent sign in it is not read as a
                // format.
                area.DrawFormatTextXY(TEXT_LOCATE_LEFT, box.x, box.y, "%s", text);
            }
        }
        CQuorNarButton* button = pNewWidgetObject<CQuorNarButton>(m_pAllocator);
        m_apcLines[i] = button;
        if (button == nullptr) {
            continue;
        }
        // With the list below, 4 lines stand at 30, 60, 90 and 120, and the last ends at 152, the
        // window height. With the list above they start at 0 and leave the lowest 30 rows free.
        // Lines are 32 high on a pitch of 30, so neighbours share two rows.
        const int32_t y = kPitch * i + (m_nListBelow != 0 ? kPitch : 0);
        button->Create(uiGetId() + static_cast<uint32_t>(i) + 1, uiGetPriority() + 1,
                       CREGION(0, y, m_nLineWidth, kLineHeight), this, m_pAllocator);
        button->SetImageSurface(m_apcSurfaces[i], nullptr);
        if (texts == nullptr) {
            button->SetPushable(lines[i].pushable != 0 ? 1 : 0);
            button->SetNarrationMsg(lines[i].narration, lines[i].offNarration);
        }
    }
    for (CQuorSurface*& plate : plates) {
        if (plate != nullptr) {
            plate->Clear();
            plate = nullptr;
        }
    }
    // Buttons that could not be made are left out, so the pad loop has no gaps and the rest keep
    // their order.
    CView* loop[kLineMax + 1] = {};
    int32_t made = 0;
    for (int32_t i = 0; i < m_nLineCount; ++i) {
        if (m_apcLines[i] != nullptr) {
            loop[made++] = m_apcLines[i];
        }
    }
    for (int32_t i = 0; i < made; ++i) {
        AddPadInfoLoopArray(loop[i], i, loop, made, 1);
    }
    if (made > 0) {
        g_WindowSystem.SetFocusView(loop[0], 0);
    }
}

void CPullDownWindow::ReleaseLines()
{
    for (int32_t i = 0; i <= kLineMax; ++i) {
        // Focus is taken off a line before the line is dropped, so the window system is not left
        // with a pointer to it. The button goes before its surfaces because SetImageSurface gave
        // them to it.
        if (m_apcLines[i] != nullptr && g_WindowSystem.pGetFocusView() == m_apcLines[i]) {
            g_WindowSystem.SetFocusView(nullptr, 1);
        }
        DropChildButton(*this, m_apcLines[i], m_pAllocator);
        for (CQuorSurface*& surface : m_apcSurfaces[i]) {
            if (surface != nullptr) {
                surface->Clear();
                surface = nullptr;
            }
        }
    }
    AllDeletePadNode();
}

void CPullDownWindow::Destroy()
{
    if (m_pcPlate != nullptr) {
        // The base sprite lets go of the plate before the plate is cleared.
        SetBaseSpriteSurface(nullptr);
        m_pcPlate->Clear();
        m_pcPlate = nullptr;
    }
}

int32_t CPullDownWindow::DoModal(uint32_t& chosen)
{
    Open();
    chosen = static_cast<uint32_t>(g_InpEvent.dwInpEvent(1));
    Close();
    return m_nDecided;
}

void CPullDownWindow::Open() { m_pcPrevModal = pOpenModalWindow(*this); }

void CPullDownWindow::Close() { CloseModalWindow(*this, m_pcPrevModal); }

void CPullDownWindow::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < m_nLineCount; ++i) {
            CQuorNarButton* line = m_apcLines[i];
            if (line != nullptr && line->uiGetId() == record.uiId && line->isPushable()) {
                m_nDecided = 1;
                CInpEvent::s_dwValue = i;
                // Returning here keeps a decided push from reaching the cancel block below, which
                // tests for push records as well.
                return;
            }
        }
    }
    if (record.nType == SEventRecord::kTypePush || record.nType == SEventRecord::kTypeRightUp) {
        m_nDecided = 0;
        CInpEvent::s_bCancel = 1;
    }
}

int32_t CPullDownWindow::on_rd_up(EVENT_DATA* /*event*/)
{
    m_nDecided = 0;
    CInpEvent::s_bCancel = 1;
    return 0;
}

void CPullDownWindow::DrawNarration(const char* text)
{
    if (isEnable()) {
        if (CView* parent = pcGetParentView(); parent != nullptr) {
            parent->DrawNarration(text);
        }
    }
}

bool CPullDownWindow::bAddToManager()
{
    for (CQuorNarButton* line : m_apcLines) {
        if (line != nullptr && !isChildView(*this, line)) {
            AddView(line);
        }
    }
    return CView::bAddToManager();
}

bool CPullDownWindow::bRemoveFromManager()
{
    // Removal ends the list's use: its lines are released here, and m_nMade stops Create from
    // making new ones.
    ReleaseLines();
    return CView::bRemoveFromManager();
}
