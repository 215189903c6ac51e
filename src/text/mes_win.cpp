// The message window's least form: its open flag and a record of what it showed.
#include "text/mes_win.h"

#include <cstring>

#include "core/lowlib/geometry.h"

namespace {

constinit CMesWin s_MesWin;

// The event-message region of the 1280 x 720 screen.
constexpr CREGION kEvMsgWinRegion{160, 480, 960, 200};

}  // namespace

void CMesWin::CalcEvMsgWinRegion(CREGION& region) const { region = kEvMsgWinRegion; }

bool CMesWin::Open(uint32_t /*style*/, CView* /*parent*/) {
    m_bOpen = true;
    ++m_uiOpenCount;
    return m_bOpen;
}

void CMesWin::NarrationWithPersonStill(EPerson person, const char* text, int32_t /*mode*/, uint32_t /*option*/,
                                       int32_t /*wait*/, E_BUSTUP_POS position) {
    ++m_uiShownCount;
    m_LastShown.ePerson = person;
    m_LastShown.ePosition = position;
    std::memset(m_LastShown.szText, 0, sizeof(m_LastShown.szText));
    if (text != nullptr) {
        std::memcpy(m_LastShown.szText, text, strnlen(text, SShown::kTextMax));
    }
}

void CMesWin::Close() {
    m_bOpen = false;
    ++m_uiCloseCount;
}

void CMesWin::ResetRecord() { *this = CMesWin(); }

CMesWin* pGetMesWin() { return &s_MesWin; }
