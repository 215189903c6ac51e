// The result window of an event: its title and lines, cut on whole characters to their fields, the
// body they make, and the window's last showing kept for its readers.
#include <cstring>

#include "core/lowlib/sjis_string.h"
#include "events/event_presentation.h"
#include "gamedata/stand_in_journal.h"

namespace {

struct SLastResult {
    char szTitle[CEvResultWin::kTitleMax + 1];
    char aszLine[CEvResultWin::kLineMax][CEvResultWin::kLineTextMax + 1];
    uint32_t uiCount;
    uint32_t uiShown;
};

constinit SLastResult s_LastResult{};

}  // namespace

void CEvResultWin::SetTitle(const char* title) { szStrNCpy(m_szTitle, title != nullptr ? title : "", kTitleMax); }

void CEvResultWin::SetText(const char* const* lines, int32_t count) {
    const uint32_t kept = count <= 0 ? 0u : static_cast<uint32_t>(count) < kLineMax ? static_cast<uint32_t>(count) : kLineMax;
    for (uint32_t i = 0; i < kept; ++i) {
        const char* line = lines != nullptr && lines[i] != nullptr ? lines[i] : "";
        szStrNCpy(m_aszLine[i], line, kLineTextMax);
    }
    m_uiCount = kept;
}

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
    g_StandInJournal.Record("CEvResultWin::DoModal", static_cast<int32_t>(m_uiCount));
    std::memcpy(s_LastResult.szTitle, m_szTitle, sizeof m_szTitle);
    std::memcpy(s_LastResult.aszLine, m_aszLine, sizeof m_aszLine);
    s_LastResult.uiCount = m_uiCount;
    ++s_LastResult.uiShown;
    return 0;
}

const char* CEvResultWin::pszGetLastTitle() { return s_LastResult.szTitle; }
const char* CEvResultWin::pszGetLastLine(uint32_t i) { return i < kLineMax ? s_LastResult.aszLine[i] : ""; }
uint32_t CEvResultWin::uiGetLastCount() { return s_LastResult.uiCount; }
uint32_t CEvResultWin::uiGetShownCount() { return s_LastResult.uiShown; }
void CEvResultWin::ResetRecord() { s_LastResult = SLastResult{}; }
