// The estrangement manager of the plot command: once per force turn, before any district command,
// it chooses officers of other forces while the force's active secret plan is the estrangement plan
// (plan 1) and lowers their loyalty. It also holds the two state words it shares with the plot
// action, so that the first plot unit of the turn spends it on the estrangement.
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
    // Chooses the targets of the turn while the force's active plan is plan 1: the officers the
    // force may approach by that plan, each given points by tuning parameters 798, 65 and 799 less
    // his sense of duty; only the first half of them, in the order of their bond to their own
    // sovereign, keep their points. Sets the estrangement-active word when there was any candidate.
    void ExecuteRikan();
    // Lowers the loyalty of every officer with points (points / tuning parameter 65, 1 to 10, never
    // below 0) and tells the player of his victims or his losses.
    void Action();
    // Adds points to an officer (0..1,499) and to the total; nothing for another number.
    void AddData(EPerson person, int32_t points);
    // Takes an officer's (0..1,499) points off the total and sets them to 0.
    void RemoveData(EPerson person);

    EForce eGetForce() const { return m_eForce; }
    // An officer's points (0 for a number outside 0..1,499) and the total of all points.
    int32_t nGetPoint(EPerson person) const;
    int32_t nGetTotal() const { return m_nTotal; }

    // The state words the plot action reads and resets.
    bool IsRikanActive() const { return m_nRikanActive != 0; }
    bool IsKeiryakuDone() const { return m_nKeiryakuDone != 0; }
    void SetKeiryakuDone() { m_nKeiryakuDone = 1; }
    void ResetStateWords() {
        m_nRikanActive = 0;
        m_nKeiryakuDone = 0;
    }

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
