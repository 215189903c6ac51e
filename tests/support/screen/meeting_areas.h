// Screen areas that meet: for the tests that every plate, button or picture of a screen holds a place
// of its own, each pair of named areas that share a pixel, as a line a failure can print.
#pragma once

#include <string>
#include <vector>

#include "ui/framework/view.h"

namespace meeting_areas {

struct SNamedArea {
    std::string strName;
    CREGION rgArea;
};

inline std::string strRegion(const CREGION& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

inline bool bMeet(const CREGION& a, const CREGION& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A view's area on the screen.
inline CREGION rgOnScreen(const CView& view)
{
    const CNPOINT at = view.ptGetAreaPosAbs();
    return CREGION(at.x, at.y, view.rcGetArea().width, view.rcGetArea().height);
}

// "a 1,2 3x4 meets b 5,6 7x8" for each pair of areas (i before j) that meet.
inline std::vector<std::string> MeetingPairs(const std::vector<SNamedArea>& areas)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < areas.size(); ++i) {
        for (size_t j = i + 1; j < areas.size(); ++j) {
            if (bMeet(areas[i].rgArea, areas[j].rgArea)) {
                out.push_back(areas[i].strName + " " + strRegion(areas[i].rgArea) + " meets " + areas[j].strName + " " +
                              strRegion(areas[j].rgArea));
            }
        }
    }
    return out;
}

}  // namespace meeting_areas
