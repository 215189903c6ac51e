// The tactic classes that read more than what the units in range are doing, each as a table of the
// case that uses the tactic and the cases that pass it over: the mobility debuff (a rout order, a
// unit heading for an enemy at its headquarters), the provocation (a headquarters struck, weak
// allies, arms that cannot be provoked), the ambush, the search by side and strategy, the seal of
// the enemy's dearest tactics and the seal of the troop arms.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/heika.h"
#include "gamedata/tactics.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;
using T = STacticsSaveData;

// The units of a case: the caster (slot 0 on side 0, slot 17 on side 1), an ally in its tactic
// range (slot 1) and an enemy (slot 16); a case may add slots 2 and 18.
struct SField {
    CUnitFormation* pCaster;
    CUnitFormation* pAlly;
    CUnitFormation* pEnemy;
};

struct SCase {
    const char* pszName;
    int32_t nSide;
    std::function<void(SField&)> setup;
    bool bAccept;
};

class CAlgoTacticClassTest : public CAlgoTest {
protected:
    void Check(int32_t cls, const std::vector<SCase>& cases)
    {
        MakeFrame();
        for (const SCase& c : cases) {
            SCOPED_TRACE(c.pszName);
            SField field{};
            field.pCaster = &Unit(c.nSide == 0 ? 0 : 17, 10, 10);
            field.pAlly = &Unit(1, 11, 10);
            field.pEnemy = &Unit(16, 12, 10);
            field.pCaster->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)->Add(field.pAlly, -1, 0);
            for (int32_t slot : {0, 1, 2, 16, 17, 18}) {
                m_aSource[slot].eTactics = static_cast<ETactics>(-1);
            }
            c.setup(field);
            EXPECT_EQ(CBtlAlgoCommon::bAcceptExecuteTacticsClass(cls, field.pCaster, static_cast<EBTL_SIDE>(c.nSide)), c.bAccept);
            for (int32_t slot : {0, 1, 2, 16, 17, 18}) {
                CUnitFormation* unit = Units().pcGetUnit(slot);
                if (unit != nullptr && unit->isCreated()) {
                    Units().DestroyFormation(unit);
                }
            }
            for (int32_t side : {0, 1}) {
                Scene().SetHisakuEffected(side, static_cast<EHisaku>(-1));
                Scene().SetHisakuTime(side, 0, 0);
                Scene().SetSaihaiPoint(side * 10, 0);
                m_Manager.SetAlgoIndex(side, 0);
            }
            m_Manager.SetWaitLeft(false);
        }
    }
    // The side's own plan running.
    void Plan(int32_t side, int32_t plan)
    {
        Scene().SetHisakuEffected(side, static_cast<EHisaku>(plan));
        Scene().SetHisakuTime(side, 100, 100);
    }
    // Tactic n of the given cost and effect kind, given to the unit of slot.
    void Tactic(int32_t slot, int32_t n, int32_t cost, int32_t kind = 0)
    {
        T& record = TacticRecord(n);
        record.Set<T::kCost>(cost);
        record.Set<T::kEffectKind>(kind);
        m_aSource[slot].eTactics = static_cast<ETactics>(n);
    }
    static void Moving(CUnitFormation& unit) { unit.SetState(unit.dwGetState() | CUnitFormation::kUnitMoving); }
    static void Fights(CUnitFormation& unit, IBtlFocusableObj* target)
    {
        unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, target, 0);
    }
    static void Sees(CUnitFormation& unit, CUnitFormation& enemy) { unit.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&enemy, 0, 0); }
    IBtlFocusableObj* EnemyHome()
    {
        m_pWorld->PutHeadQuarters(1, CNPOINT(140, 100));
        return m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    }
};

// Without headquarters on the field only the unit tests of the mobility debuff speak: a rout order,
// or an ally in range moving while the caster heads for an enemy at its headquarters that it does
// not fight yet; never while the side's own plan 18 runs.
TEST_F(CAlgoTacticClassTest, TheMobilityDebuffFollowsARoutOrderOrAnEnemyAtItsHeadquarters)
{
    const auto atHome = [](SField& f) {
        Moving(*f.pAlly);
        f.pEnemy->rGetAlgo().dwFlags |= Algo::kAtHeadQuarters;
        f.pCaster->SetDestinationObj(f.pEnemy);
    };
    Check(7, {
                 {"ordered to rout", 0, [](SField& f) { f.pCaster->rGetAlgo().dwFlags |= Algo::kRout; }, true},
                 {"ordered to rout while plan 18 runs", 0,
                  [this](SField& f) {
                      f.pCaster->rGetAlgo().dwFlags |= Algo::kRout;
                      Plan(0, 18);
                  },
                  false},
                 {"heading for an enemy at its headquarters", 0, atHome, true},
                 {"heading for the enemy it already fights", 0,
                  [&](SField& f) {
                      atHome(f);
                      Fights(*f.pCaster, f.pEnemy);
                  },
                  false},
                 {"heading there with nobody in range moving", 0,
                  [&](SField& f) {
                      atHome(f);
                      f.pAlly->SetState(f.pAlly->dwGetState() & ~CUnitFormation::kUnitMoving);
                  },
                  false},
                 {"heading for an enemy away from its headquarters", 0,
                  [&](SField& f) {
                      atHome(f);
                      f.pEnemy->rGetAlgo().dwFlags &= ~Algo::kAtHeadQuarters;
                  },
                  false},
             });
}

// The provocation: at once when an ally in range strikes a headquarters or a routed ally fights a
// unit; else when the allies in range are below three tenths of their maximum and weaker than the
// caster, unless an enemy in view holds a tactic of kind 9; never with arms 13 in range.
TEST_F(CAlgoTacticClassTest, TheProvocationAnswersAStruckHeadquartersAndWeakAllies)
{
    const auto weak = [](int32_t troops) {
        return [troops](SField& f) {
            f.pAlly->SetHeiryokuMax(1'000);
            f.pAlly->SetHeiryoku(troops);
        };
    };
    Check(10, {
                  {"an ally strikes the headquarters", 0, [this](SField& f) { Fights(*f.pAlly, EnemyHome()); }, true},
                  {"an ally of arms 13 strikes the headquarters", 0,
                   [this](SField& f) {
                       f.pAlly->SetHeika(static_cast<EHeika>(13));
                       Fights(*f.pAlly, EnemyHome());
                   },
                   false},
                  {"a routed ally fights a unit", 0,
                   [](SField& f) {
                       f.pAlly->SetState(f.pAlly->dwGetState() | CUnitFormation::kUnitRouted);
                       Fights(*f.pAlly, f.pEnemy);
                   },
                   true},
                  {"an ally at full strength", 0, [](SField&) {}, false},
                  {"an ally below three tenths", 0, weak(299), true},
                  {"an ally at three tenths", 0, weak(300), false},
                  {"an ally below three tenths, not weaker than the caster", 0,
                   [&](SField& f) {
                       weak(299)(f);
                       f.pCaster->SetHeiryoku(299);
                   },
                   false},
                  {"an ally below three tenths, an enemy in view with kind 9", 0,
                   [&](SField& f) {
                       weak(299)(f);
                       Tactic(16, 40, 10, 9);
                       Sees(*f.pCaster, *f.pEnemy);
                   },
                   false},
                  {"an ally below three tenths, an enemy in view with kind 5", 0,
                   [&](SField& f) {
                       weak(299)(f);
                       Tactic(16, 40, 10, 5);
                       Sees(*f.pCaster, *f.pEnemy);
                   },
                   true},
              });
}

// The ambush: on a unit the caster fights that is neither struck by an ambush already nor returning
// without troops; on such a unit only while the caster moves unseen; never while some unit lies in
// ambush or an enemy in view holds a tactic of kind 9.
TEST_F(CAlgoTacticClassTest, TheAmbushFallsOnAFreshTargetOrFromAnUnseenMove)
{
    const auto marked = [](uint32_t flag, bool moving) {
        return [flag, moving](SField& f) {
            Fights(*f.pCaster, f.pEnemy);
            f.pEnemy->SetState(f.pEnemy->dwGetState() | flag);
            if (moving) {
                Moving(*f.pCaster);
            }
        };
    };
    Check(13, {
                  {"a fresh target", 0, [](SField& f) { Fights(*f.pCaster, f.pEnemy); }, true},
                  {"no target", 0, [](SField&) {}, false},
                  {"a fresh target, a unit in ambush", 0,
                   [](SField& f) {
                       Fights(*f.pCaster, f.pEnemy);
                       f.pAlly->SetState(f.pAlly->dwGetState() | CUnitFormation::kUnitInAmbush);
                   },
                   false},
                  {"a fresh target, an enemy in view with kind 9", 0,
                   [this](SField& f) {
                       Fights(*f.pCaster, f.pEnemy);
                       Tactic(16, 40, 10, 9);
                       Sees(*f.pCaster, *f.pEnemy);
                   },
                   false},
                  {"a target struck already, the caster moving unseen", 0, marked(CUnitFormation::kUnitAgitated, true), true},
                  {"a target struck already, the caster standing", 0, marked(CUnitFormation::kUnitAgitated, false), false},
                  {"a routed target, the caster moving unseen", 0, marked(CUnitFormation::kUnitRouted, true), true},
                  {"a routed target, the caster moving in sight of an enemy", 0,
                   [&](SField& f) {
                       marked(CUnitFormation::kUnitRouted, true)(f);
                       Sees(*f.pCaster, *f.pEnemy);
                   },
                   false},
              });
}

// The search: the attacker's moving unit that sees nobody, unless on guard or while its plan 11
// runs; the defender's only when it is also at its headquarters and plays strategy 0, 7 or 8. Once
// the attacker has left its wait, its units search by the defender's rule: at the headquarters and
// with strategy 0, 7 or 8 only, which an attacking side does not play.
TEST_F(CAlgoTacticClassTest, TheSearchIsTheUnseenMoveOfAnAttackerOrOfTheDefendersHeadquarters)
{
    const auto playing = [this](int32_t side, uint32_t algo, bool home, bool waitLeft) {
        return [this, side, algo, home, waitLeft](SField& f) {
            Moving(*f.pCaster);
            if (home) {
                f.pCaster->rGetAlgo().dwFlags |= Algo::kAtHeadQuarters;
            }
            m_Manager.SetAlgoIndex(side, algo);
            m_Manager.SetWaitLeft(waitLeft);
        };
    };
    const auto defender = [&](uint32_t algo, bool home) { return playing(1, algo, home, false); };
    const auto leftWait = [&](uint32_t algo, bool home) { return playing(0, algo, home, true); };
    Check(15, {
                  {"an attacker moving unseen", 0, [](SField& f) { Moving(*f.pCaster); }, true},
                  {"an attacker standing", 0, [](SField&) {}, false},
                  {"an attacker moving in sight of an enemy", 0,
                   [](SField& f) {
                       Moving(*f.pCaster);
                       Sees(*f.pCaster, *f.pEnemy);
                   },
                   false},
                  {"an attacker on guard", 0,
                   [](SField& f) {
                       Moving(*f.pCaster);
                       f.pCaster->rGetAlgo().dwFlags |= Algo::kGuard;
                   },
                   false},
                  {"an attacker while its plan 11 runs", 0,
                   [this](SField& f) {
                       Moving(*f.pCaster);
                       Plan(0, 11);
                   },
                   false},
                  {"a defender at its headquarters, strategy 0", 1, defender(0, true), true},
                  {"a defender at its headquarters, strategy 7", 1, defender(7, true), true},
                  {"a defender at its headquarters, strategy 8", 1, defender(8, true), true},
                  {"a defender at its headquarters, strategy 4", 1, defender(4, true), false},
                  {"a defender at its headquarters, strategy 6", 1, defender(6, true), false},
                  {"a defender away from its headquarters, strategy 0", 1, defender(0, false), false},
                  {"a defender at its headquarters, strategy 0, the wait left", 1, playing(1, 0, true, true), true},
                  {"an attacker moving unseen, the wait left, strategy 10", 0, leftWait(10, false), false},
                  {"an attacker at the headquarters, the wait left, strategy 10", 0, leftWait(10, true), false},
                  {"an attacker at the headquarters, the wait left, strategy 7", 0, leftWait(7, true), true},
                  {"an attacker away from the headquarters, the wait left, strategy 7", 0, leftWait(7, false), false},
                  {"an attacker at the headquarters in sight of an enemy, the wait left, strategy 0", 0,
                   [&](SField& f) {
                       leftWait(0, true)(f);
                       Sees(*f.pCaster, *f.pEnemy);
                   },
                   false},
              });
}

// The seal of tactics: on an enemy in view whose tactic is among the enemy side's dearest (50 or
// more, or exactly the side's dearest below that), whose army can pay for it and whose range holds
// units; never while the side's plan 10 runs.
TEST_F(CAlgoTacticClassTest, TheTacticSealAimsAtTheEnemysDearestReadyTactic)
{
    // The enemy in view with tactic cost `mine` and its army's points, range filled or not; a second
    // enemy out of view with tactic cost `other`.
    const auto enemy = [this](int32_t mine, int32_t other, int32_t points, bool range) {
        return [=, this](SField& f) {
            CUnitFormation& second = Unit(18, 30, 30);
            Tactic(16, 40, mine);
            Tactic(18, 41, other);
            Scene().SetSaihaiPoint(10, points);
            Sees(*f.pCaster, *f.pEnemy);
            if (range) {
                f.pEnemy->pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)->Add(&second, -1, 0);
            }
        };
    };
    Check(24, {
                  {"a dear tactic ready", 0, enemy(60, 80, 50, true), true},
                  {"a dear tactic, its army short", 0, enemy(60, 80, 49, true), false},
                  {"a dear tactic, its range empty", 0, enemy(60, 80, 50, false), false},
                  {"a dear tactic while plan 10 runs", 0,
                   [&](SField& f) {
                       enemy(60, 80, 50, true)(f);
                       Plan(0, 10);
                   },
                   false},
                  {"a dear tactic out of view", 0,
                   [&](SField& f) {
                       enemy(60, 80, 50, true)(f);
                       f.pCaster->pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->ClearAll();
                   },
                   false},
                  {"the side's dearest below 50, ready", 0, enemy(30, 20, 30, true), true},
                  {"the side's dearest below 50, its army short", 0, enemy(30, 20, 29, true), false},
                  {"below 50, another enemy's dearer", 0, enemy(30, 40, 100, true), false},
              });
}

// The seal of troop arms: an ally in range at matchup level 2 fighting a unit, or of arms whose special
// attack is kind 6 striking an object that is not a unit.
TEST_F(CAlgoTacticClassTest, TheArmsSealAnswersMatchupLevelTwoAndCloseAttackArmsAtAGate)
{
    constexpr int32_t kCloseArms = 5;
    Arms(kCloseArms).Set<SHeikaSaveData::kSpecialAttack>(6);
    Arms(kCloseArms - 1).Set<SHeikaSaveData::kSpecialAttack>(3);
    const auto level = [](int32_t n) {
        return [n](SField& f) {
            f.pAlly->SetSpecialScope(n);
            Fights(*f.pAlly, f.pEnemy);
        };
    };
    const auto atGate = [this](int32_t arms) {
        return [this, arms](SField& f) {
            f.pAlly->SetHeika(static_cast<EHeika>(arms));
            Fights(*f.pAlly, &m_pWorld->PutGate(0, CNPOINT(120, 100), 500));
        };
    };
    Check(25, {
                  {"an ally at level 2 fights a unit", 0, level(2), true},
                  {"an ally at level 1 fights a unit", 0, level(1), false},
                  {"close-attack arms strike a gate", 0, atGate(kCloseArms), true},
                  {"other arms strike a gate", 0, atGate(kCloseArms - 1), false},
                  {"close-attack arms fight a unit", 0,
                   [](SField& f) {
                       f.pAlly->SetHeika(static_cast<EHeika>(kCloseArms));
                       Fights(*f.pAlly, f.pEnemy);
                   },
                   false},
              });
}

}  // namespace
}  // namespace algo_test
