// The promoted-officer screens' shared operations: troop-arm conversions, ability names, the keyed
// shuffle, the speeches of numbered messages, the information sheet and the tactic and troop-arm
// choices of the promoted officer.
#include "modes/promotion/batteki_util.h"

#include <utility>

#include "core/system/cafe_system.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "modes/promotion/batteki_event.h"
#include "modes/promotion/batteki_result.h"
#include "params/param_heika.h"
#include "params/param_tactics.h"
#include "rules/quorfunc.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/person_mes.h"
#include "text/str_enum_text.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"

namespace {

// The foreign arms fill the top of the arm range: 12 + 6 = 18, the count of all arms. The loops
// over arms and the upper bound of the stored arm (17) rest on that sum, so these three values
// change together.
constexpr int32_t kForeignerHeikaFirst = 12;
constexpr int32_t kForeignerHeikaNum = 6;
constexpr int32_t kHeikaNum = 18;
// Arms 3 to 11 are neither below this count nor foreign, so the troop-arm choice leaves them out.
constexpr int32_t kOfferedPlainHeika = 3;  // arms 0, 1 and 2
constexpr uint32_t kMsgHeikaChanged = 11258;
constexpr uint32_t kMsgTakeOwnTactic = 5258;
constexpr auto kCaptionTactics = static_cast<E_DLGCAPTION>(68);
// Numerically above the 0x50000 that DialogParam gives the promotion dialogs a list may be opened
// from.
constexpr uint32_t kListPriority = 0x58000;
constexpr uint32_t kCaptionPersonInfo = 31;

// "統率", "武力", "政治", "知力".
constexpr const char* kParamName[4] = {"\x93\x9d\x97\xa6", "\x95\x90\x97\xcd", "\x90\xad\x8e\xa1", "\x92\x6d\x97\xcd"};

// A negative number stands for no tactic and gives null before any lookup, so callers can pass a
// stored value straight in.
const CTactics* pcTacticOf(int32_t t) {
    return t < 0 ? nullptr : pcValid(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)));
}

// A tactic a list may offer: it exists and costs command points.
CTactics* pcOfferedTactic(int32_t t) {
    CTactics* tactic = t < 0 ? nullptr : pcValid(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t)));
    return tactic != nullptr && tactic->pGetRecord()->nGet<STacticsSaveData::kCost>() > 0 ? tactic : nullptr;
}

// Reads through the pointer without a test: callers pass only tactics already found to be
// non-null.
int32_t nTacticNumber(const CTactics* tactic) { return tactic->pGetRecord()->nGet<STacticsSaveData::kNumber>(); }

// The modal list over rows; the chosen row, negative when backed out. The list stands in the place of
// the sheet that opens it and shows the same caption: the sheet is hidden while the list is open, since
// its caption plate, which stands lower than a list's, would show a second caption under the list's.
int32_t nOpenList(EDataKind kind, CSelData* rows, uint32_t count, int32_t minChoice, LIST_TAB_PARAM* tabs) {
    // Taken before the list opens and held in a local, so the view shown again afterwards is the
    // very one that was hidden, whatever the modal view is by then.
    CView* sheet = g_WindowSystem.pGetModalView();
    // Remembered so that a sheet which was already invisible stays invisible when the list closes.
    const bool hide = sheet != nullptr && sheet->isVisible();
    if (hide) {
        sheet->SetVisible(0);
    }
    CListCtrl list;
    // The result is an index into rows, not a tactic or arm number. Callers check it against their
    // own count before using it, which also rejects every result when the list had no rows.
    const int32_t choice = list.nOpen(LISTTYPE_NORMAL, kind, rows, count, minChoice, 1, LBMODE_NORMAL, nullptr, tabs,
                                      kListPriority, CANCEL_CLOSE, batteki::pGetAllocator(), nullptr, -1, 0, nullptr, 0);
    if (hide) {
        sheet->SetVisible(1);
    }
    return choice;
}

}  // namespace

// For example arm 14 gives 2, while 11 and 18 both lie outside 12..17 and give -1.
int32_t eGetForeignerHeikaFromHeika(int32_t heika) {
    return heika >= kForeignerHeikaFirst && heika < kForeignerHeikaFirst + kForeignerHeikaNum
               ? heika - kForeignerHeikaFirst
               : -1;
}

// The plain inverse, without a range test: the -1 of the function above would come back as 11, an
// ordinary arm, so test for it before converting.
int32_t eGetHeikaFromForeignerHeika(int32_t foreignerHeika) { return foreignerHeika + kForeignerHeikaFirst; }

const char* strGetParamName(int32_t kind) {
    // The unsigned cast turns a negative kind into a huge number, so one comparison rejects both
    // ends. Kind 4, a training entry that teaches a skill, therefore gets the empty text.
    return static_cast<uint32_t>(kind) < 4u ? kParamName[kind] : "";
}

void BattekiShuffleBuffer(int32_t* buffer, uint32_t count, int32_t key) {
    if (buffer == nullptr || count <= 1) {
        return;
    }
    // The bound starts one below count and drops after each draw. With six entries the draws use
    // bounds 5, 4, 3 and 2, and the results are swapped with entries 4, 3, 2 and 1 in turn. The
    // key stays the same throughout; only the bound differs between draws, so changing the order
    // of the steps changes the resulting permutation.
    int32_t m = static_cast<int32_t>(count) - 1;
    // The test comes last so that two entries still get their one step: bound 1, swapped with
    // entry 0.
    do {
        const int32_t j = quorfunc::RandI(m, key, 0, 0, 0);
        --m;
        std::swap(buffer[m], buffer[j]);
    } while (m > 1);
}

void ShowBattekiPersonInfo(EBattekiPerson slot) {
    // Recorded before the dialog is built, so the call appears in the journal however the dialog's
    // run ends.
    g_StandInJournal.Record("ShowBattekiPersonInfo", slot);
    CBattekiResultDialog dialog;
    dialog.SetKind(BATTEKI_RESULT_INFO);
    dialog.SetCaption(kCaptionPersonInfo);
    dialog.SetInput(SBattekiResultInput{slot, -1, -1, {}});
    dialog.DoModal();
}

void SetTacticsDialog() {
    const EBattekiPerson valid = batteki::eValid();
    CPerson* officer = batteki::pcOfficerOf(valid);
    // This test covers the record as well: pcOfficerOf gives null when the slot has no record, so
    // record can be used below without its own check.
    if (officer == nullptr) {
        return;
    }
    const CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(valid);
    CSelData rows[6];
    uint32_t count = 0;
    for (uint32_t k = 0; k < 6; ++k) {
        // The first five rounds read the learned tactics, the sixth the officer's own, which is
        // why six rows are enough.
        const int32_t t = k < 5 ? record->eGetTactics(k) : record->eGetTactic();
        // Slots without an offered tactic leave no gap, so a row's index need not match the slot
        // it came from.
        if (CTactics* tactic = pcOfferedTactic(t)) {
            rows[count++] = CSelData(tactic, true);
        }
    }
    // Brings the present tactic to the top by swapping, not by shifting: rows A, B, C with C
    // present become C, B, A. When the present tactic is not among the rows, the order stays as
    // built.
    const int32_t present = officer->pGetRecord()->nGet<SPersonSaveData::kTactics>();
    for (uint32_t i = 0; i < count; ++i) {
        if (nTacticNumber(static_cast<const CTactics*>(rows[i].pGetData())) == present) {
            std::swap(rows[0], rows[i]);
            break;
        }
    }
    CListManager::AddCaption(kCaptionTactics);
    const int32_t choice = nOpenList(kListDataTactics, rows, count, 1,
                                     SParamTactics::pGetTabSet(SParamTactics::kTabSetFeature));
    // Removed before the result is looked at, so that backing out also leaves the caption list as
    // it was.
    CListManager::RemoveCaption(kCaptionTactics);
    if (choice < 0 || static_cast<uint32_t>(choice) >= count) {
        return;
    }
    const auto* chosen = static_cast<const CTactics*>(rows[choice].pGetData());
    // The tactic is stored first and stays stored whatever happens to the arm below.
    officer->pGetRecord()->SetMinMax<SPersonSaveData::kTactics, 0, 254>(nTacticNumber(chosen));
    const auto arm = static_cast<EHeika>(officer->pGetRecord()->nGet<SPersonSaveData::kHeika>());
    if (chosen->IsGetEquipHeika(arm) != 0) {
        return;
    }
    // Arms are tried in number order and the search ends at the first usable one, so the lowest
    // number wins. If the tactic can use none of the 18, the arm is left unchanged.
    for (int32_t h = 0; h < kHeikaNum; ++h) {
        if (chosen->IsGetEquipHeika(static_cast<EHeika>(h)) == 0) {
            continue;
        }
        officer->pGetRecord()->SetMinMax<SPersonSaveData::kHeika, 0, kHeikaNum - 1>(h);
        // Only the narration depends on finding the arm's record, for its name; the new arm is
        // already stored.
        if (const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(h)))) {
            CMsgArgs args(kMsgHeikaChanged);
            args.SetBase(0, officer);
            args.SetStr(0, heika->strGetName());
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        return;
    }
}

void SetHeikaDialog() {
    const EBattekiPerson valid = batteki::eValid();
    const CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(valid);
    // The officer is looked up only after the list closes, so the record needs its own test here.
    if (record == nullptr) {
        return;
    }
    CSelData rows[kHeikaNum];
    uint32_t count = 0;
    const int32_t acquired = record->nGetForeignerHeikaBits();
    for (int32_t h = 0; h < kHeikaNum; ++h) {
        const int32_t foreign = eGetForeignerHeikaFromHeika(h);
        // Bit f of acquired stands for foreign arm f: arm 14 is foreign arm 2 and is offered when
        // the mask 4 is set. Testing foreign >= 0 first keeps the -1 of the plain arms out of the
        // shift.
        const bool offered = h < kOfferedPlainHeika || (foreign >= 0 && (acquired & (1 << foreign)) != 0);
        CHeika* heika = offered ? pcBound(cGetHeikaElement()->pcGetHeika(static_cast<EHeika>(h))) : nullptr;
        if (heika != nullptr) {
            rows[count++] = CSelData(heika, true);
        }
    }
    const int32_t choice = nOpenList(kListDataHeika, rows, count, 0,
                                     SParamHeika::pGetTabSet(SParamHeika::kTabSetFeature));
    CPerson* officer = batteki::pcOfficerOf(valid);
    if (choice < 0 || static_cast<uint32_t>(choice) >= count || officer == nullptr) {
        return;
    }
    const auto* heika = static_cast<const CHeika*>(rows[choice].pGetData());
    // The arm number comes from the chosen record because rows are packed: with only arm 14
    // acquired, it stands in row 3, after arms 0, 1 and 2.
    const int32_t arm = heika->pGetRecord()->nGet<SHeikaSaveData::kNumber>();
    const CTactics* present = pcTacticOf(officer->pGetRecord()->nGet<SPersonSaveData::kTactics>());
    // Without a present tactic there is nothing for the arm to conflict with, so it is taken
    // without a question.
    if (present == nullptr || present->IsGetEquipHeika(static_cast<EHeika>(arm)) != 0) {
        officer->pGetRecord()->SetMinMax<SPersonSaveData::kHeika, 0, kHeikaNum - 1>(arm);
        return;
    }
    const CTactics* own = pcTacticOf(record->eGetTactic());
    // With no own tactic to fall back on, the question cannot be put, and both tactic and arm stay
    // as they were.
    if (own == nullptr) {
        return;
    }
    CMsgArgs args(kMsgTakeOwnTactic);
    // Text 0 is the tactic that would be given up, text 1 the one that would replace it.
    args.SetStr(0, present->strGetName());
    args.SetStr(1, own->strGetName());
    if (bYesNoNarration(CreateMessage(args), nullptr)) {
        // Tactic and arm are changed together only after a yes, so a refusal never leaves one
        // changed without the other.
        officer->pGetRecord()->SetMinMax<SPersonSaveData::kTactics, 0, 254>(nTacticNumber(own));
        officer->pGetRecord()->SetMinMax<SPersonSaveData::kHeika, 0, kHeikaNum - 1>(arm);
    }
}

namespace batteki {

SQuorDialogParam DialogParam(ovra::IMemoryAllocator* allocator, int32_t height, int32_t caption) {
    SQuorDialogParam param;
    param.pAllocator = allocator != nullptr ? allocator : pGetAllocator();
    param.uiWindowId = 0x100;
    param.uiPriority = 0x50000;
    param.rgRequest = CREGION(0, 0, 1024, height);
    param.uiDialogId = 0x1000;
    param.eCaption = static_cast<E_DLGCAPTION>(caption);
    param.rgBase = CREGION(0, 0, 1024, 576);
    return param;
}

void LinkGridPads(CView& owner, CView* const (&cells)[6]) {
    constexpr int32_t kColumns = 3;
    constexpr int32_t kCells = 6;
    for (int32_t i = 0; i < kCells; ++i) {
        CView* cell = cells[i];
        if (cell == nullptr) {
            continue;
        }
        const int32_t row = i / kColumns;
        // Looks along the row from the cell, with step -1 for left and 1 for right. The third try
        // comes back to the cell itself, so a cell alone in its row links to itself.
        const auto inRow = [&](int32_t step) {
            for (int32_t k = 1; k <= kColumns; ++k) {
                // Adding 2 * kColumns keeps the left operand of % from going negative, since step
                // * k reaches -3. From cell 0 going left, (0 - 1 + 6) % 3 = 2, the right end of
                // the row.
                CView* other = cells[row * kColumns + (i % kColumns + step * k + 2 * kColumns) % kColumns];
                if (other != nullptr) {
                    return other;
                }
            }
            return cell;
        };
        // Moving three cells on, modulo six, lands on the same column of the other row: 1 gives 4,
        // and 4 gives 1. With just two rows, up and down share this target.
        CView* other = cells[(i + kColumns) % kCells];
        CView* vertical = other != nullptr ? other : cell;
        owner.AddPadInfo(cell, vertical, vertical, inRow(-1), inRow(1), 0, 0, 0, 0, 0);
    }
}

CQuorSurface* pNewSurface(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator) {
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr &&
        !surface->bCreateEmptyImage(width, height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        surface = nullptr;
    }
    return surface;
}

CMsgArgs Args(uint32_t msg, const CPerson* first, const CPerson* second) {
    CMsgArgs args(msg);
    args.SetBase(0, first);
    args.SetBase(1, second);
    return args;
}

void Say(const CPerson* speaker, const CMsgArgs& args) { PersonMes(speaker, CreateMessage(args), 1, 0); }

void Say(const CPerson* speaker, uint32_t msg, const CPerson* first, const CPerson* second) {
    Say(speaker, Args(msg, first, second));
}

CPerson* pcOfficerOf(EBattekiPerson slot) {
    const CBattekiPerson* record = cGetBattekiPersonElement()->pcGetBattekiPerson(slot);
    return record != nullptr ? pcBound(cGetPersonElement()->pcGetPerson(record->eGetPerson())) : nullptr;
}

EBattekiPerson eValid() { return cGetBattekiPersonElement()->eGetValidBattekiPerson(); }

CBattekiPerson* pcValidRecord() { return cGetBattekiPersonElement()->pcGetBattekiPerson(eValid()); }

const CPerson* pcPersonOf(int32_t p) { return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p))); }

const CPerson* pcAdviserOf(const CForce* force) {
    return force != nullptr ? pcPersonOf(quorfunc::eGetAdviserPerson(force->eGetNumber())) : nullptr;
}

CCity* pcCityOf(const CPerson* person) {
    return person != nullptr ? pcBound(cGetCityElement()->pcGetCity(person->eGetLocationCity())) : nullptr;
}

const char* strProvinceOf(const CCity& city) { return str::strGetProvince(static_cast<EProvince>(city.nGetProvince())); }

const CBattekiTraining* pcTraining(int32_t t) {
    return pcBound(cGetBattekiTrainingElement()->pcGetBattekiTraining(static_cast<EBattekiTraining>(t)));
}

void StampLastBattekiTurn() {
    constexpr int32_t kLastTurnMax = 2047;
    // The stored turn stops at the upper limit instead of growing with the game: turn 2100 is kept
    // as 2047.
    g_GameData.pGetGameBlock()->SetMinMax<SGameBlock::kLastBattekiTurn, 0, kLastTurnMax>(g_GameData.nGetCurrentTurn());
}

namespace {

// Borrowed, not owned: nothing here frees it, so whoever sets it keeps it alive until it is
// replaced or set back to null.
ovra::IMemoryAllocator* s_pAllocator = nullptr;

}  // namespace

void SetAllocator(ovra::IMemoryAllocator* allocator) { s_pAllocator = allocator; }

ovra::IMemoryAllocator* pGetAllocator() {
    if (s_pAllocator != nullptr) {
        return s_pAllocator;
    }
    // Asked for on each call and not stored, so a system that comes up after an earlier null
    // result is still found.
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    return system != nullptr ? system->pGetAllocator() : nullptr;
}

}  // namespace batteki
