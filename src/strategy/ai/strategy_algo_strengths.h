// The de-facto strength of every city at one moment, for a run of questions between which no soldier
// moves and no transport is sent: one pass over the transports instead of one for every question.
#pragma once

#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/record_table.h"

class CJissitsuSnapshot {
public:
    CJissitsuSnapshot() { CCity::GetEveryJissitsuHeiryoku(m_anStrength); }

    // city.nGetJissitsuHeiryoku() as it was when the snapshot was taken. A city the table does not
    // hold under its own number is asked itself.
    int32_t nOf(const CCity& city) const {
        const ECity number = city.eGetNumber();
        const bool held = static_cast<uint32_t>(number) < static_cast<uint32_t>(CCity::kCityNum) &&
                          pcBound(cGetCityElement()->pcGetCity(number)) == &city;
        return held ? m_anStrength[number] : city.nGetJissitsuHeiryoku();
    }

private:
    int32_t m_anStrength[CCity::kCityNum];
};
