// A district's judgement of officers: the skills its force already has and whether an officer is
// worth taking into service.
#include <algorithm>
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/district.h"

namespace {

constexpr int32_t kSkillNum = 20;
constexpr int32_t kUsefullAbility = 80;
constexpr int32_t kUsefullTousotsuSeiji = 70;

}  // namespace

void CDistrict::GatherHaveSkills(int32_t (&flags)[20]) const {
    std::fill(std::begin(flags), std::end(flags), 0);
    const EForce force = eGetForce();
    if (cGetForceElement()->pcGetForce(force) == nullptr) {
        return;
    }
    for (int32_t d = 0; d < 40; ++d) {
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(d));
        if (district == nullptr || district->eGetForce() != force) {
            continue;
        }
        for (int32_t c = 0; c < district->nGetManagingCityNum(); ++c) {
            const CCity* city = district->pcGetManagingCity(c);
            if (city == nullptr) {
                continue;
            }
            for (int32_t i = 0; const CPerson* person = city->pcGetStayer(CCity::STAYERS_GENEKI, i); ++i) {
                for (int32_t k = 0; k < kSkillNum; ++k) {
                    if (person->IsGetSkills(static_cast<ESkill>(k))) {
                        flags[k] = 1;
                    }
                }
            }
        }
    }
}

bool CDistrict::IsUsefullBushou(EPerson number) const {
    const CPerson* person = cGetPersonElement()->pcGetPerson(number);
    if (person == nullptr) {
        return false;
    }
    const int32_t tousotsu = person->nGetTousotsuBG();
    const int32_t seiji = person->nGetSeijiBG();
    if (std::max({tousotsu, person->nGetBuryokuBG(), person->nGetChiryokuBG(), seiji}) >= kUsefullAbility ||
        std::max(tousotsu, seiji) >= kUsefullTousotsuSeiji) {
        return true;
    }
    int32_t have[kSkillNum];
    GatherHaveSkills(have);
    for (int32_t k = 0; k < kSkillNum; ++k) {
        if (have[k] == 0 && person->IsGetSkills(static_cast<ESkill>(k))) {
            return true;
        }
    }
    return false;
}
