// The new forces of a new game: the force slots 36..39 that registered officers may found before the
// game starts (sovereign and home city, further cities, dissolving), the starting soldiers, gold and
// food they get, and the rebuilding of the realm's derived lists after any such change.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;
class CView;
namespace ovra {
class IMemoryAllocator;
}

namespace STARTUP_UTIL {

inline constexpr uint32_t kNewForceNum = 4;
inline constexpr int32_t kNewForceFirst = 36;
inline constexpr int32_t kNewForceLast = 39;

// The force number of the k-th force record (table order, valid or not) numbered 36..39; -1 for k of
// 4 or more or when there is no such record.
EForce eGetNewForce(uint32_t k);
// The handle of new force k (bound, valid or not); null when there is none.
CForce* pcGetNewForce(uint32_t k);
// Whether the force is led by a registered officer (1,000..1,299 without 1,232..1,259, whose record
// exists and is not the scenario's own).
bool IsLedByRegisteredPerson(const CForce* force);
// The same for a force number, which must exist and be valid with an available sovereign.
bool bIsNewForce(EForce force);

// The sovereign and the home city (a founded force: a new sovereign and one more city); cancelling
// the city goes back to the sovereign, cancelling the sovereign changes nothing.
void MakeNewForce(CForce* force, ovra::IMemoryAllocator* allocator, CView* parent);
// The founded force's further cities.
void SelectNewForceCity(CForce* force, ovra::IMemoryAllocator* allocator, CView* parent);
// Dissolves a founded force: its officers undiscovered and placed nowhere, its cities without a
// district or governor, its district cleared, no sovereign and its own number as its colour.
void DeleteNewForce(CForce* force);
// The soldiers of the cities without a valid force (0) and of the new forces' cities (tuning 510).
void InitNewForceCitySoldier();
// The starting gold and food of every founded new force by the number of its cities.
void InitNewForceMoneyFood();
// The realm's derived lists rebuilt.
void ResetLists();
// Valid cities without an owner, without a valid owner or owned by a new force.
uint32_t unGetBlankOrNewForceCityNum();
// Available officers who may become a sovereign or serve a new force.
uint32_t unGetSovereignCandidateOrNewForcePersonNum();

}  // namespace STARTUP_UTIL
