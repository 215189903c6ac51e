// The biography input window, its text button and the half-width test.
#include "ui/widgets/inp_retsuden_win.h"

#include <cstring>
#include <new>

#include "sound/sound_manager.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/child_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace inp_retsuden_win_cpp {

constexpr uint8_t kHankakuFirst = 0xA6;
constexpr uint8_t kHankakuLast = 0xDF;
constexpr int32_t kConfirmSE = 4;
// "Decide" (Shift-JIS).
constexpr char kDecide[] = "\x8c\x88\x92\xe8";

}  // namespace inp_retsuden_win_cpp

bool bAllHankaku(const char* text, int32_t n)
{
    // The null test comes first, so a null text is never read and counts as passing.
    for (int32_t i = 0; text != nullptr && i < n && text[i] != '\0'; ++i) {
        // Where char is signed, 0xB1 would read as -79 and fall below the range; as an unsigned
        // byte it is 177, between 166 and 223.
        const uint8_t byte = static_cast<uint8_t>(text[i]);
        if (byte < inp_retsuden_win_cpp::kHankakuFirst || byte > inp_retsuden_win_cpp::kHankakuLast) {
            return false;
        }
    }
    return true;
}

// ======== the text button ========

CImeBtn::CImeBtn(uint32_t id, uint32_t priority, const CREGION& area, const char* text, CWindow* parent,
                 ovra::IMemoryAllocator* allocator)
    : CStrButton(id, priority, area, text, parent, 0, 1, allocator)
{
    // DrawButton reads m_szText and not the text given to the base class, so the button needs its
    // own copy.
    SetText(text);
}

void CImeBtn::SetText(const char* text)
{
    // Zeroing the whole buffer ends the text even when strncpy fills all but the last byte. The
    // buffer is cleared before the copy, so text must not be this button's own pszGetText.
    std::memset(m_szText, 0, sizeof(m_szText));
    if (text != nullptr) {
        std::strncpy(m_szText, text, sizeof(m_szText) - 1);
        // A cut by byte count may split a two-byte character; this drops the half left at the end.
        CutAtCharacterBoundary(m_szText);
    }
}

void CImeBtn::DrawButton(int32_t pushed)
{
    PutButtonText(pcGetSurface(), 0, m_szText, pushed != 0 ? kPushedColour : kNormalColour, 0,
                  (m_dwFlags & kFlagCentred) != 0 ? 1 : 0, 0);
}

// ======== the window ========

CInpRetsudenWin::CInpRetsudenWin(ovra::IMemoryAllocator* allocator) : m_pAllocator(pWidgetAllocator(allocator)) {}

// Close returns at once when the window is not open, so a window never opened, or already closed,
// can be destroyed too.
CInpRetsudenWin::~CInpRetsudenWin() { CInpRetsudenWin::Close(); }

void CInpRetsudenWin::Open(char* text, int32_t maxLength, uint32_t priority)
{
    // A second Open would overwrite the pointers to the pieces in use, so it is ignored until
    // Close. PutButton uses the allocator without a test and relies on this one.
    if (m_pAllocator == nullptr || isOpen()) {
        return;
    }
    m_pszText = text;
    m_nMaxLength = maxLength;
    Create(kWindowId, priority, kWindowArea, nullptr, m_pAllocator);
    SetBackGroundSurface();
    PutButton(priority);
    // Needs the text button from PutButton. It empties that button, so the caller's text is no
    // longer shown once Open returns.
    ChangeInputMode(0);
    CWindow::Open();
}

void CInpRetsudenWin::SetBackGroundSurface()
{
    const CREGION whole(0, 0, kWindowArea.width, kWindowArea.height);
    m_pcBackground = CQuorSurface::pNewFromAllocator(m_pAllocator);
    if (m_pcBackground == nullptr) {
        return;
    }
    if (!m_pcBackground->bCreateEmptyImage(whole.width, whole.height, m_pAllocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // Without an image the window goes on with no background; the null pointer tells Close
        // there is nothing to detach.
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
        return;
    }
    m_pcBackground->DrawFill(whole, 0xFF000000u, static_cast<DRAW_TYPE>(0), 0);
    if (CreateBaseSprite(whole)) {
        SetBaseSpriteSurface(m_pcBackground);
        SetBaseSpriteSurfaceRegion(whole);
    }
}

void CInpRetsudenWin::PutButton(uint32_t priority)
{
    m_pcConfirm = pNewWidgetObject<CQuorStrButton>(m_pAllocator);
    if (m_pcConfirm != nullptr) {
        m_pcConfirm->Create(kConfirmId, priority + 1, kConfirmArea, this, m_pAllocator);
        m_pcConfirm->SetString(inp_retsuden_win_cpp::kDecide, nullptr, TEXT_LOCATE_CENTER);
        AddView(m_pcConfirm);
    }
    // CImeBtn has no default constructor, so its memory is taken first and the object built in
    // place. It must go back to the same allocator, as Close does.
    void* block = m_pAllocator->Alloc(sizeof(CImeBtn), ovra::MakeAllocInfo(ovra::kAllocTagGame));
    m_pcTextButton = block != nullptr ? new (block) CImeBtn(kTextId, priority + 1, kTextArea, m_pszText, this, m_pAllocator)
                                      : nullptr;
    if (m_pcTextButton != nullptr) {
        m_pcTextButton->SetColours(0, 0, CImeBtn::kNormalColour, CImeBtn::kPushedColour);
        AddView(m_pcTextButton);
        m_pcTextButton->DrawButton(0);
    }
    m_pcTextSprite = pNewWidgetObject<CFontSprite>(m_pAllocator);
    if (m_pcTextSprite != nullptr) {
        // The sprite covers the same area as the text button, one priority further on: for a
        // window at 10 the buttons have 11 and the sprite 12.
        m_pcTextSprite->bInitialize(CNPOINT(kTextArea.x, kTextArea.y), priority + 2,
                                    CNPOINT(kTextArea.width, kTextArea.height), this, m_pAllocator);
        m_pcTextSprite->bAddToManager();
    }
}

void CInpRetsudenWin::ChangeInputMode(uint32_t /*mode*/)
{
    if (m_pcTextButton != nullptr) {
        m_pcTextButton->SetText("");
        // SetText changes only the stored text, so the surface keeps the old one until this draw.
        m_pcTextButton->DrawButton(0);
    }
}

void CInpRetsudenWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush && record.uiId == kConfirmId) {
        sndmgrPlaySE(static_cast<eSE_ID>(inp_retsuden_win_cpp::kConfirmSE), false, static_cast<eSE_CANCEL_TYPE>(3));
        // 0 differs from kNoValue (-1), so dwInpEvent ends after this frame and returns 0. The
        // window stays open until Close is called.
        CInpEvent::s_dwValue = 0;
    }
}

void CInpRetsudenWin::Close()
{
    if (!isOpen()) {
        return;
    }
    CWindow::Close();
    if (m_pcBackground != nullptr) {
        // The base sprite lets go of the surface before the surface is cleared, so it never refers
        // to a released one.
        SetBaseSpriteSurface(nullptr);
        m_pcBackground->Clear();
        m_pcBackground = nullptr;
    }
    DropChildButton(*this, m_pcConfirm, m_pAllocator);
    if (m_pcTextSprite != nullptr) {
        m_pcTextSprite->Terminate();
    }
    DeleteWidgetObject(m_pcTextSprite, m_pAllocator);
    // The button leaves the child list before its memory is given back, or the window would keep a
    // pointer to a dead view.
    if (m_pcTextButton != nullptr && isChildView(*this, m_pcTextButton)) {
        DelView(m_pcTextButton);
    }
    DeleteWidgetObject(m_pcTextButton, m_pAllocator);
    DestroyBaseSprite();
}
