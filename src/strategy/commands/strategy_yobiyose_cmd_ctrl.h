// The summoning command: its parameter record, its test, the officers a city may summon, and its
// commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CCity;

// The summons record: the officers called, their count, the travel turns (kept for the journal; each
// officer's own turns follow from his city) and the city they come to.
struct SStrategyYobiyoseCmdParam {
    static constexpr int32_t kPersonMax = 1500;
    EPerson aePerson[kPersonMax] = {};
    int32_t nPersonNum = 0;
    int32_t nTurn = 0;
    ECity eCity = static_cast<ECity>(-1);
};

namespace ovra {
class IMemoryAllocator;
}

class CStrategyYobiyoseCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // The candidates a summons offers at most: the dialog's rows.
    static constexpr int32_t kCandidateMax = 1300;

    // The officers of source who may be summoned to summoning: those who can take an order, less the
    // ruler of source's district when it is not summoning's district; written to out (when not null)
    // in order, their number to count.
    static void GetEnableOrderPersonArray(const CCity* summoning, const CCity* source, EPerson* out, int32_t& count);
    // Every officer summonable to city from the cities it can reach (a movement cost above 0), in
    // city order, at most max (held to 0..kCandidateMax) written to out; their number.
    static int32_t nGatherCandidates(ECity city, EPerson* out, int32_t max);

    // Whether officers can be summoned to city: refused with 10291 when no city can reach it, with
    // 10292 when the cities that can have nobody to send; false without a text for a city that does
    // not exist.
    bool IsDoCommand(ECity city);
    // The player's command from the strategy screen: the summons dialog runs modally over the screen's
    // allocator (its information list over the work heap); decided, the record is committed.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, ECity city);

    // Commits a summons: the record goes to the commit journal (count, turns, city, then as many
    // officers as the journal holds); a missing city or a count outside 0..1,500 commits nothing.
    // Every listed officer who exists and stays in a city sets out on a movement from his city with
    // the travel turns between the two cities. When the city lies in the player's directly ruled
    // district, the leader of the summoned (the record's officers are sorted in place to find him)
    // reports: his voice 3, sound effect 26 and his line 10287 (the city, the count).
    static void PostProcess(SStrategyYobiyoseCmdParam& param);
};
