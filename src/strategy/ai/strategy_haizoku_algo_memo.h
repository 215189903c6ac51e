// The officer assignment's memo of its cycle steps' officer scores and skill tests over one run of
// the decision, so that a step does not work out again what an earlier step of the run already did,
// and the room for the scores its sorts take as they were just set.
#pragma once

#include <cstdint>
#include <memory>

#include "gamedata/data_index.h"
#include "gamedata/person.h"

namespace haizoku_algo {

// The cycle steps whose scores are kept; HAIZOKU_STEP_NUM scores are never kept.
enum EHaizokuStep : int32_t {
    HAIZOKU_STEP_ICHIBA = 0,
    HAIZOKU_STEP_BOHEIJO = 1,
    HAIZOKU_STEP_HATAKE = 2,
    HAIZOKU_STEP_REIBYOU = 3,
    HAIZOKU_STEP_KEIRYAKUFU = 4,
    HAIZOKU_STEP_NUM = 5,
};

// A step's score of an officer reads his abilities and skills and the step's conditions on the city,
// which the step gives as its key (a value of 0 or more). A run of the decision writes nothing those
// abilities and skills read: staffing a facility moves officers between action units, facilities and
// cities and ends units, and an ability or a skill of the cycles reads none of that (the skills
// of the city's techniques, 12..16, are none of the cycles'). So within one run a score kept under
// the same key is the score the step would work out, and the abilities read once are the ones every
// score would read; every run starts with nothing kept.
class CHaizokuScoreMemo {
public:
    static constexpr int32_t kPersonNum = CPerson::kPersonNum;
    static constexpr int32_t kSkillNum = 32;  // the skills a run keeps its tests of: 0..31

    // A memo on the heap; null when the memory cannot be had (the steps then work out every score).
    static std::unique_ptr<CHaizokuScoreMemo> pCreate();

    // Starts a run: nothing kept before is found again.
    void Begin();

    // The score kept for the officer at the step under the key, and what was kept with it of his
    // record (whether the sorts by held scores may stand for it); false when none is.
    // The officer's entry is the one at hand afterwards, for the questions of his score that follow.
    bool bFindScore(EPerson person, EHaizokuStep step, int32_t key, int32_t& score, bool& sortable) {
        const SEntry* entry = pEntry(person);
        if (entry == nullptr || static_cast<uint32_t>(step) >= static_cast<uint32_t>(HAIZOKU_STEP_NUM) || key < 0 ||
            entry->anKey[step] != key) {
            return false;
        }
        score = entry->anScore[step];
        sortable = entry->bSortable;
        return true;
    }
    // Keeps the score and what it tells of his record; nothing for a step, key or officer number out
    // of range.
    void KeepScore(EPerson person, EHaizokuStep step, int32_t key, int32_t score, bool sortable) {
        if (static_cast<uint32_t>(step) >= static_cast<uint32_t>(HAIZOKU_STEP_NUM) || key < 0) {
            return;
        }
        if (SEntry* entry = pEntry(person); entry != nullptr) {
            entry->anKey[step] = key;
            entry->anScore[step] = score;
            entry->bSortable = sortable;
        }
    }

    // A part of the officer's score at the step that reads only the conditions its own key names: the
    // part kept under that key, else work() kept under it; work() alone for a step, key or officer
    // number out of range. A step whose whole key turned on a condition the part does not read takes
    // the part again.
    template <typename FWork>
    int32_t nPart(EPerson person, EHaizokuStep step, int32_t key, FWork work) {
        SEntry* entry = static_cast<uint32_t>(step) < static_cast<uint32_t>(HAIZOKU_STEP_NUM) && key >= 0
                            ? pEntry(person)
                            : nullptr;
        if (entry == nullptr) {
            return work();
        }
        if (entry->anPartKey[step] != key) {
            entry->anPart[step] = work();
            entry->anPartKey[step] = key;
        }
        return entry->anPart[step];
    }

    // Which skills of the mask (bit s for skill s, 0..31) the officer holds, each kept for the run:
    // test(skills) gives which of the skills not kept yet he holds, asked only when there are some;
    // test(mask) for an officer out of range, without keeping.
    template <typename FTest>
    uint32_t uiSkills(EPerson person, uint32_t mask, FTest test) {
        SEntry* entry = pEntry(person);
        if (entry == nullptr) {
            return test(mask);
        }
        const uint32_t unknown = mask & ~entry->uiSkillKnown;
        if (unknown != 0) {
            entry->uiSkillHeld |= test(unknown) & unknown;
            entry->uiSkillKnown |= unknown;
        }
        return entry->uiSkillHeld & mask;
    }

    // The officer's abilities (CPerson::GetAbilities of person, the record of number), read at the
    // run's first question; read afresh every time for a number out of range.
    CPerson::SAbilities Abilities(EPerson number, const CPerson& person) {
        return Abilities(number, [&person]() { return person.GetAbilities(); });
    }
    // The same with read() reading them (as GetAbilities does).
    template <typename FRead>
    CPerson::SAbilities Abilities(EPerson number, FRead read) {
        SEntry* entry = pEntry(number);
        if (entry == nullptr) {
            return read();
        }
        if (!entry->bAbilitiesKnown) {
            entry->abilities = read();
            entry->bAbilitiesKnown = true;
        }
        return entry->abilities;
    }

    // Room for the scores of a list of up to kPersonNum officers, in the list's order, that the sort
    // by them takes.
    int32_t* pHeldScores() { return m_anHeld; }

private:
    struct SEntry {
        uint32_t uiRun;
        uint32_t uiSkillKnown;
        uint32_t uiSkillHeld;
        bool bAbilitiesKnown;
        bool bSortable;  // kept with every score: the record is bound and of his number
        CPerson::SAbilities abilities;
        int32_t anKey[HAIZOKU_STEP_NUM];  // -1: nothing kept
        int32_t anScore[HAIZOKU_STEP_NUM];
        int32_t anPartKey[HAIZOKU_STEP_NUM];  // -1: nothing kept
        int32_t anPart[HAIZOKU_STEP_NUM];
    };

    CHaizokuScoreMemo() = default;
    // The officer's entry of the current run, emptied when an earlier run left it; null out of range.
    // Every question asks for it, so the look is here and only the emptying out of line; the questions
    // of one score all ask about one officer, whose entry is kept at hand.
    SEntry* pEntry(EPerson person) {
        if (person == m_eAtHand) {
            return m_pAtHand;
        }
        if (m_uiRun == 0 || static_cast<uint32_t>(person) >= static_cast<uint32_t>(kPersonNum)) {
            return nullptr;
        }
        SEntry& entry = m_aEntry[person];
        if (entry.uiRun != m_uiRun) {
            Empty(entry);
        }
        m_eAtHand = person;
        m_pAtHand = &entry;
        return &entry;
    }
    // Empties the entry for the current run.
    void Empty(SEntry& entry);

    SEntry m_aEntry[kPersonNum] = {};
    int32_t m_anHeld[kPersonNum] = {};
    uint32_t m_uiRun = 0;
    // The entry pEntry last gave, of the current run (Begin lets it go).
    EPerson m_eAtHand = static_cast<EPerson>(-1);
    SEntry* m_pAtHand = nullptr;
};

}  // namespace haizoku_algo
