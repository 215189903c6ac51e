// The facility-assignment command of the strategy screen: its parameter record and its commit step.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"

class CActionUnit;
class CCity;
class CHouse;
class CPerson;

namespace ovra {
class IMemoryAllocator;
}

// What an assignment commits: the facility (null: nothing to commit), the new worker (null takes the
// current worker off), the facility's work unit as the caller saw it (the commit does not read it),
// and whether to report to the player (narrations only for the player's directly ruled district).
struct SStrategyHaizokuCmdParam {
    CHouse* pHouse;
    CPerson* pPerson;
    CActionUnit* pActionUnit;
    int32_t nReport;
};

class CStrategyHaizokuCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // The assignment line's mission numbers: a facility kind's pair without and with its skill.
    enum EHaizokuMission : int32_t {
        HAIZOKU_MISSION_ICHIBA = 1,
        HAIZOKU_MISSION_ICHIBA_SKILL = 2,
        HAIZOKU_MISSION_HATAKE = 3,
        HAIZOKU_MISSION_HATAKE_SKILL = 4,
        HAIZOKU_MISSION_BOHEIJO = 5,
        HAIZOKU_MISSION_BOHEIJO_SKILL = 6,
        HAIZOKU_MISSION_KEIRYAKUFU = 8,
        HAIZOKU_MISSION_KEIRYAKUFU_SKILL = 9,
        HAIZOKU_MISSION_REIBYOU = 14,
    };

    // Whether an officer can be put on the house: false without a text when the house, its force or
    // its city is missing; refused with 10251 for an empty plot, 10250 while it is under
    // construction and 10258 when no officer of the city can take an order.
    bool IsDoCommand(EHouse house);
    // The city screen's assignment window gives the assignment itself: nothing to do here.
    void DoCommand(ovra::IMemoryAllocator* /*allocator*/, CHouse* /*house*/) {}
    void DoBulkCommand(ovra::IMemoryAllocator* /*allocator*/, CCity* /*city*/) {}

    // Commits an assignment. The record is first appended to the commit journal (facility, officer
    // and unit by number, -1 for null, then the report flag). Then the facility's current worker
    // leaves all his units, and the new officer leaves his; the new officer starts the work of the
    // facility's design kind through its action (kind 0 gold, 1 food, 2 conscription, 4 plot at the
    // facility's city for its district, 7 patrol). Other kinds end the commit after the leaving.
    // With the report flag and the player's directly ruled district as the facility's: the broken-off
    // work of production, plan development or research is narrated, a worker taken off without a
    // successor is narrated, and the new officer says his assignment line once his unit is made
    // (with every action unit in use nothing is made and nothing is said).
    static void PostProcess(const SStrategyHaizokuCmdParam& param);

    // The assignment line: officer's strategy voice of kind 0, then his speech of message 10583
    // (officer 0 himself, officer 1 his sovereign, officer 4 target (null: himself), number 0 the
    // mission, text 0 text (null: empty), number 1 the code of what text names (-1: not set)). Nothing
    // for a null officer or one whose sovereign is missing.
    static void HaizokuMessage(int32_t mission, CPerson* officer, CPerson* target, const char* text,
                               int32_t code = -1);
};
