// Disasters of the realm: plague, locusts, flood and bumper harvest. Their seasonal outbreaks, spread
// and ends, and what they do to the cities they hit and how they are announced.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CForce;
class CPerson;

// ---- outbreaks, spread and ends (quarterly step) ----

// In months 0, 3, 6 and 9: ends, spreads and starts the four kinds of disaster.
void TurnDisaster();

// Sets each city's flag in the array of each disaster it carries and counts it; the caller clears
// counts and arrays (40 entries each) first.
void CountDisaster(int32_t& nEkibyou, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t* pEkibyou,
                   int32_t* pInago, int32_t* pHousaku, int32_t* pKouzui);

// Chooses the cities of an outbreak: a first city keyed by keyA, then some of its neighbours and,
// with expansion set, cities further out, until base + a draw of 0..range cities are taken. Fills
// list (40 entries, -1 after the last) and flags (40 entries) and adds the cities taken to count.
void GetHasseiCity(ECity* list, int32_t* flags, int32_t& count, int32_t keyA, int32_t keyB, int32_t base, int32_t range,
                   int32_t expansion);

// The four outbreak rules, each in its own months and after the first twelve months.
void ExecuteKouzui(int32_t& nEkibyou, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t keyA, int32_t keyB,
                   int32_t keyC, int32_t minFame);
void ExecuteHousaku(int32_t& nEkibyou, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t keyA, int32_t keyB,
                    int32_t keyC, int32_t minFame);
void ExecuteInago(int32_t& nEkibyou, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t keyA, int32_t keyB,
                  int32_t keyC, int32_t minFame, bool bInagoCured, bool& bInagoBroke);
void ExecuteEkibyou(int32_t& nEkibyou, int32_t& nInago, int32_t& nHousaku, int32_t& nKouzui, int32_t keyA, int32_t keyB,
                    int32_t keyC, int32_t minFame, int32_t maxFame, bool bEkibyouCured, bool bInagoBroke);

// End tests: true when the kind ended this run (and was ended everywhere).
bool bCheckEkibyouCure(int32_t* pFlags, int32_t nEkibyou);
bool bCheckInagoCure(int32_t* pFlags, int32_t nInago);
// End a kind everywhere: sound, narration, the blink of the flagged cities, every city's flag cleared.
void DoEkibyouCure(int32_t* pFlags);
void DoInagoCure(int32_t* pFlags);
// Seasonal ends: the harvest in month 9, the flood in month 6.
void HousakuEnd();
void KouzuiEnd();
// Spreading to neighbouring cities.
void EkibyouDenpan(int32_t* pFlags, int32_t nEkibyou);
void InagoDenpan(int32_t* pFlags, int32_t nInago);

// The river basin's cities (up to 6, -1 for none); -1 outside basin 0..7 or slot 0..5.
ECity eGetRyuikiCity(int32_t basin, int32_t slot);

// ---- damage and reports ----

// Damage of a plague or a flood to one newly hit city. Nothing for null.
void DoEkibyouDamage(CCity* pCity);
void DoKouzuiDamage(CCity* pCity);
// Food loss of a force hit by locusts in the given number of new cities. Nothing for null or a force
// without cities.
void DoInagoDamage(CForce* pForce, int32_t nNewCities);
// Officers of the city falling ill (pickOnly 0), or only the pick of the reported victim among those
// who would (pickOnly 1, returned; null for none).
CPerson* EkibyouByouki(CCity* pCity, int32_t pickOnly);
// Which of two officers is named as the victim of a plague.
CPerson* pCheckNewHiagiDaihyou(CPerson* pChallenger, CPerson* pCurrent);
// Security loss of a city hit by a disaster.
void SubSecurityByDisaster(CCity* pCity);
// Reports of an outbreak (spread 0) or a spread (1) in the flagged cities (40 entries).
void DoEkibyouHasseiDenpanMsg(int32_t* pFlags, int32_t spread, CPerson* pVictim);
void DoInagoHasseiDenpanMsg(int32_t* pFlags, int32_t spread);
// The report of damage protection, once, when a flagged city holds city technology 5.
void ShowDamageReducedMsg(int32_t* pFlags);
