// The message window's least form: its created and open flags, a record of what it showed, and the
// transcript entry of every text shown.
#include "text/mes_win.h"

#include <cstring>

#include "core/lowlib/geometry.h"
#include "gamedata/stand_in_journal.h"
#include "text/mes_transcript.h"

namespace {

constinit CMesWin s_MesWin;

}  // namespace

bool CMesWin::Create(ovra::IMemoryAllocator* /*heap*/, int32_t mode) {
    g_StandInJournal.Record("CMesWin::Create", mode);
    if (m_bCreated) {
        return false;
    }
    m_bCreated = true;
    return true;
}

void CMesWin::Destroy() {
    g_StandInJournal.Record("CMesWin::Destroy");
    m_bOpen = false;
    m_bCreated = false;
}

bool CMesWin::Open(uint32_t style, CView* /*parent*/) {
    g_StandInJournal.Record("CMesWin::Open", static_cast<int32_t>(style));
    m_bOpen = true;
    ++m_uiOpenCount;
    return m_bOpen;
}

void CMesWin::NarrationWithPersonStill(EPerson person, const char* text, int32_t /*mode*/, uint32_t /*option*/,
                                       int32_t /*wait*/, E_BUSTUP_POS position) {
    const bool spoken = static_cast<int32_t>(person) >= 0;
    mes_transcript::pAdd(spoken ? MES_KIND_PERSON : MES_KIND_NARRATION, spoken ? static_cast<int32_t>(person) : -1,
                         text);
    ++m_uiShownCount;
    m_LastShown.ePerson = person;
    m_LastShown.ePosition = position;
    std::memset(m_LastShown.szText, 0, sizeof(m_LastShown.szText));
    if (text != nullptr) {
        std::memcpy(m_LastShown.szText, text, strnlen(text, SShown::kTextMax));
    }
}

void CMesWin::Close() {
    g_StandInJournal.Record("CMesWin::Close");
    m_bOpen = false;
    ++m_uiCloseCount;
}

void CMesWin::ResetRecord() {
    const bool created = m_bCreated;
    *this = CMesWin();
    m_bCreated = created;
}

CMesWin* pGetMesWin() { return &s_MesWin; }
