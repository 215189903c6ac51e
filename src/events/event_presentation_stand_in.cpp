// Least forms of the event presentation objects: their orders recorded, the result window's last
// title and lines kept.
#include "core/lowlib/sjis_string.h"
#include "events/event_presentation.h"
#include "gamedata/stand_in_journal.h"

namespace {

struct SLastResult {
    char szTitle[CEvResultWin::kLineBytes];
    char aszLine[CEvResultWin::kLineMax][CEvResultWin::kLineBytes];
    uint32_t uiCount;
    uint32_t uiShown;
};

constinit SLastResult s_LastResult{};

void CopyText(char* to, const char* from) {
    szStrNCpy(to, from != nullptr ? from : "", CEvResultWin::kLineBytes - 1);
}

}  // namespace

void CEventStillManager::AllClearOrder() { g_StandInJournal.Record("CEventStillManager::AllClearOrder"); }
void CEventStillManager::UnRegistStill(int32_t slot) { g_StandInJournal.Record("CEventStillManager::UnRegistStill", slot); }

void CEventPersonStillManager::AllClearOrder() { g_StandInJournal.Record("CEventPersonStillManager::AllClearOrder"); }
void CEventPersonStillManager::AllClear() { g_StandInJournal.Record("CEventPersonStillManager::AllClear"); }
void CEventPersonStillManager::SpeakPerson(int32_t person, int32_t on) {
    g_StandInJournal.Record("CEventPersonStillManager::SpeakPerson", person, on);
}

void CEvMapView::PaintArea(ECity city, EForce force) { g_StandInJournal.Record("CEvMapView::PaintArea", city, force); }
void CEvMapView::DrawPoint(uint32_t place, int32_t withName) {
    g_StandInJournal.Record("CEvMapView::DrawPoint", static_cast<int32_t>(place), withName);
}
void CEvMapView::ErasePoint(uint32_t place) { g_StandInJournal.Record("CEvMapView::ErasePoint", static_cast<int32_t>(place)); }

void CEventBGManager::AddOrder(int32_t still, int32_t back) { g_StandInJournal.Record("CEventBGManager::AddOrder", still, back); }
void CEventBGManager::StopAllEffect() { g_StandInJournal.Record("CEventBGManager::StopAllEffect"); }
void CEventBGManager::ResetAllOrder() { g_StandInJournal.Record("CEventBGManager::ResetAllOrder"); }

int32_t CEvSkipView::on_st_up() {
    g_StandInJournal.Record("CEvSkipView::on_st_up");
    return 0;
}

void CEvResultWin::DoModal(const char* title, const char (*lines)[kLineBytes], uint32_t count) {
    const uint32_t kept = count < kLineMax ? count : kLineMax;
    g_StandInJournal.Record("CEvResultWin::DoModal", static_cast<int32_t>(kept));
    CopyText(s_LastResult.szTitle, title);
    for (uint32_t i = 0; i < kLineMax; ++i) {
        CopyText(s_LastResult.aszLine[i], i < kept ? lines[i] : "");
    }
    s_LastResult.uiCount = kept;
    ++s_LastResult.uiShown;
}

const char* CEvResultWin::pszGetLastTitle() { return s_LastResult.szTitle; }
const char* CEvResultWin::pszGetLastLine(uint32_t i) { return i < kLineMax ? s_LastResult.aszLine[i] : ""; }
uint32_t CEvResultWin::uiGetLastCount() { return s_LastResult.uiCount; }
uint32_t CEvResultWin::uiGetShownCount() { return s_LastResult.uiShown; }
void CEvResultWin::ResetRecord() { s_LastResult = SLastResult{}; }
