// Officer growth, the province titles of a force's ruler, marriage and moving officers to a city.
#include "rules/quorfunc_growth.h"

#include <algorithm>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/skill.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_city_district.h"
#include "rules/quorfunc_gundan.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/str_enum_text.h"

namespace quorfunc {

namespace {

// Applies changes to single officers and tests what a force's ruler has earned. DoBushouGrowUp
// reads an ability through GetAbility, limits the gain by the tuning caps, stores it through
// SetGrow and then reports it. The two title tests change nothing, and ExecuteKonin writes both
// partners or neither. WarpBushou works in three passes whose order matters: it stops action units
// and counts district rulers, settles the districts those rulers leave, and moves the officers
// last, because the middle pass still reads the city each one is leaving.
constexpr EAdjustParam kParamGrowCap = static_cast<EAdjustParam>(447);
constexpr EAdjustParam kParamAbilityCap = static_cast<EAdjustParam>(448);
constexpr EAdjustParam kParamWorkGrowCap = static_cast<EAdjustParam>(449);
constexpr EAdjustParam kParamShuubokuSoldier = static_cast<EAdjustParam>(390);
constexpr int32_t kGrowMax = 120;
// Passed as number 0 of the growth narration when a skill was granted. Abilities use their own
// index 0 to 3 there, so this value must stay outside that range.
constexpr int32_t kShownSkill = 4;
constexpr int32_t kTriggerPetition = 0;
constexpr int32_t kSeGrowUp = 23;
constexpr int32_t kSeGrowCap = 21;
constexpr uint32_t kMsgGrowUpSpeech = 5149;
constexpr uint32_t kMsgGrowUp = 5156;
constexpr uint32_t kMsgGrowCap = 5157;
constexpr uint32_t kPersonSearchNum = 1300;

using realm_lookup::pcBoundPerson;

void PlaySe(int32_t se) {
    sndmgrPlaySE(static_cast<eSE_ID>(se), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

// Base value and growth of ability param (0..3); both 0 for any other param.
void GetAbility(const CPerson& person, int32_t param, int32_t& base, int32_t& grow) {
    switch (param) {
        case 0: base = person.nGetTousotsuBase(); grow = person.nGetTousotsuGrow(); return;
        case 1: base = person.nGetBuryokuBase(); grow = person.nGetBuryokuGrow(); return;
        case 2: base = person.nGetChiryokuBase(); grow = person.nGetChiryokuGrow(); return;
        case 3: base = person.nGetSeijiBase(); grow = person.nGetSeijiGrow(); return;
        default: base = 0; grow = 0; return;
    }
}

// Writes the growth part alone; the base value is left as it is. A param outside 0..3 is ignored,
// which matches the zeros GetAbility gives for it.
void SetGrow(CPerson& person, int32_t param, int32_t grow) {
    switch (param) {
        case 0: person.SetTousotsuGrow(grow); return;
        case 1: person.SetBuryokuGrow(grow); return;
        case 2: person.SetChiryokuGrow(grow); return;
        case 3: person.SetSeijiGrow(grow); return;
        default: return;
    }
}

// The name of the design of the building the officer works in; empty when none.
void GetWorkDesignName(const CPerson& person, char* buffer, uint32_t size) {
    // The buffer is terminated before any lookup, so the early return below still leaves a valid
    // empty string for the message arguments.
    buffer[0] = '\0';
    const CHouse* house = pcBound(cGetHouseElement()->pcGetHouse(person.eGetHouse()));
    if (house == nullptr || house->eGetDesign() == -1 ||
        cGetHouseDesignElement()->pcGetHouseDesign(house->eGetDesign()) == nullptr) {
        return;
    }
    design_util::GetDesignNameStr(buffer, size, house->eGetDesign());
}

const char* strSkillName(ESkill skill) {
    const CSkill* record = pcBound(cGetSkillElement()->pcGetSkill(skill));
    return record != nullptr ? record->strGetName() : "";
}

// The grade of a rank; 0 when the rank has no record.
int32_t nRankIkai(ERank rank) {
    const CRank* record = pcBound(cGetRankElement()->pcGetRank(rank));
    return record != nullptr ? record->nGetIkai() : 0;
}

// The force's ruler, or null when the force or his record is missing.
const CPerson* pForceRuler(const CForce* force) {
    return force != nullptr ? pcBoundPerson(force->eGetSovereign()) : nullptr;
}

// The district the officer rules, or null.
CDistrict* pRuledDistrict(const CPerson& person) {
    CDistrict* district = pcBound(cGetDistrictElement()->pcGetDistrict(person.eGetDistrict()));
    // A district number in the officer's record shows membership, which ordinary officers have
    // too. The comparison with the district's ruler is what singles out the one who governs it.
    if (district == nullptr || !district->IsDataValid() || district->eGetRuler() != person.eGetNumber()) {
        return nullptr;
    }
    return district;
}

// The highest free spouse slot (2, then 1, then 0); -1 when all are taken.
int32_t nFreeMateSlot(const CPerson& person) {
    // The counter is signed so that it can step below 0 and end the loop.
    for (int32_t i = static_cast<int32_t>(CPerson::kMateNum) - 1; i >= 0; --i) {
        if (person.eGetMatePerson(static_cast<uint32_t>(i)) == -1) {
            return i;
        }
    }
    return -1;
}

}  // namespace

void DoBushouGrowUp(EPerson person, EParamPerson param, int32_t amount, ESkill skill, EGrowUpTrigger trigger,
                    int32_t speech, int32_t narrate) {
    // The unsigned cast turns a negative number such as -1 into a huge one, so one comparison
    // rejects both ends of the range. A negative amount asks for a skill, hence it needs one to be
    // named.
    if (static_cast<uint32_t>(person) >= static_cast<uint32_t>(CPerson::kPersonNum) || (amount < 0 && skill == -1)) {
        return;
    }
    CPerson* officer = pcBoundPerson(person);
    if (officer == nullptr) {
        return;
    }
    const int32_t growCap = nGetAdjustParam(kParamGrowCap);
    const int32_t abilityCap = nGetAdjustParam(kParamAbilityCap);
    const int32_t workGrowCap = nGetAdjustParam(kParamWorkGrowCap);
    int32_t base = 0;
    int32_t grow = 0;
    GetAbility(*officer, param, base, grow);

    int32_t gain = 0;
    if (trigger == kTriggerPetition) {
        // Two limits apply to a petition: the growth alone and base plus growth. With amount 5,
        // growth 18, base 79 and caps of 20 and 100, the room is 2 and 3, so the gain is 2.
        // Holding each room at 0 keeps an officer already over a cap from losing growth.
        gain = std::min({amount, std::max(0, growCap - grow), std::max(0, abilityCap - grow - base)});
    } else {
        // The other triggers are limited by growth alone; the base plays no part. With a negative
        // amount the gain comes out negative as well, which the skill branch ignores and the cap
        // narration excludes by asking for at least 1.
        gain = std::min(amount, std::max(0, workGrowCap - grow));
    }
    // An officer with no room left ends here, before the speech, sound and narration. When a skill
    // is named, the call goes on even with a gain of 0.
    if (gain == 0 && skill == -1) {
        return;
    }

    const bool isAbility = static_cast<uint32_t>(param) < static_cast<uint32_t>(CPerson::kAbilityNum);
    int32_t shown = -1;
    // The sign of amount alone picks the branch. A skill passed together with an amount of 0 or
    // more is not granted; it merely supplies the name for the narration.
    if (amount >= 0) {
        if (isAbility) {
            SetGrow(*officer, param, std::min(kGrowMax, grow + gain));
            shown = param;
        }
    } else {
        // Clamping keeps the index inside the officer's skill array, whatever number the caller
        // passes.
        const int32_t word = std::clamp(static_cast<int32_t>(skill), 0, static_cast<int32_t>(CPerson::kSkillNum) - 1);
        officer->pGetRecord()->SetAt<SPersonSaveData::kSkill>(static_cast<uint32_t>(word), 1);
        shown = kShownSkill;
    }

    // Tested after the growth or skill is stored, so the officer changes whether or not the game
    // is running. It holds back the messages, while the sounds depend on speech and narrate.
    const bool running = pGetGame()->isGameRunning();
    if (speech != 0) {
        PlaySe(kSeGrowUp);
        if (running) {
            char design[SHouseDesignSaveData::kNameBytes + 1];
            GetWorkDesignName(*officer, design, sizeof(design));
            CMsgArgs args(kMsgGrowUpSpeech);
            args.SetBase(0, officer);
            args.SetBase(1, pcBoundPerson(officer->eGetSovereign()));
            args.SetNum(0, trigger);
            args.SetStr(0, design);
            PersonMes(officer, CreateMessage(args), 1, 0);
        }
    }
    if (narrate != 0) {
        if (running) {
            CMsgArgs args(kMsgGrowUp);
            args.SetBase(0, officer);
            args.SetNum(0, shown);
            args.SetNum(1, amount);
            args.SetStr(0, strSkillName(skill));
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        // The cap is tested on the sums before a growth is held to its maximum.
        if (gain >= 1 && isAbility && (grow + gain >= growCap || base + grow + gain >= abilityCap)) {
            // Reached when this gain brought the growth or the total to a cap. Growth 18 with a
            // gain of 2 meets a growth cap of 20. The petition caps are the ones compared, even if
            // another trigger's own cap limited the gain.
            PlaySe(kSeGrowCap);
            if (running) {
                CMsgArgs args(kMsgGrowCap);
                args.SetBase(0, officer);
                args.SetNum(0, param);  // the ability, for a text that names it in its own words
                args.SetStr(0, str::strGetParamPerson(param));
                Narration(CreateMessage(args), nullptr, 1, 0);
            }
        }
    }
}

bool IsGettableShuushishi(const CForce* force) {
    const CPerson* ruler = pForceRuler(force);
    if (ruler == nullptr) {
        return false;
    }
    // A ruler whose rank has no record skips the grade comparison and can still qualify. Otherwise
    // an equal grade is already too high, so the title is offered strictly as a promotion.
    if (pcBound(cGetRankElement()->pcGetRank(ruler->eGetRank())) != nullptr &&
        nRankIkai(ruler->eGetRank()) >= nRankIkai(kRankShuushishi)) {
        return false;
    }
    int32_t count = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&count);
    for (int32_t i = 0; i < count; ++i) {
        const CDistrict* district = districts[i];
        if (district == nullptr) {
            continue;
        }
        // One principal city in any of the force's districts is enough, so the walk ends at the
        // first one found.
        for (int32_t k = 0; k < district->nGetManagingCityNum(); ++k) {
            const CCity* city = district->pcGetManagingCity(k);
            if (city != nullptr && city->IsPrincipalCity()) {
                return true;
            }
        }
    }
    return false;
}

bool IsGettableShuuboku(const CForce* force) {
    const CPerson* ruler = pForceRuler(force);
    if (ruler == nullptr) {
        return false;
    }
    // Holding exactly the inspector's rank is required; a ruler of another rank is refused even if
    // his grade is lower. The grade test then makes sure the new title is a step up in the rank
    // table.
    if (ruler->eGetRank() != kRankShuushishi || nRankIkai(ruler->eGetRank()) >= nRankIkai(kRankShuuboku)) {
        return false;
    }
    return force->CalcTotalAllSoldier() >= nGetAdjustParam(kParamShuubokuSoldier);
}

void ExecuteKonin(EPerson a, EPerson b) {
    CPerson* first = pcBoundPerson(a);
    CPerson* second = pcBoundPerson(b);
    // An officer is never married to himself.
    if (first == nullptr || second == nullptr || a == b) {
        return;
    }
    // Both slots are looked up before either record is written, so a full partner leaves no
    // one-sided marriage. The slots may differ: an officer whose slot 2 is taken can use slot 1
    // while the other uses slot 2.
    const int32_t slotA = nFreeMateSlot(*first);
    const int32_t slotB = nFreeMateSlot(*second);
    if (slotA < 0 || slotB < 0) {
        return;
    }
    first->SetMatePerson(static_cast<uint32_t>(slotA), b);
    second->SetMatePerson(static_cast<uint32_t>(slotB), a);
}

void WarpBushou(const EPerson* persons, int32_t count, ECity city) {
    const CCity* target = pcBound(cGetCityElement()->pcGetCity(city));
    if (persons == nullptr || count < 1 || target == nullptr) {
        return;
    }
    int32_t rulers = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = pcBoundPerson(persons[i]);
        if (person == nullptr) {
            continue;
        }
        // The location number encodes the action unit as an offset from the first unit location,
        // so subtracting that start gives the unit's own number.
        if (person->pGetLocationActionUnit() != nullptr) {
            StopBushouUnit(static_cast<EActionUnit>(person->eGetLocation() - CPerson::kLocationActionUnitFirst), 1);
        }
        if (pRuledDistrict(*person) != nullptr) {
            ++rulers;
        }
    }
    if (rulers > 0) {
        // The officers moved together are never chosen to rule the districts they leave.
        int32_t excluded[kPersonSearchNum] = {};
        for (int32_t i = 0; i < count; ++i) {
            // Officer numbers can run past the end of this array, and an empty entry may be
            // negative. The unsigned comparison keeps both from writing outside it.
            if (static_cast<uint32_t>(persons[i]) < kPersonSearchNum) {
                excluded[persons[i]] = 1;
            }
        }
        for (int32_t i = 0; i < count; ++i) {
            const CPerson* person = pcBoundPerson(persons[i]);
            if (person == nullptr || person->pGetLocationGunzei() != nullptr) {
                continue;
            }
            CDistrict* district = pRuledDistrict(*person);
            // Read after the first pass, so it reflects where the officer stands once his action
            // unit was stopped. City numbers occupy the locations from 0 up to kLocationCityNum;
            // anyone elsewhere needs no district settled here.
            const int32_t where = person->eGetLocation();
            if (district == nullptr || where < 0 || where >= CPerson::kLocationCityNum) {
                continue;
            }
            const CCity* from = cGetCityElement()->pcGetCity(static_cast<ECity>(where));
            // A move inside one district leaves its ruler in place, so nothing has to be settled.
            if (from == nullptr || from->eGetDistrict() == target->eGetDistrict()) {
                continue;
            }
            const EDistrict own = person->eGetDistrict();
            // The force's ruler keeps his district and draws the target city into it, whereas any
            // other district ruler gives up his post and a successor is sought.
            if (person->IsSovereign()) {
                ChangeCityDistrict(city, own, 1, 0, 1, nullptr);
                continue;
            }
            const EPerson next = SelectRuler(own, excluded);
            // A successor with a record takes over. The value -1 means nobody was found, and the
            // district is merged into one that CombineGundan chooses itself. Any other number
            // without a record leaves the district unchanged.
            if (pcBoundPerson(next) != nullptr) {
                district->SetRuler(next);
            } else if (next == -1) {
                CombineGundan(own, static_cast<EDistrict>(-1));
            }
        }
    }
    // The move comes last, once the districts are settled. The status is read afresh for each
    // officer and passed back unchanged, so his place is what this call asks to change.
    for (int32_t i = 0; i < count; ++i) {
        const CPerson* person = pcBoundPerson(persons[i]);
        if (person != nullptr) {
            ChangeMibun(persons[i], person->eGetMibun(), static_cast<ELocation>(city), 0);
        }
    }
}

}  // namespace quorfunc
