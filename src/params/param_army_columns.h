// What the army columns of the realm's armies and of the foreign tribes' armies share: the army's
// name from its leader, the leader with the leaders' reading order, the troop-unit count and sums, and
// the cities it stands in and heads for. TArmy is the army handle (CGunzei or CForeignerGunzei).
#pragma once

#include <cstdint>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/record_table.h"
#include "params/list_param.h"
#include "params/param_order.h"

namespace param_army {

// "%s勢": the leader's full name followed by "force".
inline constexpr char kArmyNameFormat[] = "%s\x90\xa8";

template <class TArmy>
const TArmy* pcArmyOf(void* object)
{
    return static_cast<const TArmy*>(object);
}

template <class TArmy>
const CPerson* pcLeader(void* object)
{
    return object != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(pcArmyOf<TArmy>(object)->eGetLeader()))
                             : nullptr;
}

inline const CCity* pcCityNumbered(ECity city)
{
    return pcBound(cGetCityElement()->pcGetCity(city));
}

// The army's name: the leader's full name followed by "勢", the word alone without a leader.
template <class TArmy>
const char* strName(void* object)
{
    const char* leader = pcArmyOf<TArmy>(object)->strGetName();
    return g_RingStringBuffer.strFormat(kArmyNameFormat, leader != nullptr ? leader : "");
}

template <class TArmy>
const char* strLeader(void* object)
{
    const CPerson* leader = pcLeader<TArmy>(object);
    return leader != nullptr ? leader->strGetFullName() : kParamEmptyText;
}

template <class TArmy>
int32_t nLeader(void* object)
{
    const CPerson* leader = pcLeader<TArmy>(object);
    return leader != nullptr ? static_cast<int32_t>(leader->eGetNumber()) : -1;
}

// Armies whose leader resolves by the leaders' full-name readings, the others after them.
template <class TArmy>
int32_t nLeaderOrder(const CSelData* a, const CSelData* b)
{
    const CPerson* la = pcLeader<TArmy>(a->pGetData());
    const CPerson* lb = pcLeader<TArmy>(b->pGetData());
    return param_order::nObjectReading(la != nullptr ? la->strGetFullNameRuby() : nullptr,
                                       lb != nullptr ? lb->strGetFullNameRuby() : nullptr);
}

// The city where the army stands (Target false) or that it heads for (Target true).
template <class TArmy, bool Target>
const CCity* pcArmyCity(void* object)
{
    const TArmy* army = pcArmyOf<TArmy>(object);
    return pcCityNumbered(Target ? army->eGetTargetCity() : army->eGetCity());
}

template <class TArmy, bool Target>
const char* strCity(void* object)
{
    const CCity* city = pcArmyCity<TArmy, Target>(object);
    return city != nullptr ? city->strGetName() : kParamEmptyText;
}

template <class TArmy, bool Target>
int32_t nCity(void* object)
{
    const CCity* city = pcArmyCity<TArmy, Target>(object);
    return city != nullptr ? static_cast<int32_t>(city->eGetNumber()) : -1;
}

}  // namespace param_army
