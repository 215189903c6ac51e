// Assorted rule functions (quorfunc): rank appointments, a reward's loyalty gain, the target cities of
// the destruction and troop-attack proposals, plan targets, unused kingdoms, the reserve-soldier
// limit, ability sort keys and names, and the campaign mode's officer lists.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/sort_func.h"

class CCity;
class CForce;
class CPerson;
enum EParamPerson : int32_t;

namespace quorfunc {

// Ranks 0..81.
inline constexpr int32_t kKanshakuRankNum = 82;
// Room the city target lists need.
inline constexpr int32_t kTargetCityMax = 40;
// Kingdoms 0..42.
inline constexpr int32_t kKingdomNum = 43;
// The reserve-soldier limit when no city technology raises or lowers it.
inline constexpr int32_t kYobiheiMaxDefault = 500000;
// Room the campaign officer lists need: bonds 50 x 5, stages 30 x 5, officers 0..899.
inline constexpr int32_t kKizunaPersonMax = 250;
inline constexpr int32_t kStageJoinPersonMax = 150;
inline constexpr int32_t kGetablePersonMax = 900;

// Fills out[0..81] with the officer appointed to each rank by district d's force (-1 none) and
// returns how many were appointed; with reassign non-zero the present rank holders are candidates
// too and their ranks can be given again. 0 (out untouched) when d or its force is missing.
int32_t CalcKanshakuShinnin(EDistrict d, int32_t reassign, EPerson* out);
// The loyalty gain of a reward: gain = a - (b + 5 x c), true; false with gain 0 when ignoreWish is 0
// and the officer wishes no stipend; false for a null officer.
bool bGetChuuseiUp(CPerson* officer, int32_t a, int32_t b, int32_t c, int32_t& gain, int32_t ignoreWish);
// The cities force f may destroy (enemy cities of its plan's target force with some defence left,
// bordering f), resp. attack with troops (those cities holding soldiers): written to out (room for
// 40), their count returned; -1 for a missing force.
int32_t nGetHakaiTargetCityArray(ECity* out, EForce f);
int32_t nGetHeiKougekiTargetCityArray(ECity* out, EForce f);
// Some force runs plan h as its active plan against f.
bool IsTargetedHisaku(CForce* f, EHisaku h);
// The kingdoms 0..42 no valid force uses, in order (room for 43), leaving out 35..42 with
// skipFrom35 and 0..4 with skipBelow5.
void CalcMishiyouKingdom(EKingdom* out, int32_t& count, int32_t skipFrom35, int32_t skipBelow5);
// The most reserve soldiers an army may take: for a new sortie (newSortie 0) from armyCity by its
// city technologies 36 and 35, otherwise by those of city (when owned).
int32_t nCalcYobiheiMax(int32_t newSortie, const CCity* armyCity, const CCity* city);
// The officer sort key of ability 0..3 (leadership, war, intelligence, politics); -1 otherwise.
E_PERSONSORT eGetPersonSort(EParamPerson ability);
// The name of ability 0..3; the empty text otherwise.
const char* strGetNouryokuName(EParamPerson ability);
// (GetKizunaPersonArray is declared in rules/quorfunc.h.)
// The joining officers of every existing campaign stage 0..29, slots 0..4 in order, -1 slots passed
// over: written to out (room for 150), their number to count; nothing at all for a null out.
void GetStageJoinPersonArray(EPerson* out, int32_t& count);
// The existing, valid officers 0..899 who join no stage (and, with skipCompanions, are no companion
// yet), in order: written to out (room for 900), their number to count (0 for a null out or without
// campaign data).
void GetGetablePersonArray(EPerson* out, int32_t& count, int32_t skipCompanions);

}  // namespace quorfunc
