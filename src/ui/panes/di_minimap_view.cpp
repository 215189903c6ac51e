// The small city map's least form: a view with the cities' colours.
#include "ui/panes/di_minimap_view.h"

#include "gamedata/stand_in_journal.h"

bool CDIMinimapView::Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent,
                            ovra::IMemoryAllocator* allocator, int32_t option)
{
    g_StandInJournal.Record("CDIMinimapView::Create", static_cast<int32_t>(id), option);
    SetCityColor(nullptr);
    return CView::Create(id, priority, area, parent, allocator);
}

void CDIMinimapView::SetCityColor(const EForceColor* colours)
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        m_aeCityColor[c] = colours != nullptr ? colours[c] : static_cast<EForceColor>(-1);
    }
}

EForceColor CDIMinimapView::eGetCityColor(int32_t city) const
{
    return static_cast<uint32_t>(city) < static_cast<uint32_t>(kCityNum) ? m_aeCityColor[city]
                                                                        : static_cast<EForceColor>(-1);
}
