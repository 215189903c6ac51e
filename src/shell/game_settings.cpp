// The top-level game object's settings and progress accessors: the plain settings of the settings
// block, the flag families with their ranges, the officer directory and the unlockable faces.
#include <cstring>

#include "rules/quorfunc_kaisou.h"
#include "shell/game_system.h"

namespace {

using SD = CGameSystemData;

// The ranges of the flag families whose fields hold more bits than the family uses.
constexpr int32_t kHisakuNum = 60;
// Valid indexes are 0..3. The accessors test against this count themselves, because the field
// would also accept higher bit numbers that belong to no entry.
constexpr int32_t kBtlIninNum = 4;
constexpr int32_t kVelmoQRNum = 4;
constexpr int32_t kComboNum = 104;
// First and last officer numbers with an unlock flag, both inclusive: 82 officers, with bit =
// number - 1150, so 1150 is bit 0 and 1231 is bit 81. The first number is also the base for these
// officers' bits in the directory, so changing it would shift both sets of stored flags.
constexpr int32_t kInishieFirst = 1150;
constexpr int32_t kInishieLast = 1231;
// Ancient officers without an unlock flag who are never available.
constexpr int32_t kInishieLockedFirst = 1232;
constexpr int32_t kInishieLockedLast = 1259;
constexpr uint32_t kVolumeMax = 100;

// The card-reward faces that must be unlocked, in the order of their flags.
constexpr uint32_t kUnlockFaces[] = {500, 1101, 1102, 1103, 1104, 1126, 1127};
// Marks a face that is not in the table. It can't collide with a real index, since those run only
// from 0 to 6.
constexpr uint32_t kNoUnlockFace = 0xFFFFFFFFu;
// A face's position in the table is its bit number, and uiCount counts 32-bit words. The build
// stops here if the table outgrows the field, before a flag could land outside it.
static_assert(sizeof(kUnlockFaces) / sizeof(kUnlockFaces[0]) <= SD::kFlagUnlockFace.uiCount * 32u);

// Officers the directory always counts as met.
constexpr int32_t kAlwaysMet[] = {143, 521, 524, 531, 547};
constexpr int32_t kAlwaysMetFirst = 1300;
constexpr int32_t kAlwaysMetLast = 1349;

// Both ends are inclusive, unlike the count in bIndex, which is exclusive: isIn(607, 0, 607)
// holds, while bIndex(60, 60) does not.
bool isIn(int32_t n, int32_t first, int32_t last) { return n >= first && n <= last; }

// Index n of a family of count entries, or false outside it.
bool bIndex(int32_t n, int32_t count) { return n >= 0 && n < count; }

}  // namespace

// ---- the block and its copy ----

bool CGame::IsEnableScenario(EScenario n) const
{
    // Only the extra scenario depends on a flag. Any other number passes, including one that names
    // no scenario, so this is not a range check.
    return static_cast<int32_t>(n) != kEtcScenario || IsEtcScenarioFlag();
}

// Changes the record only. CheckEtcFlags, which sets this flag after the first unification, calls
// GameSystemSave itself afterwards.
void CGame::SetEtcScenarioFlag(int32_t flag) { m_SystemData.Set<SD::kEtcScenarioFlag>(flag); }
int32_t CGame::nGetEtcScenarioFlag() const { return m_SystemData.nGet<SD::kEtcScenarioFlag>(); }
// Any nonzero value counts as open. CheckEtcFlags tests this first, so the opening message is not
// shown again once the flag is set.
bool CGame::IsEtcScenarioFlag() const { return nGetEtcScenarioFlag() != 0; }

// Replaces the whole previous copy of the settings block, SD::kBytes long, and leaves the current
// block m_SystemData alone.
void CGame::SetSysDataOld(const CGameSystemData* data)
{
    // Null keeps the previous copy as it is; it does not clear it.
    if (data != nullptr) {
        // memmove allows the source to overlap the destination, so passing the previous block
        // itself is harmless.
        std::memmove(m_PrevSystemData.aby, data->aby, SD::kBytes);
    }
}

// ---- plain settings ----

void CGame::SetPlazoID(const char* text)
{
    // Null leaves the stored ID unchanged; an empty string, by contrast, goes on to clear it.
    if (text == nullptr) {
        return;
    }
    uint8_t* field = m_SystemData.pbyGet<SD::kPlazoID>();
    // The length is capped at the field's size, so a longer text is cut and the copy below stays
    // inside the field.
    const size_t length = strnlen(text, SD::kPlazoIDBytes);
    // The whole field is zeroed before the copy. Otherwise a shorter ID would keep the tail of a
    // longer one: "AB" written over "WXYZ" would read back as "ABYZ".
    std::memset(field, 0, SD::kPlazoIDBytes);
    std::memcpy(field, text, length);
}

// Returns a pointer into the settings record itself, not a copy, so a later SetPlazoID changes the
// text the caller is holding.
const char* CGame::GetPlazoID() const { return reinterpret_cast<const char*>(m_SystemData.pbyGet<SD::kPlazoID>()); }

// This and the other one-line setters pass the value to the record without a range check of their
// own; the volume setters below are the exception and clamp first.
void CGame::SetSpeedBattle(int32_t speed) { m_SystemData.Set<SD::kSpeedBattle>(speed); }
int32_t CGame::nGetSpeedBattlel() const { return m_SystemData.nGet<SD::kSpeedBattle>(); }
void CGame::SetSpeedScroll(int32_t speed) { m_SystemData.Set<SD::kSpeedScroll>(speed); }
int32_t CGame::nGetSpeedScrolll() const { return m_SystemData.nGet<SD::kSpeedScroll>(); }
void CGame::SetSpeedMessage(int32_t speed) { m_SystemData.Set<SD::kSpeedMessage>(speed); }
int32_t CGame::nGetSpeedMessagel() const { return m_SystemData.nGet<SD::kSpeedMessage>(); }

void CGame::SetBGMVol(uint32_t volume)
{
    // Only the upper end needs a test because the parameter is unsigned: 130 is stored as 100, and
    // a caller's -1 arrives as 4294967295 and also becomes 100. The sound effect and voice volumes
    // follow the same rule.
    m_SystemData.Set<SD::kBGMVol>(static_cast<int32_t>(volume > kVolumeMax ? kVolumeMax : volume));
}
uint32_t CGame::uiGetBGMVol() const { return m_SystemData.uiGet<SD::kBGMVol>(); }
void CGame::SetSEVol(uint32_t volume)
{
    m_SystemData.Set<SD::kSEVol>(static_cast<int32_t>(volume > kVolumeMax ? kVolumeMax : volume));
}
uint32_t CGame::uiGetSEVol() const { return m_SystemData.uiGet<SD::kSEVol>(); }
void CGame::SetVoiceVol(uint32_t volume)
{
    m_SystemData.Set<SD::kVoiceVol>(static_cast<int32_t>(volume > kVolumeMax ? kVolumeMax : volume));
}
uint32_t CGame::uiGetVoiceVol() const { return m_SystemData.uiGet<SD::kVoiceVol>(); }

void CGame::SetGameRule(int32_t rule) { m_SystemData.Set<SD::kGameRule>(rule); }
int32_t CGame::nGetGameRule() const { return m_SystemData.nGet<SD::kGameRule>(); }
void CGame::SetGameLevel(int32_t level) { m_SystemData.Set<SD::kGameLevel>(level); }
int32_t CGame::nGetGameLevel() const { return m_SystemData.nGet<SD::kGameLevel>(); }
void CGame::SetLifeMode(int32_t mode) { m_SystemData.Set<SD::kLifeMode>(mode); }
int32_t CGame::nGetLifeModel() const { return m_SystemData.nGet<SD::kLifeMode>(); }
void CGame::SetDeathInBattleMode(int32_t mode) { m_SystemData.Set<SD::kDeathInBattleMode>(mode); }
int32_t CGame::nGetDeathInBattleModel() const { return m_SystemData.nGet<SD::kDeathInBattleMode>(); }
void CGame::SetFemaleMode(int32_t mode) { m_SystemData.Set<SD::kFemaleMode>(mode); }
int32_t CGame::nGetFemaleModel() const { return m_SystemData.nGet<SD::kFemaleMode>(); }
void CGame::SetGameMode(int32_t mode) { m_SystemData.Set<SD::kGameMode>(mode); }
int32_t CGame::nGetGameModel() const { return m_SystemData.nGet<SD::kGameMode>(); }
void CGame::SetHisatoryEventMode(int32_t mode) { m_SystemData.Set<SD::kHisatoryEventMode>(mode); }
int32_t CGame::nGetHisatoryEventModel() const { return m_SystemData.nGet<SD::kHisatoryEventMode>(); }
void CGame::SetGoldIncome(int32_t income) { m_SystemData.Set<SD::kGoldIncome>(income); }
int32_t CGame::nGetGoldIncomel() const { return m_SystemData.nGet<SD::kGoldIncome>(); }
void CGame::SetFoodIncome(int32_t income) { m_SystemData.Set<SD::kFoodIncome>(income); }
int32_t CGame::nGetFoodIncomel() const { return m_SystemData.nGet<SD::kFoodIncome>(); }
void CGame::SetSoldierIncome(int32_t income) { m_SystemData.Set<SD::kSoldierIncome>(income); }
int32_t CGame::nGetSoldierIncomel() const { return m_SystemData.nGet<SD::kSoldierIncome>(); }
void CGame::SetWatchOthersWar(int32_t mode) { m_SystemData.Set<SD::kWatchOthersWar>(mode); }
int32_t CGame::nGetWatchOthersWarl() const { return m_SystemData.nGet<SD::kWatchOthersWar>(); }
void CGame::SetWaitSelect(int32_t wait) { m_SystemData.Set<SD::kWaitSelect>(wait); }
int32_t CGame::IsWaitSelectl() const { return m_SystemData.nGet<SD::kWaitSelect>(); }

void CGame::SetBushouMeikanFlag(int32_t flag) { m_SystemData.Set<SD::kBushouMeikanFlag>(flag); }
// Returns the stored number, not a bool, as do the other Is accessors declared int32_t; callers
// should test it against zero.
int32_t CGame::IsBushouMeikanFlag() const { return m_SystemData.nGet<SD::kBushouMeikanFlag>(); }
void CGame::SetSentouKaisetsuFlag(int32_t flag) { m_SystemData.Set<SD::kSentouKaisetsuFlag>(flag); }
int32_t CGame::IsSentouKaisetsuFlag() const { return m_SystemData.nGet<SD::kSentouKaisetsuFlag>(); }
void CGame::SetOutputRatio(int32_t ratio) { m_SystemData.Set<SD::kOutputRatio>(ratio); }
int32_t CGame::nGetOutputRatio() const { return m_SystemData.nGet<SD::kOutputRatio>(); }
void CGame::SetInstallFlag(int32_t flag) { m_SystemData.Set<SD::kInstallFlag>(flag); }
int32_t CGame::IsInstallFlag() const { return m_SystemData.nGet<SD::kInstallFlag>(); }
void CGame::SetSimpleBtlDirection(int32_t on) { m_SystemData.Set<SD::kSimpleBtlDirection>(on); }
int32_t CGame::IsSimpleBtlDirection() const { return m_SystemData.nGet<SD::kSimpleBtlDirection>(); }
void CGame::SetBattekiFlag(int32_t on) { m_SystemData.Set<SD::kBattekiFlag>(on); }
int32_t CGame::IsBattekiFlag() const { return m_SystemData.nGet<SD::kBattekiFlag>(); }
void CGame::SetEnableFusenpaiMukouFlag(int32_t on) { m_SystemData.Set<SD::kEnableFusenpaiMukouFlag>(on); }
int32_t CGame::IsEnableFusenpaiMukouFlag() const { return m_SystemData.nGet<SD::kEnableFusenpaiMukouFlag>(); }
void CGame::SetControllerType(int32_t type) { m_SystemData.Set<SD::kControllerType>(type); }
int32_t CGame::GetControllerType() const { return m_SystemData.nGet<SD::kControllerType>(); }
void CGame::SetBossFlag(int32_t on) { m_SystemData.Set<SD::kBossFlag>(on); }
int32_t CGame::IsBossFlag() const { return m_SystemData.nGet<SD::kBossFlag>(); }
void CGame::SetBtlOpeMode(EBtlOpeMode mode) { m_SystemData.Set<SD::kBtlOpeMode>(mode); }
// The stored number is cast without checking that it is one of the enum's values, so a switch on
// the result should cope with an unlisted one.
EBtlOpeMode CGame::eGetBtlOpeMode() const { return static_cast<EBtlOpeMode>(m_SystemData.nGet<SD::kBtlOpeMode>()); }
void CGame::SetNewItem(int32_t setting) { m_SystemData.Set<SD::kNewItem>(setting); }
int32_t CGame::nGetNewItem() const { return m_SystemData.nGet<SD::kNewItem>(); }

void CGame::SetEditHanei(int32_t setting) { m_SystemData.Set<SD::kEditHanei>(setting); }
int32_t CGame::nGetEditHanei() const { return m_SystemData.nGet<SD::kEditHanei>(); }
// Setting 0 covers both officers and tactics, 1 officers only and 2 tactics only. With any other
// value both this test and the next are false.
bool CGame::IsEditHaneiPerson() const { return nGetEditHanei() == 0 || nGetEditHanei() == 1; }
bool CGame::IsEditHaneiTactics() const { return nGetEditHanei() == 0 || nGetEditHanei() == 2; }

void CGame::SetInGameEdit(int32_t setting) { m_SystemData.Set<SD::kInGameEdit>(setting); }
int32_t CGame::nGetInGameEdit() const { return m_SystemData.nGet<SD::kInGameEdit>(); }
void CGame::SetSoldierInfo(int32_t setting) { m_SystemData.Set<SD::kSoldierInfo>(setting); }
int32_t CGame::nGetSoldierInfo() const { return m_SystemData.nGet<SD::kSoldierInfo>(); }

void CGame::SetBattleEffect(EBattleEffect effect) { m_SystemData.Set<SD::kBattleEffect>(effect); }
EBattleEffect CGame::eGetBattleEffect() const
{
    return static_cast<EBattleEffect>(m_SystemData.nGet<SD::kBattleEffect>());
}
bool CGame::IsTinyTacticsEffect() const
{
    // The setting is a single choice, not a set of bits, so the value for both effects has to be
    // tested beside the one for tactics alone. IsTinyIkkiuchiEffect does the same for its own
    // value.
    const EBattleEffect e = eGetBattleEffect();
    return e == BATTLE_EFFECT_TINY_TACTICS || e == BATTLE_EFFECT_TINY_BOTH;
}
bool CGame::IsTinyIkkiuchiEffect() const
{
    const EBattleEffect e = eGetBattleEffect();
    return e == BATTLE_EFFECT_TINY_IKKIUCHI || e == BATTLE_EFFECT_TINY_BOTH;
}

void CGame::SetStrategyInfoTab(int32_t tab) { m_SystemData.Set<SD::kStrategyInfoTab>(tab); }
int32_t CGame::nGetStrategyInfoTab() const { return m_SystemData.nGet<SD::kStrategyInfoTab>(); }
void CGame::SetDetailInfoTab(int32_t tab) { m_SystemData.Set<SD::kDetailInfoTab>(tab); }
int32_t CGame::nGetDetailInfoTab() const { return m_SystemData.nGet<SD::kDetailInfoTab>(); }
void CGame::SetCameraZoom(int32_t zoom) { m_SystemData.Set<SD::kCameraZoom>(zoom); }
int32_t CGame::nGetCameraZoom() const { return m_SystemData.nGet<SD::kCameraZoom>(); }
void CGame::SetCampaignShinbushouCautionFlag(int32_t flag)
{
    m_SystemData.Set<SD::kCampaignShinbushouCautionFlag>(flag);
}
int32_t CGame::IsCampaignShinbushouCautionFlag() const
{
    return m_SystemData.nGet<SD::kCampaignShinbushouCautionFlag>();
}

// ---- flag families ----

void CGame::SetBtlInin(int32_t n, int32_t on)
{
    // An index outside 0..3 is dropped silently; isBtlInin answers false for the same indexes.
    if (bIndex(n, kBtlIninNum)) {
        m_SystemData.SetFlag(SD::kBtlInin, static_cast<uint32_t>(n), on);
    }
}
bool CGame::isBtlInin(int32_t n) const
{
    return bIndex(n, kBtlIninNum) && m_SystemData.isFlag(SD::kBtlInin, static_cast<uint32_t>(n));
}

void CGame::SetVelmoQR(int32_t n)
{
    if (bIndex(n, kVelmoQRNum)) {
        // Each entry is a whole array element rather than a bit, and this setter can only store 1:
        // it has no argument to clear an entry again.
        m_SystemData.SetAt<SD::kVelmoQR>(static_cast<uint32_t>(n), 1);
    }
}
int32_t CGame::isVelmoQR(int32_t n) const
{
    // Returns the stored element as a number, or 0 outside 0..3, so an invalid index looks the
    // same as an entry not yet set.
    return bIndex(n, kVelmoQRNum) ? m_SystemData.nGetAt<SD::kVelmoQR>(static_cast<uint32_t>(n)) : 0;
}

// The 64-flag families: the field holds exactly their range, and the record's flag test refuses
// anything outside it (a negative index turns into a large unsigned one).
void CGame::SetOnlineTutorialFlag(int32_t n, int32_t on)
{
    m_SystemData.SetFlag(SD::kOnlineTutorialFlag, static_cast<uint32_t>(n), on);
}
bool CGame::IsOnlineTutorialFlag(int32_t n) const
{
    return m_SystemData.isFlag(SD::kOnlineTutorialFlag, static_cast<uint32_t>(n));
}
void CGame::SetUnlockCollaboFlag(int32_t n, int32_t on)
{
    m_SystemData.SetFlag(SD::kUnlockCollaboFlag, static_cast<uint32_t>(n), on);
}
bool CGame::IsUnlockCollaboFlag(int32_t n) const { return m_SystemData.isFlag(SD::kUnlockCollaboFlag, static_cast<uint32_t>(n)); }
void CGame::SetUnlockCollaboPageFlag(int32_t n, int32_t on)
{
    m_SystemData.SetFlag(SD::kUnlockCollaboPageFlag, static_cast<uint32_t>(n), on);
}
bool CGame::IsUnlockCollaboPageFlag(int32_t n) const
{
    return m_SystemData.isFlag(SD::kUnlockCollaboPageFlag, static_cast<uint32_t>(n));
}
void CGame::SetEditFaceKaikinFlag(int32_t n, int32_t on)
{
    m_SystemData.SetFlag(SD::kEditFaceKaikinFlag, static_cast<uint32_t>(n), on);
}
bool CGame::IsEditFaceKaikinFlag(int32_t n) const { return m_SystemData.isFlag(SD::kEditFaceKaikinFlag, static_cast<uint32_t>(n)); }
void CGame::SetCityTechGetFlag(int32_t n, int32_t on)
{
    m_SystemData.SetFlag(SD::kCityTechGetFlag, static_cast<uint32_t>(n), on);
}
bool CGame::IsCityTechGetFlag(int32_t n) const
{
    return m_SystemData.isFlag(SD::kCityTechGetFlag, static_cast<uint32_t>(n));
}
void CGame::SetFlagTouitsu(int32_t scenario, int32_t on)
{
    // The scenario number is the bit number, with nothing subtracted, so scenario 1 is bit 1 and
    // 21 is bit 21. This does not touch m_nTouitsuFlag, which CheckEtcFlags reads separately when
    // deciding whether to save.
    m_SystemData.SetFlag(SD::kFlagTouitsu, static_cast<uint32_t>(scenario), on);
}
bool CGame::IsFlagTouitsu(int32_t scenario) const
{
    // CheckEtcFlags relies on this for both the extra scenario and the rewards: one rewarded
    // scenario reading false is enough to hold back the final four officers.
    return m_SystemData.isFlag(SD::kFlagTouitsu, static_cast<uint32_t>(scenario));
}

// Works one way only: a combo can be marked as activated but not unmarked here. Indexes run
// 0..103, and others are ignored.
void CGame::SetComboActivated(ECombo n)
{
    if (bIndex(n, kComboNum)) {
        m_SystemData.SetFlag(SD::kComboActivated, static_cast<uint32_t>(n), 1);
    }
}
bool CGame::IsComboActivated(ECombo n) const
{
    return bIndex(n, kComboNum) && m_SystemData.isFlag(SD::kComboActivated, static_cast<uint32_t>(n));
}

void CGame::SetFlagHisaku(EHisaku h, int32_t on)
{
    // The same 0..59 limit guards the flag and the counter of an entry, so an index refused for
    // one is refused for the other too.
    if (bIndex(h, kHisakuNum)) {
        m_SystemData.SetFlag(SD::kFlagHisaku, static_cast<uint32_t>(h), on);
    }
}
bool CGame::IsFlagHisaku(EHisaku h) const
{
    return bIndex(h, kHisakuNum) && m_SystemData.isFlag(SD::kFlagHisaku, static_cast<uint32_t>(h));
}

int32_t CGame::GetCntHisaku(EHisaku h) const
{
    // Outside the range the count reads as 0, which can't be told apart from an entry whose count
    // is really zero.
    return bIndex(h, kHisakuNum) ? m_SystemData.nGetAt<SD::kCntHisaku>(static_cast<uint32_t>(h)) : 0;
}
void CGame::SetCntHisaku(EHisaku h, int32_t count)
{
    if (bIndex(h, kHisakuNum)) {
        m_SystemData.SetAt<SD::kCntHisaku>(static_cast<uint32_t>(h), count);
    }
}
uint32_t CGame::GetCntHisakuTotal() const { return m_SystemData.uiGet<SD::kCntHisakuTotal>(); }
// The total is a field of its own. SetCntHisaku does not update it, so a caller that changes one
// count must set the total as well to keep them in step.
void CGame::SetCntHisakuTotal(uint32_t total) { m_SystemData.Set<SD::kCntHisakuTotal>(static_cast<int32_t>(total)); }

// ---- the officer directory and the ancient officers ----

bool CGame::bFlagBushouPlace(EPerson p, SRawArray& field, uint32_t& n)
{
    // Turns an officer number into a field and a bit within it, because the directory's flags are
    // spread over five fields. Each later range restarts at bit 0: officer 607 is bit 607 of the
    // first field, 608 is bit 0 of the second and 799 its bit 191, 863 is bit 63 of the third, and
    // 899 bit 35 of the fourth.
    const int32_t number = p;
    if (isIn(number, 0, 607)) {
        field = SD::kFlagBushou;
        n = static_cast<uint32_t>(number);
    } else if (isIn(number, 608, 799)) {
        field = SD::kFlagBushou608;  // in the reserved tail: the record has no field of its own for them
        n = static_cast<uint32_t>(number - 608);
    } else if (isIn(number, 800, 863)) {
        field = SD::kFlagBushou800;
        n = static_cast<uint32_t>(number - 800);
    } else if (isIn(number, 864, 899)) {
        field = SD::kFlagBushou864;  // in the reserved tail, as 608..799
        n = static_cast<uint32_t>(number - 864);
    } else if (isMeikanInishieBushou(p)) {
        field = SD::kFlagBushouInishie;
        // Unsigned bit numbers start at 1150 here, so this depends on the test above accepting no
        // officer below that number.
        n = static_cast<uint32_t>(number - kInishieFirst);
    } else {
        // The outputs are left untouched for an officer with no place, so callers must check the
        // result before using them.
        return false;
    }
    return true;
}

bool CGame::IsFlagBushou(EPerson p) const
{
    const int32_t number = p;
    // The fixed lists are checked before the record, so these officers count as met whatever their
    // stored bit says; 143, for instance, also has a bit in the first field.
    for (const int32_t met : kAlwaysMet) {
        if (number == met) {
            return true;
        }
    }
    if (isIn(number, kAlwaysMetFirst, kAlwaysMetLast)) {
        return true;
    }
    SRawArray field{};
    uint32_t n = 0;
    // The && order matters: field and n are filled in by the call on the left and mean nothing if
    // it fails. An officer without a place counts as not met.
    return bFlagBushouPlace(p, field, n) && m_SystemData.isFlag(field, n);
}

void CGame::SetFlagBushou(EPerson p, int32_t on)
{
    SRawArray field{};
    uint32_t n = 0;
    // A zero is ignored rather than clearing the flag, so an officer once met stays met as far as
    // this method goes.
    if (on != 0 && bFlagBushouPlace(p, field, n)) {
        m_SystemData.SetFlag(field, n, 1);
    }
}

bool CGame::IsFlagInishie(EPerson p) const
{
    const int32_t number = p;
    // Every officer granted by CheckEtcFlags, 1165 to 1230, falls in this range. The stored flags
    // are what stop a reward from being announced again at the next check.
    if (isIn(number, kInishieFirst, kInishieLast)) {
        return m_SystemData.isFlag(SD::kFlagInishie, static_cast<uint32_t>(number - kInishieFirst));
    }
    // Outside the flagged range the answer is reversed: 1232..1259 are refused, and everyone else
    // is available without a flag. Officer 500 gives true, 1240 gives false.
    return !isIn(number, kInishieLockedFirst, kInishieLockedLast);
}

void CGame::SetFlagInishie(EPerson p, int32_t on)
{
    const int32_t number = p;
    // Numbers without a flag are ignored. Unlike SetFlagBushou, this passes the on value through,
    // so a zero can take an unlock back.
    if (isIn(number, kInishieFirst, kInishieLast)) {
        m_SystemData.SetFlag(SD::kFlagInishie, static_cast<uint32_t>(number - kInishieFirst), on);
    }
}

// ---- the unlockable faces ----

uint32_t CGame::uiGetUnlockFaceIndex(uint32_t face)
{
    // The position found is the bit number in the saved flags: face 500 gives 0 and 1126 gives 5.
    // Reordering the table or inserting a face in the middle would hand existing flags to other
    // faces; new ones belong at the end.
    for (uint32_t i = 0; i < sizeof(kUnlockFaces) / sizeof(kUnlockFaces[0]); ++i) {
        if (kUnlockFaces[i] == face) {
            return i;
        }
    }
    return kNoUnlockFace;
}

// Tells whether a face has to be unlocked at all, not whether it has been; IsFlagUnlockFace
// answers that.
bool CGame::bUnlockFaceID(uint32_t face) { return uiGetUnlockFaceIndex(face) != kNoUnlockFace; }

void CGame::SetFlagUnlockFace(uint32_t face, int32_t on)
{
    const uint32_t index = uiGetUnlockFaceIndex(face);
    // A face outside the table has no flag, so the request is dropped. Without this test the
    // marker value itself would be used as a bit number.
    if (index != kNoUnlockFace) {
        m_SystemData.SetFlag(SD::kFlagUnlockFace, index, on);
    }
}

bool CGame::IsFlagUnlockFace(uint32_t face) const
{
    const uint32_t index = uiGetUnlockFaceIndex(face);
    // False also for a face that needs no unlocking, such as 501. Callers should ask bUnlockFaceID
    // first to tell a locked face from a free one.
    return index != kNoUnlockFace && m_SystemData.isFlag(SD::kFlagUnlockFace, index);
}
