// The small map of the 40 cities in their owners' colours, shown by the save and load dialogs' slot
// information.
#pragma once

#include <cstdint>

#include "ui/framework/view.h"

// A force colour index of the force colour table; -1 for a city without an owner.
enum EForceColor : int32_t;
// Entries of the force colour table (colour indices 0..65).
inline constexpr int32_t kForceColorNum = 66;

// Least form until the small map is drawn: a view that keeps the cities' colours; making it is
// recorded ("CDIMinimapView::Create").
class CDIMinimapView : public CView {
public:
    static constexpr int32_t kCityNum = 40;

    CDIMinimapView() = default;

    using CView::Create;
    // Makes the view (id, priority, area, parent, allocator; option is the dialog's own word).
    bool Create(uint32_t id, uint32_t priority, const CREGION& area, CField* parent, ovra::IMemoryAllocator* allocator,
                int32_t option);
    // The owner colour of each city (40 entries, -1 for no owner); null clears every city.
    void SetCityColor(const EForceColor* colours);
    EForceColor eGetCityColor(int32_t city) const;

private:
    EForceColor m_aeCityColor[kCityNum] = {};
};
