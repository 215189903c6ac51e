// The expedition's end: the report after an event that goes on, and the end with the review, the
// biography, the officer's final record, his move into service, the final sheet and the release.
#include "modes/promotion/batteki_expedition_end.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_expedition.h"
#include "modes/promotion/batteki_notes.h"
#include "modes/promotion/batteki_result.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_mibun.h"
#include "sound/sound_manager.h"
#include "text/str_enum_text.h"

namespace {

// Finishes an event month in one of two ways: a report by the adviser when the expedition goes on,
// or a fixed chain of steps when it ends. That chain shows the review, writes the biography, sets
// the officer's final data, moves him into service, shows the final sheet and clears the promotion
// record. The steps share that record and the officer behind it, so their order matters: the
// biography reads what the final data overwrites, and both sheets look the record up again.
constexpr uint32_t kMsgGoOn = 11256;
constexpr uint32_t kMsgEnd = 11259;
constexpr uint32_t kMsgThanks = 11260;
constexpr uint32_t kMsgRuler = 11261;
constexpr uint32_t kMsgOrigin = 11262;
constexpr uint32_t kMsgHouse = 11288;
constexpr uint32_t kMsgTraining = 11289;
constexpr uint32_t kMsgProvince = 11290;
constexpr uint32_t kMsgCareer = 11291;
constexpr uint32_t kCaptionReview = 68;
constexpr uint32_t kCaptionFinal = 70;
constexpr int32_t kVoiceThanks = 11;
// Subtracted from the officer's number to find his biography: number 605 uses entry 5.
constexpr int32_t kBiographyFirstPerson = 600;
constexpr uint32_t kBiographyTextMax = 1000;
constexpr int32_t kSalaryMax = 5000;
constexpr int32_t kYearLimit = 350;
constexpr int32_t kOriginSumHigh = 215;

// "軍略", "武勇", "謀略", "政略".
constexpr const char* kRetsudenName[4] = {"\x8c\x52\x97\xaa", "\x95\x90\x97\x45", "\x96\x64\x97\xaa",
                                          "\x90\xad\x97\xaa"};

// The adviser speaks msg to the ruler about the officer, with the province of city as text 0.
void AdviserSays(uint32_t msg, const CPerson* adviser, const CPerson* ruler, const CPerson* officer,
                 const CCity& city) {
    CMsgArgs args = batteki::Args(msg, adviser, ruler);
    args.SetBase(2, officer);
    // Text 0 is the province and persons 0 and 1 come from Args, so the officer takes place 2.
    args.SetStr(0, batteki::strProvinceOf(city));
    batteki::Say(adviser, args);
}

// The sheet of kind with the first valid promotion record.
void RunSheet(EBattekiResultKind kind, uint32_t caption) {
    CBattekiResultDialog dialog;
    dialog.SetKind(kind);
    dialog.SetCaption(caption);
    SBattekiResultInput input;
    input.eBattekiPerson = batteki::eValid();
    dialog.SetInput(input);
    dialog.DoModal();
}

// The biography's part of the ability list: message msg with top's id, kind, top's and second's names.
std::string strAbilityPart(uint32_t msg, const CPerson* ruler, const SSortParam list[4], int32_t kind) {
    CMsgArgs args(msg);
    // The origin part passes no ruler and leaves person 0 unset; the career part passes him.
    if (ruler != nullptr) {
        args.SetBase(0, ruler);
    }
    args.SetNum(0, list[0].nId);
    args.SetNum(1, kind);
    args.SetStr(0, list[0].strName);
    args.SetStr(1, list[1].strName);
    return CreateMessage(args);
}

}  // namespace

// Reports from the fourth turn on. After the event at 2 turns it returns silently, as it does for
// the -1 that means no expedition.
void BattekiExpeditionPostProcessContinue(const CForce* force) {
    if (batteki::pcValidRecord() == nullptr || nBattekiExpeditionElapsed() < 4) {
        return;
    }
    const CPerson* adviser = batteki::pcAdviserOf(force);
    const CPerson* ruler = batteki::pcRuler(force);
    const CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    const CCity* city = batteki::pcCityOf(officer);
    if (adviser == nullptr || ruler == nullptr || city == nullptr) {
        return;
    }
    AdviserSays(kMsgGoOn, adviser, ruler, officer, *city);
}

void BattekiExpeditionPostProcessExit(const CForce* force) {
    CBattekiPerson* record = batteki::pcValidRecord();
    const CPerson* adviser = batteki::pcAdviserOf(force);
    const CPerson* ruler = batteki::pcRuler(force);
    CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    const CCity* city = batteki::pcCityOf(officer);
    // Everything the chain needs is tested before its first step, so an end is not left half done
    // for want of one of these.
    if (record == nullptr || adviser == nullptr || ruler == nullptr || officer == nullptr || city == nullptr) {
        return;
    }
    SelectHeikaAndTactics();
    AdviserSays(kMsgEnd, adviser, ruler, officer, *city);
    // Must precede SetFinalBattekiPersonData, which moves the officer to his sovereign's city; the
    // biography names the province of the city he is in now.
    MakeBattekiPersonBiography(record, force);
    SetFinalBattekiPersonData();
    quorfunc::ChangeMibun(officer, static_cast<EMibun>(kMibunGeneki), batteki::pcCityOf(ruler));
    // Noted after ChangeMibun, so the status passed on is the one he ends with.
    batteki::NoteExpeditionEnd(officer->eGetNumber(), officer->eGetMibun());
    ShowBattekiFinalResult();
    sndmgrPlaySenryakuVoice(officer, const_cast<CPerson*>(ruler), static_cast<E_SENRYAKU_VOICE>(kVoiceThanks));
    batteki::Say(officer, kMsgThanks, officer, ruler);
    // Cleared after the final sheet and the thanks, because RunSheet finds its person through the
    // valid record.
    record->Clear();
    batteki::StampLastBattekiTurn();
}

void SelectHeikaAndTactics() {
    // The review's narration (11257) is the sheet's own, shown once as it opens.
    if (batteki::pcOfficerOf(batteki::eValid()) == nullptr) {
        return;
    }
    RunSheet(BATTEKI_RESULT_REVIEW, kCaptionReview);
}

void ShowBattekiFinalResult() { RunSheet(BATTEKI_RESULT_FINAL, kCaptionFinal); }

// Sorts the larger value first. Equal values, or a null on either side, give 0.
int32_t nParamCompare(void* /*context*/, const void* a, const void* b) {
    if (a == nullptr || b == nullptr) {
        return 0;
    }
    const int32_t l = static_cast<const SSortParam*>(a)->nValue;
    const int32_t r = static_cast<const SSortParam*>(b)->nValue;
    return l > r ? -1 : (l < r ? 1 : 0);
}

// Fills the list with the four abilities, highest first, and adds them up. Present values 70, 90,
// 40 and 60 give a sum of 260 and the ids in the order 2, 1, 4, 3. A null record leaves the sum 0
// and the list untouched.
void GetRetsudenParam(const CBattekiPerson* record, SSortParam list[4], int32_t& sum, int32_t starting) {
    sum = 0;
    if (record == nullptr || list == nullptr) {
        return;
    }
    const int32_t present[4] = {record->nGetTousotsu(), record->nGetBuryoku(), record->nGetChiryoku(),
                                record->nGetSeiji()};
    for (uint32_t i = 0; i < 4; ++i) {
        // A nonzero starting takes the recorded values, zero the present ones.
        const int32_t value = starting != 0 ? record->nGetRecordedParam(i) : present[i];
        list[i] = SSortParam{static_cast<int32_t>(i) + 1, value, kRetsudenName[i]};
        sum += value;
    }
    quorfunc::MargeSort(list, 4, sizeof(SSortParam), &nParamCompare, nullptr);
}

// Builds six texts and joins them in order. The biography is written as the last step, so any
// early return leaves the old one as it was.
void MakeBattekiPersonBiography(CBattekiPerson* record, const CForce* force) {
    const CPerson* ruler = batteki::pcRuler(force);
    if (record == nullptr || ruler == nullptr) {
        return;
    }
    std::string parts[6];
    CMsgArgs rulerArgs(kMsgRuler);
    rulerArgs.SetBase(0, ruler);
    rulerArgs.SetStr(0, ruler->strGetFullName());
    parts[0] = CreateMessage(rulerArgs);

    SSortParam list[4];
    int32_t sum = 0;
    GetRetsudenParam(record, list, sum, 1);
    int32_t origin = 5;
    // The first test that holds decides, so a starting sum of 215 gives 1 however high the best
    // ability is; 5 remains when none holds.
    if (sum >= kOriginSumHigh) {
        origin = 1;
    } else if (list[0].nValue >= batteki::nParam(576)) {
        origin = 2;
    } else if (sum >= batteki::nParam(578)) {
        origin = 3;
    } else if (list[1].nValue >= batteki::nParam(577)) {
        origin = 4;
    }
    parts[1] = strAbilityPart(kMsgOrigin, nullptr, list, origin);

    const CHouseDesign* design = pcGetHouseDesign(record->eGetHouseKind(), 1);
    if (design == nullptr) {
        return;
    }
    const std::string houseName(design->strGetName());
    CMsgArgs houseArgs(kMsgHouse);
    houseArgs.SetStr(0, houseName.c_str());
    parts[2] = CreateMessage(houseArgs);

    // Uses the first and third trainings, at indexes 0 and 2; the one at index 1 is not told.
    const CBattekiTraining* first = pcBound(cGetBattekiTrainingElement()->pcGetBattekiTraining(record->eGetTraining(0)));
    const CBattekiTraining* third = pcBound(cGetBattekiTrainingElement()->pcGetBattekiTraining(record->eGetTraining(2)));
    if (first == nullptr || third == nullptr) {
        return;
    }
    CMsgArgs trainingArgs(kMsgTraining);
    trainingArgs.SetStr(0, first->strGetName());
    trainingArgs.SetStr(1, third->strGetName());
    parts[3] = CreateMessage(trainingArgs);

    const CPerson* officer = record->pcGetPerson();
    const CCity* city = batteki::pcCityOf(officer);
    if (city == nullptr) {
        return;
    }
    CMsgArgs provinceArgs(kMsgProvince);
    provinceArgs.SetStr(0, batteki::strProvinceOf(*city));
    parts[4] = CreateMessage(provinceArgs);

    // Overwrites list and sum with the present values, so the origin text has to be finished by
    // now.
    GetRetsudenParam(record, list, sum, 0);
    int32_t career = 6;
    // Parameter 615 serves twice: the second best ability reaching it gives 3, while the best
    // alone reaching it gives 5, and then only if the sum is below parameter 578. That parameter
    // is shared with the origin tests above, so changing it shifts both texts.
    if (sum >= batteki::nParam(613)) {
        career = 1;
    } else if (list[0].nValue >= batteki::nParam(614)) {
        career = 2;
    } else if (list[1].nValue >= batteki::nParam(615)) {
        career = 3;
    } else if (sum >= batteki::nParam(578)) {
        career = 4;
    } else if (list[0].nValue >= batteki::nParam(615)) {
        career = 5;
    }
    parts[5] = strAbilityPart(kMsgCareer, ruler, list, career);

    CPersonBiography* biography = cGetPersonBiographyElement()->pcGetPersonBiography(
        static_cast<EPersonBiography>(officer->eGetNumber() - kBiographyFirstPerson));
    if (pcBound(biography) == nullptr) {
        return;
    }
    std::string joined;
    for (const std::string& part : parts) {
        joined += part;
    }
    PutBattekiBiography(*biography, joined.c_str());
}

void PutBattekiBiography(CPersonBiography& biography, const char* text) {
    // The old entry is emptied first, so nothing of a longer text is left behind; a null text is
    // stored as an empty one.
    biography.Clear();
    // Cut on a whole character: a lone lead byte before the terminator would show a broken one.
    szStrNCpy(reinterpret_cast<char*>(biography.pGetRecord()->pbyGet<SPersonBiographySaveData::kText>()),
              text != nullptr ? text : "", kBiographyTextMax);
}

void SetFinalBattekiPersonData() {
    CPerson* officer = batteki::pcOfficerOf(batteki::eValid());
    if (officer == nullptr) {
        return;
    }
    SPersonSaveData* r = officer->pGetRecord();
    r->Set<SPersonSaveData::kMibun>(kMibunGeneki);
    int32_t salary = -1;
    officer->CalcKibouHouroku(salary, static_cast<EForce>(-1), 0);
    // The salary is held within 0 to 5000, so a value still at -1 would be stored as 0.
    r->SetMinMax<SPersonSaveData::kHouroku, 0, kSalaryMax>(salary);
    r->SetMinMax<SPersonSaveData::kShikanNen, -kYearLimit, kYearLimit>(g_GameData.nGetCurrentYear());
    const CPerson* sovereign = pcBound(cGetPersonElement()->pcGetPerson(officer->eGetSovereign()));
    // Without a sovereign the status, salary and year are already written, while location, house,
    // flag and growth keep their old values.
    if (sovereign == nullptr) {
        return;
    }
    // Puts the officer in his sovereign's city, which is why anything that needs the expedition's
    // province has to read it before this.
    r->SetMinMaxKeepNone<SPersonSaveData::kLocation, 0, CPerson::kLocationMax>(sovereign->eGetLocationCity());
    r->Set<SPersonSaveData::kHouse>(-1);
    r->Set<SPersonSaveData::kDoneFlag>(0);
    officer->SetTousotsuGrow(0);
    officer->SetBuryokuGrow(0);
    officer->SetChiryokuGrow(0);
    officer->SetSeijiGrow(0);
}
