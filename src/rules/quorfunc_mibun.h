// The officer status change, item relocation and an officer's current order, with their display texts.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CPerson;

// The order an officer carries out: the command codes 0..13 of action units, 14 marching with an
// army, -1 none.
enum EMeirei : int32_t;
// How the target number of an order is read: 0 a force (foreign force for tribe numbers), 1 a city,
// 2 an officer, 3 a troop arm, 4 a secret plan, 5 a technology, 7 none.
enum EMokuhyouType : int32_t;

namespace quorfunc {

// The handle form of ChangeMibun (declared with the number form in rules/quorfunc.h): the officer's
// number, the city's number as location and keepGovernor 1. Nothing when either handle is null.
void ChangeMibun(const CPerson* person, EMibun mibun, CCity* city);

// Moves an item to one of its places, by precedence: lose non-zero loses it; else a force other
// than -1 keeps it in that force's store (clamped to 0..39); else an officer other than -1 holds it;
// else it lies hidden in a city drawn by RandI(39, item, 0, 0, 0). Force, owner, city and status are
// written together (the owner through CItem::SetOwner, so the item chains follow). Nothing for an
// item outside the table.
void ChangeItemLocation(EItem item, EForce force, EPerson person, int32_t lose);

// The order, target type, target and period of the officer's current work, from his action unit or
// his army. False without the officer (nothing written), and for an officer with no force who is no
// prisoner (order, target and period -1; the target type left as the caller set it). Otherwise true:
// in an action unit by its command (a command outside 0..13 writes nothing), in an army order 14 at
// the army's target city, anywhere else order -1, type 7, target 65,535, period 255.
bool CalcMeireiMokuhyouKikan(EPerson person, EMeirei& order, EMokuhyouType& targetType, int32_t& target,
                             int32_t& period);

}  // namespace quorfunc
