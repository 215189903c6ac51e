// An officer record with no kin, mates, likes, plans, facility, rank or refusal: the links a fixture
// must set to "none" before it fills in what its test needs.
#pragma once

#include <cstdint>
#include <cstdio>

#include "gamedata/game_data.h"
#include "gamedata/person.h"

namespace blank_person {

inline void BlankPersonLinks(SPersonSaveData* r, int32_t number)
{
    using S = SPersonSaveData;
    r->Set<S::kNumber>(number);
    r->Set<S::kBloodRelation>(-1);
    r->Set<S::kFather>(-1);
    r->Set<S::kMother>(-1);
    r->Set<S::kBrotherInLaw>(-1);
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        r->SetAt<S::kMatePerson>(i, -1);
    }
    for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
        r->SetAt<S::kFavorites>(i, -1);
        r->SetAt<S::kHates>(i, -1);
    }
    for (uint32_t i = 0; i < CPerson::kHisakuSlots; ++i) {
        r->SetAt<S::kHisaku>(i, -1);
    }
    r->Set<S::kHouse>(-1);
    r->Set<S::kRank>(-1);
    r->Set<S::kRefusalForce>(-1);
    r->Set<S::kForeignerDistrict>(-1);
    r->Set<S::kEdition>(100);
}

// Gives an officer record a family and a given name (short Latin ones, as a test reads them back).
inline void NamePerson(SPersonSaveData* r, const char* family, const char* given)
{
    using S = SPersonSaveData;
    std::snprintf(reinterpret_cast<char*>(r->pbyGet<S::kSeiName>()), S::kSeiName.uiLength, "%s", family);
    std::snprintf(reinterpret_cast<char*>(r->pbyGet<S::kMeiName>()), S::kMeiName.uiLength, "%s", given);
}

// The same for officer number person of the game's officers.
inline void NameOfficer(int32_t person, const char* family, const char* given)
{
    NamePerson(g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(person)), family, given);
}

}  // namespace blank_person
