// Moving the campaign officer between the campaign image and the officer table: into officer 1,297
// before the campaign's screens and battles, an officer back into the image, and the items and ranks
// taken away when a campaign starts.
#include "gamedata/game_data.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_person_copy.h"

namespace {

using S = SCampaignDataSaveData;
using P = SPersonSaveData;

// Carries the campaign officer's values between the campaign image and the officer table, and
// strips owners and ranks from the tables. ReflectCampaignPerson writes the image into the
// campaign's officer, while ReflectCampaignData goes the other way through CopyPersonToImage,
// which is shared with other callers. Numbers are mostly bounded on the way, and texts go through
// CopyText, which fits them to the target field. The two Reflect methods change nothing when the
// image, the data or the officer is not there.
constexpr int32_t kItemNum = 300;

using campaign_person_copy::CopyTextField;

}  // namespace

void CCampaignDataManager::ReflectCampaignPerson()
{
    const CCampaignData* data = pcGetCampaignData(0);
    const S* image = pcGetCampaignDataSaveData();
    CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kCampaignPerson)));
    if (data == nullptr || image == nullptr || person == nullptr) {
        return;
    }
    P& r = *person->pGetRecord();
    CopyTextField<P::kMeiName, S::kMeiName>(r, *image);
    CopyTextField<P::kSeiName, S::kSeiName>(r, *image);
    CopyTextField<P::kRuby, S::kRuby>(r, *image);
    CopyTextField<P::kAzaName, S::kAzaName>(r, *image);
    CopyTextField<P::kAzaRuby, S::kAzaRuby>(r, *image);
    r.SetMinMax<P::kFace, 0, CCampaignData::kFaceMax>(image->nGet<S::kFace>());
    r.SetMinMax<P::kSex, 0, 1>(image->nGet<S::kSex>());
    r.SetMinMax<P::kVoiceType, 0, CCampaignData::kVoiceMax>(image->nGet<S::kVoiceType>());
    r.SetMinMax<P::kBravery, 0, 3>(image->nGet<S::kBravery>());
    r.SetMinMax<P::kGiri, 0, 4>(image->nGet<S::kGiri>());
    // A chosen affinity officer overrides the stored affinity number: if that officer's affinity
    // is 75, the campaign officer gets 75 whatever the image holds. With -1, or an officer that
    // cannot be found, the image's own number is used.
    const EPerson aishou = static_cast<EPerson>(image->nGet<S::kAffinityPerson>());
    const CPerson* partner = aishou != -1 ? pcBound(cGetPersonElement()->pcGetPerson(aishou)) : nullptr;
    r.SetMinMax<P::kAffinity, 0, 149>(partner != nullptr ? partner->nGetAffinity() : image->nGet<S::kAffinity>());
    r.SetMinMax<P::kTousotsuBase, 1, 100>(image->nGet<S::kTousotsu>());
    r.SetMinMax<P::kBuryokuBase, 1, 100>(image->nGet<S::kBuryoku>());
    r.SetMinMax<P::kChiryokuBase, 1, 100>(image->nGet<S::kChiryoku>());
    r.SetMinMax<P::kSeijiBase, 1, 100>(image->nGet<S::kSeiji>());
    // Any non-zero skill entry becomes exactly 1, so the record holds plain flags.
    for (uint32_t s = 0; s < S::kSkill.uiCount; ++s) {
        r.SetAt<P::kSkill>(s, image->nGetAt<S::kSkill>(s) != 0 ? 1 : 0);
    }
    r.SetMinMax<P::kHeika, 0, CCampaignData::kHeikaMax>(image->nGet<S::kHeika>());
    r.SetMinMax<P::kTactics, 0, CCampaignData::kTacticsMax>(image->nGet<S::kTactics>());
    r.SetMinMax<P::kDeathYear, -300, 353>(image->nGet<S::kDeathYear>());
    r.SetMinMax<P::kBirthYear, -300, 353>(image->nGet<S::kBirthYear>());
    // One counter serves three lists, so the favourites and hates fields need at least as many
    // entries as kEquipHisaku.
    for (uint32_t slot = 0; slot < S::kEquipHisaku.uiCount; ++slot) {
        person->SetHisaku(slot, static_cast<EHisaku>(image->nGetAt<S::kEquipHisaku>(slot)));
        person->SetFavorites(slot, static_cast<EPerson>(image->nGetAt<S::kFavorites>(slot)));
        person->SetHates(slot, static_cast<EPerson>(image->nGetAt<S::kHates>(slot)));
    }
}

void CCampaignDataManager::ReflectCampaignData(const CPerson* person)
{
    CCampaignData* data = pcGetCampaignData(0);
    S* image = pcGetCampaignDataSaveData();
    // The record is tested here because CopyPersonToImage dereferences it without a check of its
    // own.
    if (data == nullptr || image == nullptr || person == nullptr || person->pGetRecord() == nullptr) {
        return;
    }
    campaign_person_copy::CopyPersonToImage(*data, *image, *person);
    // CopyPersonToImage leaves the equipped hisaku alone, so they are copied separately here.
    for (int32_t slot = 0; slot < CCampaignData::kSlotNum; ++slot) {
        data->SetEquipHisaku(slot, person->eGetHisaku(static_cast<uint32_t>(slot)));
    }
}

namespace campaign_person_copy {

// Stops at the first zero, at the end of the source field, or one byte short of the target's size.
// With toSize 8 and a ten-byte text, seven bytes are copied and the zero lands at index 7. toSize
// must be at least 1, since the zero is written even for an empty text; target bytes after it keep
// their old content.
void CopyText(uint8_t* to, uint32_t toSize, const uint8_t* from, uint32_t fromWidth)
{
    uint32_t n = 0;
    while (n + 1 < toSize && n < fromWidth && from[n] != 0) {
        to[n] = from[n];
        ++n;
    }
    to[n] = 0;
}

void CopyPersonToImage(CCampaignData& data, SCampaignDataSaveData& image, const CPerson& person)
{
    const P& r = *person.pGetRecord();
    CopyTextField<S::kSeiName, P::kSeiName>(image, r);
    CopyTextField<S::kMeiName, P::kMeiName>(image, r);
    image.SetMinMax<S::kFace, 0, CCampaignData::kFaceMax>(person.nGetFace());
    // The abilities come from the officer's getters rather than the base fields, whereas
    // ReflectCampaignPerson writes these image values into the base fields.
    image.SetMinMax<S::kTousotsu, 1, 100>(person.nGetTousotsu());
    image.SetMinMax<S::kBuryoku, 1, 100>(person.nGetBuryoku());
    image.SetMinMax<S::kChiryoku, 1, 100>(person.nGetChiryoku());
    image.SetMinMax<S::kSeiji, 1, 100>(person.nGetSeiji());
    image.SetMinMax<S::kSex, 0, 1>(person.nGetSex());
    image.SetMinMax<S::kBirthYear, -300, 353>(person.nGetBirthYear());
    image.SetMinMax<S::kDeathYear, -300, 353>(person.nGetDeathYearBase());
    image.SetMinMax<S::kHeika, 0, CCampaignData::kHeikaMax>(person.eGetHeika());
    image.SetMinMax<S::kBravery, 0, 3>(person.nGetBravery());
    image.SetMinMax<S::kAffinity, 0, 149>(person.nGetAffinity());
    image.SetMinMax<S::kVoiceType, 0, CCampaignData::kVoiceMax>(person.nGetVoiceType());
    image.SetMinMax<S::kGiri, 0, 4>(person.nGetGiri());
    for (int32_t slot = 0; slot < CCampaignData::kSlotNum; ++slot) {
        data.SetFavorites(slot, person.eGetFavorites(static_cast<uint32_t>(slot)));
        data.SetHates(slot, person.eGetHates(static_cast<uint32_t>(slot)));
    }
}

}  // namespace campaign_person_copy

void CCampaignDataManager::ClearItemAndRank()
{
    for (int32_t i = 0; i < kItemNum; ++i) {
        CItem* item = pcBound(cGetItemElement()->pcGetItem(static_cast<EItem>(i)));
        if (item == nullptr || !item->IsDataValid()) {
            continue;
        }
        CPerson* owner = pcBound(cGetPersonElement()->pcGetPerson(item->eGetOwner()));
        // An item whose owner does not resolve to an officer is left as it is. For an owned one
        // both sides of the link are cut: the officer's item list first, then the owner kept in
        // the item.
        if (owner != nullptr) {
            owner->RemoveItemList(item);
            item->SetOwnerOnlyStartup(static_cast<EPerson>(-1));
        }
    }
    // Ranks are cleared for the whole officer table, not just for officers who held an item.
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(p)));
        if (person != nullptr) {
            person->pGetRecord()->Set<P::kRank>(-1);
        }
    }
}
