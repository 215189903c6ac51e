// The made officers in exchange form, which no start-up menu reaches: an exchange entry taken into the
// first free made-officer slot (only a whole entry: a short or missing stream imports nothing), the
// import lists of the current and previous titles' entries, and the export count with its link check.
#include "edit/creation/person_edit_exchange.h"

#include "core/lowlib/func_min_max.h"
#include "edit/creation/edit_view_parts.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "params/param_person.h"
#include "rules/sort_func.h"
#include "startup/newgame/startup_list_openers.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/lists/sel_data.h"

namespace person_edit_exchange {

using S = SPersonSaveData;

// Exchange entries held by g_PersonEditManager are a staging area between a file and the
// made-officer slots. bImportExchangePerson reads one entry from a file, has
// bLoadExchangePersonData copy it into a free slot and then empties the entry again; the two input
// lists offer the valid entries and load the chosen ones by the same function. The output side
// lists the made officers, asks about links that cannot travel, and clears those links between the
// manager's BackUp and Restore. Slots and officers run in parallel: slot n belongs to officer
// kMakePersonFirst + n.
constexpr int32_t kMadeNum = 150;
constexpr int32_t kCaptionOutput = 107;
constexpr int32_t kCaptionInput = 108;
constexpr int32_t kCaptionInputVelq = 109;
constexpr uint32_t kMsgInput = 5255;
constexpr uint32_t kMsgInputVelq = 5257;
constexpr uint32_t kMsgOutputQuestion = 5252;
constexpr uint32_t kMsgOutput = 5253;
constexpr int32_t kRegisteredFirst = 1000;
constexpr int32_t kRegisteredLast = 1299;
constexpr int32_t kFaceFemale = 1250;
constexpr int32_t kFaceMale = 1200;

bool bMadeOrRegistered(int32_t n) { return n >= kRegisteredFirst && n <= kRegisteredLast; }

CMakePerson* pcSlot(int32_t slot) { return cGetMakePersonElement()->pcGetMakePerson(static_cast<EMakePerson>(slot)); }

// Whether the officer keeps a link or face that an export cannot carry.
bool bHasLocalLinks(const CPerson& p, const CMakePerson* slot)
{
    // A spouse or sworn sibling counts whoever it is, while parents, the first favourite, the
    // first hated officer and the slot's own reference count only within 1000 to 1299. Faces 0 to
    // 899 and 1000 to 1299 pass; 950, for one, does not. Keep these tests in step with
    // ClearLocalLinks.
    const S* r = p.pGetRecord();
    const int32_t face = p.nGetFace();
    const bool faceOk = (face >= 0 && face <= 899) || bMadeOrRegistered(face);
    return bMadeOrRegistered(r->nGet<S::kFather>()) || bMadeOrRegistered(r->nGet<S::kMother>()) ||
           r->nGetAt<S::kMatePerson>(0) != -1 || r->nGet<S::kBrotherInLaw>() != -1 ||
           bMadeOrRegistered(r->nGetAt<S::kFavorites>(0)) || bMadeOrRegistered(r->nGetAt<S::kHates>(0)) ||
           (slot != nullptr && bMadeOrRegistered(static_cast<int32_t>(slot->eGetAishou()))) || !faceOk;
}

// The links an export cannot carry cleared, and such a face replaced.
void ClearLocalLinks(CPerson& p, CMakePerson* slot)
{
    S* r = p.pGetRecord();
    if (bMadeOrRegistered(r->nGet<S::kFather>())) {
        r->Set<S::kFather>(-1);
    }
    if (bMadeOrRegistered(r->nGet<S::kMother>())) {
        r->Set<S::kMother>(-1);
    }
    r->SetAt<S::kMatePerson>(0, -1);
    r->Set<S::kBrotherInLaw>(-1);
    // This must follow the clearing of the father: a father of 1005 has just become -1, so the
    // blood relation goes too, while a father of 300 stays and keeps it. An officer who had no
    // father to begin with also loses it.
    if (r->nGet<S::kFather>() == -1) {
        r->Set<S::kBloodRelation>(-1);
    }
    if (bMadeOrRegistered(r->nGetAt<S::kFavorites>(0))) {
        r->SetAt<S::kFavorites>(0, -1);
    }
    if (bMadeOrRegistered(r->nGetAt<S::kHates>(0))) {
        r->SetAt<S::kHates>(0, -1);
    }
    if (slot != nullptr && bMadeOrRegistered(static_cast<int32_t>(slot->eGetAishou()))) {
        slot->SetAishou(static_cast<EPerson>(SMadeSlotSaveData::kReferenceNone));
    }
    const int32_t face = p.nGetFace();
    // A face of 950 becomes 1250 for sex 1 and 1200 otherwise. Both lie in the accepted range, so
    // the replaced face passes the check in bHasLocalLinks.
    if (!((face >= 0 && face <= 899) || bMadeOrRegistered(face))) {
        r->Set<S::kFace>(p.nGetSex() == 1 ? kFaceFemale : kFaceMale);
    }
}

uint32_t uiMadeRows(CSelData (&rows)[kMadeNum])
{
    // Unused slots are skipped and the rows packed together, so a row's index is not its slot;
    // callers get the slot back from the officer's number. Only the first count rows are filled.
    uint32_t count = 0;
    for (int32_t slot = 0; slot < kMadeNum; ++slot) {
        CMakePerson* made = pcSlot(slot);
        CPerson* p = edit_view_parts::pcPersonOf(CPerson::kMakePersonFirst + slot);
        if (made != nullptr && made->IsDataValid() && p != nullptr) {
            rows[count++] = CSelData(p);
        }
    }
    return count;
}

void Narrate(uint32_t message, int32_t number)
{
    CMsgArgs args(message);
    args.SetNum(0, number);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

void Input(ovra::IMemoryAllocator* heap, CView* parent, int32_t caption, uint32_t message)
{
    // The array is static and keeps its contents between calls, so only the first count rows,
    // written afresh below, may be read.
    static CSelData rows[CExchangePersonElement::kEntryNum];
    uint32_t count = 0;
    for (uint32_t n = 0; n < CExchangePersonElement::kEntryNum; ++n) {
        CExchangePerson* entry = g_PersonEditManager.pcGetExchangePerson(static_cast<EExchangePerson>(n));
        if (entry != nullptr && entry->pGetRecord() != nullptr && entry->IsDataValid()) {
            rows[count++] = CSelData(entry);
        }
    }
    if (count == 0) {
        return;
    }
    sort_func::bParamSort(rows, count, SParamPerson::GetListParam, 1, 1);
    const int32_t made = static_cast<int32_t>(cGetMakePersonElement()->unGetValidMakePersonNum());
    // The choice is limited to the free slots: with 148 officers made and 5 entries listed, at
    // most 2 can be chosen. The clamp to 0 comes before the cast, as a negative difference would
    // turn into a huge unsigned limit.
    const uint32_t room = static_cast<uint32_t>(FuncMax(0, kMadeNum - made));
    if (!STARTUP_UTIL::PersonListMulti(rows, count, room < count ? room : count, heap,
                                       static_cast<E_DLGCAPTION>(caption), parent)) {
        return;
    }
    int32_t chosen = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (rows[i].isSelected()) {
            ++chosen;
            const auto* entry = static_cast<const CExchangePerson*>(rows[i].pGetData());
            // Sorting has moved the rows, so the entry's number is recovered from its distance to
            // entry 0. This relies on the manager holding its entries in one array.
            const auto n = static_cast<EExchangePerson>(entry - g_PersonEditManager.pcGetExchangePerson(static_cast<EExchangePerson>(0)));
            static_cast<void>(PERSON_EDIT_UTIL::bLoadExchangePersonData(n));
        }
    }
    Narrate(message, chosen);
}

}  // namespace person_edit_exchange

namespace PERSON_EDIT_UTIL {

bool bLoadExchangePersonData(EExchangePerson n)
{
    using namespace person_edit_exchange;
    CMakePerson* slot = cGetMakePersonElement()->pcGetEmptyMakePerson();
    // The slot's index is its distance from slot 0. With no free slot the index is -1 and person
    // stays null, so the one test below covers a full table as well as a missing officer.
    const int32_t index = slot != nullptr ? static_cast<int32_t>(slot - pcSlot(0)) : -1;
    CPerson* person = index >= 0 && index < kMadeNum ? edit_view_parts::pcPersonOf(CPerson::kMakePersonFirst + index) : nullptr;
    CExchangePerson* entry = g_PersonEditManager.pcGetExchangePerson(n);
    // Only a whole entry is taken: an entry a short stream left empty imports nothing.
    if (person == nullptr || entry == nullptr || entry->pGetRecord() == nullptr || !entry->IsDataValid()) {
        return false;
    }
    g_PersonEditManager.CopyExchangePersonData(n, person, slot, 0);
    // An officer who arrives without a blood relation is given his own number, so he starts a line
    // of his own instead of keeping -1.
    if (person->nGetBloodRelation() == -1) {
        person->pGetRecord()->SetMinMax<S::kBloodRelation, 0, 1499>(static_cast<int32_t>(person->eGetNumber()));
    }
    return true;
}

bool bImportExchangePerson(CFile& file, EExchangeForm form)
{
    // With no free staging entry the import gives up before anything is read from the file.
    const int32_t empty = g_PersonEditManager.GetEmptyExchangePersonData();
    if (empty < 0) {
        return false;
    }
    const auto n = static_cast<EExchangePerson>(empty);
    // Starting from false makes a form outside the three cases end as a failed read.
    bool read = false;
    switch (form) {
    case EXCHANGE_FORM_CURRENT:
        read = g_PersonEditManager.LoadExchangePerson(file, n);
        break;
    case EXCHANGE_FORM_ORIGINAL:
        read = g_PersonEditManager.LoadExchangePersonOriginal(file, n);
        break;
    case EXCHANGE_FORM_VELQ:
        read = g_PersonEditManager.LoadExchangePersonVelq(file, n);
        break;
    }
    CExchangePerson* entry = g_PersonEditManager.pcGetExchangePerson(n);
    if (!read) {
        // A failed read may leave the entry partly filled; invalidating it frees the entry and
        // keeps it out of the input lists.
        if (entry != nullptr && entry->pGetRecord() != nullptr) {
            entry->InvalidatePerson();
        }
        return false;
    }
    const bool taken = bLoadExchangePersonData(n);
    // The staging entry is released whether or not a slot was found, so repeated imports do not
    // use the entries up. It has to wait until the copy above is done, since that reads the entry
    // and refuses an invalid one.
    if (entry != nullptr && entry->pGetRecord() != nullptr) {
        entry->InvalidatePerson();
    }
    return taken;
}

void ExchangePersonInput(ovra::IMemoryAllocator* heap, CView* parent)
{
    using namespace person_edit_exchange;
    Input(heap, parent, kCaptionInput, kMsgInput);
}

void ExchangePersonInputVelq(ovra::IMemoryAllocator* heap, CView* parent)
{
    using namespace person_edit_exchange;
    // This differs from ExchangePersonInput only in the caption and the closing message; the
    // entries listed are the same.
    Input(heap, parent, kCaptionInputVelq, kMsgInputVelq);
}

int32_t ExchangePersonOutput(ovra::IMemoryAllocator* heap, CView* parent)
{
    using namespace person_edit_exchange;
    CSelData rows[kMadeNum];
    const uint32_t count = uiMadeRows(rows);
    if (count == 0) {
        return 0;
    }
    // Answering no to the question opens the list again with every row deselected. Cancelling the
    // list is the way out and returns 0 with no record touched.
    for (;;) {
        for (uint32_t i = 0; i < count; ++i) {
            rows[i].SetSelected(false);
        }
        if (!STARTUP_UTIL::PersonListMulti(rows, count, count, heap, static_cast<E_DLGCAPTION>(kCaptionOutput), parent)) {
            return 0;
        }
        bool local = false;
        for (uint32_t i = 0; i < count; ++i) {
            const auto* p = static_cast<const CPerson*>(rows[i].pGetData());
            const int32_t slot = static_cast<int32_t>(p->eGetNumber()) - CPerson::kMakePersonFirst;
            // Only selected rows are checked, and after the first hit the rest are skipped, since
            // one such officer is enough to raise the question.
            local = local || (rows[i].isSelected() && bHasLocalLinks(*p, pcSlot(slot)));
        }
        if (!local || bYesNoNarration(CreateMessage(CMsgArgs(kMsgOutputQuestion)), nullptr)) {
            break;
        }
    }
    // ClearLocalLinks edits the live officer and slot records, so it runs only between BackUp and
    // Restore. Nothing may return from the function in between, or the pair would be left
    // unmatched.
    g_PersonEditManager.BackUp();
    int32_t exported = 0;
    for (uint32_t i = 0; i < count; ++i) {
        auto* p = static_cast<CPerson*>(rows[i].pGetData());
        if (rows[i].isSelected()) {
            ClearLocalLinks(*p, pcSlot(static_cast<int32_t>(p->eGetNumber()) - CPerson::kMakePersonFirst));
            ++exported;
        }
    }
    g_PersonEditManager.Restore();
    Narrate(kMsgOutput, exported);
    return exported;
}

}  // namespace PERSON_EDIT_UTIL
