// Recruitment and prisoners (quorfunc): who may be approached, the certain and the rated outcome of
// one attempt, setting prisoners free and a victor's recruitment of a city's prisoners.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CHouseDesign;
class CPerson;

namespace quorfunc {

// The rate IsTouyouSuccess writes for an attempt that can never, resp. always, succeed.
inline constexpr int32_t kTouyouRateAbsoluteFailed = -255;
inline constexpr int32_t kTouyouRateAbsoluteSuccess = 255;
// The room nGetTouyouTargetArray needs: every officer at most once.
inline constexpr int32_t kTouyouTargetMax = 1500;

// Recruitment.
// The attempt of recruiter on target can never succeed (also when either is null).
bool IsTouyouAbsoluteFailed(const CPerson* recruiter, const CPerson* target);
// The attempt always succeeds: target favours the sovereign of recruiter's force or is his close kin.
bool IsTouyouAbsoluteSuccess(const CPerson* recruiter, const CPerson* target);
// Decides one attempt: writes the rate (kTouyouRateAbsoluteFailed, kTouyouRateAbsoluteSuccess or a
// percentage that may lie outside 0..100) and returns whether it succeeds. design is the recruitment
// facility's design (null: the search design of level 1); special weighs the affinity with tuning
// parameter 374 instead of the city's owner. The outcome is the same for the same target and the same
// recruiter's district within a turn. False with rate kTouyouRateAbsoluteFailed when either is null.
bool IsTouyouSuccess(const CPerson* recruiter, const CPerson* target, int32_t& rate, CHouseDesign* design,
                     int32_t special);
// Whether target may not appear in force f's list of recruitment targets; byPlan: the list of secret
// plan 0 or 1, planNeedsEnemy: that plan takes enemy neighbours.
bool IsTouyouAbsoluteFailedForList(EPerson target, EForce f, int32_t byPlan, int32_t planNeedsEnemy);
// (nGetTouyouTargetArray is declared in rules/quorfunc.h.)

// Prisoners.
// Sets the prisoner free: an officer goes home to the city of his sovereign (or his tribe's chief),
// a sovereign to the city of his district nearest where he was held, a chief to his tribe's city;
// without a district of either kind he leaves service (DoGeya with quiet). A missing officer, or one
// whose sovereign has no city to go to, stays as he is.
void ReleaseHoryo(EPerson officer, int32_t quiet);
// Releases the prisoners held in city c who belong to force f or to a force allied with f, in the
// list's order; unless silent the player hears of each of his own district's officers.
void ForceReleaseHoryo(ECity c, EForce f, int32_t silent);
// The city's force recruits prisoners held there into the city's district: the player ticks them in a
// list, the computer takes those its sovereign wins over. Nothing when the city has no district, force
// or sovereign, or no prisoner; no officer is taken when the list's working memory cannot be had.
void TouyouHoryoAll(CCity* city);

}  // namespace quorfunc
