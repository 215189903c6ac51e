// The presentation objects of an event pull: the still manager, the person-still manager, the
// background manager with its event map view, the skip view and the result window. The background
// manager and the event map view are least forms until they are built: their orders are recorded in
// the stand-in journal and nothing of them is drawn or moves.
#pragma once

#include <cstdint>

#include "events/event_person_still_manager.h"
#include "events/event_result_window.h"
#include "events/event_skip_view.h"
#include "events/event_still_manager.h"
#include "gamedata/data_index.h"

// The map of the realm inside events. Least form: records each paint and point.
class CEvMapView {
public:
    void PaintArea(ECity city, EForce force);
    void DrawPoint(uint32_t place, int32_t withName);
    void ErasePoint(uint32_t place);
};

// The background manager (exists during a pull outside campaign mode). Least form: orders are
// recorded ("CEventBGManager::AddOrder": still, back); it never holds an event map view.
class CEventBGManager {
public:
    void Initialize() {}
    void Release() {}
    void Update() {}
    bool IsMoving() const { return false; }
    int32_t nGetFadeOutActiveNum() const { return 0; }
    void AddOrder(int32_t still, int32_t back);
    // Record "CEventBGManager::StopAllEffect" / "ResetAllOrder".
    void StopAllEffect();
    void ResetAllOrder();
    CEvMapView* pGetMapView() { return nullptr; }
};
