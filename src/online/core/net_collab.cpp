// The collaborations by their configured dates (system-data flags, edit faces, one avatar part a
// day), the early-player faces and the weekly campaign rotation.
#include "online/core/net_collab.h"

#include <iterator>

#include "gamedata/game_system_data.h"
#include "gamedata/net_config_value.h"
#include "online/core/cafe_net.h"
#include "online/core/net_date.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/srv_data_request.h"

namespace net_util {

namespace {

using S = _SNetCsSrvData;

// Configuration entries: collaboration c starts at 410 + 10c.. and ends at 415 + 10c..; the rotation
// starts at 405.. (year, month, day, hour, minute each).
constexpr int32_t kEntryCollaboFirst = 410;
// Each collaboration owns ten consecutive entries, five for its start and five for its end.
// Collaboration 2 has 430 to 434 and 435 to 439.
constexpr int32_t kEntryCollaboStride = 10;
constexpr int32_t kEntryCollaboEndShift = 5;
constexpr int32_t kEntryRotationStart = 405;
// One full rotation lasts 22 x 7 = 154 days, then starts again at step 0.
constexpr int32_t kRotationSteps = 22;
constexpr int32_t kDaysPerStep = 7;
// The avatar day begins at 05:00 Tokyo time.
constexpr int32_t kAvatarDayShiftHours = -5;

// Messages.
constexpr uint32_t kMsgCollaboZero = 7316;
// The page, face and avatar messages are bases to which uiFlagOf adds 0 to 3, so the pages use
// 7312 to 7315 and stop just before kMsgCollaboZero.
constexpr uint32_t kMsgCollaboPage = 7312;
constexpr uint32_t kMsgEditFaces = 7317;
constexpr uint32_t kMsgAvatar = 7321;
constexpr uint32_t kMsgCampaignStep = 7326;

// A view of a constant array with its length, so that lists of different sizes fit in one table.
// It owns nothing.
struct SList {
    const int32_t* pn;
    uint32_t uiCount;
};
template <size_t N>
constexpr SList List(const int32_t (&a)[N])
{
    return {a, static_cast<uint32_t>(N)};
}

constexpr int32_t kAvatar0[] = {275, 276, 277, 278, 279};
// The longest avatar list. GetCollaboAvatar sizes its local array from it, so a list that grows
// past eight parts must take over that role.
constexpr int32_t kAvatar1[] = {260, 261, 262, 263, 265, 266, 267, 268};
constexpr int32_t kAvatar2[] = {280, 281};
constexpr int32_t kAvatar3[] = {282, 283, 284, 285, 286};
// Part 264 is the id left out of kAvatar1, so the five lists share no part.
constexpr int32_t kAvatar4[] = {269, 270, 271, 272, 273, 274, 264};
constexpr SList kAvatars[kCollaboNum] = {List(kAvatar0), List(kAvatar1), List(kAvatar2), List(kAvatar3), List(kAvatar4)};

constexpr int32_t kFaces0[] = {14, 15, 16};
constexpr int32_t kFaces1[] = {0, 1, 2, 3, 5, 6, 7, 8};
constexpr int32_t kFaces2[] = {17, 18};
constexpr int32_t kFaces3[] = {22, 23, 24, 25, 26};
constexpr int32_t kFaces4[] = {9, 10, 11, 19, 20, 21, 4};
constexpr SList kFaces[kCollaboNum] = {List(kFaces0), List(kFaces1), List(kFaces2), List(kFaces3), List(kFaces4)};
// Both ends are included, which makes 25 faces, all above the ids in kFaces.
constexpr int32_t kEarlyFacesFirst = 77;
constexpr int32_t kEarlyFacesLast = 101;

// Only the pointer is kept, so the installed structure has to outlive its use here.
const SCollaboServices* s_pServices = nullptr;

CNetSrvData& CollaboSrv() { return *pGetNetSrvData(); }

CGameSystemData* pSystemData()
{
    return s_pServices != nullptr && s_pServices->pfnSystemData != nullptr ? s_pServices->pfnSystemData() : nullptr;
}

void Narrate(uint32_t message)
{
    if (s_pServices != nullptr && s_pServices->pfnNarrate != nullptr) {
        s_pServices->pfnNarrate(message);
    }
}

bool isCollabo(int32_t c) { return c >= 0 && c < kCollaboNum; }

// The system-data flag, page and messages of collaboration c: collaboration 4 uses collaboration 1's.
uint32_t uiFlagOf(int32_t c) { return c == 4 ? 1u : static_cast<uint32_t>(c); }

// A configured Tokyo date from five entries (second 0); false when they make no valid date.
bool bConfiguredDate(int32_t first, Date& date)
{
    // The second and microsecond are not configured and keep their default of 0.
    CellRtcDateTime t;
    // The casts turn a negative entry into a large number: -1 becomes 65,535, which the range test
    // below refuses for month, hour and minute.
    t.year = static_cast<uint16_t>(nGetNetConfigValue(first));
    t.month = static_cast<uint16_t>(nGetNetConfigValue(first + 1));
    t.day = static_cast<uint16_t>(nGetNetConfigValue(first + 2));
    t.hour = static_cast<uint16_t>(nGetNetConfigValue(first + 3));
    t.minute = static_cast<uint16_t>(nGetNetConfigValue(first + 4));
    // Only the lower bound of the day is tested here. The upper one depends on the month and is
    // left to the date conversion in Initialize.
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.hour <= 23 && t.minute <= 59 &&
           date.Initialize(t, STANDARD_TIME_TOKYO);
}

bool bNow(Date& now) { return now.Initialize(TIME_TYPE_NETWORK); }

// Sets system-data flag n of field when clear; whether it was newly set.
bool bSetNew(const SRawArray& field, uint32_t n)
{
    CGameSystemData* data = pSystemData();
    // False means either already set or no system data yet. In the second case nothing is
    // recorded, so a later call can still set the flag and announce it.
    if (data == nullptr || data->isFlag(field, n)) {
        return false;
    }
    data->SetFlag(field, n, 1);
    return true;
}

// The calendar date of a tick less the avatar day's five hours.
void AvatarDay(uint64_t tick, CellRtcDateTime& day)
{
    // Taking off five hours before splitting the tick puts the small hours into the day before:
    // 04:30 on 10 May becomes 23:30 on 9 May.
    uint64_t shifted = 0;
    CCafeNet::AddHours(&shifted, tick, kAvatarDayShiftHours);
    Date::Tick2DateTime(shifted, day);
}

}  // namespace

void SetCollaboServices(const SCollaboServices* services) { s_pServices = services; }

bool IsCollaboCollaboStarted(int32_t c)
{
    Date now(-1, STANDARD_TIME_TOKYO);
    Date start(-1, STANDARD_TIME_TOKYO);
    // The range test comes first so that a bad c never selects configuration entries. The end date
    // is not looked at, so an ended collaboration still counts as started.
    return isCollabo(c) && bNow(now) && bConfiguredDate(kEntryCollaboFirst + kEntryCollaboStride * c, start) &&
           now.GetUtcTick() >= start.GetUtcTick();
}

int32_t eGetCurrentCollabo()
{
    Date now(-1, STANDARD_TIME_TOKYO);
    if (!bNow(now)) {
        return kCollaboNum;
    }
    // When periods overlap, the lowest number wins.
    for (int32_t c = 0; c < kCollaboNum; ++c) {
        Date start(-1, STANDARD_TIME_TOKYO);
        Date end(-1, STANDARD_TIME_TOKYO);
        const int32_t first = kEntryCollaboFirst + kEntryCollaboStride * c;
        // The end instant is excluded, so a collaboration may start at the very minute another one
        // ends without both running.
        if (bConfiguredDate(first, start) && bConfiguredDate(first + kEntryCollaboEndShift, end) &&
            start.GetUtcTick() <= now.GetUtcTick() && now.GetUtcTick() < end.GetUtcTick()) {
            return c;
        }
    }
    return kCollaboNum;
}

bool bUpdateCollaboFlag()
{
    bool set = false;
    for (int32_t c = 0; c < kCollaboNum; ++c) {
        // Collaborations 1 and 4 share flag 1, so whichever comes first sets it and the other
        // finds it set. Among the unlock flags only flag 0 has a message.
        if (IsCollaboCollaboStarted(c) && bSetNew(CGameSystemData::kUnlockCollaboFlag, uiFlagOf(c))) {
            set = true;
            if (uiFlagOf(c) == 0) {
                Narrate(kMsgCollaboZero);
            }
        }
    }
    // A second pass, so that the unlock message comes before every page message.
    for (int32_t c = 0; c < kCollaboNum; ++c) {
        if (IsCollaboCollaboStarted(c) && bSetNew(CGameSystemData::kUnlockCollaboPageFlag, uiFlagOf(c))) {
            set = true;
            // Collaboration 3 gives 7315, and collaboration 4 gives 7313 through flag 1.
            Narrate(kMsgCollaboPage + uiFlagOf(c));
        }
    }
    return set;
}

bool SetEditFaceID(int32_t c)
{
    if (!isCollabo(c)) {
        return false;
    }
    bool set = false;
    for (uint32_t i = 0; i < kFaces[c].uiCount; ++i) {
        // bSetNew stands left of the || so that it runs for each face. The other way round, the
        // loop would stop unlocking after the first new face.
        set = bSetNew(CGameSystemData::kEditFaceKaikinFlag, static_cast<uint32_t>(kFaces[c].pn[i])) || set;
    }
    return set;
}

bool bUpdateEditFaceID()
{
    bool last = false;
    for (int32_t c = 0; c < kCollaboNum; ++c) {
        if (!IsCollaboCollaboStarted(c)) {
            continue;
        }
        // Overwritten, not accumulated: new faces for collaboration 0 followed by none for
        // collaboration 3 return false, so false does not mean that nothing changed.
        last = SetEditFaceID(c);
        if (last) {
            // Collaborations 1 and 4 have separate face lists but the same message, so 7318 can be
            // shown once for each.
            Narrate(kMsgEditFaces + uiFlagOf(c));
        }
    }
    return last;
}

bool bUpdatePrivilegeSystemData()
{
    CNetSrvData& srv = CollaboSrv();
    if (srv.bEarlyLimitedFlag()) {
        for (int32_t face = kEarlyFacesFirst; face <= kEarlyFacesLast; ++face) {
            // The result is dropped and nothing is narrated for these faces.
            bSetNew(CGameSystemData::kEditFaceKaikinFlag, static_cast<uint32_t>(face));
        }
    }
    bool last = false;
    for (int32_t c = 0; c < kCollaboNum; ++c) {
        if (!srv.IsGetCollaboFlag(static_cast<uint32_t>(c))) {
            last = false;
            continue;
        }
        // Set without a message. If this runs before bUpdateCollaboFlag, that function finds the
        // flag set and stays silent about the unlock. The page flag is not touched.
        bSetNew(CGameSystemData::kUnlockCollaboFlag, uiFlagOf(c));
        last = SetEditFaceID(c);
    }
    return last;
}

bool bCheckGetCollaboAvatar()
{
    uint64_t now = 0;
    if (!GetNetworkTimeUTC(now)) {
        // Without network time the day counts as new. bUpdateCollaboAvatar also needs a running
        // collaboration, which eGetCurrentCollabo does not report when its own clock reading
        // fails.
        return true;
    }
    uint64_t tokyo = 0;
    CCafeNet::ConvertToTokyoTime(&tokyo, now);
    CellRtcDateTime today;
    AvatarDay(tokyo, today);
    // The block keeps the avatar time already less the five hours.
    CellRtcDateTime given;
    Date::Tick2DateTime(CollaboSrv().GetData().ullGet64(S::kCollaboAvatarTimeOffset), given);
    // Tests for a different date, not a later one, so a stored date ahead of today also counts as
    // a new day. The time of day plays no part.
    return today.year != given.year || today.month != given.month || today.day != given.day;
}

bool bAllGetCollaboAvatar(int32_t c)
{
    if (!isCollabo(c)) {
        return false;
    }
    for (uint32_t i = 0; i < kAvatars[c].uiCount; ++i) {
        if (!CollaboSrv().bPartsGet(kAvatars[c].pn[i])) {
            return false;
        }
    }
    return true;
}

void SetCollaboAvatarTime()
{
    uint64_t now = 0;
    if (!GetNetworkTimeUTC(now)) {
        return;
    }
    uint64_t tokyo = 0;
    CCafeNet::ConvertToTokyoTime(&tokyo, now);
    uint64_t shifted = 0;
    // Stored already shifted, as bCheckGetCollaboAvatar expects. Changing the shift here means
    // changing AvatarDay as well.
    CCafeNet::AddHours(&shifted, tokyo, kAvatarDayShiftHours);
    CollaboSrv().SetCollaboAvatarTime(shifted);
}

void GetCollaboAvatar(int32_t c, int32_t /*n*/)
{
    if (!isCollabo(c)) {
        return;
    }
    int32_t missing[std::size(kAvatar1)];
    int32_t count = 0;
    for (uint32_t i = 0; i < kAvatars[c].uiCount; ++i) {
        if (!CollaboSrv().bPartsGet(kAvatars[c].pn[i])) {
            missing[count++] = kAvatars[c].pn[i];
        }
    }
    // Leaves before the time is stamped, so a complete collection does not use up the day.
    if (count == 0) {
        return;
    }
    // One missing part is taken without a draw. Otherwise nCardRandom receives the highest filled
    // index, for example 4 when five parts are missing.
    CollaboSrv().SetPartsGet(missing[count == 1 ? 0 : nCardRandom(count - 1)]);
    // The stamp is what keeps a second part from being given on the same avatar day.
    SetCollaboAvatarTime();
    Narrate(kMsgAvatar + uiFlagOf(c));
}

bool bUpdateCollaboAvatar()
{
    const int32_t c = eGetCurrentCollabo();
    // The test for kCollaboNum is needed because bAllGetCollaboAvatar is false for it too. Without
    // it the function would return true with no part given.
    if (!bCheckGetCollaboAvatar() || c == kCollaboNum || bAllGetCollaboAvatar(c)) {
        return false;
    }
    GetCollaboAvatar(c, 0);
    return true;
}

bool bUpdateCampVersion()
{
    // Both dates use the same change hour and standard time, otherwise their day counts could not
    // be subtracted.
    Date start(GetDateChangeHour(), STANDARD_TIME_TOKYO);
    Date now(GetDateChangeHour(), STANDARD_TIME_TOKYO);
    if (!bConfiguredDate(kEntryRotationStart, start) || !bNow(now)) {
        return false;
    }
    CNetSrvData& srv = CollaboSrv();
    const int32_t days = now.GetAccumulationDays() - start.GetAccumulationDays();
    // The start day itself has a difference of 0 and still counts as outside the campaign.
    if (days <= 0) {
        srv.SetCampaign(-1);
        srv.SetCampaignPeriod(false);
        return false;
    }
    // 153 days give 21, the last step; 160 days give 22 % 22 = 0, the first step again.
    const int32_t index = days / kDaysPerStep % kRotationSteps;
    // Has to be worked out before SetCampaign replaces the work area's value.
    const bool announced = index != srv.nGetCampaign() && index != srv.GetData().nGet<S::kCampaignVersion>();
    srv.SetCampaign(index);
    srv.SetCampaignPeriod(true);
    if (announced) {
        Narrate(kMsgCampaignStep);
        // The version in the block prevents a repeated announcement when the work area no longer
        // holds the step. The result of the save is not used, so the return value stays true if it
        // fails.
        srv.GetData().Set<S::kCampaignVersion>(index);
        (void)bWriteSrvData(0);
    }
    return announced;
}

}  // namespace net_util
