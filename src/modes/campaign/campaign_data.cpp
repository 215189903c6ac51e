// The campaign record over its save image: the new-campaign defaults, the bounded accessors, the
// working copy with its bond flags and the officer bond table.
#include "modes/campaign/campaign_data.h"

#include <cstring>

#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "modes/campaign/campaign_data_util.h"

namespace {

using S = SCampaignDataSaveData;

// One comparison covers both ends: a negative index becomes a very large unsigned number, -1 for
// instance 4,294,967,295, and fails the test. count itself must not be negative.
bool bInRange(int32_t i, int32_t count) { return static_cast<uint32_t>(i) < static_cast<uint32_t>(count); }

// Brings a value to exactly 0 or 1, so 5 and -1 are both stored as 1.
int32_t nFlag(int32_t value) { return value != 0 ? 1 : 0; }

// Flag i of an array of flags in the image: false without an image or out of range.
template <SRawArray A>
bool bGetFlag(const S* image, int32_t i)
{
    return image != nullptr && bInRange(i, static_cast<int32_t>(A.uiCount)) &&
           image->nGetAt<A>(static_cast<uint32_t>(i)) != 0;
}

// Stores 1 for any non-zero value, else 0; nothing without an image or out of range.
template <SRawArray A>
void SetFlag(S* image, int32_t i, int32_t value)
{
    if (image != nullptr && bInRange(i, static_cast<int32_t>(A.uiCount))) {
        image->SetAt<A>(static_cast<uint32_t>(i), nFlag(value));
    }
}

// -1 as it is, any other value clamped to 0..max.
int32_t nKeepNone(int32_t value, int32_t max) { return value == -1 ? -1 : FuncMinMax(0, value, max); }

// The new campaign's defaults.
constexpr int32_t kDefaultFace = 1228;
constexpr int32_t kDefaultBravery = 3;
constexpr int32_t kDefaultGiri = 4;
constexpr int32_t kDefaultAbility = 50;
constexpr int32_t kDefaultSkill = 18;
constexpr int32_t kDefaultTactics = 25;
constexpr int32_t kDefaultBirthYear = 170;
constexpr int32_t kDefaultDeathYear = 268;
constexpr int32_t kDefaultHisaku = 17;
// Officer numbers, used directly as indices into the kNakama flags, so each must be below that
// array's count.
constexpr int32_t kaDefaultNakama[] = {107, 214, 141, 108, 102, 329};

// Appends the text field (at most its width, up to its first zero) at out; returns the end.
char* AppendTextField(char* out, const uint8_t* field, uint32_t width)
{
    // The width is tested before the byte is read, so a field filled to its last byte without a
    // zero is not read past its end. No terminator is written; the caller adds it after the last
    // field.
    for (uint32_t i = 0; i < width && field[i] != 0; ++i) {
        *out++ = static_cast<char>(field[i]);
    }
    return out;
}

// Slot i of a five-slot reference array: -1 or 0..max, 0 without an image or out of range.
template <SRawArray A>
int32_t nGetSlot(const S* image, int32_t i, int32_t max)
{
    if (image == nullptr || !bInRange(i, static_cast<int32_t>(A.uiCount))) {
        return 0;
    }
    // The clamp applies on reading too, so a value outside the range in the image does not reach
    // the caller. With max 10, -1 stays -1, -7 becomes 0 and 25 becomes 10.
    return nKeepNone(image->nGetAt<A>(static_cast<uint32_t>(i)), max);
}

// Keeps -1 and clamps any other value to 0..max; nothing without an image or out of range.
template <SRawArray A>
void SetSlot(S* image, int32_t i, int32_t value, int32_t max)
{
    if (image != nullptr && bInRange(i, static_cast<int32_t>(A.uiCount))) {
        image->SetAt<A>(static_cast<uint32_t>(i), nKeepNone(value, max));
    }
}

}  // namespace

// Starts without an image. The bond table is filled in a loop because zero-initialising it would
// name bond 0, which is a real bond; -1 stands for none.
CCampaignData::CCampaignData()
    : m_pSaveData(nullptr), m_eStage(static_cast<ECampaignStage>(0)), m_nBattleResult(0), m_anMissionGet{},
      m_anHeiryoku{}, m_anFushouhei{}, m_TmpData{}, m_anKizunaFlag{}
{
    for (EKizuna& bond : m_aeKizuna) {
        bond = static_cast<EKizuna>(-1);
    }
}

CCampaignData::~CCampaignData() = default;

// The record counts as valid once the first byte of kMeiName is set; kSeiName alone is not enough.
// InvalidateCampaignData zeroes that field, so the record is invalid afterwards until a name is
// written.
bool CCampaignData::IsDataValid() const
{
    return m_pSaveData != nullptr && m_pSaveData->pbyGet<S::kMeiName>()[0] != 0;
}

// Keeps the pointer and makes no copy: the accessors and setters work directly on the caller's
// image, which must outlive this object or be replaced by another Initialize. The temporary data
// is left as it was.
void CCampaignData::Initialize(const SCampaignDataInit& init)
{
    m_pSaveData = init.pSaveData;
    CalcPersonKizuna();
}

// Resets the image to a new campaign's defaults, if there is one, and in any case clears the
// temporary data. The working copy m_TmpData is not touched, so InitializeTmpData has to run
// before that copy matches the new image.
void CCampaignData::InvalidateCampaignData()
{
    if (m_pSaveData != nullptr) {
        S& d = *m_pSaveData;
        // The wipe comes first, as it would erase any default set before it. Fields not named
        // below, such as the clear flags, high scores and points, keep the 0 they get here.
        std::memset(d.aby, 0, sizeof(d.aby));
        d.Set<S::kSex>(0);
        d.Set<S::kFace>(kDefaultFace);
        d.Set<S::kBravery>(kDefaultBravery);
        d.Set<S::kVoiceType>(0);
        d.Set<S::kGiri>(kDefaultGiri);
        d.Set<S::kTousotsu>(kDefaultAbility);
        d.Set<S::kBuryoku>(kDefaultAbility);
        d.Set<S::kChiryoku>(kDefaultAbility);
        d.Set<S::kSeiji>(kDefaultAbility);
        for (uint32_t s = 0; s < S::kSkill.uiCount; ++s) {
            d.SetAt<S::kSkill>(s, 0);
        }
        // Must follow the loop, which sets every skill flag to 0.
        d.SetAt<S::kSkill>(kDefaultSkill, 1);
        d.Set<S::kHeika>(0);
        for (uint32_t t = 0; t < S::kTacticsFlag.uiCount; ++t) {
            d.SetAt<S::kTacticsFlag>(t, 1);
        }
        d.Set<S::kAffinity>(0);
        d.Set<S::kAffinityPerson>(-1);
        d.Set<S::kTactics>(kDefaultTactics);
        d.Set<S::kBirthYear>(kDefaultBirthYear);
        d.SetAt<S::kTacticsFlag>(kDefaultTactics, 1);
        d.Set<S::kDeathYear>(kDefaultDeathYear);
        for (uint32_t h = 0; h < S::kHisakuFlag.uiCount; ++h) {
            d.SetAt<S::kHisakuFlag>(h, 0);
        }
        d.SetAt<S::kHisakuFlag>(kDefaultHisaku, 1);
        for (uint32_t slot = 0; slot < S::kEquipHisaku.uiCount; ++slot) {
            // An empty slot is -1, because the 0 left by the wipe would be a real entry. Slot 0
            // then receives the default whose flag was set just above, so the new campaign starts
            // with something equipped that it also has.
            d.SetAt<S::kEquipHisaku>(slot, -1);
        }
        d.SetAt<S::kEquipHisaku>(0, kDefaultHisaku);
        // One index runs over both lists, so kFavorites and kHates must keep the same number of
        // slots.
        for (uint32_t slot = 0; slot < S::kFavorites.uiCount; ++slot) {
            d.SetAt<S::kFavorites>(slot, -1);
            d.SetAt<S::kHates>(slot, -1);
        }
        for (const int32_t p : kaDefaultNakama) {
            d.SetAt<S::kNakama>(static_cast<uint32_t>(p), 1);
        }
    }
    ClearTmpData();
    CalcPersonKizuna();
}

// Overwrites the whole image. The bond flags are not worked out again here; they change only with
// the next InitializeTmpData. memmove also allows from to be the object's own image.
void CCampaignData::CopyCampaignDataSaveData(const SCampaignDataSaveData* from)
{
    if (m_pSaveData != nullptr && from != nullptr) {
        std::memmove(m_pSaveData->aby, from->aby, sizeof(m_pSaveData->aby));
    }
}

// Joins the two name fields without a separator, kSeiName first: "AB" and "C" give "ABC". The text
// stands in a buffer taken from the shared ring, so a caller that needs it for longer should copy
// it.
const char* CCampaignData::strGetFullName() const
{
    char* text = g_RingStringBuffer.strGetBuffer();
    if (m_pSaveData != nullptr) {
        char* end = AppendTextField(text, m_pSaveData->pbyGet<S::kSeiName>(), S::kSeiName.uiLength);
        end = AppendTextField(end, m_pSaveData->pbyGet<S::kMeiName>(), S::kMeiName.uiLength);
        *end = '\0';
    }
    return text;
}

bool CCampaignData::IsGetClear(int32_t stage) const { return bGetFlag<S::kClear>(m_pSaveData, stage); }

void CCampaignData::SetClear(int32_t stage, int32_t value) { SetFlag<S::kClear>(m_pSaveData, stage, value); }

int32_t CCampaignData::nGetClearNum() const
{
    int32_t count = 0;
    for (int32_t s = 0; s < kStageNum; ++s) {
        count += IsGetClear(s) ? 1 : 0;
    }
    return count;
}

// Asks only about the stages below kAllClearStageNum; nGetClearNum, in contrast, counts up to
// kStageNum.
bool CCampaignData::IsAllClear() const
{
    for (int32_t s = 0; s < kAllClearStageNum; ++s) {
        if (!IsGetClear(s)) {
            return false;
        }
    }
    return true;
}

// The flags lie mission by mission, each with kStageNum entries. If there were 50 stages, mission
// 2 of stage 3 would be entry 103. Both indices are checked before they are combined, since stage
// 50 of mission 0 would otherwise read entry 50, which is stage 0 of mission 1.
bool CCampaignData::IsGetMissionClear(int32_t stage, int32_t mission) const
{
    return bInRange(stage, kStageNum) && bInRange(mission, kMissionNum) &&
           bGetFlag<S::kMissionClear>(m_pSaveData, mission * kStageNum + stage);
}

// Must use the same layout as IsGetMissionClear, and refuses bad indices for the same reason: a
// stage out of range could otherwise set another mission's flag.
void CCampaignData::SetMissionClear(int32_t stage, int32_t mission, int32_t value)
{
    if (bInRange(stage, kStageNum) && bInRange(mission, kMissionNum)) {
        SetFlag<S::kMissionClear>(m_pSaveData, mission * kStageNum + stage, value);
    }
}

int32_t CCampaignData::nGetClearMissionNum(int32_t stage) const
{
    int32_t count = 0;
    for (int32_t m = 0; m < kMissionNum; ++m) {
        count += IsGetMissionClear(stage, m) ? 1 : 0;
    }
    return count;
}

bool CCampaignData::IsGetNakama(EPerson p) const { return bGetFlag<S::kNakama>(m_pSaveData, p); }

void CCampaignData::SetNakama(EPerson p, int32_t value) { SetFlag<S::kNakama>(m_pSaveData, p, value); }

int32_t CCampaignData::nGetNakamaNum() const
{
    int32_t count = 0;
    for (int32_t p = 0; p < kNakamaPersonNum; ++p) {
        count += IsGetNakama(static_cast<EPerson>(p)) ? 1 : 0;
    }
    return count;
}

bool CCampaignData::IsGetTactics(ETactics t) const { return bGetFlag<S::kTacticsFlag>(m_pSaveData, t); }

bool CCampaignData::IsGetSkill(ESkill s) const { return bGetFlag<S::kSkill>(m_pSaveData, s); }

bool CCampaignData::IsGetHisaku(EHisaku h) const { return bGetFlag<S::kHisakuFlag>(m_pSaveData, h); }

int32_t CCampaignData::nGetHisakuNum() const
{
    int32_t count = 0;
    for (int32_t h = 0; h < kHisakuNum; ++h) {
        count += IsGetHisaku(static_cast<EHisaku>(h)) ? 1 : 0;
    }
    return count;
}

// An empty slot gives -1, but a missing image or a slot out of range gives 0, which is also a real
// number. A caller must therefore pass a valid slot and not take 0 for none.
EHisaku CCampaignData::eGetEquipHisaku(int32_t slot) const
{
    return static_cast<EHisaku>(nGetSlot<S::kEquipHisaku>(m_pSaveData, slot, kHisakuNum - 1));
}

void CCampaignData::SetEquipHisaku(int32_t slot, EHisaku h)
{
    SetSlot<S::kEquipHisaku>(m_pSaveData, slot, h, kHisakuNum - 1);
}

// Works on whichever image is passed in, so it can also be asked about a copy. -1 is refused at
// the start because empty slots hold -1 and would otherwise count as a match.
bool CCampaignData::IsEquipHisaku(const SCampaignDataSaveData* image, EHisaku h)
{
    if (image == nullptr || h == -1) {
        return false;
    }
    for (uint32_t slot = 0; slot < S::kEquipHisaku.uiCount; ++slot) {
        if (image->nGetAt<S::kEquipHisaku>(slot) == h) {
            return true;
        }
    }
    return false;
}

EPerson CCampaignData::eGetFavorites(int32_t slot) const
{
    return static_cast<EPerson>(nGetSlot<S::kFavorites>(m_pSaveData, slot, kPersonMax));
}

void CCampaignData::SetFavorites(int32_t slot, EPerson p) { SetSlot<S::kFavorites>(m_pSaveData, slot, p, kPersonMax); }

EPerson CCampaignData::eGetHates(int32_t slot) const
{
    return static_cast<EPerson>(nGetSlot<S::kHates>(m_pSaveData, slot, kPersonMax));
}

void CCampaignData::SetHates(int32_t slot, EPerson p) { SetSlot<S::kHates>(m_pSaveData, slot, p, kPersonMax); }

int32_t CCampaignData::nGetIkuseiPoint() const
{
    return m_pSaveData != nullptr ? m_pSaveData->nGet<S::kIkuseiPoint>() : 0;
}

// Values outside 0..kIkuseiPointMax are clamped, not refused, so spending more points than there
// are leaves 0.
void CCampaignData::SetIkuseiPoint(int32_t points)
{
    if (m_pSaveData != nullptr) {
        m_pSaveData->SetMinMax<S::kIkuseiPoint, 0, kIkuseiPointMax>(points);
    }
}

int32_t CCampaignData::nGetHighScore(int32_t stage) const
{
    return m_pSaveData != nullptr && bInRange(stage, kStageNum)
               ? m_pSaveData->nGetAt<S::kHighScore>(static_cast<uint32_t>(stage))
               : 0;
}

// Stores the clamped score without comparing it with the old one, so a lower score replaces a
// higher one. Whoever wants to keep the best must compare first.
void CCampaignData::SetHighScore(int32_t stage, int32_t score)
{
    if (m_pSaveData != nullptr && bInRange(stage, kStageNum)) {
        m_pSaveData->SetMinMaxAt<S::kHighScore, 0, kHighScoreMax>(static_cast<uint32_t>(stage), score);
    }
}

bool CCampaignData::IsGetTutorial(int32_t n) const { return bGetFlag<S::kTutorial>(m_pSaveData, n); }

void CCampaignData::SetTutorial(int32_t n, int32_t value) { SetFlag<S::kTutorial>(m_pSaveData, n, value); }

// These flags live in the object and not in the save image: they are not saved with the campaign
// and ClearTmpData resets them.
bool CCampaignData::IsGetMissionGet(int32_t mission) const
{
    return bInRange(mission, kMissionGetNum) && m_anMissionGet[mission] != 0;
}

void CCampaignData::SetMissionGet(int32_t mission, int32_t value)
{
    if (bInRange(mission, kMissionGetNum)) {
        m_anMissionGet[mission] = nFlag(value);
    }
}

int32_t CCampaignData::nGetHeiryoku(int32_t slot) const
{
    return bInRange(slot, kHeiryokuNum) ? m_anHeiryoku[slot] : 0;
}

int32_t CCampaignData::nGetFushouhei(int32_t slot) const
{
    return bInRange(slot, kHeiryokuNum) ? m_anFushouhei[slot] : 0;
}

// Adds to the running total of the slot, so repeated calls accumulate (300 and then 200 give 500)
// until ClearTmpHeiryoku starts again from 0. The total is not clamped.
void CCampaignData::AddHeiryoku(int32_t slot, int32_t troops)
{
    if (bInRange(slot, kHeiryokuNum)) {
        m_anHeiryoku[slot] += troops;
    }
}

void CCampaignData::AddFushouhei(int32_t slot, int32_t troops)
{
    if (bInRange(slot, kHeiryokuNum)) {
        m_anFushouhei[slot] += troops;
    }
}

// Resets the stage, the battle result, the mission flags and the troop totals. The working copy,
// the bond flags and the officer bond table stay as they are.
void CCampaignData::ClearTmpData()
{
    m_eStage = static_cast<ECampaignStage>(0);
    m_nBattleResult = 0;
    for (int32_t& mission : m_anMissionGet) {
        mission = 0;
    }
    ClearTmpHeiryoku();
}

// Separate from ClearTmpData so that the troop totals can be reset while the stage, the result and
// the mission flags are kept.
void CCampaignData::ClearTmpHeiryoku()
{
    for (int32_t i = 0; i < kHeiryokuNum; ++i) {
        m_anHeiryoku[i] = 0;
        m_anFushouhei[i] = 0;
    }
}

// Takes the working copy from the image and records which bonds the image fulfils at this moment.
// The flags are a snapshot: companions added later do not change IsGetKizunaFlag until this runs
// again.
void CCampaignData::InitializeTmpData()
{
    if (m_pSaveData != nullptr) {
        std::memmove(m_TmpData.aby, m_pSaveData->aby, sizeof(m_TmpData.aby));
    }
    for (int32_t k = 0; k < kKizunaNum; ++k) {
        // Cleared before the checks, so a bond that is missing, invalid or no longer fulfilled
        // does not keep an old 1.
        m_anKizunaFlag[k] = 0;
        const CKizuna* bond = pcBound(cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
        if (bond != nullptr && bond->IsDataValid() && CAMPAIGN_DATA_UTIL::IsGetKizuna(bond, m_pSaveData)) {
            m_anKizunaFlag[k] = 1;
        }
    }
}

// Writes the working copy back over the whole image. InitializeTmpData must have run first, or the
// zeros from the constructor would replace the campaign. Changes made directly to the image since
// then, for example by SetNakama, are lost.
void CCampaignData::ReflectTmpData()
{
    if (m_pSaveData != nullptr) {
        std::memmove(m_pSaveData->aby, m_TmpData.aby, sizeof(m_pSaveData->aby));
    }
}

bool CCampaignData::IsGetKizunaFlag(EKizuna k) const { return bInRange(k, kKizunaNum) && m_anKizunaFlag[k] != 0; }

// Gives -1 both for an officer whom no bond names and for one beyond the table.
EKizuna CCampaignData::eGetPersonKizuna(EPerson p) const
{
    return bInRange(p, kKizunaPersonNum) ? m_aeKizuna[p] : static_cast<EKizuna>(-1);
}

// Builds the reverse table from officer to bond, using the bond records alone and not the save
// image. An officer has one entry, so the last bond visited wins: if bonds 3 and 8 both name
// officer 40, the entry is 8. Officers whom no bond names keep their earlier entry, which is -1
// from the constructor.
void CCampaignData::CalcPersonKizuna()
{
    for (int32_t k = 0; k < kKizunaNum; ++k) {
        const CKizuna* bond = pcBound(cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(k)));
        if (bond == nullptr) {
            continue;
        }
        for (uint32_t slot = 0; slot < SKizunaSaveData::kPersonNum; ++slot) {
            const EPerson p = bond->eGetAvailablePerson(slot);
            // A bond may name any officer; the table covers 0..1,299 only.
            if (bInRange(p, kKizunaPersonNum)) {
                m_aeKizuna[p] = bond->eGetIndex();
            }
        }
    }
}
