// The officer assignment's work on one city: the city's facility lists by the kinds the decision
// staffs, the facts its checks read, the pairing of a facility with an officer, and the five checks
// that staff the facilities from the city's officer list.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "rules/sort_func.h"
#include "strategy/ai/strategy_haizoku_algo_memo.h"

namespace haizoku_algo {

// The facility lists of a city, one per facility kind the assignment staffs.
enum EHaizokuHouseList : int32_t {
    HAIZOKU_LIST_ICHIBA = 0,      // markets (kind 0)
    HAIZOKU_LIST_HATAKE = 1,      // fields (kind 1)
    HAIZOKU_LIST_BOHEIJO = 2,     // recruiting offices (kind 2)
    HAIZOKU_LIST_KEIRYAKUFU = 3,  // stratagem offices (kind 4)
    HAIZOKU_LIST_REIBYOU = 4,     // shrines (kind 7)
    HAIZOKU_LIST_NUM = 5,
};

struct SHaizokuHouseList {
    EHouse aeHouse[CCity::kHouseSlotMax];
    int32_t nNum;
};

// The skills 0..4 whose holders among the officers left the normal cycle counts.
constexpr int32_t kHaizokuCountedSkills = 5;

// The city being worked on. The officer list and the facility lists are taken from their ends: the
// counts shrink as facilities are staffed, the entries stay.
struct SHaizokuCity {
    CCity* pCity;
    EPerson* pePerson;  // the city's officer list
    int32_t nPerson;    // officers still free in it
    SHaizokuHouseList aList[HAIZOKU_LIST_NUM];
    int32_t nHoryo;      // prisoners held in the city
    int32_t nWounded;    // wounded soldiers
    bool bEnemyNear;     // a neighbour belongs to an enemy force
    bool bLoyal;         // no serving officer's loyalty (other than -1) is below 100
    bool bSkill18;       // an officer able to take an order has skill 18
    bool bThreat;        // an enemy neighbour with more soldiers runs a stratagem office with a skill-18 worker
    CHaizokuScoreMemo* pMemo;  // the run's memo of the cycle steps' scores; null: every score worked out
    // The officers left holding each skill 0..kHaizokuCountedSkills-1, valid while nCounted equals
    // nPerson: pairing an officer takes his skills off the counts.
    int32_t nCounted;
    int32_t anHolders[kHaizokuCountedSkills];
    // With the run's memo: the cycle step and key whose scores the officers left stand sorted by, the
    // best last (HAIZOKU_STEP_NUM: by none). Pairing takes the last and leaves the rest so sorted;
    // scoring for any step ends it.
    EHaizokuStep eSortedStep = HAIZOKU_STEP_NUM;
    int32_t nSortedKey = -1;
    // The scores the last scoring set stand in the run's memo's held scores in the list's order, for
    // the sort that follows it.
    bool bScoresHeld = false;
    // The terms of a force the officers' abilities read (CPerson::GetForceTerms of the first officer
    // whose abilities a scoring reads), valid while bForceTermsRead: every scoring reads them afresh,
    // no force's plans change within one.
    CPerson::SForceTerms forceTerms{};
    bool bForceTermsRead = false;

    int32_t nLeft(EHaizokuHouseList list) const { return aList[list].nNum; }
    bool bHas(EHaizokuHouseList list) const { return aList[list].nNum > 0; }
};

// Fills the five lists from the city's slots (finished facilities of kinds 0, 1, 2, 4 and 7), each
// sorted so that the facility to staff first stands last: the highest level, then the lowest
// number. False when all five are empty.
bool bListupHouseLoopCity(SHaizokuCity& city);
// Sorts one facility list as bListupHouseLoopCity does: by level ascending, then by number
// descending, so that the highest level stands last and, among equal levels, the lowest number.
void SortHaizokuHouses(SHaizokuHouseList& list);

// The officer of a list entry; null when the record cannot be found.
CPerson* pcHaizokuPerson(EPerson person);
// Sorts the officers left in the list by their temporary sort values, ascending, then by number,
// descending: the best stands last, among equal scores the lowest officer number.
void SortHaizokuPersonsByTmpData(SHaizokuCity& city);
// Brings to the end the officer SortHaizokuPersonsByTmpData would place last, for a step that pairs
// only him; the others are left in an order of no meaning, and every step scores them afresh.
void BringBestHaizokuPersonLastByTmpData(SHaizokuCity& city);

// Scores every officer left in the list with score(const CPerson&, EPerson listed) and sets each score as the
// officer's temporary sort value, so that what orders them reads nothing an earlier step left; an
// officer record that cannot be found scores 0. A cycle step (step below HAIZOKU_STEP_NUM) names the
// conditions its score reads by key, and takes the scores the run's memo kept under that key instead
// of working them out again. With the memo the scores are held for the sort that follows as well,
// when every officer's record is found under his number (see sort_func::bPersonSortByHeldTmpData).
template <typename FScore>
void ScoreHaizokuPersons(SHaizokuCity& city, EHaizokuStep step, int32_t key, FScore score) {
    city.eSortedStep = HAIZOKU_STEP_NUM;
    city.bForceTermsRead = false;
    int32_t* held = city.pMemo != nullptr && city.nPerson <= CHaizokuScoreMemo::kPersonNum
                        ? city.pMemo->pHeldScores()
                        : nullptr;
    // Only a cycle step's scores are kept: the others are neither looked for nor kept.
    CHaizokuScoreMemo* keeps = step < HAIZOKU_STEP_NUM ? city.pMemo : nullptr;
    for (int32_t i = 0; i < city.nPerson; ++i) {
        const EPerson number = city.pePerson[i];
        int32_t value = 0;
        bool sortable = false;
        if (keeps == nullptr || !keeps->bFindScore(number, step, key, value, sortable)) {
            const CPerson* person = pcHaizokuPerson(number);
            value = person != nullptr ? score(*person, number) : 0;
            sortable = person != nullptr && person->eGetNumber() == number;
            if (keeps != nullptr) {
                keeps->KeepScore(number, step, key, value, sortable);
            }
        }
        sort_func::SetPersonTmpData(number, value);
        if (held != nullptr) {
            held[i] = value;
            held = sortable ? held : nullptr;
        }
    }
    city.bScoresHeld = held != nullptr;
}
// A part of a cycle step's score of a listed officer that reads only the conditions partKey names, kept
// by the run's memo apart from the whole score when the city has one: work() otherwise.
template <typename FWork>
int32_t nHaizokuScorePart(SHaizokuCity& city, EPerson person, EHaizokuStep step, int32_t partKey, FWork work) {
    return city.pMemo != nullptr ? city.pMemo->nPart(person, step, partKey, work) : work();
}
// Scores the officers left and sorts them so that the best stands last, for pairings that take them
// from the end one after another.
template <typename FScore>
void SortHaizokuPersons(SHaizokuCity& city, FScore score) {
    ScoreHaizokuPersons(city, HAIZOKU_STEP_NUM, -1, score);
    SortHaizokuPersonsByTmpData(city);
}
// A cycle step's scores, and the best brought to the end: the step pairs him alone. With the run's
// memo the officers are sorted by the scores instead, and a step that follows one of the same step
// and key with only pairings between finds them so sorted: the scores under the key are the ones
// kept, and the best left stands last as that step's scoring would bring him.
template <typename FScore>
void BringBestHaizokuPersonLast(SHaizokuCity& city, EHaizokuStep step, int32_t key, FScore score) {
    if (city.pMemo == nullptr) {
        ScoreHaizokuPersons(city, step, key, score);
        BringBestHaizokuPersonLastByTmpData(city);
        return;
    }
    if (step < HAIZOKU_STEP_NUM && step == city.eSortedStep && key == city.nSortedKey) {
        return;
    }
    ScoreHaizokuPersons(city, step, key, score);
    SortHaizokuPersonsByTmpData(city);
    city.eSortedStep = step;
    city.nSortedKey = key;
}

// Pairs the last facility of the list with the last officer: commits the assignment unless he
// already works there, then both counts go down. False, with nothing changed, when either record
// cannot be found.
bool bPairHaizoku(SHaizokuCity& city, EHaizokuHouseList list);

// The checks, in the order a city runs them; each returns false to end the work on the city.
// Deficit: while the district's money is short (moneyShort), markets to the best politicians; sets stop.
bool bCheckAkajiLoopCity(SHaizokuCity& city, bool moneyShort, bool& stop);
// Stratagem offices in a city that borders an enemy.
bool bCheckKeiryakuLoopCity(SHaizokuCity& city);
// Shrines while prisoners, defences or security need watch and repair.
bool bCheckKanshiHoshuuLoopCity(SHaizokuCity& city);
// Markets, recruiting offices and fields in turn.
bool bCheckNormalLoopCity(SHaizokuCity& city);
// Shrines and stratagem offices in turn.
bool bCheckEasyLoopCity(SHaizokuCity& city);

// Skill test by number; false for a null officer.
bool bHaizokuSkill(const CPerson* person, int32_t skill);
// Which skills of the mask (bit s for skill s, 0..31) the officer holds, all in one look at his
// record; none when it cannot be found.
uint32_t uiHaizokuPersonSkills(EPerson person, uint32_t mask);
// Which skills of the mask a listed officer holds, through the run's memo when the city has one (his
// record looked up only when skills need testing).
inline uint32_t uiHaizokuListedSkills(SHaizokuCity& city, EPerson person, uint32_t mask) {
    const auto test = [person](uint32_t skills) { return uiHaizokuPersonSkills(person, skills); };
    return city.pMemo != nullptr ? city.pMemo->uiSkills(person, mask, test) : test(mask);
}
// A listed officer's abilities (CPerson::GetAbilities of person, his record), read once for the run
// through the run's memo when the city has one, on the force terms the scoring read.
inline CPerson::SAbilities HaizokuAbilities(SHaizokuCity& city, EPerson listed, const CPerson& person) {
    // The officers of a city mostly serve one force: its terms are read once for the scoring.
    const auto read = [&city, &person]() {
        if (!city.bForceTermsRead) {
            city.forceTerms = person.GetForceTerms();
            city.bForceTermsRead = true;
        }
        return person.GetAbilities(city.forceTerms);
    };
    return city.pMemo != nullptr ? city.pMemo->Abilities(listed, read) : read();
}
// How many of the officers left hold the skill (0..kHaizokuCountedSkills-1; 0 for any other).
int32_t nHaizokuSkillHolders(SHaizokuCity& city, int32_t skill);

}  // namespace haizoku_algo
