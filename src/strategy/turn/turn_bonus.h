// The force turn's bonus steps: what officers with high politics find or earn, soldiers from the
// facilities nobody works, officer combos in the player's seat district, the growth of assigned
// officers and the sovereign's rank promotion.
#pragma once

#include "gamedata/data_index.h"

class CDistrict;
class CForce;

// The player's force, months 1, 4, 7 and 10 after the first six: an officer with high politics who
// works a facility may find an item, soldiers, food or gold, and says so.
void ExecuteHighSeijiBushouTansaku(const CForce* force);
// The player's force, months 2, 5, 8 and 11 after the first six: an officer with high politics who
// works a facility may raise the force's faith.
void ExecuteHighSeijiBushouMeisei(const CForce* force);
// Every city of the force gains the soldiers its unworked facilities yield. No message.
void MihaizokuHeisyaBonus(EForce force);
// The player's directly ruled district: two officers who form a combo and work two facilities of one
// kind in a city may, by chance and not too soon after the last combo, produce a bonus.
void DoComboStrategy(const CDistrict* district);
// After the first six months: by chance one officer who works a facility grows by one in the ability
// the facility's design trains.
void HaizokuSeichou(const CForce* force);
// The sovereign's promotion to the next rank his force's fame, his rank's grade and the ranks held by
// the other rulers allow, presented by an event or announced.
void ExecuteGetKanshaku(const CForce* force);
