// Fuzz target for the campaign record, the body of the campaign file in the save folder: any bytes of
// any length handed to the campaign's loader are refused (0, the record as it was) unless they are a
// whole 7,624-byte body, which is taken as it stands. What the campaign then reads of it stays in its
// ranges however the body is made: the officers, plans and bonds its getters name, the counts of
// clears, missions, companions and plans, the full name's length, the bond flags the working copy
// notes against a bond table whose conditions cover every kind, and the campaign officer it copies
// into officer 1,297 (every field bounded, his partner looked up only inside the officer table).
//
// Input: a length selector byte (0: the whole body; otherwise the body's size plus the byte minus
// 128, so that bodies a little short or long are tried), then a pattern repeated over the body (zeros
// without one). The body buffer is exactly its length, so a read past it is caught by the sanitizer.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_buffer.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_game_data.h"
#include "gamedata/game_data.h"
#include "modes/campaign/campaign_data.h"
#include "support/test_heap.h"

namespace {

using fuzz_env::Check;
using C = CCampaignData;

constexpr uint32_t kBody = CCampaignDataManager::kSaveBytes;
constexpr uint32_t kMaxLength = kBody + 128;

bool bPersonOrNone(int32_t p) { return p >= -1 && p <= C::kPersonMax; }

// Bond k: a name, three conditions of every kind in turn (ability levels and skills, with values
// around the thresholds the image may hold) and five officers spread over the table and past it.
void FillBonds()
{
    CKizunaElement* bonds = g_GameData.cGetKizunaElement();
    for (int32_t k = 0; k < CKizuna::kKizunaNum; ++k) {
        CKizuna* bond = bonds->pcGetKizuna(static_cast<EKizuna>(k));
        Check(bond != nullptr && bond->pGetRecord() != nullptr);
        SKizunaSaveData& r = *bond->pGetRecord();
        r.Set<SKizunaSaveData::kNumber>(k);
        r.pbyGet<SKizunaSaveData::kName>()[0] = 'A';
        for (uint32_t i = 0; i < SKizunaSaveData::kParamNum; ++i) {
            const int32_t kind = static_cast<int32_t>((k + i) % 6) - 1;  // -1 .. 4
            r.SetAt<SKizunaSaveData::kParamKind>(i, kind);
            r.SetAt<SKizunaSaveData::kParamValue>(i, 20 * static_cast<int32_t>(i) + k);
            r.SetAt<SKizunaSaveData::kSkill>(i, (k * 7 + static_cast<int32_t>(i)) % 40 - 5);
        }
        for (uint32_t n = 0; n < SKizunaSaveData::kPersonNum; ++n) {
            r.SetAt<SKizunaSaveData::kPerson>(n, (k * 31 + static_cast<int32_t>(n) * 263) % 1600 - 50);
        }
    }
}

// The game data with its bond table filled, and the campaign table made in a heap of its own.
void SetUp(fuzz_env::CGameDataReset& reset)
{
    static CTestHeap s_Heap(1u << 20);
    g_GameData.Initialize();
    FillBonds();
    CCampaignDataManager::CreateCampaignData(s_Heap.pGet());
    reset.Keep(g_GameData.cGetPersonElement());
}

// Everything the campaign reads of its record, each answer inside its range.
void QueryRecord(C& data)
{
    Check(std::strlen(data.strGetFullName()) <= 2 * SCampaignDataSaveData::kSeiName.uiLength + 1);
    for (int32_t stage = -1; stage <= C::kStageNum; ++stage) {
        const bool inside = stage >= 0 && stage < C::kStageNum;
        Check(inside || (!data.IsGetClear(stage) && data.nGetHighScore(stage) == 0));
        const int32_t missions = data.nGetClearMissionNum(stage);
        Check(missions >= 0 && missions <= C::kMissionNum);
        for (int32_t m = -1; m <= C::kMissionNum; ++m) {
            Check(inside || !data.IsGetMissionClear(stage, m));
        }
    }
    const int32_t clears = data.nGetClearNum();
    Check(clears >= 0 && clears <= C::kStageNum);
    static_cast<void>(data.IsAllClear());
    for (int32_t p = -2; p <= C::kNakamaPersonNum; ++p) {
        const EKizuna bond = data.eGetPersonKizuna(static_cast<EPerson>(p));
        Check(bond >= -1 && bond < C::kKizunaNum);
        Check((p >= 0 && p < C::kNakamaPersonNum) || !data.IsGetNakama(static_cast<EPerson>(p)));
    }
    const int32_t companions = data.nGetNakamaNum();
    Check(companions >= 0 && companions <= C::kNakamaPersonNum);
    for (int32_t t = -1; t <= C::kTacticsNum; ++t) {
        static_cast<void>(data.IsGetTactics(static_cast<ETactics>(t)));
    }
    for (int32_t s = -1; s <= C::kSkillNum; ++s) {
        static_cast<void>(data.IsGetSkill(static_cast<ESkill>(s)));
    }
    for (int32_t h = -1; h <= C::kHisakuNum; ++h) {
        static_cast<void>(data.IsGetHisaku(static_cast<EHisaku>(h)));
        static_cast<void>(data.IsEquipHisaku(static_cast<EHisaku>(h)));
    }
    const int32_t plans = data.nGetHisakuNum();
    Check(plans >= 0 && plans <= C::kHisakuNum);
    for (int32_t slot = -1; slot <= C::kSlotNum; ++slot) {
        const int32_t plan = data.eGetEquipHisaku(slot);
        Check(plan >= -1 && plan < C::kHisakuNum);
        Check(bPersonOrNone(data.eGetFavorites(slot)) && bPersonOrNone(data.eGetHates(slot)));
    }
    for (int32_t n = -1; n <= C::kTutorialNum; ++n) {
        static_cast<void>(data.IsGetTutorial(n));
    }
    static_cast<void>(data.nGetIkuseiPoint());
    // The working copy notes the bonds the image meets; committed back, the image is as it was.
    static std::vector<uint8_t> image(kBody);
    std::memcpy(image.data(), data.pGetSaveData()->aby, kBody);
    data.InitializeTmpData();
    for (int32_t k = -1; k <= C::kKizunaNum; ++k) {
        Check((k >= 0 && k < C::kKizunaNum) || !data.IsGetKizunaFlag(static_cast<EKizuna>(k)));
    }
    data.ReflectTmpData();
    Check(std::memcmp(image.data(), data.pGetSaveData()->aby, kBody) == 0);
}

// Officer 1,297 after the campaign officer was copied into him: every field the copy sets bounded.
void CheckCampaignPerson()
{
    CCampaignDataManager::ReflectCampaignPerson();
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(CCampaignDataManager::kCampaignPerson));
    Check(person != nullptr);
    Check(person->nGetFace() >= 0 && person->nGetFace() <= C::kFaceMax);
    Check(person->nGetVoiceType() >= 0 && person->nGetVoiceType() <= C::kVoiceMax);
    Check(person->eGetTactics() >= 0 && person->eGetTactics() <= C::kTacticsMax);
    for (uint32_t slot = 0; slot < SCampaignDataSaveData::kEquipHisaku.uiCount; ++slot) {
        const int32_t plan = person->eGetHisaku(slot);
        Check(plan >= -1 && plan < C::kHisakuNum);
        Check(bPersonOrNone(person->eGetFavorites(slot)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const uint32_t length = data[0] == 0 ? kBody : kBody + data[0] - 128;
    fuzz_env::pGameDataReset(SetUp)->Restore();
    C* record = CCampaignDataManager::pcGetCampaignData(0);
    Check(record != nullptr && record->pGetSaveData() != nullptr);
    record->InvalidateCampaignData();

    static fuzz_env::CExactBuffer input(kMaxLength);
    uint8_t* body = input.pTake(length);
    fuzz_env::FillRepeated(body, length, data + 1, size - 1);
    static std::vector<uint8_t> before(kBody);
    std::memcpy(before.data(), record->pGetSaveData()->aby, kBody);
    const uint32_t read = CCampaignDataManager::LoadCampaignData(body, length);
    if (length != kBody) {
        Check(read == 0 && std::memcmp(before.data(), record->pGetSaveData()->aby, kBody) == 0);
    } else {
        Check(read == kBody && std::memcmp(body, record->pGetSaveData()->aby, kBody) == 0);
    }
    // The loads of the campaign file are followed by the bond table's refill.
    record->CalcPersonKizuna();
    QueryRecord(*record);
    CheckCampaignPerson();
    return 0;
}
