// The officers' monthly update: recovery and illness of age, the loyalty captives lose, and the
// refusals that run out.
#include "strategy/turn/turn_person_update.h"

#include <algorithm>
#include <cstdint>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "strategy/turn/turn_officer_step_util.h"
#include "strategy/turn/turn_realm_report.h"
#include "text/msg_args.h"

namespace {

using realm_lookup::pcValidDistrict;
using realm_lookup::pcValidPerson;

constexpr int32_t kUpdateParamRecovery = 23;   // monthly recovery chance, percent
constexpr int32_t kUpdateParamIllness = 24;    // illness chance per year past the death year, percent
constexpr int32_t kUpdateParamRefusal = 1206;  // months after which a refusal ends
constexpr int32_t kUpdateSeRecovery = 23;
constexpr int32_t kUpdateSeIllness = 25;
constexpr uint32_t kUpdateMsgRecovery = 10044;
constexpr uint32_t kUpdateMsgIllness = 10045;
constexpr int32_t kUpdateHealthy = 0;
constexpr int32_t kUpdateWounded = 1;
constexpr int32_t kUpdateIll = 2;
// No illness of age in a game's first year.
constexpr int32_t kUpdateIllnessFromMonth = 12;
// The kinship from which the holder's sovereign spares a captive: close kin and nearer.
constexpr int32_t kUpdateSparedRelation = 2;
// The duty and the affinity band of a captive who loses nothing.
constexpr int32_t kUpdateLoyalGiri = 4;
constexpr int32_t kUpdateCloseBand = 0;
constexpr int32_t kUpdateRefusalCounterMax = 255;

void SetHealth(CPerson& person, int32_t health) {
    person.pGetRecord()->SetMinMax<SPersonSaveData::kHealth, kUpdateHealthy, kUpdateIll>(health);
}

// His speech of message to his sovereign after the sound effect; no speech without a sovereign.
void TellHealth(const CPerson& person, int32_t sound, uint32_t message) {
    turn_realm::PlaySE(sound);
    if (const CPerson* sovereign = pcValidPerson(person.eGetSovereign())) {
        CMsgArgs args(message);
        args.SetBase(0, &person);
        args.SetBase(1, sovereign);
        turn_realm::Speak(&person, args);
    }
}

bool IsInDistrict(const CPerson& person, const CDistrict* district) {
    return district != nullptr && person.eGetDistrict() == district->eGetNumber();
}

void UpdateHealth(CPerson& person, const CDistrict* userDistrict, int32_t recovery, int32_t illness) {
    const EPerson number = person.eGetNumber();
    const int32_t health = person.nGetHealth();
    if (health == kUpdateWounded || health == kUpdateIll) {
        if (recovery > nGetRandEkibyouOrKaifuku(number)) {
            if (person.IsGeneki() && IsInDistrict(person, userDistrict)) {
                TellHealth(person, kUpdateSeRecovery, kUpdateMsgRecovery);
            }
            SetHealth(person, kUpdateHealthy);
        }
        return;
    }
    if (g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>() == SGameBlock::kLifespanNoDeath ||
        turn_officer_step::nElapsedMonths() < kUpdateIllnessFromMonth) {
        return;
    }
    const int32_t deathYear = person.CalcDeathYear();
    const int32_t year = g_GameData.nGetCurrentYear();
    const int32_t draw = nGetRandEkibyouOrKaifuku(number);
    if (year < deathYear || int64_t{illness} * (std::max(0, year - deathYear) + 1) <= draw) {
        return;
    }
    if (IsInDistrict(person, userDistrict)) {
        TellHealth(person, kUpdateSeIllness, kUpdateMsgIllness);
    }
    SetHealth(person, kUpdateIll);
}

// A captive loses loyalty to the sovereign who holds him, unless he is that sovereign's close kin.
void UpdateCaptivity(CPerson& person) {
    const EPerson number = person.eGetNumber();
    const EPerson sovereign = person.eGetSovereign();
    if (quorfunc::CalcBloodRelation(number, sovereign, 0) >= kUpdateSparedRelation ||
        pcValidDistrict(person.eGetDistrict()) == nullptr || !person.IsHoryo()) {
        return;
    }
    const int32_t band = quorfunc::CalcAffinity(number, sovereign);
    const int32_t giri = person.nGetGiri();
    if (giri == kUpdateLoyalGiri && band == kUpdateCloseBand) {
        return;
    }
    turn_officer_step::AddChuusei(person, -std::max(1, (band + 1) / 2 + (kUpdateLoyalGiri - giri) / 2));
}

// The months of a refusal count up until parameter 1206, when the refusal ends.
void UpdateRefusal(CPerson& person, int32_t limit) {
    const int32_t counter = person.nGetRefusalForceCounter();
    if (counter >= limit) {
        person.SetRefusalForce(static_cast<EForce>(-1));
        person.SetRefusalForceCounter(0);
    } else if (person.eGetRefusalForce() != -1) {
        person.SetRefusalForceCounter(std::min(kUpdateRefusalCounterMax, counter + 1));
    }
}

}  // namespace

int32_t nGetRandEkibyouOrKaifuku(EPerson officer) { return quorfunc::RandI(99, officer, 0, 0, 0); }

void TurnUpdateBushouData() {
    const int32_t recovery = nAdjustParam(kUpdateParamRecovery);
    const int32_t illness = nAdjustParam(kUpdateParamIllness);
    const int32_t refusalLimit = nAdjustParam(kUpdateParamRefusal);
    const CDistrict* userDistrict = quorfunc::pGetUserDistrict();
    for (int32_t p = 0; p < CPerson::kSearchPersonNum; ++p) {
        CPerson* person = pcValidPerson(static_cast<EPerson>(p));
        if (person == nullptr) {
            continue;
        }
        const int32_t status = person->eGetMibun();
        if (status >= kMibunMihakken && status <= kMibunHoryo) {
            UpdateHealth(*person, userDistrict, recovery, illness);
            UpdateCaptivity(*person);
        }
        UpdateRefusal(*person, refusalLimit);
    }
}
