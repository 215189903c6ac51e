// The card mode's server data life cycle: start-up, load and choice of the save file, download,
// new player, write, forfeit end and the start-up's flags.
#include <cstdio>
#include <cstring>

#include "core/file/err_log_file.h"
#include "core/lowlib/census.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/net_parts.h"
#include "online/core/cafe_net.h"
#include "online/core/card_transcript.h"
#include "online/core/net_collab.h"
#include "online/core/net_date.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/online_manager.h"
#include "online/core/quor_net.h"
#include "online/core/read_srv_data.h"
#include "online/core/srv_data_request.h"

namespace {

using S = _SNetCsSrvData;

// Configuration entries.
constexpr int32_t kCfgEarlyBonusYear = 86;  // then month 87, day 88
constexpr int32_t kCfgNewCardLimit = 317;
constexpr int32_t kCfgStarterFirst = 321;  // to 328
constexpr int32_t kCfgEarlyPlayerYear = 395;  // then month, day, hour, minute to 399
constexpr int32_t kCfgBattlePlayPoints = 3;
constexpr int32_t kCfgForfeitBrave = 91;
constexpr int32_t kCfgLimitRiseMax = 318;
constexpr int32_t kCfgLimitRiseEvery = 319;

constexpr uint32_t kStarterCards = 8;
constexpr uint32_t kPlatformBit = 6;
// The avatar parts a stored block carries over to a new one.
constexpr int32_t kCarriedPartFirst = 260;
// Inclusive: parts 260 to 286 are 27 flags, which is why arrays over this range add 1 to the
// difference.
constexpr int32_t kCarriedPartLast = 286;
// The edition moves the history times of an older block on by nine hours of timer ticks.
constexpr uint64_t kHistoryTimeShift = 32400000000ull;

// Null selects the program's port. Only the pointer is kept, so an installed port has to outlive
// every call that goes through it.
const SSrvDataPort* s_pPort = nullptr;
const SSrvDataPort& Port() { return s_pPort != nullptr ? *s_pPort : rGetProgramSrvDataPort(); }

int32_t nConfig(int32_t n) { return cGetNetConfigElement()->nGetValue(n); }
CNetSrvData& Srv() { return *pGetNetSrvData(); }

// The work data exists, the player is signed in and the own id is known.
bool bReady(uint32_t* id)
{
    // Read into a local so that a caller may pass null, and *id is written only when the check
    // succeeds.
    uint32_t own = 0;
    if (g_QuorNet.pGetWorkData() == nullptr || !Port().pfnOwnId(&own)) {
        return false;
    }
    if (id != nullptr) {
        *id = own;
    }
    return true;
}

// Now in Tokyo time; false without network time.
bool bNowTokyo(uint64_t* tick)
{
    uint64_t utc = 0;
    if (!CCafeNet::bGetCurrentTime(&utc)) {
        return false;
    }
    CCafeNet::ConvertToTokyoTime(tick, utc);
    return true;
}

// Pumps frames until done() or the limit has passed since start; false on the time-out.
template <class FDone>
bool bPumpUntil(int64_t startMs, FDone&& done)
{
    // done() is asked before the clock, so a transfer that has finished counts even when it ends
    // late. The limit itself still passes: at exactly 10000 ms one more frame is pumped, at 10001
    // the wait gives up.
    while (!done()) {
        if (Port().pfnNowMs() - startMs > kSrvDataTransferLimitMs) {
            return false;
        }
        Port().pfnPump();
    }
    return true;
}

void ErrorLine(const char* text)
{
    g_ErrLogFile.Write(text);
}

// One save file read: whether it was taken, and whether it was there at all.
struct SLoaded {
    bool bTaken = false;
    bool bThere = false;
};

// A read job puts what it reads into the current block, so each call replaces the result of the
// one before. A missing file is a normal case and passes silently; only one that is there and
// refused is logged.
SLoaded Load(ESrvDataFile file)
{
    SLoaded loaded;
    loaded.bTaken = Port().pfnRunJob(file, &loaded.bThere);
    if (loaded.bThere && !loaded.bTaken) {
        char line[96];
        std::snprintf(line, sizeof(line), "card data: the %s save file is damaged and was not taken",
                      file == SRV_DATA_LOAD_BASE ? "base edition's" : "edition's");
        ErrorLine(line);
        card_transcript::Line(file == SRV_DATA_LOAD_BASE ? "srv base file refused" : "srv file refused");
    }
    return loaded;
}

}  // namespace

void SetSrvDataPort(const SSrvDataPort* port) { s_pPort = port; }

const SSrvDataPort& rGetSrvDataPort() { return Port(); }

bool bLoadSrvData(int32_t* found)
{
    if (found != nullptr) {
        *found = 0;
    }
    if (!bReady(nullptr)) {
        return false;
    }
    const SLoaded own = Load(SRV_DATA_LOAD);
    // The save time has to be noted now, because reading the other file next overwrites the same
    // block.
    const uint64_t ownTime = own.bTaken ? Srv().GetData().ullGet64(S::kLastSaveTimeOffset) : 0;
    const SLoaded base = Load(SRV_DATA_LOAD_BASE);
    // With neither file present this returns true and leaves *found at 0, which sends bGetInitData
    // on to build a new player.
    if (!own.bTaken && !base.bTaken) {
        // A file that is there but refused is never replaced by a new player's block.
        return !own.bThere && !base.bThere;
    }
    ESrvDataFile chosen = own.bTaken ? SRV_DATA_LOAD : SRV_DATA_LOAD_BASE;
    // The block holds the base edition's file at this point, so this compares its time with the
    // noted one. Own 500 and base 700 choose the base file; 700 and 700 keep the edition's.
    if (own.bTaken && base.bTaken && Srv().GetData().ullGet64(S::kLastSaveTimeOffset) > ownTime) {
        chosen = SRV_DATA_LOAD_BASE;
    }
    // The chosen file is read once more, since the two reads above left the block with whichever
    // came last and not with the choice.
    const bool taken = Port().pfnRunJob(chosen, nullptr);
    if (found != nullptr) {
        *found = taken ? 1 : 0;
    }
    if (taken) {
        card_transcript::SrvLoaded(Srv().GetData(), chosen == SRV_DATA_LOAD_BASE);
    } else {
        card_transcript::Line("srv load failed");
    }
    Srv().SetDataOld(Srv().GetData());
    return true;
}

bool bReadSrvData(_SNetCsSrvData* block, const SceNpId& id, int32_t* found)
{
    if (found != nullptr) {
        *found = 0;
    }
    if (block == nullptr || !bReady(nullptr)) {
        return false;
    }
    // The download lands here and reaches the caller's block only after success, so a failure
    // leaves that block untouched. Being static, the buffer is shared by all calls, and two
    // downloads must not overlap.
    static _SNetCsSrvData s_Local;
    std::memset(s_Local.aby, 0, sizeof(s_Local.aby));
    const SSrvDataPort& port = Port();
    COnlineManager* manager = COnlineManager::GetInstance();
    // Both marks are cleared before the request starts; one left from an earlier download would
    // end the wait below at once or report data that was not found this time.
    manager->m_uiDownloadDone = 0;
    manager->m_uiDataFound = 0;
    if (!port.pfnTryDownload(s_Local.aby, sizeof(s_Local.aby), id.uiPrincipalId)) {
        card_transcript::Line("srv download refused");
        return false;
    }
    // Either the manager's mark or the keeper's own update ends the wait. Once the mark is set,
    // the update is no longer polled.
    const bool inTime = bPumpUntil(port.pfnNowMs(), [&] { return manager->m_uiDownloadDone != 0 || port.pfnUpdateDownload(); });
    // State 2 is taken as success. It is read before the transfer is finished below, and a
    // time-out fails without asking for it.
    const bool ok = inTime && port.pfnProcessState() == 2;
    if (ok) {
        // Success does not mean that data existed: with nothing stored, the buffer still replaces
        // the block. Callers have to look at *found before they use the contents.
        std::memcpy(block->aby, s_Local.aby, sizeof(s_Local.aby));
    }
    // Runs on each path after an accepted request, the time-out included; a refused request
    // returned earlier without it.
    port.pfnFinishDownload();
    if (found != nullptr) {
        *found = manager->m_uiDataFound != 0 ? 1 : 0;
    }
    card_transcript::Line(!inTime ? "srv download timed out" : !ok ? "srv download failed"
                          : manager->m_uiDataFound != 0 ? "srv downloaded" : "srv download found nothing");
    return ok;
}

bool bReadSrvData(int32_t* found)
{
    uint32_t own = 0;
    if (!bReady(&own)) {
        if (found != nullptr) {
            *found = 0;
        }
        return false;
    }
    // The destination is the current block itself, so whatever was in it is gone after a
    // successful download.
    return bReadSrvData(&Srv().GetData(), SceNpId{own}, found);
}

bool bSetDefaultSrvData()
{
    MakeNewSrvData(&Srv().GetData());
    bSetDefaultSrvDataUx(&Srv().GetData());
    return true;
}

bool bSetDefaultSrvDataUx(_SNetCsSrvData* block)
{
    if (block == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < S::kHistorySlots; ++i) {
        _SNetCSSrvHistory& h = *block->psHistory(i);
        // A time of 0 stays 0; shifting it would make a slot without a time look like one booked
        // at nine hours. The shift is 9 x 3600 = 32400 seconds at 1,000,000 ticks each.
        if (h.ullGetTime() != 0) {
            h.SetTime(h.ullGetTime() + kHistoryTimeShift);
        }
    }
    std::memset(block->aby + S::kHisakuGetOffset1, 0, S::kHisakuNum - S::kHisakuArea0 + 1);
    std::memset(block->aby + S::kPartsGetOffset1, 0, S::kPartsNum - S::kPartsArea0 + 1);
    std::memset(block->aby + S::kEarlyPlayer.uiOffset, 0, 4);
    // Until bWriteSrvData stamps a real time, the block counts as the oldest possible one when
    // bLoadSrvData compares two files.
    block->Set64(S::kLastSaveTimeOffset, 0);
    block->Set64(S::kCollaboAvatarTimeOffset, 0);
    block->Set<S::kCampaignVersion>(255);
    block->Set<S::kCollabo>(0);
    return true;
}

void SetStarterDeck()
{
    // The entries are ids of owned cards, not card kinds, so the cards have to be added first. The
    // table has six entries, which kDeckCards must not exceed.
    for (uint32_t i = 0; i < S::kDeckCards; ++i) {
        Srv().SetMainDeck(i, kStarterDeck[i]);
    }
}

namespace {

// Today in Tokyo is on or before the configured early-bonus deadline (false without network time).
bool bEarlyBonusByDate()
{
    uint64_t now = 0;
    if (!bNowTokyo(&now)) {
        return false;
    }
    net_util::CellRtcDateTime today;
    net_util::Date::Tick2DateTime(now, today);
    // Packing the date into one number makes integer order equal calendar order: month 3, day 9
    // adds 309 and month 12, day 1 adds 1201. The deadline is packed the same way, and its own day
    // still counts.
    const int32_t t = today.year * 10000 + today.month * 100 + today.day;
    const int32_t deadline =
        nConfig(kCfgEarlyBonusYear) * 10000 + nConfig(kCfgEarlyBonusYear + 1) * 100 + nConfig(kCfgEarlyBonusYear + 2);
    return t <= deadline;
}

}  // namespace

bool bSetStarter(int32_t carry)
{
    // These come first because SetStarterDeck refers to the ids 1 to 8 that a new block hands out
    // here. A failure stops at once and keeps the cards already added; bGetInitData then gives up
    // before anything is written.
    for (uint32_t i = 0; i < kStarterCards; ++i) {
        if (!net_util::sql_storage_add_user_card(nConfig(kCfgStarterFirst + static_cast<int32_t>(i)))) {
            return false;
        }
    }
    SetStarterDeck();
    _SNetCsSrvData& block = Srv().GetData();
    // A carried bonus is granted whatever the date. Without one, the date decides, and a block
    // that already has its flag set gets nothing a second time.
    if (block.nGet<S::kEarlyBonus>() == 0 || carry != 0) {
        if (carry != 0 || bEarlyBonusByDate()) {
            for (const int32_t kind : kEarlyBonusCards) {
                if (!net_util::sql_storage_add_user_card(kind)) {
                    return false;
                }
            }
            // Set only after all seven cards went in, so a failed addition never leaves the bonus
            // marked as given.
            block.Set<S::kEarlyBonus>(1);
            block.Set<S::kEarlyBonusCopy>(1);
        }
    }
    // Walks every part number; those without a record are skipped, and condition 1 marks the ones
    // each new player owns.
    for (int32_t part = 0; part < static_cast<int32_t>(S::kPartsNum); ++part) {
        const CNetParts* record = cGetNetPartsElement()->pcGetNetParts(static_cast<ENetParts>(part));
        if (!Srv().bPartsGet(part) && record != nullptr && record->nGetCondition() == 1) {
            Srv().SetPartsGet(part);
        }
    }
    for (int32_t plan = 0; plan < static_cast<int32_t>(S::kHisakuNum); ++plan) {
        const CHisaku* record = cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan));
        if (!Srv().bHisakuGet(plan) && record != nullptr && record->nGetget_type() == 1) {
            Srv().SetHisakuGet(plan);
            // Overwritten on each grant, so the highest newly granted plan remains: granting 2 and
            // then 9 leaves 9.
            block.Set<S::kLastHisaku>(plan);
        }
    }
    return true;
}

bool bWriteSrvData(int32_t upload)
{
    if (!bReady(nullptr)) {
        card_transcript::Line("srv write refused");
        return false;
    }
    const SSrvDataPort& port = Port();
    // Without network time the write goes on and the block keeps its earlier save time.
    if (uint64_t now = 0; bNowTokyo(&now)) {
        Srv().SetLastSaveTime(now);
    }
    COnlineManager* manager = COnlineManager::GetInstance();
    manager->m_uiUploadDone = 0;
    // A failed save does not stop the upload; both results are joined in the return value.
    const bool saved = port.pfnRunJob(SRV_DATA_SAVE, nullptr);
    // Taken after the save job, so neither the transfer limit nor the floor below includes the
    // time the save took.
    const int64_t startMs = port.pfnNowMs();
    bool uploaded = true;
    if (upload != 0) {
        const _SNetCsSrvData& block = Srv().GetData();
        // A refusal or a time-out returns early, skipping the floor and leaving the saved copy as
        // it was, even though the file may already be written.
        if (!port.pfnTryUpload(block.aby, sizeof(block.aby))) {
            card_transcript::Line("srv upload refused");
            return false;
        }
        if (!bPumpUntil(startMs, [&] { return manager->m_uiUploadDone != 0 || port.pfnUpdateUpload(); })) {
            port.pfnFinishUpload();
            card_transcript::Line("srv upload timed out");
            return false;
        }
        uploaded = port.pfnProcessState() == 2;
        port.pfnFinishUpload();
    }
    // Fills up the rest of the floor: after an upload of 300 ms about 700 ms more are pumped,
    // after one of 1500 ms none.
    while (port.pfnNowMs() - startMs < kSrvDataWriteFloorMs) {
        port.pfnPump();
    }
    Srv().SetDataOld(Srv().GetData());
    card_transcript::SrvWritten(Srv().GetData(), saved, upload != 0, uploaded);
    return saved && uploaded;
}

bool bFuseiEndProcess()
{
    const SSrvDataPort& port = Port();
    // Kept in a local because the flag is cleared below, before the last steps still depend on it.
    const bool voided = port.pfnIsForfeitVoid();
    _SNetCsSrvData& block = Srv().GetData();
    if (!voided) {
        // The loss stops at zero: 30 brave with a penalty of 50 leaves 0, not -20.
        const int32_t brave = block.nGet<S::kBrave>() - nConfig(kCfgForfeitBrave);
        block.Set<S::kBrave>(brave < 0 ? 0 : brave);
        const uint32_t battles = static_cast<uint32_t>(block.nGet<S::kBattles>()) + 1;
        block.Set<S::kBattles>(static_cast<int32_t>(battles));
        // 0 turns the rise off, -1 raises the limit after each battle, and 10 raises it at battles
        // 10, 20 and so on. The count tested already includes this battle.
        const int32_t every = nConfig(kCfgLimitRiseEvery);
        if (every != 0 && block.nGet<S::kCardLimit>() < nConfig(kCfgLimitRiseMax) &&
            (every == -1 || battles % static_cast<uint32_t>(every) == 0)) {
            block.Set<S::kCardLimit>(block.nGet<S::kCardLimit>() + 1);
        }
        block.Set<S::kWinStreak>(0);
        block.Set<S::kLosses>(block.nGet<S::kLosses>() + 1);
        const int32_t points = nConfig(kCfgBattlePlayPoints);
        // A player with too few points keeps them: 2 points against a cost of 3 stay 2.
        if (block.nGet<S::kPlayPoint>() >= points) {
            block.Set<S::kPlayPoint>(block.nGet<S::kPlayPoint>() - points);
        }
        // The remainder keeps the slot inside the ring whatever index the block holds. Only the
        // valid, result and forfeit fields are written; the slot's name and account id stay as
        // they are. Result 0 is a loss.
        const uint32_t index = static_cast<uint32_t>(block.nGet<S::kHistoryIndex>()) % S::kHistorySlots;
        _SNetCSSrvHistory& h = *block.psHistory(index);
        h.Set<_SNetCSSrvHistory::kValid>(1);
        h.Set<_SNetCSSrvHistory::kResult>(0);
        h.Set<_SNetCSSrvHistory::kForfeit>(1);
        block.Set<S::kHistoryIndex>(static_cast<int32_t>((index + 1) % S::kHistorySlots));
    }
    // Both marks are cleared on either path and before the write, so the next start-up does not
    // book the same match again.
    port.pfnSetForfeitVoid(false);
    block.Set<S::kMatchInProgress>(0);
    // The void flag lives in the system data, so that needs saving only when the flag was really
    // set.
    if (voided) {
        port.pfnSaveSystemData();
    }
    card_transcript::Line(voided ? "srv forfeit void" : "srv forfeit booked");
    return bWriteSrvData(0);
}

bool bSetEarlyLimitedFlag()
{
    uint64_t now = 0;
    uint64_t deadline = 0;
    if (!bNowTokyo(&now) ||
        !CCafeNet::bGetConvertTime(&deadline, nConfig(kCfgEarlyPlayerYear), nConfig(kCfgEarlyPlayerYear + 1),
                                   nConfig(kCfgEarlyPlayerYear + 2), nConfig(kCfgEarlyPlayerYear + 3),
                                   nConfig(kCfgEarlyPlayerYear + 4), 0)) {
        return false;
    }
    // The flag test keeps later start-ups from saving and uploading again. The outcome of the
    // write is dropped, so true here means that the times could be read.
    if (now <= deadline && !Srv().bEarlyLimitedFlag()) {
        Srv().SetEarlyLimitedFlag();
        (void)bWriteSrvData(1);
    }
    return true;
}

bool bSetPlatForm()
{
    // Changes the block in memory only; no write follows here, so the bit reaches the file with
    // the next one.
    Srv().SetPlatForm(kPlatformBit, true);
    return true;
}

bool bSetUnlockFace()
{
    if (Srv().GetData().nGet<S::kEarlyBonus>() == 0) {
        return true;
    }
    const SSrvDataPort& port = Port();
    bool unlocked = false;
    // Kinds without a card record are passed over. The system data is saved once after the loop,
    // and only if a face was newly unlocked.
    for (const int32_t kind : kEarlyBonusCards) {
        const CNetCard* card = cGetNetCardElement()->pcGetNetCard(static_cast<ENetCard>(kind));
        if (card != nullptr && !port.pfnIsFaceUnlocked(card->nGetFaceCG())) {
            port.pfnUnlockFace(card->nGetFaceCG());
            unlocked = true;
        }
    }
    if (unlocked) {
        port.pfnSaveSystemData();
    }
    return true;
}

namespace {

// The start-up's closing steps, after a block was loaded or built.
bool bFinishInit()
{
    (void)bSetEarlyLimitedFlag();
    (void)net_util::bUpdatePrivilegeSystemData();
    bSetPlatForm();
    bSetUnlockFace();
    // Asked again because the early-player write may have pumped many frames, during which the
    // player can have signed out.
    return bReady(nullptr);
}

// What a stored block gives a new one: the bonuses, the collaboration rewards and the avatar parts.
struct SCarried {
    // The defaults stand for a player with nothing stored, so the code that applies them needs no
    // separate case.
    bool bStored = false;
    uint8_t byEarlyBonus = 0;
    uint8_t byEarlyPlayer = 0;
    uint8_t byCollabo = 0;
    bool abPart[kCarriedPartLast - kCarriedPartFirst + 1] = {};
    uint64_t ullAvatarTime = 0;
};

}  // namespace

namespace {

bool bGetInitData()
{
    bReadSrvDataCommon();
    int32_t found = 0;
    if (!bLoadSrvData(&found)) {
        card_transcript::Line("srv start-up refused");
        return false;
    }
    const SSrvDataPort& port = Port();
    if (found != 0) {
        // This mark in a loaded block means a match never reached its end. Without it there is
        // nothing to void, so a left-over void flag is dropped before it could excuse a later
        // match.
        if (Srv().GetData().nGet<S::kMatchInProgress>() != 0) {
            if (!bFuseiEndProcess()) {
                return false;
            }
        } else if (port.pfnIsForfeitVoid()) {
            port.pfnSetForfeitVoid(false);
            port.pfnSaveSystemData();
        }
        return bFinishInit();
    }
    // A new player: the stored block (when there is one) only hands on what it earned.
    int32_t stored = 0;
    SCarried carried;
    if (bReadSrvData(&stored) && stored != 0) {
        // The values are copied out because the download filled the current block, the same one
        // that bSetDefaultSrvData rebuilds below.
        const _SNetCsSrvData& block = Srv().GetData();
        carried.bStored = true;
        carried.byEarlyBonus = static_cast<uint8_t>(block.nGet<S::kEarlyBonus>());
        carried.byEarlyPlayer = static_cast<uint8_t>(block.nGet<S::kEarlyPlayer>());
        carried.byCollabo = static_cast<uint8_t>(block.nGet<S::kCollabo>());
        for (int32_t p = kCarriedPartFirst; p <= kCarriedPartLast; ++p) {
            carried.abPart[p - kCarriedPartFirst] = Srv().bPartsGet(p);
        }
        carried.ullAvatarTime = block.ullGet64(S::kCollaboAvatarTimeOffset);
    }
    card_transcript::Line(carried.bStored ? "srv new player from stored data" : "srv new player");
    bSetDefaultSrvData();
    if (!bSetStarter(carried.byEarlyBonus)) {
        return false;
    }
    if (carried.bStored && carried.byEarlyPlayer != 0) {
        Srv().SetEarlyLimitedFlag();
    }
    _SNetCsSrvData& block = Srv().GetData();
    // The carried values go in after the defaults, which reset the collaboration byte and the
    // avatar time to 0.
    block.Set<S::kCollabo>(carried.byCollabo);
    for (int32_t p = kCarriedPartFirst; p <= kCarriedPartLast; ++p) {
        if (carried.abPart[p - kCarriedPartFirst]) {
            Srv().SetPartsGet(p);
        }
    }
    Srv().SetCollaboAvatarTime(carried.ullAvatarTime);
    if (!bWriteSrvData(1)) {
        return false;
    }
    return bFinishInit();
}

}  // namespace

// The argument has no effect: the call returns only when the whole start-up is through, pumping
// frames while it waits.
bool bRequestGetInitData(int32_t /*wait*/)
{
    census::Updated("g_QuorNet");
    const bool ready = bGetInitData();
    card_transcript::Request("GetInitData", ready);
    return ready;
}
