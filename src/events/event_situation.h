// The situations the rules report to the event system, and the question whether an event fires.
// Least form until the event triggers exist: every question is recorded and no event fires.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

// What happened, to which force and officer: kind 6 = a force recruited prisoners (the officer is
// one of those recruited).
class CEventSituation {
public:
    static constexpr int32_t kKindTouyouHoryo = 6;

    constexpr CEventSituation(int32_t kind, EForce force, EPerson person, int32_t arg)
        : m_nKind(kind), m_eForce(force), m_ePerson(person), m_nArg(arg) {}

    int32_t nGetKind() const { return m_nKind; }
    EForce eGetForce() const { return m_eForce; }
    EPerson eGetPerson() const { return m_ePerson; }
    int32_t nGetArg() const { return m_nArg; }

private:
    int32_t m_nKind;
    EForce m_eForce;
    EPerson m_ePerson;
    int32_t m_nArg;
};

// Asks the event system whether an event fires in the situation (and runs it); true when one did.
// Least form: records "EventPullTrigger" (kind, force, officer, argument) and answers false.
bool EventPullTrigger(const CEventSituation& situation);
