// The promotion event: its fixed tests and keyed chance, the adviser's proposal, the house kind and
// candidate chosen over the candidate background, and the closing step.
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_notes.h"

#include <algorithm>
#include <climits>

#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "modes/promotion/batteki_bg.h"
#include "modes/promotion/batteki_candidates.h"
#include "modes/promotion/batteki_creation.h"
#include "modes/promotion/batteki_select.h"
#include "modes/promotion/batteki_turn.h"
#include "modes/promotion/batteki_util.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_kaisou.h"
#include "sound/sound_manager.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"

namespace batteki {

namespace {

constexpr int32_t kParamTurnGap = 569;
constexpr int32_t kParamChanceA = 570;
constexpr int32_t kParamChanceB = 571;
// The draw this is compared with comes from RandI(99, ...), so a chance capped at 100 still beats
// the highest draw.
constexpr int32_t kChanceMax = 100;
constexpr int32_t kWantedNum = 10;
// House numbers run in blocks of twelve per city: slot 2 of city 3 is house 3 * 12 + 2 = 38.
constexpr int32_t kHousesPerCity = 12;

constexpr uint32_t kMsgPropose = 11094;
constexpr uint32_t kMsgAgain = 11095;
constexpr uint32_t kMsgRefuse = 11096;
constexpr uint32_t kMsgRulerTalk = 11110;
constexpr uint32_t kMsgInstructorTalk = 11117;
constexpr uint32_t kMsgRulerReply = 11118;
constexpr uint32_t kMsgOfficerThanks = 11134;
constexpr uint32_t kMsgRulerWelcome = 11135;
constexpr uint32_t kMsgOfficerVow = 11138;
constexpr int32_t kSeWelcome = 22;

constexpr uint32_t kStillCivil = 1464;
constexpr uint32_t kStillMartial = 1463;
constexpr int32_t kClearFadeMs = 1000;
constexpr int32_t kCandidateFadeMs = 500;

// Outlives any one event, so DoBattekiEvent lowers it before the tests; otherwise a flag raised in
// an earlier event would still colour the talk in eSelectBattekiPerson.
bool s_bSpecial = false;

// Built on the first call and kept from then on, so that eSelectBattekiPerson, DoBattekiEvent and
// ClearBG all work on the same background.
CBattekiBg& rCandidateBg() {
    static CBattekiBg bg;
    return bg;
}

SGameBlock* pBlock() { return g_GameData.pGetGameBlock(); }

const CPerson* pcPerson(int32_t p) { return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p))); }

// The house admits promotion: it stands (a design with a status other than 0, or a plot without one)
// and its kind is one the event offers.
bool IsPromotionHouse(const CHouse& house) {
    const SHouseSaveData* r = house.pGetRecord();
    if (r->nGet<SHouseSaveData::kDesign>() != -1 && r->nGet<SHouseSaveData::kStatus>() == 0) {
        return false;
    }
    const int32_t kind = house.eGetKind();
    // Has to list the same kinds as kOfferedKinds. A kind added here alone would let
    // IsNoBattekiHouse accept a house whose kind the face test never tries.
    return kind == 0 || kind == 2 || kind == 4 || kind == 5 || kind == 7;
}

}  // namespace

// The 36 faces fall into four runs: 0 to 10, 11 to 17, 18 to 28 and 29 to 35. It takes the offset
// k, not the face number: face 1911 is k = 11 and so category 1. There is no range test, so a
// negative k gives 0 and a k above 35 gives 3; callers keep k in range.
int32_t nGetFaceCategory(int32_t k) {
    if (k <= 10) {
        return 0;
    }
    if (k <= 17) {
        return 1;
    }
    return k <= 28 ? 2 : 3;
}

// Seen as faces, kinds 2 and 7 share k 0 to 17, kinds 0 and 4 share k 18 to 35, and kind 5 draws
// on all 36. Two kinds that share a range also use up each other's free faces.
bool IsKindAdmitsCategory(int32_t kind, int32_t category) {
    switch (kind) {
    case 2:
    case 7:
        return category == 0 || category == 1;
    case 0:
    case 4:
        return category == 2 || category == 3;
    case 5:
        return true;
    default:
        return false;
    }
}

int32_t nParam(int32_t id) { return nAdjustParam(id); }

// Passing null through lets a caller cover a missing force and a missing ruler with one test on
// the result, as DoBattekiPersonPostProcess does.
const CPerson* pcRuler(const CForce* force) { return force != nullptr ? pcPerson(force->eGetSovereign()) : nullptr; }

bool IsSpecialCandidate() { return s_bSpecial; }
void SetSpecialCandidate(bool special) { s_bSpecial = special; }

}  // namespace batteki

using namespace batteki;

// Chosen is the one value carried to the end. It starts at -1 and becomes a candidate record index
// 0 to 4 once proposal, house kind and candidate have all been settled and the officer has been
// made. Each step that fails or is cancelled simply leaves it at -1, and the closing step still
// runs.
void DoBattekiEvent(const CForce* force) {
    if (force == nullptr) {
        return;
    }
    SetSpecialCandidate(false);
    if (!bCheckBattekiEventStart(force)) {
        return;
    }
    // Taken down after the start test, so the early returns above leave the bar alone. From here
    // on control must reach the bAddToManager at the end, or the bar stays away after the event.
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (bar != nullptr) {
        bar->bRemoveFromManager();
    }
    auto chosen = static_cast<EBattekiPerson>(-1);
    if (bStartBattekiEvent(force)) {
        const EHouseDesignKind kind = eSelectBattekiHouse(force);
        // The unsigned compare also rejects a cancelled choice: -1 turns into 4294967295, which is
        // above 7.
        if (static_cast<uint32_t>(kind) <= 7u) {
            int32_t faces[kCandidateNum] = {};
            int32_t count = 0;
            // The entry faces[k] belongs to candidate record k. The same index therefore picks the
            // record and the face when the officer is made below.
            SetBattekiPersonData(force, kind, faces, count);
            chosen = eSelectBattekiPerson(force, kind, faces, count);
            if (chosen != -1 && static_cast<uint32_t>(chosen) < static_cast<uint32_t>(kCandidateNum)) {
                // No reserved slot was free (or the ruler went missing): nobody was made, so the
                // event closes as if cancelled rather than keep a record without its officer.
                if (!bEditBattekiPerson(force, chosen, faces[chosen], kind)) {
                    chosen = static_cast<EBattekiPerson>(-1);
                } else if (const CPerson* made = pcOfficerOf(chosen)) {
                    NotePromotion(made->eGetNumber(), force->eGetNumber(), kind, chosen);
                }
            }
        }
    }
    // Also needed after a refusal or a cancel, because bStartBattekiEvent has already activated
    // the candidate records by then.
    DoBattekiPersonPostProcess(chosen, force);
    // The event may end before the background was put up; without this test such a turn would fade
    // to black and back for nothing.
    if (rCandidateBg().IsOn()) {
        ClearBG();
    }
    if (bar != nullptr) {
        bar->bAddToManager(kNarrationPriority, 0);
    }
}

// The fixed tests come first and cut the draw short, so the chance is worked out for the player's
// force alone and with the waiting gap already over.
bool bCheckBattekiEventStart(const CForce* force) {
    return !IsBattekiEventAbsolutelyFail(force) && !IsBattekiEventProbability(force);
}

bool IsBattekiEventAbsolutelyFail(const CForce* force) {
    if (force == nullptr) {
        return true;
    }
    if ((pBlock()->uiGet<SGameBlock::kGameFlags>() & SGameBlock::kGameFlagNoBatteki) != 0) {
        return true;
    }
    const CForce* user = quorfunc::pGetUserForce();
    if (user == nullptr || user->eGetNumber() != force->eGetNumber()) {
        return true;
    }
    // After a successful promotion the closing step stamps no turn, so it is this test, not the
    // turn gap, that holds back the next event while the chosen record stays valid.
    if (eValid() != -1) {
        return true;
    }
    if (IsNoBattekiHouse(force)) {
        return true;
    }
    // One free face for one kind is enough to go on. The house kind chosen later may still be one
    // with no free face left.
    bool anyFace = false;
    for (const int32_t kind : kOfferedKinds) {
        int32_t faces[kFaceNum];
        if (nSelectBattekiFaceStill(faces, static_cast<EHouseDesignKind>(kind)) > 0) {
            anyFace = true;
            break;
        }
    }
    if (!anyFace) {
        return true;
    }
    const int32_t turn = g_GameData.nGetCurrentTurn();
    // With a last promotion on turn 10 and a gap of 4, turns up to 13 fail and turn 14 is the
    // first to pass.
    return turn < pBlock()->nGet<SGameBlock::kLastBattekiTurn>() + nParam(kParamTurnGap);
}

bool IsBattekiEventProbability(const CForce* force) {
    if (force == nullptr) {
        return true;
    }
    int32_t promoted = 0;
    for (int32_t p = kSlotFirst; p < kSlotLast; ++p) {
        const CPerson* person = pcPerson(p);
        if (person != nullptr && person->eGetForce() == force->eGetNumber()) {
            ++promoted;
        }
    }
    // The fewer promoted officers the force has, the larger this share: two of them give 10 - 2 =
    // 8, ten or more give 0.
    const int32_t a = std::max(0, kWantedNum - promoted);
    ECity cities[40];
    const int32_t c = quorfunc::GatherForceManagingCity(force->eGetNumber(), cities);
    // The second share does the same for officers per city, in whole numbers: 33 officers in 5
    // cities average 6 and give 4. A force with no city gets 0, which also avoids dividing by
    // zero.
    const int32_t b = c > 0 ? std::max(0, kWantedNum - force->CalcTotalPersonNum() / c) : 0;
    // Counted from the end of the gap, not from the last promotion. On the first turn that passes
    // the fixed tests it is 0, which makes the product 0 and the event is refused whatever the
    // draw; after that the chance grows with each turn waited.
    const int32_t elapsed =
        g_GameData.nGetCurrentTurn() - pBlock()->nGet<SGameBlock::kLastBattekiTurn>() - nParam(kParamTurnGap);
    // Worked out wide and capped, so that large factors or a long wait cannot wrap round to a
    // negative chance.
    const int64_t product = static_cast<int64_t>(a + b) * nParam(kParamChanceA) * elapsed * nParam(kParamChanceB);
    const auto chance = static_cast<int32_t>(std::clamp<int64_t>(product, INT32_MIN, kChanceMax));
    const int32_t draw = quorfunc::RandI(99, force->eGetSovereign(), 0, 0, 0);
    // A chance of 30 is refused by a draw of 30 or more and passes on 0 to 29.
    return chance <= draw;
}

bool IsNoBattekiHouse(const CForce* force) {
    if (force == nullptr) {
        return true;
    }
    // The district array and each district's city list both end at a null entry; the array itself
    // may be null, which counts as no house found.
    CDistrict* const* districts = force->pGetManagingDistrictsArray(nullptr);
    for (int32_t d = 0; districts != nullptr && districts[d] != nullptr; ++d) {
        for (int32_t i = 0; const CCity* city = districts[d]->pcGetManagingCity(i); ++i) {
            const int32_t houses = city->nGetHouseSlotNum();
            for (int32_t j = 0; j < houses; ++j) {
                const CHouse* house = pcBound(
                    cGetHouseElement()->pcGetHouse(static_cast<EHouse>(city->eGetNumber() * kHousesPerCity + j)));
                if (house == nullptr) {
                    return true;
                }
                if (IsPromotionHouse(*house)) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Works in two passes: it marks the faces worn by living officers in the reserved slots, then
// lists the unmarked ones the kind admits. A dead officer is skipped, so his face becomes free
// together with his slot.
int32_t nSelectBattekiFaceStill(int32_t* faces, EHouseDesignKind kind) {
    if (faces == nullptr) {
        return -1;
    }
    bool taken[kFaceNum] = {};
    for (int32_t p = kSlotFirst; p <= kSlotLast; ++p) {
        const CPerson* person = pcPerson(p);
        if (person == nullptr || person->IsShibou()) {
            continue;
        }
        // An officer in a reserved slot may wear a face outside 1900 to 1935; the range test below
        // keeps such a face from indexing past the array.
        const int32_t k = person->nGetFace() - kFaceFirst;
        if (k >= 0 && k < kFaceNum) {
            taken[k] = true;
        }
    }
    int32_t n = 0;
    for (int32_t k = 0; k < kFaceNum; ++k) {
        if (!taken[k] && IsKindAdmitsCategory(kind, nGetFaceCategory(k))) {
            faces[n++] = nGetBattekiBushouFaceID(k);
        }
    }
    return n;
}

int32_t nGetBattekiBushouFaceID(int32_t k) { return kFaceFirst + k; }

bool bStartBattekiEvent(const CForce* force) {
    if (force == nullptr) {
        return false;
    }
    // All candidate records are wiped and activated before the adviser and ruler are looked up. A
    // false return therefore still leaves them active, and the caller has to run
    // DoBattekiPersonPostProcess to clear them.
    for (int32_t k = 0; k < kCandidateNum; ++k) {
        CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(k));
        if (record == nullptr) {
            continue;
        }
        SBattekiPersonSaveData* r = record->pGetRecord();
        // The number equals the table index. After the shuffle in eSelectBattekiPerson it is what
        // leads back from a place in the dialog to the record and its face.
        record->SetNumber(k);
        record->SetActive(true);
        for (uint32_t i = 0; i < 4; ++i) {
            record->SetRecordedParam(i, 1);
        }
        record->SetType(0);
        record->SetTactic(0);
        for (uint32_t s = 0; s < 20; ++s) {
            record->SetSkills(s, 0);
        }
        const int32_t trainings = record->nGetTrainingCount();
        for (int32_t t = 0; t < trainings; ++t) {
            record->SetTraining(static_cast<uint32_t>(t), -1);
        }
        r->Set<SBattekiPersonSaveData::kStartTurn>(CBattekiPerson::kNoStartTurn);
        for (uint32_t e = 0; e < 3; ++e) {
            record->SetEvent(e, -1);
        }
        for (uint32_t t = 0; t < 5; ++t) {
            record->SetTactics(t, -1);
        }
    }
    const CPerson* adviser = pcPerson(quorfunc::eGetAdviserPerson(force->eGetNumber()));
    const CPerson* ruler = pcRuler(force);
    if (adviser == nullptr || ruler == nullptr) {
        return false;
    }
    const auto ask = [&](uint32_t msg) { return bYesNoPersonMes(adviser, CreateMessage(Args(msg, adviser, ruler))); };
    if (ask(kMsgPropose)) {
        return true;
    }
    // A first no is not final. The two questions alternate until one gets a yes: yes to the
    // refusal ends the event, yes to the repeated proposal goes on, and no to both starts the
    // round again.
    for (;;) {
        if (ask(kMsgRefuse)) {
            return false;
        }
        if (ask(kMsgAgain)) {
            return true;
        }
    }
}

EHouseDesignKind eSelectBattekiHouse(const CForce* force) {
    if (force == nullptr || !CBattekiSelectHouseCtrl::IsDoCommand()) {
        return static_cast<EHouseDesignKind>(-1);
    }
    return CBattekiSelectHouseCtrl::DoCommand(pGetAllocator(), pGetAllocator(), force->eGetNumber());
}

EBattekiPerson eSelectBattekiPerson(const CForce* force, EHouseDesignKind kind, const int32_t* faces, int32_t count) {
    const auto none = static_cast<EBattekiPerson>(-1);
    if (force == nullptr || faces == nullptr) {
        return none;
    }
    // The arrays below and the dialog's places are filled up to count, so it must not exceed the
    // five candidates.
    count = std::clamp(count, 0, kCandidateNum);
    // The house dialog's decide left the screen black: it is lifted also when the background cannot be
    // had and the choice ends there, or the turn would go on under a black screen.
    const bool shown = rCandidateBg().bPut(kind == 0 || kind == 2 ? kStillCivil : kStillMartial);
    FadeFromBlack(kCandidateFadeMs);
    if (!shown) {
        return none;
    }

    // The number handed to the talk is the kind's place in kOfferedKinds counted from one: 2, 7,
    // 4, 0, 5 become 1, 2, 3, 4, 5. Reordering that list means changing these cases too.
    int32_t talk = -1;
    switch (kind) {
    case 0: talk = 4; break;
    case 2: talk = 1; break;
    case 4: talk = 3; break;
    case 7: talk = 2; break;
    case 5: talk = 5; break;
    default: break;
    }
    const int32_t special = IsSpecialCandidate() ? 1 : 0;
    const CPerson* ruler = pcRuler(force);
    if (ruler == nullptr) {
        return none;
    }
    // Kinds 0 and 4 get officer 1350 and kinds 2 and 7 get 1353. Kind 5 admits both sorts of face,
    // so it draws between the two.
    int32_t instructor = kSecondInstructor;
    if (kind == 0 || kind == 4) {
        instructor = kDefaultAdviser;
    } else if (kind != 2 && kind != 7 && quorfunc::RandI(1, 0, 0, 0, 0) != 0) {
        instructor = kDefaultAdviser;
    }
    const CPerson* teacher = pcPerson(instructor);
    // The three lines of talk share the same kind number and special flag, so each message can
    // vary its wording by them.
    const auto say = [&](const CPerson* speaker, uint32_t msg, const CPerson* first) {
        CMsgArgs args = Args(msg, first, ruler);
        args.SetNum(0, talk);
        args.SetNum(1, special);
        Say(speaker, args);
    };
    say(ruler, kMsgRulerTalk, ruler);
    say(teacher, kMsgInstructorTalk, teacher);
    say(ruler, kMsgRulerReply, ruler);

    int32_t order[kCandidateNum] = {};
    for (int32_t i = 0; i < count; ++i) {
        const CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(i));
        order[i] = record != nullptr ? record->eGetNumber() : i;
    }
    for (int32_t i = 0; i < count; ++i) {
        // Swapping keeps each record in the list exactly once. The step i is part of the key of
        // the draw, and with a count of 0 the loop never asks for a draw up to -1.
        std::swap(order[i], order[quorfunc::RandI(count - 1, i, 0, 0, 0)]);
    }
    SBattekiSelectPersonParam param;
    for (int32_t i = 0; i < count; ++i) {
        param.anPerson[i] = order[i];
        // The face is looked up by record number, not by place: if the shuffle puts record 3
        // first, place 0 shows faces[3].
        param.anFace[i] = static_cast<uint32_t>(order[i]) < static_cast<uint32_t>(kCandidateNum) ? faces[order[i]] : -1;
    }
    CBattekiSelectPersonDialog dialog(param);
    dialog.DoModal();
    return static_cast<EBattekiPerson>(param.nResult);
}

// A chosen value of -1 matches no index, so the loop then clears all the candidate records;
// otherwise the chosen one is the one left standing.
void DoBattekiPersonPostProcess(EBattekiPerson chosen, const CForce* force) {
    for (int32_t k = 0; k < kCandidateNum; ++k) {
        if (k == chosen) {
            continue;
        }
        if (CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(static_cast<EBattekiPerson>(k))) {
            record->Clear();
        }
    }
    if (chosen == -1) {
        // Starts the waiting gap anew, so a refused or cancelled event is not proposed again on
        // the next turn unless the gap is that short.
        StampLastBattekiTurn();
        return;
    }
    const CPerson* officer = pcOfficerOf(chosen);
    const CPerson* ruler = pcRuler(force);
    if (officer == nullptr || ruler == nullptr) {
        return;
    }
    Say(officer, kMsgOfficerThanks, officer, ruler);
    Say(ruler, kMsgRulerWelcome, ruler, officer);
    sndmgrPlaySE(static_cast<eSE_ID>(kSeWelcome), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    Say(officer, kMsgOfficerVow, officer, ruler);
}

// The background is taken away while the screen is black, so the change behind it is not seen.
void ClearBG() {
    FadeToBlack(kClearFadeMs);
    rCandidateBg().Take();
    FadeFromBlack(kClearFadeMs);
}
