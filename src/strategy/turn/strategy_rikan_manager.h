// The estrangement manager of the plot command: once per force turn, before any district command,
// it chooses officers of other forces while the force's active secret plan is the estrangement plan
// and lowers their loyalty.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CStrategyRikanManager {
public:
    static constexpr int32_t kPersonNum = 1500;

    // Constructed with no force (-1).
    CStrategyRikanManager();

    // Takes the force and empties the state words, the points and the total.
    void Initialize(EForce force);
    // Chooses the targets of the turn. Not carried out yet: records
    // "CStrategyRikanManager::ExecuteRikan" (force).
    void ExecuteRikan();
    // Applies the points to the targets' loyalty. Not carried out yet: records
    // "CStrategyRikanManager::Action" (force).
    void Action();

    EForce eGetForce() const { return m_eForce; }

private:
    EForce m_eForce;
    // Set once targets were found this turn; read and reset by the plot action.
    int32_t m_nRikanActive;
    // Set by a plot unit that damaged a city; reset by the plot action.
    int32_t m_nKeiryakuDone;
    // Points per officer 0..1,499, and their total.
    int32_t m_anPoint[kPersonNum];
    int32_t m_nTotal;
};
