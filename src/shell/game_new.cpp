// A new game's set-up from the chosen scenario and force, and the map shuffle that moves the cities'
// contents to the positions of a chosen city permutation.
#include <cstdint>

#include "core/file/err_log_file.h"
#include "core/lowlib/func_min_max.h"
#include "edit/creation/item_edit_manager.h"
#include "edit/mode/tactics_edit_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house_boost.h"
#include "platform/config/run_script.h"
#include "platform/kernel/os_time.h"
#include "rules/city_util.h"
#include "rules/district_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "shell/work_allocator.h"
#include "sound/sound_manager.h"
#include "strategy/ai/strategy_algo_manager.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/turn/turn_force_order.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"

namespace {

using realm_lookup::pcBoundDistrict;
using realm_lookup::pcBoundForce;
using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidForce;
using realm_lookup::pcValidPerson;
using S = SPersonSaveData;

constexpr int32_t kNone = -1;
constexpr int32_t kCityNum = CCity::kCityNum;
constexpr int32_t kForceNum = CForce::kForceNum;
// The strategy game's officers; the numbers above serve other modes.
constexpr int32_t kGamePersonNum = CPerson::kSearchPersonNum;

// The game key is the seed modulo this.
constexpr uint32_t kGameKeyModulus = 32767;
// The new game's sound effect.
constexpr int32_t kSeNewGame = 11;

// The made officers (1,000..1,149) and the registered officers (1,150..1,299).
constexpr int32_t kMadeFirst = CPerson::kMakePersonFirst;
constexpr int32_t kMadeLast = 1299;
// The two registered officers who start in a fixed city when their record names none.
constexpr int32_t kFixedStartFirst = 1298;
constexpr int32_t kFixedStartCity = 25;
// The female officers that the female-officer setting takes out of the game, and the one it keeps.
constexpr int32_t kFemaleFirst = 800;
constexpr int32_t kFemaleLast = 899;
constexpr int32_t kFemaleKept = 168;
// A made officer's sworn sibling joins his group only when numbered below this; his spouses take him
// back only when numbered below the next.
constexpr int32_t kSwornPartnerLimit = 900;
constexpr int32_t kSpousePartnerLimit = 750;
// The foreign cities' location codes.
constexpr int32_t kForeignerCityFirst = CPerson::kLocationForeignerCityFirst;
constexpr int32_t kForeignerCityLast = kForeignerCityFirst + CPerson::kForeignerNum - 1;

// The limits kept on the way.
constexpr int32_t kShikanNenMin = -350;
constexpr int32_t kShikanNenMax = 350;
constexpr int32_t kDebutYearMin = -300;
constexpr int32_t kDebutYearMax = 353;
constexpr int32_t kHourokuMax = 5000;
constexpr int32_t kTechnologyLevelMax = 5;

// The scenarios whose officers appear from the start year on, and the tuning parameter of the spread
// of the undiscovered officers' appearance years.
constexpr int32_t kDebutScenarios[] = {7, 8, 11};
constexpr int32_t kParamDebutSpread = 635;
// The undiscovered officers whose appearance is spread: below 750 and 800..899.
constexpr int32_t kDebutSpreadLimit = 750;

// The special items: each starts out of play in a random city unless the player takes them all in;
// the last five always take part.
constexpr int32_t kSpecialItemFirst = 179;
constexpr int32_t kSpecialItemLast = 188;
constexpr int32_t kAlwaysItemFirst = 184;
constexpr uint32_t kMsgSpecialItems = 5342;

// The starting secret-plan points: the base, and the player's extra at difficulty 0 and 1.
constexpr int32_t kParamHisakuPointBase = 913;
constexpr int32_t kParamHisakuPointEasy = 914;
constexpr int32_t kParamHisakuPointNormal = 915;

// The reminiscence of the opening of a game.
constexpr EKaisouDataKind kKaisouOpening = static_cast<EKaisouDataKind>(0);

// The game settings of the game block that no other part of the game data names (word 0, word 1).
constexpr SRawField kBlockFemaleMode = RawBits(0, 6, 5);
constexpr SRawField kBlockSwitch1 = RawBits(0, 4, 3);
constexpr SRawField kBlockSwitch2 = RawBits(0, 2, 1);
constexpr SRawField kBlockSwitch3 = RawBits(4, 31, 30);
constexpr SRawField kBlockSwitch4 = RawBits(4, 29, 28);
constexpr SRawField kBlockGameMode = RawBits(4, 27, 26);
// The game flag of the promoted-officer feature.
constexpr uint32_t kGameFlagBatteki = 1u << SGameBlock::kSaveFlagBit;

CPerson* pcPerson(int32_t p) { return pcValidPerson(static_cast<EPerson>(p)); }
CCity* pcCity(int32_t c) { return realm_lookup::pcBoundCity(static_cast<ECity>(c)); }

bool IsDeadOrOut(const CPerson* p) { return p->IsShibou() || p->eGetMibun() == kMibunOutOfPlay; }

// A made or registered officer: numbered 1,000..1,299 with a record that the scenario has not
// reserved (the top bit of its registration word clear).
bool IsMadeOrRegistered(int32_t number)
{
    const CPerson* p = pcPerson(number);
    return number >= kMadeFirst && number <= kMadeLast && p != nullptr && !p->IsScenarioReserved();
}

void SetPersonMibun(CPerson* p, int32_t mibun) { p->pGetRecord()->Set<S::kMibun>(mibun); }
void SetPersonDistrict(CPerson* p, int32_t d) { p->pGetRecord()->SetMinMaxKeepNone<S::kDistrict, 0, 39>(d); }
void SetPersonBrotherInLaw(CPerson* p, int32_t head)
{
    p->pGetRecord()->SetMinMaxKeepNone<S::kBrotherInLaw, 0, 1499>(head);
}
void SetPersonDebutYear(CPerson* p, int32_t year)
{
    p->pGetRecord()->SetMinMax<S::kDebutYear, kDebutYearMin, kDebutYearMax>(year);
}

// The new game's seed: the run script's when it names one, else the platform's milliseconds.
uint32_t uiNewGameSeed()
{
    uint32_t seed = 0;
    if (!plat::bRunScriptSeed(&seed)) {
        seed = uiOSGetTimeMs32();
    }
    return seed;
}

// The force order shuffled by keyed draws: the first n positions hold the existing forces.
void ShuffleForceOrder()
{
    CGameData& gd = g_GameData;
    int32_t n = 0;
    for (uint32_t i = 0; i < SGameBlock::kForceOrderNum; ++i) {
        if (pcValidForce(gd.eGetForceOrder(i)) != nullptr) {
            ++n;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t a = static_cast<uint32_t>(quorfunc::RandI(n - 1, i, 0, 0, 0));
        const uint32_t b = static_cast<uint32_t>(quorfunc::RandI(n - 1, i + 1, 0, 0, 0));
        const EForce forceA = gd.eGetForceOrder(a);
        gd.SetForceOrder(a, gd.eGetForceOrder(b));
        gd.SetForceOrder(b, forceA);
    }
}

// The female officers 800..899 leave the game (all but the one record the setting keeps).
void TakeOutFemaleOfficers()
{
    for (int32_t n = kFemaleFirst; n <= kFemaleLast; ++n) {
        CPerson* p = pcPerson(n);
        if (p == nullptr || p->IsShibou() || p->eGetNumber() == kFemaleKept) {
            continue;
        }
        quorfunc::ChangeMibun(static_cast<EPerson>(n), static_cast<EMibun>(kMibunShibou),
                              static_cast<ELocation>(kNone), 0);
        SetPersonDistrict(p, kNone);
        SetPersonMibun(p, kMibunOutOfPlay);
    }
}

// A made officer's sworn sibling q with no group of his own joins him: both take the elder of the two
// as their group (the made officer on equal birth years).
void JoinSwornSibling(CPerson* p)
{
    const int32_t q = p->nGetBrotherInLaw();
    CPerson* partner = q >= 0 && q < kSwornPartnerLimit ? pcPerson(q) : nullptr;
    if (partner == nullptr || IsDeadOrOut(partner) || partner->nGetBrotherInLaw() != kNone) {
        return;
    }
    const int32_t elder = partner->nGetBirthYear() < p->nGetBirthYear() ? q : p->eGetNumber();
    SetPersonBrotherInLaw(p, elder);
    SetPersonBrotherInLaw(partner, elder);
}

// Each spouse of a made officer takes him in the first spouse slot that names nobody.
void LinkSpouses(const CPerson* p, EPerson self)
{
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        const int32_t m = p->eGetMatePerson(i);
        CPerson* spouse = m >= 0 && m < kSpousePartnerLimit ? pcPerson(m) : nullptr;
        if (spouse == nullptr || spouse->IsHaiguusha(self)) {
            continue;
        }
        for (uint32_t k = 0; k < CPerson::kMateNum; ++k) {
            if (spouse->eGetMatePerson(k) == kNone) {
                spouse->SetMatePerson(k, self);
                break;
            }
        }
    }
}

// The officers' links, loyalty, service year, place and salary at the start of the game.
void SetUpPersons(EScenario scenario)
{
    const int32_t year = g_GameData.nGetCurrentYear();
    for (int32_t n = 0; n < kGamePersonNum; ++n) {
        CPerson* p = pcPerson(n);
        if (p == nullptr) {
            continue;
        }
        const EPerson self = static_cast<EPerson>(n);
        const bool made = IsMadeOrRegistered(n);
        if (p->IsShibou()) {
            for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
                p->SetMatePerson(i, static_cast<EPerson>(kNone));
            }
            SetPersonBrotherInLaw(p, kNone);
            for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
                p->SetFavorites(i, static_cast<EPerson>(kNone));
                p->SetHates(i, static_cast<EPerson>(kNone));
            }
        } else if (p->eGetMibun() != kMibunOutOfPlay) {
            for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
                const CPerson* spouse = pcPerson(p->eGetMatePerson(i));
                if (spouse != nullptr && spouse->IsShibou()) {
                    p->SetMatePerson(i, static_cast<EPerson>(kNone));
                }
            }
            if (made) {
                JoinSwornSibling(p);
                LinkSpouses(p, self);
            }
        }
        for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
            const CPerson* favorite = pcPerson(p->eGetFavorites(i));
            if (favorite != nullptr && IsDeadOrOut(favorite)) {
                p->SetFavorites(i, static_cast<EPerson>(kNone));
            }
            const CPerson* hated = pcPerson(p->eGetHates(i));
            if (hated != nullptr && IsDeadOrOut(hated)) {
                p->SetHates(i, static_cast<EPerson>(kNone));
            }
        }
        if (p->IsShibou()) {
            continue;
        }
        if (made) {
            if (pcValidDistrict(p->eGetDistrict()) != nullptr) {
                p->InitializeChuusei(p->eGetDistrict());
                p->pGetRecord()->SetMinMax<S::kShikanNen, kShikanNenMin, kShikanNenMax>(year);
            }
            if (p->eGetLocation() == kNone) {
                const int32_t mibun = p->eGetMibun();
                const int32_t city = n >= kFixedStartFirst ? kFixedStartCity
                                                           : quorfunc::RandI(kCityNum - 1, n, scenario, mibun, 0);
                quorfunc::ChangeMibun(self, static_cast<EMibun>(mibun), static_cast<ELocation>(city), 1);
            }
        }
        const CDistrict* district = pcBoundDistrict(p->eGetDistrict());
        if (district != nullptr) {
            int32_t wish = 0;
            p->CalcKibouHouroku(wish, district->eGetForce(), 1);
            p->pGetRecord()->SetMinMax<S::kHouroku, 0, kHourokuMax>(wish);
        }
    }
}

// Sworn-sibling groups: a dead or departed head hands the group on; a group with one living member
// left is dissolved.
void SettleSwornGroups()
{
    for (int32_t n = 0; n < kGamePersonNum; ++n) {
        const CPerson* p = pcPerson(n);
        const CPerson* head = p != nullptr ? pcPerson(p->nGetBrotherInLaw()) : nullptr;
        if (head == nullptr) {
            continue;
        }
        const int32_t q = p->nGetBrotherInLaw();
        if (IsDeadOrOut(head)) {
            quorfunc::DeadBrotherInLowOpe(static_cast<EPerson>(q));
            continue;
        }
        int32_t members = 0;
        CPerson* last = nullptr;
        for (int32_t m = 0; m < CPerson::kPersonNum; ++m) {
            CPerson* member = pcPerson(m);
            if (member != nullptr && !IsDeadOrOut(member) && member->nGetBrotherInLaw() == q) {
                ++members;
                last = member;
            }
        }
        if (members == 1) {
            SetPersonBrotherInLaw(last, kNone);
        }
    }
}

// The settings of the system data into the game block, each held to its range.
void CopySettings(const CGame& game)
{
    const CGameSystemData& sys = *game.pGetSystemData();
    struct SSetting {
        SRawField field;
        int32_t nValue;
        int32_t nMax;
    };
    const SSetting settings[] = {
        {SGameBlock::kGameLevel, game.nGetGameLevel(), 2},
        {SGameBlock::kLifespan, game.nGetLifeModel(), 2},
        {SGameBlock::kDeathInBattle, game.nGetDeathInBattleModel(), 2},
        {kBlockFemaleMode, game.nGetFemaleModel(), 1},
        {kBlockSwitch1, sys.nGetAt<CGameSystemData::kGameSwitch>(0), 1},
        {kBlockSwitch2, sys.nGetAt<CGameSystemData::kGameSwitch>(1), 1},
        {kBlockSwitch3, sys.nGetAt<CGameSystemData::kGameSwitch>(2), 1},
        {kBlockSwitch4, sys.nGetAt<CGameSystemData::kGameSwitch>(3), 1},
        {kBlockGameMode, game.nGetGameModel(), 1},
        {SGameBlock::kHistoryEventMode, game.nGetHisatoryEventModel(), 1},
        {kProductBoostGold, game.nGetGoldIncomel(), 3},
        {kProductBoostFood, game.nGetFoodIncomel(), 3},
        {kProductBoostSoldier, game.nGetSoldierIncomel(), 3},
    };
    SGameBlock* block = g_GameData.pGetGameBlock();
    for (const SSetting& s : settings) {
        SetRawField(block->aby, s.field, FuncMinMax(0, s.nValue, s.nMax));
    }
    const uint32_t flags = block->uiGet<SGameBlock::kGameFlags>();
    const bool batteki = FuncMinMax(0, game.IsBattekiFlag(), 1) != 0;
    const uint32_t newFlags = batteki ? flags | kGameFlagBatteki : flags & ~kGameFlagBatteki;
    block->Set<SGameBlock::kGameFlags>(static_cast<int32_t>(newFlags));
    block->Set<SGameBlock::kPlayTime>(0);
}

// Game mode 1: the officers not yet in service, outside the foreign tribes, start in random cities.
void ScatterPersons(EScenario scenario)
{
    for (int32_t n = 0; n < kGamePersonNum; ++n) {
        const CPerson* p = pcPerson(n);
        if (p == nullptr) {
            continue;
        }
        const int32_t mibun = p->eGetMibun();
        // A foreign district is 0..5; the field's other values (255 above all) name none.
        const uint32_t foreignerDistrict = static_cast<uint32_t>(p->eGetForeignerDistrict());
        const bool foreigner = foreignerDistrict < static_cast<uint32_t>(CPerson::kForeignerNum);
        const int32_t location = p->eGetLocation();
        const bool inForeignerCity = location >= kForeignerCityFirst && location <= kForeignerCityLast;
        if (mibun < kMibunMitoujou || mibun > kMibunZaiya || foreigner || inForeignerCity) {
            continue;
        }
        const int32_t city = quorfunc::RandI(kCityNum - 1, n, scenario, mibun, 0);
        quorfunc::ChangeMibun(static_cast<EPerson>(n), static_cast<EMibun>(mibun), static_cast<ELocation>(city), 1);
    }
}

// The scenarios that start everyone at the start year: those in play appear then, the undiscovered
// ones at random years from then on (not yet appeared when later).
void SpreadDebutYears(EScenario scenario)
{
    bool spread = false;
    for (int32_t s : kDebutScenarios) {
        spread = spread || s == scenario;
    }
    if (!spread) {
        return;
    }
    const int32_t startYear = g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kStartYear>();
    const int32_t start = FuncMinMax(kDebutYearMin, startYear, kDebutYearMax);
    for (int32_t n = 0; n < kGamePersonNum; ++n) {
        CPerson* p = pcPerson(n);
        if (p != nullptr && (p->IsGeneki() || p->IsZaiya())) {
            SetPersonDebutYear(p, start);
        }
    }
    for (int32_t n = 0; n < kGamePersonNum; ++n) {
        CPerson* p = pcPerson(n);
        const bool spreadRange = n < kDebutSpreadLimit || (n >= kFemaleFirst && n <= kFemaleLast);
        if (p == nullptr || !spreadRange || !p->IsMihakken()) {
            continue;
        }
        const int32_t spreadYears = quorfunc::RandI(nAdjustParam(kParamDebutSpread), n, 0, 0, 0);
        const int32_t debut = FuncMinMax(kDebutYearMin, start + spreadYears, kDebutYearMax);
        SetPersonDebutYear(p, debut);
        if (debut > start) {
            // The rules' status change has no way back to "not yet appeared": the status is set here
            // and the city's list of undiscovered officers gives him up.
            if (CCity* city = p->pGetLocationCity()) {
                city->RemoveStayer(CCity::STAYERS_MIHAKKEN, static_cast<EPerson>(n), 0);
            }
            SetPersonMibun(p, kMibunMitoujou);
        }
    }
}

// The scenario's facility assignments put into effect.
void CommitHouseWorkers()
{
    for (int32_t n = 0; n < kGamePersonNum; ++n) {
        CPerson* p = pcPerson(n);
        CHouse* house = p != nullptr ? pcBound(cGetHouseElement()->pcGetHouse(p->eGetHouse())) : nullptr;
        if (house != nullptr && house->IsDataValid()) {
            CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{house, p, nullptr, 0});
        }
    }
}

// The forces of made or registered rulers start with a new force's garrisons, gold and food.
void EquipNewForces()
{
    for (int32_t c = 0; c < kCityNum; ++c) {
        CCity* city = pcCity(c);
        const CForce* force = city != nullptr ? pcValidForce(city->eGetForce()) : nullptr;
        if (force != nullptr && IsMadeOrRegistered(force->eGetSovereign())) {
            city_util::InitNewForceCitySoldier(city, 1);
        }
    }
    bool done[kForceNum] = {};
    for (int32_t d = 0; d < static_cast<int32_t>(CDistrictElement::kCapacity); ++d) {
        CDistrict* district = pcValidDistrict(static_cast<EDistrict>(d));
        const EForce f = district != nullptr ? district->eGetForce() : static_cast<EForce>(kNone);
        if (pcValidForce(f) == nullptr || done[f] || !IsMadeOrRegistered(district->eGetSovereign())) {
            continue;
        }
        done[f] = true;
        ECity cities[kCityNum];
        const int32_t count = quorfunc::GatherForceManagingCity(f, cities);
        district_util::InitNewForceMoneyFood(district, static_cast<uint32_t>(count));
    }
}

// The special items: out of play in random cities unless the player takes them in; the last five
// always take part.
void PlaceSpecialItems(EScenario scenario)
{
    const auto placeIn = [scenario](CItem* item, int32_t n) {
        item->SetCity(static_cast<ECity>(quorfunc::RandI(kCityNum - 1, scenario, n, 0, 0)));
    };
    CItemElement* items = cGetItemElement();
    const auto pcItem = [items](int32_t n) { return pcValid(items->pcGetItem(static_cast<EItem>(n))); };
    for (int32_t n = kSpecialItemFirst; n <= kSpecialItemLast; ++n) {
        if (CItem* item = pcItem(n)) {
            placeIn(item, n);
            item->SetStatus(ITEM_STATUS_LOST);
        }
    }
    CMsgArgs question(kMsgSpecialItems);
    question.SetBase(0, pcItem(kSpecialItemFirst));
    const bool all = bYesNoNarration(CreateMessage(question), nullptr);
    for (int32_t n = all ? kSpecialItemFirst : kAlwaysItemFirst; n <= kSpecialItemLast; ++n) {
        if (CItem* item = pcItem(n)) {
            item->SetStatus(ITEM_STATUS_HIDDEN);
        }
    }
    for (int32_t n = kAlwaysItemFirst; n <= kSpecialItemLast; ++n) {
        if (CItem* item = pcItem(n); item != nullptr && item->eGetStatus() == ITEM_STATUS_HIDDEN) {
            placeIn(item, n);
        }
    }
}

// The starting secret-plan points: the player's force gets an extra at the lower difficulties (the
// game's difficulty, 0..2).
void SetStartHisakuPoints(EForce player, int32_t level)
{
    const int32_t base = nAdjustParam(kParamHisakuPointBase);
    const int32_t extra = level == 0   ? nAdjustParam(kParamHisakuPointEasy)
                          : level == 1 ? nAdjustParam(kParamHisakuPointNormal)
                                       : 0;
    for (int32_t f = 0; f < kForceNum; ++f) {
        if (CForce* force = pcValidForce(static_cast<EForce>(f))) {
            force->SetHisakuPoint(f == player ? base + extra : base);
        }
    }
}

// The computer's first assignment of officers in every city.
void AutoAssignAllCities()
{
    CStrategyAlgoManager* manager = g_pStrategyAlgoManager;
    if (manager == nullptr) {
        return;
    }
    if (manager->bCreate()) {
        for (int32_t c = 0; c < kCityNum; ++c) {
            CCity* city = pcCity(c);
            if (CStrategyHaizokuAlgo* algo = manager->pGetHaizokuAlgo(); algo != nullptr && city != nullptr) {
                algo->ExecuteAutoHaizoku(city, 0);
            }
        }
    }
    manager->Destory();
}

// Each technology's highest level reached: the highest base level of any force.
void SetTechnologyMaxima()
{
    CTechnologyElement* technologies = cGetTechnologyElement();
    const auto pcTechnology = [technologies](int32_t t) {
        return pcValid(technologies->pcGetTechnology(static_cast<ETechnology>(t)));
    };
    for (int32_t t = 0; t < CTechnology::kTechnologyNum; ++t) {
        if (CTechnology* technology = pcTechnology(t)) {
            technology->pGetRecord()->Set<STechnologySaveData::kMaxLevel>(0);
        }
    }
    for (int32_t f = 0; f < kForceNum; ++f) {
        const CForce* force = pcValidForce(static_cast<EForce>(f));
        for (int32_t t = 0; force != nullptr && t < CTechnology::kTechnologyNum; ++t) {
            if (CTechnology* technology = pcTechnology(t)) {
                const int32_t level = FuncMax(technology->nGetMaxLevel(), force->nGetTechnologyLevelBase(t));
                technology->pGetRecord()->SetMinMax<STechnologySaveData::kMaxLevel, 0, kTechnologyLevelMax>(level);
            }
        }
    }
}

// Whether every city 0..39 stands in the table exactly once.
bool IsCityPermutation(const int32_t (&table)[CGame::kCityOrderNum])
{
    bool seen[kCityNum] = {};
    for (int32_t c : table) {
        if (static_cast<uint32_t>(c) >= static_cast<uint32_t>(kCityNum) || seen[c]) {
            return false;
        }
        seen[c] = true;
    }
    return true;
}

// What the map shuffle moves from one city to another.
struct SCityContents {
    int32_t nDistrict;
    int32_t nTaishu;
    int32_t nSoldier;
    int32_t nWoundSoldier;
    int32_t anHeisou[CCity::kHeisouNum];
};

}  // namespace

bool CGame::bNewGame(EScenario scenario, EForce force)
{
    if (scenario == kNone || force == kNone || pcValidForce(force) == nullptr) {
        return false;
    }
    CGameData& gd = g_GameData;
    sndmgrPlaySE(static_cast<eSE_ID>(kSeNewGame), false, static_cast<eSE_CANCEL_TYPE>(quorfunc::kSeCancelType));
    ExecuteShuffle();
    gd.pGetGameBlock()->Set<SGameBlock::kGameKey>(static_cast<int32_t>(uiNewGameSeed() % kGameKeyModulus));

    for (int32_t f = 0; f < kForceNum; ++f) {
        if (CForce* each = pcBoundForce(static_cast<EForce>(f))) {
            each->SetPlayers(f == force);
        }
    }
    if (IsEditHaneiTactics()) {
        g_TacticsEditManager.StartupEditTactics(pGetWorkAllocator());
    }
    TurnDecideForceOrder();
    ShuffleForceOrder();
    if (nGetFemaleModel() == 1) {
        TakeOutFemaleOfficers();
    }
    SetUpPersons(scenario);
    SettleSwornGroups();
    CopySettings(*this);
    if (nGetGameModel() == 1) {
        ScatterPersons(scenario);
    }
    SpreadDebutYears(scenario);
    quorfunc::ChangeAllNewForceTaishu();
    if (nGetNewItem() == 0) {
        CItemEditManager::StartupEditItem(pGetWorkAllocator());
    }
    CommitHouseWorkers();
    EquipNewForces();
    PlaceSpecialItems(scenario);
    SetStartHisakuPoints(force, gd.pGetGameBlock()->nGet<SGameBlock::kGameLevel>());
    AutoAssignAllCities();
    SetTechnologyMaxima();

    // The opening of the game, the first of the reminiscences (the player's, so an important one).
    const CForce* player = pcValidForce(force);
    const EPerson sovereign = player != nullptr ? player->eGetSovereign() : static_cast<EPerson>(kNone);
    const CPerson* ruler = pcValidPerson(sovereign);
    const ECity rulerCity = ruler != nullptr ? ruler->eGetLocationCity() : static_cast<ECity>(kNone);
    quorfunc::RegistKaisou(kKaisouOpening, force, rulerCity, sovereign, 1, 0, nullptr, nullptr, nullptr);
    gd.RecreateAllTempData();
    FadeOut();
    return true;
}

void CGame::ExecuteShuffle()
{
    if (m_nMapShuffleMode == 0) {
        return;
    }
    if (!IsCityPermutation(m_anCityOrder)) {
        g_ErrLogFile.Write("map shuffle refused: the city order is not a permutation of the cities\n");
        return;
    }
    CGameData& gd = g_GameData;

    int32_t position[kCityNum];
    for (int32_t i = 0; i < kCityNum; ++i) {
        position[m_anCityOrder[i]] = i;
    }
    for (int32_t n = 0; n < CPerson::kPersonNum; ++n) {
        CPerson* p = pcPerson(n);
        // A serving officer standing in a city (a foreign city's code lies outside 0..39).
        if (p != nullptr && p->IsGeneki() && p->eGetLocation() >= 0 && p->eGetLocation() < kCityNum) {
            p->SetLocationCity(static_cast<ECity>(position[p->eGetLocation()]));
        }
    }

    SCityContents contents[kCityNum] = {};
    for (int32_t c = 0; c < kCityNum; ++c) {
        if (const CCity* city = pcCity(c)) {
            SCityContents& k = contents[c];
            k.nDistrict = city->eGetDistrict();
            k.nTaishu = city->eGetTaishu();
            k.nSoldier = city->nGetSoldier();
            k.nWoundSoldier = city->nGetWoundSoldier();
            for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
                k.anHeisou[arm] = city->nGetHeisouNum(static_cast<EHeisou>(arm));
            }
        }
    }
    for (int32_t i = 0; i < kCityNum; ++i) {
        CCity* city = pcCity(i);
        if (city == nullptr || pcCity(m_anCityOrder[i]) == nullptr) {
            continue;
        }
        const SCityContents& k = contents[m_anCityOrder[i]];
        city->SetDistrict(static_cast<EDistrict>(k.nDistrict));
        city->SetTaishu(static_cast<EPerson>(k.nTaishu));
        city->SetSoldier(k.nSoldier);
        city->SetWoundSoldier(k.nWoundSoldier);
        for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
            city->SetHeisouNum(static_cast<EHeisou>(arm), k.anHeisou[arm]);
        }
    }

    for (int32_t f = 0; f < kForceNum; ++f) {
        CForce* force = pcValidForce(static_cast<EForce>(f));
        if (force == nullptr) {
            continue;
        }
        force->SetUnionMember(false);
        for (int32_t k = 0; k < kForceNum; ++k) {
            force->SetNoWarfare(k, 0);
            force->SetAliance(k, 0);
            force->SetFriendship(k, 50);
        }
    }
    SGameBlock* block = gd.pGetGameBlock();
    block->Set<SGameBlock::kUnionField>(kNone);
    block->Set<SGameBlock::kUnionCounter>(0);

    gd.RecreateAllTempData();
    m_nShuffleWord = 0;
    for (int32_t i = 0; i < kCityOrderNum; ++i) {
        m_anCityOrder[i] = i;
    }
}
