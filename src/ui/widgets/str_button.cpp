// The plain string button and its drawing.
#include "ui/widgets/str_button.h"

#include <cstring>

#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/quor_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace {

// The caption's cell: 8 pixels a byte across, a line of 16; its margin when not centred.
constexpr int32_t kCharWidth = 8;
constexpr int32_t kLineHeight = 16;
constexpr int32_t kMargin = 8;

}  // namespace

void PutButton(CQuorSurface* surface, uint32_t background, const char* text, uint32_t textColour, int32_t pushed,
               int32_t centred)
{
    // Whatever non-zero value pushed has, the text moves by exactly one pixel.
    PutButtonText(surface, background, text, textColour, pushed != 0 ? 1 : 0, centred, kMargin);
}

void PutButtonText(CQuorSurface* surface, uint32_t background, const char* text, uint32_t textColour, int32_t shift,
                   int32_t centred, int32_t margin)
{
    if (surface == nullptr) {
        return;
    }
    const int32_t w = surface->nGetWidth();
    const int32_t h = surface->nGetHeight();
    // The fill comes before the test for text, so a null text still leaves a plain filled surface.
    surface->DrawFill(CREGION(0, 0, w, h), background, static_cast<DRAW_TYPE>(0), 0);
    if (text == nullptr) {
        return;
    }
    // strlen counts bytes, so a two-byte character takes 16 pixels here.
    const int32_t textWidth = static_cast<int32_t>(std::strlen(text)) * kCharWidth;
    const int32_t y = (h - kLineHeight) / 2 + shift;
    // On a surface of 120 by 24, a caption of 6 bytes is 48 wide: centred it starts at (36, 4),
    // and with a shift of 1 at (37, 5). A centred caption wider than the surface starts at a
    // negative x.
    const int32_t x = centred != 0 ? (w - textWidth) / 2 + shift : margin + shift;
    CTextArea area(surface);
    area.SetTextColor(textColour, textColour);
    area.SetPos(CNPOINT(x, y));
    area.strDrawText(text);
}

CStrButton::CStrButton()
{
    SetPushSE(CQuorButton::kPushSE);
    SetRefuseSE(CQuorButton::kRefuseSE);
}

CStrButton::CStrButton(uint32_t id, uint32_t priority, const CREGION& area, const char* text, CField* parent,
                       int32_t centred, int32_t alphaText, ovra::IMemoryAllocator* allocator)
    : CButton(id, priority, area, parent, allocator)
{
    SetPushSE(CQuorButton::kPushSE);
    SetRefuseSE(CQuorButton::kRefuseSE);
    // Without a surface the button stays without a picture: DrawButton then draws nothing.
    bMakeSurface(pGetAllocator(), alphaText);
    CopyCaption(text, centred);
}

CStrButton::~CStrButton() { ReleaseSurface(); }

void CStrButton::Create(uint32_t id, uint32_t priority, const CREGION& area, const char* text, CField* parent,
                        int32_t centred, ovra::IMemoryAllocator* allocator)
{
    CView::Create(id, priority, area, parent, pWidgetAllocator(allocator));
    // The base sprite has to exist before bMakeSurface, which hands it the new surface and its
    // region.
    CreateBaseSprite(CREGION(0, 0, area.width, area.height));
    CopyCaption(text, centred);
    // Released first, because bMakeSurface overwrites m_pcSurface without looking at what it held.
    ReleaseSurface();
    bMakeSurface(pGetAllocator(), 0);
}

// A null text keeps the caption already held but still updates the centred flag. A long text is
// cut to 255 bytes, and the terminator is written by hand because strncpy adds none when the text
// fills the space.
void CStrButton::CopyCaption(const char* text, int32_t centred)
{
    if (text != nullptr) {
        std::strncpy(m_szCaption, text, kCaptionMax - 1);
        m_szCaption[kCaptionMax - 1] = '\0';
    }
    SetFlagBits(kFlagCentred, centred != 0);
}

bool CStrButton::bMakeSurface(ovra::IMemoryAllocator* allocator, int32_t alphaText)
{
    m_pcSurface = pNewWidgetSurface(allocator);
    if (m_pcSurface == nullptr) {
        return false;
    }
    const CREGION& area = rcGetArea();
    if (!m_pcSurface->bCreateEmptyImage(area.width, area.height, m_pcSurface->pGetAllocator(),
                                        ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        // A surface that got no image is given back rather than shown, so the button is left
        // without a picture.
        ReleaseSurface();
        return false;
    }
    if (alphaText != 0) {
        m_pcSurface->SetFlag(CQuorSurface::kFlagTextAlpha);
    }
    SetBaseSpriteSurface(m_pcSurface);
    SetBaseSpriteSurfaceRegion(CREGION(0, 0, area.width, area.height));
    return true;
}

void CStrButton::ReleaseSurface() { ReleaseShownSurface(pcGetBaseSprite(), m_pcSurface); }

// Only stores the colours: the surface keeps its old look until the next DrawButton.
void CStrButton::SetColours(uint32_t background, uint32_t backgroundPushed, uint32_t text, uint32_t textPushed)
{
    m_adwBackground[0] = background;
    m_adwBackground[1] = backgroundPushed;
    m_adwTextColour[0] = text;
    m_adwTextColour[1] = textPushed;
}

void CStrButton::DrawButton(int32_t pushed)
{
    // Index 0 holds the released colours and 1 the pushed ones, so any non-zero pushed has to
    // become 1 before it is used as an index.
    const int32_t look = pushed != 0 ? 1 : 0;
    PutButton(m_pcSurface, m_adwBackground[look], m_szCaption, m_adwTextColour[look], pushed,
              (m_dwFlags & kFlagCentred) != 0 ? 1 : 0);
}

void CStrButton::PlaySE(int32_t id) { PlayButtonSE(id); }
