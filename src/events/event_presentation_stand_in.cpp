// Least forms of the event presentation objects: their orders recorded.
#include "events/event_presentation.h"
#include "gamedata/stand_in_journal.h"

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
