// The text area: its surface, area reset, font type and layout cell, and its record of each text
// drawn in the draw journal.
#include "ui/framework/text_area.h"

#include <cstring>

#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

CTextArea::CTextArea() { SetFontType(FONT_TYPE_20); }

CTextArea::CTextArea(CQuorSurface* surface) : m_pSurface(surface)
{
    ResetArea();
    SetFontType(FONT_TYPE_20);
}

void CTextArea::SetTextSurface(CQuorSurface* surface)
{
    if (surface != m_pSurface) {
        m_pSurface = surface;
        ResetArea();
    }
}

void CTextArea::ResetArea()
{
    if (m_pSurface != nullptr) {
        SetArea(CREGION(0, 0, m_pSurface->nGetWidth(), m_pSurface->nGetHeight()));
        SetPos(CNPOINT(0, 0));
    }
}

void CTextArea::SetFontType(EFontType type)
{
    if (static_cast<uint32_t>(type) >= 4) {
        return;
    }
    m_eFont = type;
    m_ptFontSize = CFontMgr::ptGetTypeCellSize(type);
    m_ptFontAddSize = m_ptFontSize;
}

void CTextArea::OnDrawText(const char* text)
{
    SDrawCall call{};
    call.eCall = EDrawCall::TEXT;
    call.pTarget = m_pSurface;
    call.nX = ptGetPos().x;
    call.nY = ptGetPos().y;
    call.uiColour = m_uiColour;
    call.uiColour2 = m_uiEdgeColour;
    call.nFont = m_eFont;
    if (text != nullptr) {
        std::memcpy(call.szText, text, strnlen(text, SDrawCall::kTextMax));
    }
    RecordDrawCall(call);
}
