// The move actions: envoys travelling to a negotiation, transports of soldiers and arms, and officers
// moving to another city, with the parameter records their commands are given with.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/cmd_action_base.h"

class CActionUnit;
class CCity;
class CPerson;
class CTacMainBase;

// A movement as the movement and summoning commands give it, one officer at a time.
struct SStrategyIdouCmdActionParam {
    EPerson ePerson;
    EDistrict eDistrict;   // the officer's district
    ECity eSourceCity;     // -1 when the officer stands in no city
    ECity eTargetCity;
    int32_t nTurn;         // travel time in turns
};

// A transport as the transport command gives it.
struct SStrategyYusouCmdParam {
    static constexpr int32_t kHeisouNum = 7;
    CPerson* pPerson;
    CCity* pSourceCity;
    CCity* pTargetCity;
    int32_t nSoldier;                // total soldiers carried
    int32_t anHeisou[kHeisouNum];    // soldiers per arm, EHeisou 0..6
    int32_t nTurn;                   // travel time in turns
    int32_t nFood;                   // food the march consumes (the command's own cost; the unit ignores it)
    int32_t nReturn;                 // non-zero: the officers go home once the load is delivered
};

// Diplomacy (code 10): the envoy travels to a force or a foreign tribe, negotiates on arrival and
// travels home. Its units are made by the diplomacy command itself.
class CStraegyGaikouCmdAction : public CCmdActionBase {
public:
    ~CStraegyGaikouCmdAction() override = default;
    // One turn of the envoy: sent back (2) when the target vanished, under way (1) while the countdown
    // runs (frozen during the command manager's operation pass), done (0) after the negotiation;
    // nothing done (3) for a null or unusable unit (an unusable one is cancelled).
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
};

// Transport (code 11): officers carry soldiers and arms to another city of their force.
class CStraegyYusouCmdAction : public CCmdActionBase {
public:
    ~CStraegyYusouCmdAction() override = default;
    // Fills the first free action unit with the transport and returns it; null (nothing made) when
    // every unit is in use or the record names no officer or city.
    static CActionUnit* ExecuteCommand(SStrategyYusouCmdParam& param);
    // One turn of the transport: sent back (2) when the way is barred, under way (1), delivered (0);
    // nothing done (3) for a null or unusable unit (an unusable one is cancelled).
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
};

// Movement (code 12): an officer moves to another city; a district ruler stays in his district.
class CStraegyIdouCmdAction : public CCmdActionBase {
public:
    ~CStraegyIdouCmdAction() override = default;
    // Fills the first free action unit with the movement and returns it; null (nothing made) when
    // every unit is in use.
    static CActionUnit* ExecuteCommand(SStrategyIdouCmdActionParam& param);
    // One turn of the movement: sent back (2) when the way is barred or a district ruler would leave
    // his district, under way (1), arrived (0); nothing done (3) for a null or unusable unit (an
    // unusable one is cancelled).
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
};
