// The text area's least form: each text drawn is recorded with its place and style.
#include "ui/framework/text_area.h"

#include <cstring>

#include "ui/framework/surface_draw_journal.h"

const char* CTextArea::strDrawText(const char* text) {
    SDrawCall call{};
    call.eCall = EDrawCall::TEXT;
    call.pTarget = m_pSurface;
    call.nX = m_nX;
    call.nY = m_nY;
    call.uiColour = m_uiColour;
    call.uiColour2 = m_uiEdgeColour;
    call.nFont = m_eFont;
    if (text != nullptr) {
        std::memcpy(call.szText, text, strnlen(text, SDrawCall::kTextMax));
    }
    RecordDrawCall(call);
    return text;
}
