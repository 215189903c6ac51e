// Officers entering the realm each January: joining a relative's force, or undiscovered.
#include "core/system/cafe_system.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/scenario_kind.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/cmd_params.h"
#include "strategy/turn/turn_bushou_life.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/text_copy.h"
#include "ui/dialogs/hanyou_still.h"

namespace {

constexpr int32_t kToujouPersonNum = CPerson::kSearchPersonNum;
constexpr int32_t kToujouSeJoin = 23;
constexpr int32_t kToujouStillMale = 3;
constexpr int32_t kToujouStillFemale = 4;
constexpr uint32_t kToujouMsgJoin = 10030;
constexpr uint32_t kToujouMsgSummary = 10010;
// Shown in place of a city's name where there is none.
constexpr const char kToujouDashText[] = "\x81\x7c";

CPerson* pToujouPerson(EPerson p) { return pcValid(g_GameData.cGetPersonElement()->pcGetPerson(p)); }

// The sovereign of the newcomer's blood who takes him in: sharing his father first, then the elder,
// then the lower number; -1 without one.
EPerson eFindToujouSovereign(CPerson& person) {
    static EPerson s_aeToujouCandidate[kToujouPersonNum];
    uint32_t count = 0;
    const EPerson self = person.eGetNumber();
    for (int32_t q = 0; q < kToujouPersonNum; ++q) {
        const CPerson* candidate = pToujouPerson(static_cast<EPerson>(q));
        if (candidate != nullptr && candidate->IsSovereign() &&
            (candidate->IsSameBloodRelation(self) || candidate->IsSameFather(self))) {
            s_aeToujouCandidate[count++] = static_cast<EPerson>(q);
        }
    }
    if (count == 0) {
        return kNoPerson;
    }
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SAME_FATHER, PERSONSORT_BIRTH_YEAR, PERSONSORT_NUMBER};
    static constexpr int32_t kAscending[] = {0, 1, 1};
    sort_func::SetTmpPerson(&person);
    sort_func::bPersonSort(s_aeToujouCandidate, count, kKeys, kAscending, 3, kNoPerson, nullptr, nullptr);
    sort_func::SetTmpPerson(nullptr);
    return s_aeToujouCandidate[0];
}

// The relative the newcomer joins: the last of his spouses who serves a force, else his father, else
// his mother (either in a force or a foreign force), else a sovereign of his blood; -1 without one.
EPerson eFindToujouRelative(CPerson& person) {
    EPerson relative = kNoPerson;
    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        const EPerson mate = person.eGetMatePerson(i);
        const CPerson* spouse = pToujouPerson(mate);
        if (spouse != nullptr && spouse->eGetForce() != -1) {
            relative = mate;
        }
    }
    if (relative != kNoPerson) {
        return relative;
    }
    for (const EPerson parent : {person.eGetFather(), person.eGetMother()}) {
        const CPerson* p = pToujouPerson(parent);
        if (p != nullptr && (p->eGetForce() != -1 || p->eGetForeignerForce() != -1)) {
            return parent;
        }
    }
    return eFindToujouSovereign(person);
}

// Places the newcomer with the relative: in the city where the relative belongs (a captive relative:
// where his captor's sovereign belongs), else in that foreign city. Only a city 0..39 or an existing
// foreign city 0..5 counts; otherwise he stays as he is and false is returned. city receives the
// city he went to, -1 for a foreign city.
bool bPlaceToujouPerson(CPerson& person, const CPerson& relative, ECity& city) {
    const EPerson anchor = relative.IsHoryo() ? relative.eGetSovereign() : relative.eGetNumber();
    const ECity shozoku = quorfunc::eGetPersonShozokuCity(anchor);
    const EForeignerCity foreign = quorfunc::eGetPersonShozokuForeignerCity(anchor);
    if (shozoku >= 0 && shozoku < CCity::kCityNum) {
        quorfunc::ChangeBushouDistrict(person.eGetNumber(), relative.eGetDistrict(), static_cast<ELocation>(shozoku),
                                       static_cast<EMibun>(kMibunGeneki), 0, 0, 0,
                                       static_cast<EForeignerDistrict>(kNoIndex));
        city = shozoku;
        return true;
    }
    if (foreign >= 0 && foreign < CPerson::kForeignerNum) {
        const CForeignerCity* place = pcBound(g_GameData.cGetForeignerCityElement()->pcGetForeignerCity(foreign));
        if (place != nullptr) {
            quorfunc::ChangeBushouDistrict(
                person.eGetNumber(), static_cast<EDistrict>(kNoIndex),
                static_cast<ELocation>(CPerson::kLocationForeignerCityFirst + place->eGetNumber()),
                static_cast<EMibun>(kMibunGeneki), 0, 1, 0, place->eGetForeignerDistrict());
            city = static_cast<ECity>(kNoIndex);
            return true;
        }
    }
    return false;
}

// Undiscovered, with no loyalty and no district: searches may find him later.
void HideToujouPerson(CPerson& person) {
    person.SetChuusei(0);
    person.pGetRecord()->Set<SPersonSaveData::kDistrict>(kNoIndex);
    quorfunc::ChangeMibun(person.eGetNumber(), static_cast<EMibun>(kMibunMihakken), static_cast<ELocation>(kNoIndex),
                          0);
}

ovra::IMemoryAllocator* pToujouAllocator() {
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

// The player hears of a newcomer who joined his force and confirms the appointment; the first of the
// month comes with the still picture.
void PresentToujouJoin(CPerson& person, ECity city, bool first) {
    if (first) {
        sndmgrPlaySE(static_cast<eSE_ID>(kToujouSeJoin), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        CHanyouStill still;
        still.Open(person.nGetSex() == 0 ? kToujouStillMale : kToujouStillFemale);
    }
    CMsgArgs args(kToujouMsgJoin);
    args.SetBase(0, &person);
    args.SetBase(1, pToujouPerson(person.eGetSovereign()));
    PersonMes(&person, CreateMessage(args), 1, 0);

    SStrategyTouyouCmdParam param{};
    param.pPerson = nullptr;
    param.pTarget = &person;
    param.eHouse = static_cast<EHouse>(kNoIndex);
    const CCity* place = city >= 0 ? pcBound(g_GameData.cGetCityElement()->pcGetCity(city)) : nullptr;
    CopyText(param.szTargetCity, SStrategyTouyouCmdParam::kCityTextSize - 1,
             place != nullptr ? place->strGetName() : kToujouDashText);
    CopyText(param.szHouseCity, SStrategyTouyouCmdParam::kCityTextSize - 1, kToujouDashText);
    param.anDialog[0] = 0;
    param.anDialog[1] = 0;
    CStrategyTouyouCmdCtrl::DoKakunin2(pToujouAllocator(), param);
}

}  // namespace

void TurnBushouToujou() {
    CGameData& gd = g_GameData;
    if (gd.eGetCurrentMonth() != 0) {
        return;
    }
    CForce* user = pcBound(quorfunc::pGetUserForce());
    const EForce userForce = user != nullptr ? user->eGetNumber() : static_cast<EForce>(kNoIndex);
    const bool virtualScenario =
        IsVirtualScenario(static_cast<EScenario>(gd.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>())) != 0;
    const int32_t year = gd.nGetCurrentYear();
    int32_t joined = 0;
    CPerson* representative = nullptr;

    for (int32_t p = 0; p < kToujouPersonNum; ++p) {
        CPerson* person = pToujouPerson(static_cast<EPerson>(p));
        if (person == nullptr || !person->IsMitoujou() || year < person->nGetDebutYear()) {
            continue;
        }
        const CPerson* relative = virtualScenario ? nullptr : pToujouPerson(eFindToujouRelative(*person));
        if (relative == nullptr) {
            HideToujouPerson(*person);
            continue;
        }
        ECity city = static_cast<ECity>(kNoIndex);
        if (!bPlaceToujouPerson(*person, *relative, city)) {
            continue;
        }
        if (user == nullptr || relative->eGetForce() != userForce) {
            continue;
        }
        PresentToujouJoin(*person, city, joined == 0);
        if (representative == nullptr || person->nGetNatureRank() > representative->nGetNatureRank() ||
            (person->nGetNatureRank() == representative->nGetNatureRank() &&
             person->eGetNumber() < representative->eGetNumber())) {
            representative = person;
        }
        ++joined;
    }

    if (user != nullptr && joined >= 1) {
        CMsgArgs args(kToujouMsgSummary);
        args.SetBase(0, representative);
        args.SetBase(0, user);
        args.SetNum(0, joined);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}
