// Least forms of the background manager and the event map view: their orders recorded.
#include "events/event_presentation.h"
#include "gamedata/stand_in_journal.h"

// Writes each call to the event map view and the background manager into g_StandInJournal, under
// the class and method name and with its arguments, and draws or changes nothing.
void CEvMapView::PaintArea(ECity city, EForce force) { g_StandInJournal.Record("CEvMapView::PaintArea", city, force); }
void CEvMapView::DrawPoint(uint32_t place, int32_t withName) {
    g_StandInJournal.Record("CEvMapView::DrawPoint", static_cast<int32_t>(place), withName);
}
// The journal takes the place as a signed number, so 0xFFFFFFFF is recorded as -1.
void CEvMapView::ErasePoint(uint32_t place) { g_StandInJournal.Record("CEvMapView::ErasePoint", static_cast<int32_t>(place)); }

void CEventBGManager::AddOrder(int32_t still, int32_t back) { g_StandInJournal.Record("CEventBGManager::AddOrder", still, back); }
void CEventBGManager::StopAllEffect() { g_StandInJournal.Record("CEventBGManager::StopAllEffect"); }
void CEventBGManager::ResetAllOrder() { g_StandInJournal.Record("CEventBGManager::ResetAllOrder"); }
