// The parameter records of the district commands (facility work, production, plot, plan
// development, research, search, recruitment): what a command's commit step hands to the action's
// ExecuteCommand to fill an action unit.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CPerson;
class CTechnology;

// Facility work: the officer and the facility he works at (city x 12 + slot).
struct SStrategyGetMoneyCmdParam {
    CPerson* pPerson;
    EHouse eHouse;
};
struct SStrategyGetFoodCmdParam {
    CPerson* pPerson;
    EHouse eHouse;
};
struct SStrategyBoheiCmdParam {
    CPerson* pPerson;
    EHouse eHouse;
};
struct SStrategyJyunsatsuCmdParam {
    CPerson* pPerson;
    EHouse eHouse;
};

// Production: the officer, the troop arm to make and the workshop.
struct SStrategySeizouCmdParam {
    CPerson* pPerson;
    EHeisou eHeisou;
    EHouse eHouse;
};

// Plot: the officer, the plot office, and the unit's district and city.
struct SStrategyKeiryakuCmdParam {
    EPerson ePerson;
    EHouse eHouse;
    EDistrict eDistrict;
    ECity eCity;
};

// Secret-plan development: the plan, a word the command does not read, up to twelve officers with
// their count, and the development turns.
struct SStrategyHisakuKaihatsuCmdParam {
    static constexpr int32_t kPersonMax = 12;
    EHisaku eHisaku;
    int32_t nReserved;
    CPerson* apPerson[kPersonMax];
    int32_t nPersonNum;
    int32_t nTurn;
};

// Research: the city, the technology, the two researchers with their facilities, the turns.
struct SStrategyKenkyuuCmdParam {
    CCity* pCity;
    CTechnology* pTechnology;
    CPerson* apPerson[2];
    EHouse aeHouse[2];
    int32_t nTurn;
};

// Search: the officer, an officer word the search does not read, the facility.
struct SStrategyTansakuCmdParam {
    CPerson* pPerson;
    EPerson eReserved;
    EHouse eHouse;
};

// Recruitment: the recruiter, the officer sought (null: an open recruitment), the facility; then
// what only the recruitment dialogs use: the texts of the sought officer's city and of the
// facility's city, and two words.
struct SStrategyTouyouCmdParam {
    static constexpr uint32_t kCityTextSize = 13;
    CPerson* pPerson;
    CPerson* pTarget;
    EHouse eHouse;
    char szTargetCity[kCityTextSize];
    char szHouseCity[kCityTextSize];
    int32_t anDialog[2];
};
