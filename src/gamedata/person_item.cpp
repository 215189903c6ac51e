// An officer's skills, the city technologies that reach him and the effects of the items he holds.
#include <bit>
#include <cstdint>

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

bool CPerson::bSkillWordSet(int32_t s) const {
    return nGetSkillWord(static_cast<uint32_t>(FuncMinMax<int32_t>(0, s, static_cast<int32_t>(kSkillNum) - 1))) != 0;
}

bool CPerson::IsGetSkills(ESkill s) const {
    if (bSkillWordSet(s)) {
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

uint32_t CPerson::uiGetSkills(uint32_t mask) const {
    // The skills below the word count read their own words; every skill above reads the last word,
    // so one test of it answers them all.
    constexpr uint32_t kWordSkills = (1u << kSkillNum) - 1u;
    uint32_t held = 0;
    for (uint32_t rest = mask & kWordSkills; rest != 0; rest &= rest - 1u) {
        const uint32_t s = static_cast<uint32_t>(std::countr_zero(rest));
        if (nGetSkillWord(s) != 0) {
            held |= 1u << s;
        }
    }
    if ((mask & ~kWordSkills) != 0 && nGetSkillWord(kSkillNum - 1u) != 0) {
        held |= mask & ~kWordSkills;
    }
    for (const CItem* item = m_pcItemTop; item != nullptr && (mask & ~held) != 0; item = item->pcGetNext()) {
        const uint32_t s = static_cast<uint32_t>(item->eGetSkill());
        if (s < 32u) {
            held |= mask & 1u << s;
        }
    }
    constexpr uint32_t kCityTechSkills = ((1u << (kCityTechSkillLast + 1)) - 1u) & ~((1u << kCityTechSkillFirst) - 1u);
    for (uint32_t rest = mask & ~held & kCityTechSkills; rest != 0; rest &= rest - 1u) {
        const int32_t s = std::countr_zero(rest);
        if (IsCityTechEnabled(static_cast<ECityTech>(s - kCityTechSkillFirst))) {
            held |= 1u << static_cast<uint32_t>(s);
        }
    }
    return held;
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
