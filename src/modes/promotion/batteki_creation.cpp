// The promoted officer's record: the free reserved slot, the officer written field by field from the
// candidate, the ruler and the face, the edit dialog around the officer editor's exchange table.
#include "modes/promotion/batteki_creation.h"

#include <algorithm>
#include <cstring>

#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_select.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"

namespace {

using S = SPersonSaveData;
using quorfunc::RandI;

constexpr uint32_t kMsgRulerNames = 11133;
// Secret plan numbers, one of which the officer starts with.
constexpr int32_t kPlanPool[] = {0, 5, 11, 14, 17, 21};
constexpr int32_t kYearMin = -300;
constexpr int32_t kYearMax = 353;
constexpr int32_t kFemaleSpeech = 10;
constexpr int32_t kGiri = 4;
constexpr int32_t kLoyalty = 255;
constexpr int32_t kNoHouse = -2;  // the 11-bit facility word: no facility, the done flag clear
constexpr int32_t kNaturalRank = 3;
constexpr int32_t kRankNone = 255;

// The age base of promotion face k.
int32_t nAgeBase(int32_t k) {
    // The age groups repeat 18 faces apart: 8..10 and 26..28 start at 30, 15..17 and 33..35 at 23.
    // A k outside these groups, even one out of range, gets 18.
    if ((k >= 8 && k <= 10) || (k >= 26 && k <= 28)) {
        return 30;
    }
    if ((k >= 15 && k <= 17) || (k >= 33 && k <= 35)) {
        return 23;
    }
    return 18;
}

}  // namespace

int32_t eFindFreeBattekiSlot() {
    // The lowest free number wins; -1 tells the caller that all reserved slots are taken.
    for (int32_t p = batteki::kSlotFirst; p <= batteki::kSlotLast; ++p) {
        const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person != nullptr && person->IsShibou()) {
            return p;
        }
    }
    return -1;
}

bool bEditBattekiPerson(const CForce* force, EBattekiPerson slot, int32_t face, EHouseDesignKind kind) {
    const int32_t free = eFindFreeBattekiSlot();
    if (free == -1) {
        return false;
    }
    const CPerson* ruler = batteki::pcRuler(force);
    CPerson* officer = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(free)));
    CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(slot);
    // Checked before the first write, so a failed call changes neither the officer nor the
    // candidate record.
    if (ruler == nullptr || officer == nullptr || record == nullptr) {
        return false;
    }
    // Must come before the message and the dialog, which both work on the officer written here.
    InitializeBattekiPerson(slot, officer, ruler, face);
    batteki::Say(ruler, kMsgRulerNames, ruler, officer);
    g_PersonEditManager.SetCurrentPerson(static_cast<EPerson>(free));
    ovra::IMemoryAllocator* allocator = batteki::pGetAllocator();
    // The dialog runs even if the table could not be made; the result is kept so that only a table
    // that was created is deleted, with the same allocator.
    const bool exchange = g_PersonEditManager.bCreateExchangePerson(allocator);
    CBattekiPersonEditDialog dialog;
    dialog.DoModal();
    if (exchange) {
        g_PersonEditManager.DeleteExchangePerson(allocator);
    }
    record->SetHouseKind(kind);
    // True means that the officer was written; the dialog's own result plays no part.
    return true;
}

void InitializeBattekiPerson(EBattekiPerson slot, CPerson* officer, const CPerson* ruler, int32_t face) {
    CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(slot);
    if (record == nullptr || officer == nullptr || ruler == nullptr) {
        return;
    }
    SPersonSaveData* r = officer->pGetRecord();
    const int32_t number = officer->eGetNumber();
    const int32_t rulerNumber = ruler->eGetNumber();
    record->SetPerson(number);
    const int32_t k = face - batteki::kFaceFirst;
    // The clamp protects only the category lookup. The age base takes k as it is, and the record
    // stores face itself.
    const int32_t category = batteki::nGetFaceCategory(std::clamp(k, 0, batteki::kFaceNum - 1));
    // The low bit of the category is the sex and the next bit the type: category 3 is a woman of
    // type 1, category 0 a man of type 0.
    const bool female = (category & 1) != 0;
    record->SetType((category & 2) != 0 ? 1 : 0);
    record->SetForeignerHeikaBits(0);

    const int32_t year = g_GameData.nGetCurrentYear();
    // The slot is reused, so each name field is zeroed over its full length to leave nothing of an
    // earlier name.
    std::memset(r->pbyGet<S::kMeiName>(), 0, S::kMeiName.uiLength);
    std::memset(r->pbyGet<S::kSeiName>(), 0, S::kSeiName.uiLength);
    std::memset(r->pbyGet<S::kRuby>(), 0, S::kRuby.uiLength);
    std::memset(r->pbyGet<S::kAzaName>(), 0, S::kAzaName.uiLength);
    std::memset(r->pbyGet<S::kAzaRuby>(), 0, S::kAzaRuby.uiLength);
    r->Set<S::kSex>(female ? 1 : 0);
    r->SetMinMax<S::kFace, 0, 1999>(face);

    // An age of base + 0..5: in year 200, face 9 with a draw of 2 is 32 years old and born in 168.
    const int32_t birth = year - (nAgeBase(k) + RandI(5, slot, 0, 0, 0));
    r->SetMinMax<S::kBirthYear, kYearMin, kYearMax>(birth);
    r->SetMinMax<S::kDebutYear, kYearMin, kYearMax>(birth - 15);
    // A lifespan of 70..80 years: born in 168 with a draw of 4, he gets 242. The year is held to
    // the same bounds as the birth year.
    r->SetMinMax<S::kDeathYear, kYearMin, kYearMax>(birth + 70 + RandI(10, slot, 0, 0, 0));
    r->Set<S::kDeathReason>(0);

    // The candidate's recorded values become the base abilities, and the growth of each is reset
    // below so that nothing is added from the slot's earlier use.
    r->SetMinMax<S::kTousotsuBase, 1, 100>(record->nGetRecordedParam(CBattekiPerson::kParamTousotsu));
    r->SetMinMax<S::kBuryokuBase, 1, 100>(record->nGetRecordedParam(CBattekiPerson::kParamBuryoku));
    r->SetMinMax<S::kChiryokuBase, 1, 100>(record->nGetRecordedParam(CBattekiPerson::kParamChiryoku));
    r->SetMinMax<S::kSeijiBase, 1, 100>(record->nGetRecordedParam(CBattekiPerson::kParamSeiji));
    officer->SetTousotsuGrow(0);
    officer->SetBuryokuGrow(0);
    officer->SetChiryokuGrow(0);
    officer->SetSeijiGrow(0);

    // Keyed by ruler, face and slot, so the same candidate can get another plan under another
    // ruler. Only plan entry 0 is filled; the other four are set to none.
    const int32_t plan = kPlanPool[RandI(static_cast<int32_t>(std::size(kPlanPool)) - 1, rulerNumber, face, slot, 0)];
    officer->SetHisaku(0, static_cast<EHisaku>(plan));
    for (uint32_t i = 1; i < 5; ++i) {
        officer->SetHisaku(i, static_cast<EHisaku>(-1));
    }
    r->SetMinMax<S::kTactics, 0, 254>(record->eGetTactic());
    for (uint32_t s = 0; s < 20; ++s) {
        if (record->eGetSkills(s) != 0) {
            r->SetAt<S::kSkill>(s, 1);
        }
    }

    r->Set<S::kRank>(kRankNone);
    r->Set<S::kMibun>(kMibunShibou);
    // Stays close to the ruler's own affinity, from 3 below it upward, then held to 0..149: a
    // ruler at 1 with a draw of 0 gives -2, stored as 0.
    const int32_t affinity = ruler->pGetRecord()->nGet<S::kAffinity>() - 3 + RandI(7, slot, 0, 0, 0);
    r->SetMinMax<S::kAffinity, 0, 149>(affinity);
    // The officer's own number, not the ruler's; father and mother are set to none as well.
    r->SetMinMax<S::kBloodRelation, 0, 1499>(number);
    r->Set<S::kFather>(-1);
    r->Set<S::kMother>(-1);
    for (uint32_t i = 0; i < 3; ++i) {
        officer->SetMatePerson(i, static_cast<EPerson>(-1));
    }
    r->Set<S::kBrotherInLaw>(-1);
    // The ruler is the only favourite; the remaining entries, and all the hates, are cleared.
    r->SetMinMaxAt<S::kFavorites, 0, 1499>(0, rulerNumber);
    for (uint32_t i = 1; i < 5; ++i) {
        officer->SetFavorites(i, static_cast<EPerson>(-1));
    }
    for (uint32_t i = 0; i < 5; ++i) {
        officer->SetHates(i, static_cast<EPerson>(-1));
    }

    // Depends on the sex written above, so this has to stay after it. One number serves as both
    // character and voice type: 0 for men, 10 for women.
    const int32_t speech = officer->IsMale() ? 0 : kFemaleSpeech;
    r->SetMinMax<S::kCharacter, 0, 16>(speech);
    r->SetMinMax<S::kVoiceType, 0, 44>(speech);
    r->SetMinMax<S::kGiri, 0, 4>(kGiri);
    r->Set<S::kChuusei>(kLoyalty);
    r->SetMinMax<S::kShikanNen, -350, 350>(year);
    // The officer is placed where the ruler is, in the same district and city.
    r->SetMinMaxKeepNone<S::kDistrict, 0, 39>(ruler->eGetDistrict());
    r->SetMinMaxKeepNone<S::kLocation, 0, 2304>(ruler->eGetLocationCity());
    // Splits the packed word: -2 >> 1 is -1, no facility, and -2 & 1 is 0, the done flag clear.
    r->Set<S::kHouse>(kNoHouse >> 1);
    r->Set<S::kDoneFlag>(kNoHouse & 1);
    r->Set<S::kRefusalForce>(-1);
    r->Set<S::kHealth>(0);
    r->Set<S::kNatureRank>(kNaturalRank);
    r->Set<S::kHihobaku>(0);
}
