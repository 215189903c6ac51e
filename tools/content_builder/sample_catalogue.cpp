// The sample realms' catalogues: the secret plans, troop arms and tactics (the counted tables'
// records: the first three named by hand, the others made by rule with invented names; each plan
// with the explanation of its number's effect, each tactic with one made from its fields), every
// skill, technology and rank with its invented name and explanation, and the duel cards.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "content_builder/catalogue_names.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_records.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/make_name.h"
#include "gamedata/realm/kingdom.h"
#include "gamedata/rank.h"
#include "gamedata/single_combat_card.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "gamedata/technology.h"

namespace content_builder {

namespace {


struct SSamplePlan {
    const char* pszName;
    const char* pszRuby;  // half-width katakana, as the arms' (catalogue_names.h)
    int32_t nKensakuSkill;
    int32_t nTerm;
    int32_t nPoint;
    int32_t nType;
    int32_t nGuard;
    // Nonzero: a search may offer to strengthen the running plan (its boost).
    int32_t nKensakuFlag;
};
// Their kinds and guards are those of their numbers (PlanKind, PlanGuard). Estrangement offers the
// strengthening search: its boost adds to the plot points it lays on the enemy's officers. Seeking
// the worthy has nothing a boost would strengthen, and the seizure's boosted take is not tuned.
constexpr SSamplePlan kSamplePlans[] = {
    {"\x8b\x81\x8c\xab", "\xb7\xad\xb3\xb9\xdd", 7, 6, 300, 0, 0, 0},  // seeking the worthy
    {"\x97\xa3\x8a\xd4", "\xd8\xb6\xdd", kNone, 3, 200, 0, 0, 1},  // estrangement
    {"\x8e\xfb\x92\x44", "\xbc\xad\xb3\xc0\xde\xc2", 2, 2, 150, 0, 0, 0},  // seizure
};

struct SSampleArm {
    const char* pszName;
    const char* pszRuby;
    int32_t nEquipType;
    int32_t nDirect;
    int32_t nIndirect;
    int32_t nProtection;
    int32_t nMobile;
    int32_t nRange;
};
constexpr SSampleArm kSampleArms[] = {
    {"\x95\xe0\x95\xba", "\xce\xcd\xb2", 0, 100, 0, 120, 40, 1},
    {"\x8b\x52\x95\xba", "\xb7\xcd\xb2", 1, 130, 0, 90, 80, 1},
    {"\x8b\x7c\x95\xba", "\xb7\xad\xb3\xcd\xb2", 2, 40, 110, 70, 50, 3},
};

// The tactics drawing on war ability strike the enemy's units within kStrikeRadius (three squares
// of the battle field, so an enemy engaged with the caster is within reach); those drawing on
// intelligence bring back the wounded of the caster's own unit.
constexpr int32_t kReachOwnSide = 0;
constexpr int32_t kReachEnemySide = 1;
constexpr int32_t kStrikeRadius = 150;
constexpr int32_t kRallyRadius = 1;
constexpr int32_t kUnitKinds = 5;

struct SSampleTactic {
    const char* pszName;
    const char* pszRuby;
    int32_t nCost;  // tenths of a command point
    int32_t nDamageType;
    int32_t nHeiryoku;
    int32_t nEquipCategory;  // the equipment category of arms that may use it
    int32_t nReach;
};
constexpr SSampleTactic kSampleTactics[] = {
    {"\x8e\x68\x93\xcb", "\x82\xb5\x82\xc6\x82\xc2", 30, 0, 20, 0, kReachEnemySide},  // thrust
    {"\x8e\xe8\x93\x96", "\x82\xc4\x82\xa0\x82\xc4", 40, 1, 15, 2, kReachOwnSide},  // first aid
    {"\x8f\xac\x8b\x78", "\x82\xb5\x82\xe5\x82\xa4\x82\xab\x82\xe3\x82\xa4", 50, 1, 25, 1, kReachOwnSide},  // short rest
};

// The battle plans' numbers and their time field: kBattlePlanMs plus a step for each number mod 7.
constexpr int32_t kFirstBattlePlan = 10;
constexpr int32_t kLastBattlePlan = 19;
constexpr int32_t kFirstLateBattlePlan = 30;
constexpr int32_t kLastLateBattlePlan = 34;
constexpr int32_t kBattlePlanMs = 30'000;
constexpr int32_t kBattlePlanStepMs = 5'000;

// The records named by hand; the technologies' first ones strengthen these arms.
constexpr uint32_t kHandNamed = kHandNamedRecords;
static_assert(std::size(kSkillNames) == CPerson::kSkillNum && std::size(kTechnologyNames) == CTechnology::kTechnologyNum &&
              std::size(kRankNames) == CRank::kRankNum);
static_assert(std::size(kTechnologyExplanations) == CTechnology::kTechnologyNum &&
              std::size(kTechnologyLevelTexts) == CTechnology::kTechnologyNum &&
              std::size(kTechnologyLevelTexts[0]) == STechnologySaveData::kShortExpNum);
static_assert(std::size(kSamplePlans) == kHandNamed && std::size(kSampleArms) == kHandNamed &&
              std::size(kSampleTactics) == kHandNamed);

// Arms 3..11 are the siege and special troop arms the strategy layer counts, 12.. further arms of
// the three plain kinds.
constexpr uint32_t kFirstPlainAgain = 12;
constexpr int32_t kEquipSiege = 3;
// An explanation and a short one for every skill, an explanation for every equipment kind of the
// arms and every plan, a lead for every category of tactics and a word for each ability they draw on.
static_assert(std::size(kSkillExplanations) == CPerson::kSkillNum && std::size(kSkillShortExplanations) == CPerson::kSkillNum &&
              std::size(kArmExplanations) == kEquipSiege + 1 && std::size(kPlanExplanations) == CHisaku::kHisakuNum &&
              std::size(kTacticLeads) == 3 && std::size(kTacticStrikeLeads) == 3 && std::size(kTacticAbilities) == 2);

// A record made by rule, with its name kept alive for PutText.
template <class TRecord>
struct SMade {
    std::string strName;
    TRecord record;
};

// The plans that work for the own force on the strategy map, and those run against another force;
// the others have the battle's numbers, the counter-measures' or no effect.
constexpr int32_t kOwnForcePlans[] = {0, 3, 4, 5, 7, 9, 21};
constexpr int32_t kOtherForcePlans[] = {1, 2, 6, 8, 20, 22, 23, 24};
// The counter-measures 40..49 guard against plans 0..9, and 50..54 against 20..24.
constexpr int32_t kFirstCounter = 40;
constexpr int32_t kLastCounter = 54;
constexpr int32_t kLastEarlyGuarded = 9;
constexpr int32_t kFirstLateGuarded = 20;
constexpr int32_t kLastLateGuarded = 24;
constexpr int32_t kLateCounterStep = kFirstCounter + kLastEarlyGuarded + 1 - kFirstLateGuarded;

bool bListed(const int32_t* first, const int32_t* last, int32_t n) { return std::find(first, last, n) != last; }

bool bBattlePlan(int32_t n)
{
    return (n >= kFirstBattlePlan && n <= kLastBattlePlan) || (n >= kFirstLateBattlePlan && n <= kLastLateBattlePlan);
}

// The kind of plan n from what its number does; a number without an effect keeps the kind given.
int32_t PlanKind(int32_t n, int32_t idle)
{
    if (bBattlePlan(n)) {
        return HISAKU_TYPE_BATTLE;
    }
    if (n >= kFirstCounter && n <= kLastCounter) {
        return HISAKU_TYPE_COUNTER;
    }
    if (bListed(std::begin(kOwnForcePlans), std::end(kOwnForcePlans), n)) {
        return HISAKU_TYPE_OWN;
    }
    if (bListed(std::begin(kOtherForcePlans), std::end(kOtherForcePlans), n)) {
        return HISAKU_TYPE_OTHER;
    }
    return idle;
}

// The counter-measure that guards against plan n, kNone for a plan none guards against.
int32_t PlanGuard(int32_t n)
{
    if (n >= 0 && n <= kLastEarlyGuarded) {
        return kFirstCounter + n;
    }
    if (n >= kFirstLateGuarded && n <= kLastLateGuarded) {
        return n + kLateCounterStep;
    }
    return kNone;
}

// Plan slot of a catalogue of count plans; a guard the catalogue does not hold is none.
SMade<SSamplePlan> MakePlan(uint32_t slot, uint32_t count)
{
    const int32_t n = static_cast<int32_t>(slot);
    SMade<SSamplePlan> made;
    if (slot < kHandNamed) {
        made = {kSamplePlans[slot].pszName, kSamplePlans[slot]};
    } else {
        const SMadeName& name = MadeName(kMadePlanNames, slot);
        // Every plan made by rule can be brought to completion by a search.
        made = {name.pszName,
                {nullptr, name.pszRuby, slot % 5 == 0 ? kNone : n % 20, 2 + n % 6, 100 + 25 * (n % 9), n % 4, kNone, 1}};
    }
    made.record.nType = PlanKind(n, made.record.nType);
    const int32_t guard = PlanGuard(n);
    made.record.nGuard = guard != kNone && static_cast<uint32_t>(guard) < count ? guard : kNone;
    // The battle plans' time field is a battle time: the plan's effect lasts that long (its strength
    // before the strategists' bonus) and the battle AI's timed plans wait for that much of the battle
    // left, 30 to 60 seconds.
    if (bBattlePlan(n)) {
        made.record.nTerm = kBattlePlanMs + kBattlePlanStepMs * (n % 7);
    }
    return made;
}

SMade<SSampleArm> MakeArm(uint32_t slot)
{
    if (slot < kHandNamed) {
        return {kSampleArms[slot].pszName, kSampleArms[slot]};
    }
    const SMadeName& name = MadeName(kMadeArmNames, slot);
    SMade<SSampleArm> made{name.pszName, {}};
    const int32_t n = static_cast<int32_t>(slot);
    const bool siege = slot < kFirstPlainAgain;
    made.record = {nullptr,
                   name.pszRuby,
                   siege ? kEquipSiege : n % 3,
                   60 + 10 * (n % 6),
                   siege || n % 3 == 2 ? 80 + 5 * (n % 5) : 0,
                   80 + 5 * (n % 5),
                   siege ? 20 : 30 + 5 * (n % 5),
                   siege ? 4 : 1};
    return made;
}

// The ability a tactic made by rule draws on (war ability on even slots, intelligence on odd ones),
// and so whom it reaches.
int32_t nMadeTacticDamageType(uint32_t slot) { return static_cast<int32_t>(slot % 2); }
int32_t nMadeTacticReach(uint32_t slot) { return nMadeTacticDamageType(slot) == 0 ? kReachEnemySide : kReachOwnSide; }

SMade<SSampleTactic> MakeTactic(uint32_t slot)
{
    if (slot < kHandNamed) {
        return {kSampleTactics[slot].pszName, kSampleTactics[slot]};
    }
    const SMadeName& name = MadeName(kMadeTacticNames, slot);
    SMade<SSampleTactic> made{name.pszName, {}};
    const int32_t n = static_cast<int32_t>(slot);
    made.record = {nullptr, name.pszRuby, 30 + 10 * (n % 5), nMadeTacticDamageType(slot), 10 + n % 20, n % 3,
                   nMadeTacticReach(slot)};
    return made;
}

// A tactic's explanation: whom it works on (the enemy's soldiers it kills or the wounded of its arm it
// brings back), by which ability, how strongly, for how many whole command points (the sample's
// costs are whole points).
std::string TacticExplanation(const SSampleTactic& t)
{
    char text[STacticsSaveData::kExplanation.uiLength];
    const char* lead = t.nReach == kReachEnemySide ? kTacticStrikeLeads[t.nEquipCategory] : kTacticLeads[t.nEquipCategory];
    std::snprintf(text, sizeof text, kTacticExplanationForm, lead, kTacticAbilities[t.nDamageType], t.nHeiryoku, t.nCost / 10);
    return text;
}

constexpr int32_t kTechMaxLevel = 5;
constexpr int32_t kTechEmbedValue = 5;

void FillPlans(CScenarioBuilder& builder, uint32_t count)
{
    using S = SHisakuSaveData;
    builder.SetCount(DATA_KIND_HISAKU, count);
    builder.EditAllRecords<S>(DATA_KIND_HISAKU, [count](S& r, uint32_t slot) {
        const SMade<SSamplePlan> made = MakePlan(slot, count);
        const SSamplePlan& p = made.record;
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, made.strName.c_str());
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, p.pszRuby);
        PutText(r.pbyGet<S::kExplain>(), S::kExplain.uiLength, kPlanExplanations[slot]);
        r.Set<S::kKensakuSkill>(p.nKensakuSkill);
        r.Set<S::kKensakuFlag>(p.nKensakuFlag);
        r.Set<S::kTerm>(p.nTerm);
        r.Set<S::kAiOrder>(static_cast<int32_t>(slot));
        r.Set<S::kDispOrder>(static_cast<int32_t>(slot));
        r.Set<S::kPoint>(p.nPoint);
        r.Set<S::kType>(p.nType);
        r.Set<S::kGuardHisaku>(p.nGuard);
    });
}

void FillArms(CScenarioBuilder& builder, uint32_t count)
{
    using S = SHeikaSaveData;
    builder.SetCount(DATA_KIND_HEIKA, count);
    builder.EditAllRecords<S>(DATA_KIND_HEIKA, [](S& r, uint32_t slot) {
        const SMade<SSampleArm> made = MakeArm(slot);
        const SSampleArm& a = made.record;
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, made.strName.c_str());
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, a.pszRuby);
        PutText(r.pbyGet<S::kExplanation>(), S::kExplanation.uiLength, kArmExplanations[a.nEquipType]);
        r.Set<S::kEquipType>(a.nEquipType);
        r.Set<S::kDirectAttack>(a.nDirect);
        r.Set<S::kIndirectAttack>(a.nIndirect);
        r.Set<S::kHakai>(a.nDirect / 2);
        r.Set<S::kProtection>(a.nProtection);
        r.Set<S::kMobile>(a.nMobile);
        r.Set<S::kRange>(a.nRange);
        r.Set<S::kSpecialAttack>(kNone);
        r.Set<S::kSoldierFigure>(static_cast<int32_t>(slot));
        r.Set<S::kAnimation>(static_cast<int32_t>(slot));
    });
}

}  // namespace

bool bSampleTacticStrikes(uint32_t slot)
{
    return (slot < kHandNamed ? kSampleTactics[slot].nReach : nMadeTacticReach(slot)) == kReachEnemySide;
}

void FillSampleTactic(STacticsSaveData& r, uint32_t slot)
{
    using S = STacticsSaveData;
    const SMade<SSampleTactic> made = MakeTactic(slot);
    const SSampleTactic& t = made.record;
    r.Set<S::kNumber>(static_cast<int32_t>(slot));
    PutText(r.pbyGet<S::kName>(), S::kName.uiLength, made.strName.c_str());
    PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, t.pszRuby);
    PutText(r.pbyGet<S::kExplanation>(), S::kExplanation.uiLength, TacticExplanation(t).c_str());
    r.Set<S::kCost>(t.nCost);
    r.Set<S::kTarget>(t.nReach);
    const int32_t radius = t.nReach == kReachEnemySide ? kStrikeRadius : kRallyRadius;
    r.Set<S::kRangeY>(radius);
    r.Set<S::kRangeX>(radius);
    r.Set<S::kDistance>(radius);
    r.Set<S::kHeiryoku>(t.nHeiryoku);
    r.Set<S::kCoefficient>(100);
    r.Set<S::kDamageType>(t.nDamageType);
    r.SetAt<S::kEquipHeika>(static_cast<uint32_t>(t.nEquipCategory), 1);
    // A rally works on the arms that may use it, a strike on the enemy's units of every kind.
    for (int32_t kind = 0; kind < kUnitKinds; ++kind) {
        const bool reached = t.nReach == kReachEnemySide || kind == t.nEquipCategory;
        r.SetAt<S::kEffectHeika>(static_cast<uint32_t>(kind), reached ? 1 : 0);
    }
}

namespace {

void FillTactics(CScenarioBuilder& builder, uint32_t count)
{
    using S = STacticsSaveData;
    builder.SetCount(DATA_KIND_TACTICS, count);
    builder.EditAllRecords<S>(DATA_KIND_TACTICS, [](S& r, uint32_t slot) { FillSampleTactic(r, slot); });
}

void FillSkills(CScenarioBuilder& builder)
{
    using S = SSkillSaveData;
    builder.EditAllRecords<S>(DATA_KIND_SKILL, [](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        const SMadeName& name = kSkillNames[slot];
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, name.pszName);
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, name.pszRuby);
        PutText(r.pbyGet<S::kExplanation>(), S::kExplanation.uiLength, kSkillExplanations[slot]);
        PutText(r.pbyGet<S::kShortExplanation>(), S::kShortExplanation.uiLength, kSkillShortExplanations[slot]);
    });
}

void FillTechnologies(CScenarioBuilder& builder)
{
    using S = STechnologySaveData;
    builder.EditAllRecords<S>(DATA_KIND_TECHNOLOGY, [](S& r, uint32_t slot) {
        r.Set<S::kNumber>(static_cast<int32_t>(slot));
        const SMadeName& name = kTechnologyNames[slot];
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, name.pszName);
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, name.pszRuby);
        PutText(r.pbyGet<S::kExplanation>(), S::kExplanation.uiLength, kTechnologyExplanations[slot]);
        for (uint32_t level = 0; level < S::kShortExpNum; ++level) {
            PutText(r.pbyGet<S::kShortExp>() + level * S::kShortExpBytes, S::kShortExpBytes,
                    kTechnologyLevelTexts[slot][level]);
        }
        r.Set<S::kKind>(static_cast<int32_t>(slot % 4));
        // The first technologies strengthen a troop arm, the next ones an ability.
        r.Set<S::kHeika>(slot < kHandNamed ? static_cast<int32_t>(slot) : kNone);
        const bool ability = slot >= kHandNamed && slot < kHandNamed + 4;
        r.SetAt<S::kParam>(0, ability ? static_cast<int32_t>(slot - kHandNamed) : kNone);
        r.SetAt<S::kParam>(1, kNone);
        r.SetAt<S::kParamVal>(0, ability ? 2 : 0);
        r.Set<S::kEmbedParam>(kTechEmbedValue);
        // The battle factor at level 1 is one rise: each level, the first among them, adds what the
        // level texts' "Lv+" shows.
        r.Set<S::kBattleBase>(kTechEmbedValue);
        r.Set<S::kMaxLevel>(kTechMaxLevel);
    });
}

// The fame a rank asks of its holder's force rises with its grade: the lesser posts below the
// governor's grade ask none (a sovereign reaches those by his provinces and soldiers), the grades a
// sovereign then climbs by fame ask a step more each, up to the supreme general's (a sovereign's rank,
// asked of no more than the least famed force of either realm at the start, 200), and the four
// highest (emperor, king, duke, grand marshal) a long step beyond every force's fame at the start;
// so a new game's sovereigns hold the rank their fame gives and rise as it grows.
constexpr int32_t kRankFameGradeFrom = 4;
constexpr int32_t kRankFameStep = 25;
constexpr int32_t kRankTopGrade = 13;
constexpr int32_t kRankTopFame[] = {2000, 1600, 1300, 1000};

int32_t nRankFame(int32_t rank, int32_t grade)
{
    if (grade >= kRankTopGrade && rank >= 0 && rank < static_cast<int32_t>(std::size(kRankTopFame))) {
        return kRankTopFame[rank];
    }
    return kRankFameStep * std::max(0, std::min(grade, kRankTopGrade - 1) - kRankFameGradeFrom);
}

void FillRanks(CScenarioBuilder& builder)
{
    using S = SRankSaveData;
    builder.EditAllRecords<S>(DATA_KIND_RANK, [](S& r, uint32_t slot) {
        const int32_t n = static_cast<int32_t>(slot);
        r.Set<S::kNumber>(n);
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, kRankNames[slot].pszName);
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, kRankNames[slot].pszRuby);
        r.Set<S::kSoldier>(1000 + 100 * n);
        r.Set<S::kKind>(n % 4);
        r.Set<S::kBonus>(n % 6);
        // The grade falls as the number rises: the sovereigns' ranks 0..4 stand above all others,
        // so a sovereign has ranks below his own to grant.
        const int32_t grade = (CRank::kRankNum - 1 - n) / 6;
        r.Set<S::kIkai>(grade);
        r.Set<S::kMeisei>(nRankFame(n, grade));
        r.Set<S::kSovereign>(n < 5 ? 1 : 0);
        PutText(r.pbyGet<S::kExplanation>(), S::kExplanation.uiLength, kRankExplanations[n < 5 ? 0 : 1]);
    });
}

// The duel cards: kinds 0, 1 and 2 (the only ones dealt) beat one another in a ring, 0 over 1, 1 over
// 2 and 2 over 0; the other kinds are level with every card.
void FillDuelCards(CScenarioBuilder& builder)
{
    using S = SSingleCombatCardSaveData;
    builder.EditAllRecords<S>(DATA_KIND_SINGLE_COMBAT_CARD, [](S& r, uint32_t slot) {
        r.Set<S::kType>(static_cast<int32_t>(slot));
        for (uint32_t t = 0; t < S::kTypeNum; ++t) {
            r.SetAt<S::kPoint>(t, slot < 3 && t == (slot + 1) % 3 ? 2 : 1);
        }
    });
}

// The names the random fill of a new officer draws: three family names, two given names for men and
// two for women, each with its half-width reading.
void FillMakeNames(CScenarioBuilder& builder)
{
    using S = SMakeNameSaveData;
    struct SName {
        const char* pszName;
        const char* pszRuby;
        int32_t nFamily;
        int32_t nMale;
    };
    static constexpr SName kNames[] = {
        {"\x94\x90", "\xca\xb8", 1, 0},     {"\x95\x96", "\xcc\xb3", 1, 0},     {"\x8b\xcb", "\xc4\xb3", 1, 0},
        {"\xe3\xc4", "\xbc\xae\xb3", 0, 1}, {"\x97\x92", "\xd7\xdd", 0, 1},     {"\x90\xe1", "\xbe\xc2", 0, 0},
        {"\x97\x96", "\xd7\xdd", 0, 0},
    };
    for (uint32_t slot = 0; slot < std::size(kNames); ++slot) {
        builder.EditRecord<S>(DATA_KIND_MAKE_NAME, slot, [&](S& r) {
            const SName& n = kNames[slot];
            PutText(r.pbyGet<S::kName>(), S::kName.uiLength, n.pszName);
            PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, n.pszRuby);
            r.Set<S::kFamily>(n.nFamily);
            r.Set<S::kGiven>(n.nFamily == 0 ? 1 : 0);
            r.Set<S::kGivenMale>(n.nFamily == 0 && n.nMale != 0 ? 1 : 0);
            r.Set<S::kGivenFemale>(n.nFamily == 0 && n.nMale == 0 ? 1 : 0);
        });
    }
}

// The kingdoms' names and readings; their other fields stay as the table starts them.
void FillKingdoms(CScenarioBuilder& builder)
{
    using S = SKingdomSaveData;
    static_assert(std::size(kKingdomNames) == CKingdomElement::kCapacity);
    builder.EditAllRecords<S>(DATA_KIND_KINGDOM, [](S& r, uint32_t slot) {
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, kKingdomNames[slot].pszName);
        PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, kKingdomNames[slot].pszRuby);
    });
}

}  // namespace

void FillCatalogues(CScenarioBuilder& builder, const SCatalogueCounts& counts)
{
    FillPlans(builder, counts.uiPlans);
    FillArms(builder, counts.uiArms);
    FillTactics(builder, counts.uiTactics);
    FillSkills(builder);
    FillTechnologies(builder);
    FillRanks(builder);
    FillPetitions(builder);
    FillDuelCards(builder);
    FillMakeNames(builder);
    FillKingdoms(builder);
}

bool bSampleTacticLook(uint32_t slot, const char** name, int32_t* category)
{
    if (slot >= kHandNamed + std::size(kMadeTacticNames)) {
        return false;
    }
    const SMade<SSampleTactic> made = MakeTactic(slot);
    *name = slot < kHandNamed ? kSampleTactics[slot].pszName : kMadeTacticNames[slot - kHandNamed].pszName;
    *category = made.record.nEquipCategory;
    return true;
}

}  // namespace content_builder
