// An officer's skills, the city technologies that reach him and the effects of the items he holds.
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"

namespace {

using S = SPersonSaveData;

// The skills a city technology grants: technology t (0..4) grants skill 12 + t.
constexpr int32_t kCityTechSkillFirst = 12;
constexpr int32_t kCityTechSkillLast = 16;
constexpr uint32_t kCityTechNum = 37;
// The effect title of items that make every retreat succeed.
constexpr int32_t kItemEffectAlwaysRetreat = 4;

}  // namespace

bool CPerson::IsGetSkills(ESkill s) const {
    const uint32_t word = static_cast<uint32_t>(FuncMinMax<int32_t>(0, s, static_cast<int32_t>(kSkillNum) - 1));
    if (nGetSkillWord(word) != 0) {
        return true;
    }
    for (const CItem* item = m_pcItemTop; item != nullptr; item = item->pcGetNext()) {
        if (item->eGetSkill() == s) {
            return true;
        }
    }
    if (s >= kCityTechSkillFirst && s <= kCityTechSkillLast) {
        return IsCityTechEnabled(static_cast<ECityTech>(s - kCityTechSkillFirst));
    }
    return false;
}

bool CPerson::IsCityTechEnabled(ECityTech t) const {
    if (static_cast<uint32_t>(t) >= kCityTechNum || !IsGeneki() || eGetForeignerDistrict() != -1) {
        return false;
    }
    const CCity* city = pGetLocationCity();
    return city != nullptr && city->IsCityTechEnabled(t);
}

int32_t CPerson::nGetItemEffect(EItemEffect k) const {
    int32_t best = 0;
    for (const CItem* item = m_pcItemTop; item != nullptr; item = item->pcGetNext()) {
        if (item->eGetEffectTitle() == k) {
            best = FuncMax(best, item->nGetEffectValue());
        }
    }
    return best;
}

bool CPerson::IsAlwaysRetreat() const {
    for (const CItem* item = m_pcItemTop; item != nullptr; item = item->pcGetNext()) {
        if (item->eGetEffectTitle() == kItemEffectAlwaysRetreat) {
            return true;
        }
    }
    return false;
}

bool CPerson::IsShikanForeigner(EForeigner k) const {
    if (k < 0 || k >= kForeignerNum) {
        return false;
    }
    // Tribe k's flag is bit 31 - k of the word, bit 5 - k of the six-bit field.
    return ((m_pRecord->nGet<S::kShikanForeigner>() >> (5 - k)) & 1) != 0;
}
