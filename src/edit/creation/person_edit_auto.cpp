// The officer edit view's fills without typing: a drawn name, a whole drawn officer, and the fixed
// starting values and page locks of an officer made for the campaign.
#include <cstdint>

#include "core/lowlib/func_min_max.h"
#include "edit/creation/person_auto_name.h"
#include "edit/creation/person_edit_view.h"
#include "gamedata/game_data.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "ui/widgets/nar_button.h"

namespace person_edit_auto {

using S = SPersonSaveData;

// Three fills write straight into the record of the officer that pcGetPerson returns. AutoName
// sets only the name; Auto calls it and then draws the rest, each step building on fields written
// before it, and refreshes the voice and the display last. InitForCampaign writes the fixed values
// and locks buttons, and while m_nCampaign is set Auto leaves the tactic, skills, abilities and
// plans alone.
constexpr int32_t kTacticsNum = 255;
// Tactics never drawn.
constexpr int32_t kExcludedTactics[2] = {69, 70};
// The campaign's starting values and the page-one buttons it locks.
constexpr int32_t kCampaignAbility = 50;
constexpr int32_t kCampaignTactics = 25;
constexpr int32_t kCampaignHisaku = 17;
constexpr uint32_t kCampaignSkill = 18;
constexpr int32_t kCampaignLocked[4] = {8, 9, 10, 12};
constexpr uint32_t kMsgCampaignLocked = 30004;

// The result runs from 0 to max inclusive. Auto passes the same time to all its draws, so key1 is
// what tells them apart: a new draw needs a key of its own, or it will follow another one.
int32_t nDraw(int32_t max, int32_t key1, int32_t time) { return quorfunc::RandI(max, key1, time, 0, 0); }

}  // namespace person_edit_auto

void CPersonEditView::AutoName()
{
    // The result is ignored: when the name list offers nothing, the officer keeps the name he had.
    if (CPerson* person = pcGetPerson()) {
        CPersonAutoName::bSetAutoName(*person->pGetRecord());
    }
}

void CPersonEditView::Auto()
{
    using namespace person_edit_auto;
    CPerson* person = pcGetPerson();
    if (person == nullptr) {
        return;
    }
    S* r = person->pGetRecord();
    const bool campaign = m_nCampaign != 0;
    const int32_t time = static_cast<int32_t>(uiOSGetTimeMs32());
    AutoName();
    const int32_t face = person->nGetSex() == 0 ? kAutoMaleFaceFirst + nDraw(kAutoMaleFaceNum - 1, 0, time)
                                                : kAutoFemaleFaceFirst + nDraw(kAutoFemaleFaceNum - 1, 0, time);
    r->SetMinMax<S::kFace, 0, 1999>(face);
    // Only 0 to 2 are drawn although the field takes up to 17. This must come before the tactics,
    // which are filtered by the value written here.
    r->SetMinMax<S::kHeika, 0, 17>(nDraw(2, 20, time));
    if (!campaign) {
        const CTacticsElement* tactics = cGetTacticsElement();
        int32_t candidates[kTacticsNum];
        int32_t count = 0;
        for (int32_t t = 0; t < kTacticsNum; ++t) {
            const CTactics* tactic = pcBound(tactics->pcGetTactics(static_cast<ETactics>(t)));
            if (tactic != nullptr && tactic->nGetCost() > 0 && t != kExcludedTactics[0] && t != kExcludedTactics[1] &&
                tactic->IsGetEquipHeika(person->eGetHeika()) != 0) {
                candidates[count++] = t;
            }
        }
        // With no fitting tactic the old one stays; drawing from an empty list would ask for a
        // maximum of -1.
        if (count > 0) {
            r->SetMinMax<S::kTactics, 0, 254>(candidates[nDraw(count - 1, 30, time)]);
        }
        for (uint32_t s = 0; s < CPerson::kSkillNum; ++s) {
            r->SetAt<S::kSkill>(s, 0);
        }
        // The keys 40 to 43 give four separate draws, but two may land on the same skill, so the
        // officer ends with one to four skills. The old ones were cleared just above.
        for (int32_t k = 0; k < 4; ++k) {
            r->SetAt<S::kSkill>(static_cast<uint32_t>(FuncMinMax(0, nDraw(19, 40 + k, time), 19)), 1);
        }
        // Each of the four abilities falls between 60 and 98.
        r->SetMinMax<S::kTousotsuBase, 1, 100>(60 + nDraw(38, 50, time));
        r->SetMinMax<S::kBuryokuBase, 1, 100>(60 + nDraw(38, 60, time));
        r->SetMinMax<S::kChiryokuBase, 1, 100>(60 + nDraw(38, 70, time));
        r->SetMinMax<S::kSeijiBase, 1, 100>(60 + nDraw(38, 80, time));
        r->SetMinMax<S::kBravery, 0, 3>(nDraw(3, 90, time));
        r->SetMinMax<S::kGiri, 0, 4>(nDraw(4, 100, time));
    }
    // Done in the campaign as well: a birth year of 170 gives a debut in 184.
    r->SetMinMax<S::kDebutYear, -300, 353>(person->nGetBirthYear() + 14);
    if (!campaign) {
        EHisaku plans[CPerson::kHisakuSlots];
        for (EHisaku& plan : plans) {
            plan = static_cast<EHisaku>(-1);
        }
        // This reads the officer's abilities, so it has to follow their draws. Slots it does not
        // fill keep the -1 set above and are written as such.
        CPerson::nCalcSuitableHisaku(person->nGetChiryoku(), person->nGetTousotsu(), plans, -1);
        for (uint32_t s = 0; s < CPerson::kHisakuSlots; ++s) {
            person->SetHisaku(s, plans[s]);
        }
    }
    UpdateVoice();
    UpdateUI();
}

void CPersonEditView::InitForCampaign()
{
    using namespace person_edit_auto;
    if (CPerson* person = pcGetPerson()) {
        S* r = person->pGetRecord();
        r->Set<S::kTousotsuBase>(kCampaignAbility);
        r->Set<S::kBuryokuBase>(kCampaignAbility);
        r->Set<S::kChiryokuBase>(kCampaignAbility);
        r->Set<S::kSeijiBase>(kCampaignAbility);
        r->Set<S::kTactics>(kCampaignTactics);
        person->SetHisaku(0, static_cast<EHisaku>(kCampaignHisaku));
        r->SetAt<S::kSkill>(kCampaignSkill, 1);
    }
    // The locks are applied even when there is no officer to fill. Buttons that do not exist are
    // skipped.
    for (const int32_t b : kCampaignLocked) {
        if (CQuorStrNarButton* button = m_apcButton1[b]) {
            button->SetPushable(0);
            button->SetDisableMsg(CreateMessage(CMsgArgs(kMsgCampaignLocked)));
        }
    }
}
