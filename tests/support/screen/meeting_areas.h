// Screen areas that meet: for the tests that every plate, button or picture of a screen holds a place
// of its own, each pair of named areas that share a pixel, as a line a failure can print.
#pragma once

#include <string>
#include <vector>

#include "support/screen/screen_regions.h"

namespace meeting_areas {

struct SNamedArea {
    std::string strName;
    CREGION rgArea;
};

using screen_regions::bMeet;
using screen_regions::rgOnScreen;
using screen_regions::strRegion;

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
