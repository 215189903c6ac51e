// The district formation's working data: the formation dialog builds it, the middle map reads it to
// colour the formation and edits it as the player moves cities between districts. The dialog owns it.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

struct SDistHenseiData {
    static constexpr int32_t kCityNum = 40;
    static constexpr int32_t kSlotNum = 4;
    static constexpr bool isSlot(int32_t slot) { return slot >= 0 && slot < kSlotNum; }

    // Per city: the formation slot it had when the data was built and the one it has now (-1: the city
    // is not the force's).
    int32_t anInitialSlot[kCityNum];
    int32_t anCurrentSlot[kCityNum];
    // Per slot: its district (-1 once dissolved) and its seat, the city where the district's commander
    // stood when the data was built.
    EDistrict aeDistrict[kSlotNum];
    ECity aeSeat[kSlotNum];
    // The slot of the district the force's ruler commands, and the slot pushed cities join.
    int32_t nSovereignSlot;
    int32_t nActiveSlot;
};
