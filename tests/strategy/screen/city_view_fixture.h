// What the city view's tests share: the city-technology entities laid out empty, a push on a row of a
// command window's picture list, and the row of a house in the house selection.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city_tech_entity.h"
#include "strategy/screen/tac_house_select_win.h"
#include "ui/framework/event_record.h"
#include "ui/lists/image_list_base.h"

namespace city_view_test {

// The 480 entities bound, numbered and without a technology, their change marks cleared.
inline void ResetCityTechEntities()
{
    g_GameData.cGetCityTechEntityElement()->Bind();
    g_GameData.cGetCityTechEntityElement()->SetLoadedCount(480);
    for (uint32_t e = 0; e < 480; ++e) {
        SCityTechEntitySaveData* r = g_GameData.cGetCityTechEntityElement()->pGetRecord(e);
        r->Set<SCityTechEntitySaveData::kNumber>(static_cast<int32_t>(e));
        r->Set<SCityTechEntitySaveData::kCityTech>(-1);
        g_GameData.cGetCityTechEntityElement()->pcGetCityTechEntity(static_cast<ECityTechEntity>(e))->ResetChange();
    }
}

// Pushes a row of a picture list at the window that owns it, the row selected first as the list does.
template <class TWin>
void Push(TWin& win, CImageListBase* list, int32_t row)
{
    if (list != nullptr) {
        list->SetSelect(static_cast<uint32_t>(row), 1);
    }
    SEventRecord push{SEventRecord::kTypePush, CImageListBase::kButtonIdBase + static_cast<uint32_t>(row)};
    win.EventHandle(push);
}

// The row that shows house in the house selection; -1 for none.
inline int32_t nRowOfHouse(CTacHouseSelectWin& win, const CHouse* house)
{
    for (int32_t r = 0; r < win.nGetRowNum(); ++r) {
        if (static_cast<const CHouse*>(win.rRow(r).pGetData()) == house) {
            return r;
        }
    }
    return -1;
}

}  // namespace city_view_test
