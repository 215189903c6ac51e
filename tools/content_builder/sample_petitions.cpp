// The sample realms' petition table: 100 petitions made by rule with invented names. The first 60
// train an ability (each ability in turn, at fifteen places), the other 40 teach one of the 20
// skills (each named as the skill's teaching, then as its secret art) to an officer who
// reaches a value in the ability they train; costs, wound risks, the fame they need and the fame they
// bring rise with the petition's number.
#include <cstdint>
#include <iterator>
#include <string>

#include "content_builder/catalogue_names.h"
#include "content_builder/sample_records.h"
#include "gamedata/petition.h"

namespace content_builder {

namespace {

constexpr uint32_t kPetitionTrainingNum = 60;
constexpr int32_t kPetitionSkillNum = 20;
constexpr int32_t kPetitionNoOfficer = -1;
constexpr int32_t kPetitionNoSkill = -1;
// The words after a skill's name in a learning's name: "teaching" for the first twenty learnings,
// "secret art" after them.
constexpr char kPetitionTeachingWord[] = "\x93\x60\x8e\xf6";
constexpr char kPetitionSecretWord[] = "\x94\xe9\x93\x60";
static_assert(std::size(kPetitionPlaceNames) * std::size(kPetitionPracticeNames) == kPetitionTrainingNum);

// A petition's name: a training's is its place and its ability's practice, a learning's its skill's
// teaching or secret art.
std::string PetitionName(uint32_t slot)
{
    if (slot < kPetitionTrainingNum) {
        return std::string(kPetitionPlaceNames[slot / std::size(kPetitionPracticeNames)].pszName) +
               kPetitionPracticeNames[slot % std::size(kPetitionPracticeNames)].pszName;
    }
    const uint32_t learning = slot - kPetitionTrainingNum;
    return std::string(kSkillNames[learning % kPetitionSkillNum].pszName) +
           (learning < static_cast<uint32_t>(kPetitionSkillNum) ? kPetitionTeachingWord : kPetitionSecretWord);
}

}  // namespace

void FillPetitions(CScenarioBuilder& builder)
{
    using S = SPetitionSaveData;
    builder.EditAllRecords<S>(DATA_KIND_PETITION, [](S& r, uint32_t slot) {
        const int32_t n = static_cast<int32_t>(slot);
        const bool training = slot < kPetitionTrainingNum;
        const int32_t ability = n % 4;
        r.Set<S::kNumber>(n);
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, PetitionName(slot).c_str());
        r.Set<S::kRaisedAbility>(ability);
        r.Set<S::kNeedMeisei>(100 * (n / 20));
        r.Set<S::kGoldCost>(100 + 50 * (n % 5));
        r.Set<S::kFoodCost>(200 + 100 * (n % 4));
        r.Set<S::kRisk>(n % 3);
        r.Set<S::kIncrease>(training ? 1 + n % 3 : 0);
        r.Set<S::kSkill>(training ? kPetitionNoSkill : (n - static_cast<int32_t>(kPetitionTrainingNum)) % kPetitionSkillNum);
        r.Set<S::kMeiseiChange>(2 + n % 4);
        r.Set<S::kPresenter>(kPetitionNoOfficer);
        // Anyone may train; learning needs a value in the ability trained.
        r.Set<S::kNeedAbility>(ability);
        r.Set<S::kNeedValue>(training ? 0 : 50 + 5 * (n % 5));
    });
}

}  // namespace content_builder
