// Making the campaign officer for a new campaign: the new-officer editor over officer 1,000, whose
// result goes into the campaign image when the player confirms it.
#include "edit/creation/new_bushou_edit_dlg.h"
#include "edit/creation/person_edit_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_person_copy.h"
#include "shell/game_system.h"
#include "shell/screen_fade.h"

namespace {

using S = SCampaignDataSaveData;
using P = SPersonSaveData;
using campaign_person_copy::CopyTextField;

// The editor works on the first made-officer slot, with the campaign's default face.
constexpr EPerson kEditTarget = static_cast<EPerson>(1000);
constexpr int32_t kEditFace = 1228;
// Learned whatever the editor chose.
constexpr uint32_t kBaseTactics = 25;
constexpr uint32_t kBaseSkill = 18;
constexpr uint32_t kBaseHisaku = 17;

void StorePerson(CCampaignData& data, S& image, const CPerson& person)
{
    const P& r = *person.pGetRecord();
    campaign_person_copy::CopyPersonToImage(data, image, person);
    CopyTextField<S::kRuby, P::kRuby>(image, r);
    CopyTextField<S::kAzaName, P::kAzaName>(image, r);
    CopyTextField<S::kAzaRuby, P::kAzaRuby>(image, r);
    image.SetAt<S::kTacticsFlag>(kBaseTactics, 1);
    image.SetAt<S::kSkill>(kBaseSkill, 1);
    image.SetAt<S::kHisakuFlag>(kBaseHisaku, 1);
    if (const CMakePerson* slot = g_PersonEditManager.pcGetMakePerson(); slot != nullptr) {
        image.SetMinMaxKeepNone<S::kAffinityPerson, 0, CCampaignData::kPersonMax>(slot->eGetAishou());
    }
}

}  // namespace

namespace CAMPAIGN_DATA_UTIL {

bool bMakeNewCampaignPerson(ovra::IMemoryAllocator* allocator)
{
    static_cast<void>(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
    CNewBushouEditDlg dialog;
    g_PersonEditManager.SetCurrentPerson(kEditTarget);
    if (CPerson* target = pcBound(cGetPersonElement()->pcGetPerson(kEditTarget)); target != nullptr) {
        P& r = *target->pGetRecord();
        r.SetMinMax<P::kFace, 0, CCampaignData::kFaceMax>(kEditFace);
        // The scenario's made-officer slot carries no life of its own: the officer starts from the reset
        // image's years, so that one decided without a visit to the birth and death page keeps them.
        if (const S* image = CCampaignDataManager::pcGetCampaignDataSaveData(); image != nullptr) {
            r.SetMinMax<P::kBirthYear, -300, 353>(image->nGet<S::kBirthYear>());
            r.SetMinMax<P::kDeathYear, -300, 353>(image->nGet<S::kDeathYear>());
        }
    }
    static_cast<void>(g_PersonEditManager.bCreateEditPerson(allocator));
    dialog.m_nCampaign = 1;
    // The mode loop faded the menu out before this step; the dialog covers the whole screen, so the
    // fade is lifted at once under its first frame instead of leaving the dialog black.
    EndScreenFade(0);
    const int32_t result = dialog.nRun(allocator, CNewBushouEditDlg::kCampaignCaption);
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    S* image = CCampaignDataManager::pcGetCampaignDataSaveData();
    const CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(kEditTarget));
    if (result != 0 && data != nullptr && image != nullptr && person != nullptr) {
        StorePerson(*data, *image, *person);
    }
    g_PersonEditManager.DeleteEditPerson(allocator);
    return result != 0;
}

}  // namespace CAMPAIGN_DATA_UTIL
