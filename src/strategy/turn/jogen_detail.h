// The adviser's topics' shared pieces: the objects every topic starts from, the month gates kept in
// the game block and the shuffle of candidate lists.
#pragma once

#include <cstdint>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "strategy/turn/turn_realm_report.h"

class CCity;
class CDistrict;
class CForce;
class CPerson;

namespace jogen_detail {

// What every topic speaks from: the force, its ruler and the district he rules directly.
struct STopic {
    CForce* pForce = nullptr;
    CPerson* pRuler = nullptr;
    CDistrict* pDistrict = nullptr;
    const CPerson* pAdviser = nullptr;
};

// The months since the scenario start.
inline int32_t nGetMonthCounter() { return g_GameData.nGetCurrentTurn(); }

// The objects of a topic: false (the topic says nothing) without adviser, force, ruler or the ruler's
// district.
bool bBeginTopic(EForce force, const CPerson* adviser, STopic& topic);

// A gate field: whether the month has reached it; closing it for the next months.
template <SRawField Gate>
bool bGateOpen() {
    return nGetMonthCounter() >= g_GameData.pGetGameBlock()->nGet<Gate>();
}
template <SRawField Gate>
void CloseGate(int32_t months) {
    g_GameData.pGetGameBlock()->SetMinMax<Gate, 0, 32767>(nGetMonthCounter() + months);
}
// The months a topic that spoke stays quiet.
inline constexpr int32_t kGateMonths = 6;
inline constexpr int32_t kGihouGateMonths = 18;

// The last object a topic advised about (-1 none), stored within its range.
template <SRawField Field>
int32_t nGetLast() {
    return g_GameData.pGetGameBlock()->nGet<Field>();
}
template <SRawField Field, int32_t Max>
void SetLast(int32_t value) {
    g_GameData.pGetGameBlock()->SetMinMaxKeepNone<Field, 0, Max>(value);
}

// Shuffles the n entries of list by the force's fame: entry k swaps with entry RandI(n - 1, fame, k).
void ShuffleByFame(int32_t* list, int32_t n, const CForce& force);

// The valid record or null.
CCity* pcJogenCity(int32_t c);
CForce* pcJogenForce(int32_t f);
CPerson* pcJogenPerson(int32_t p);

}  // namespace jogen_detail
