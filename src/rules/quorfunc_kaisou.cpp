// Reminiscence records (registration with the kinds' limits), the officer directory and its rewards,
// the unification of the land, and the cities a force manages.
#include "rules/quorfunc_kaisou.h"

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "shell/shell_services.h"
#include "sound/sound_manager.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Keeps the table of reminiscence records and the flags of the officer directory, and runs the
// closing sequence when a force unifies the land. DoTouitsuOpe ties these together: it presents
// the narration, registers a record through RegistKaisou, refreshes the directory through
// UpdateBushouMeikanFlag and then ends the game. A record slot is free when its kind is -1; a kind
// at its limit gives up an old record before a new one takes the first free slot. IsCountingOff
// holds back the directory update and the unification flag, but not the record.
constexpr int32_t kKaisouNum = CKaisouData::kKaisouDataNum;
constexpr int32_t kKaisouKindTouitsu = 12;
constexpr int32_t kScenarioTypeFinal = 9;
constexpr int32_t kClearKindTouitsu = 0;
constexpr int32_t kClearKindFinal = 1;
constexpr int32_t kBgmTouitsu = 37;
constexpr int32_t kBgmFade = 2000;
constexpr int32_t kMusicWaitFrames = 5001;
constexpr uint32_t kMsgTouitsu = 5081;
constexpr int32_t kSeMeikanReward = 23;
CKaisouData* pKaisou(int32_t i) {
    CKaisouData* record = cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(i));
    // Folds a missing slot and a slot without data into one null, so callers need a single test
    // before reading the kind.
    return record != nullptr && record->pGetRecord() != nullptr ? record : nullptr;
}

// The index of the record of the kind that gives way to a new one: unimportant before important,
// then the earliest turn, then the lowest index; -1 when the kind has none.
int32_t nKaisouToRemove(EKaisouDataKind kind) {
    int32_t chosen = -1;
    int32_t chosenKey = -1;
    for (int32_t i = 0; i < kKaisouNum; ++i) {
        const CKaisouData* record = pKaisou(i);
        if (record == nullptr || record->eGetKind() != kind) {
            continue;
        }
        // One number carries the whole ranking, the highest being removed. An unimportant record
        // of turn 10 scores 65536 + 65525 = 131061, one of turn 20 scores 131051, and an important
        // one of turn 1 only 65534, so turn 10 goes. The turn is cut to 16 bits so that it can
        // never outweigh importance.
        const int32_t key = (record->IsUserKanyo() ? 0 : 65536) + (65535 - (record->nGetTurn() & 0xFFFF));
        // The strict comparison keeps the lower index on a tie, and starting from -1 lets even a
        // score of 0 be chosen.
        if (key > chosenKey) {
            chosen = i;
            chosenKey = key;
        }
    }
    return chosen;
}

// Removes record `index`: the records after it move one place forward (each slot keeps its own
// number) and the last slot becomes free, so the table never holds a stale copy.
void RemoveKaisou(int32_t index) {
    CKaisouDataElement* table = cGetKaisouDataElement();
    for (int32_t i = index; i + 1 < kKaisouNum; ++i) {
        SKaisouDataSaveData* to = table->pGetRecord(static_cast<uint32_t>(i));
        // The number is saved before the whole record is overwritten and then put back, because it
        // belongs to the slot and not to the contents moving through it.
        const int32_t number = to->nGet<SKaisouDataSaveData::kNumber>();
        *to = *table->pGetRecord(static_cast<uint32_t>(i + 1));
        to->Set<SKaisouDataSaveData::kNumber>(number);
    }
    // After the shift the last two slots hold the same contents; setting the kind to -1 frees the
    // last one, which nFirstFreeKaisou can then find.
    table->pGetRecord(kKaisouNum - 1)->Set<SKaisouDataSaveData::kKind>(-1);
}

int32_t nFirstFreeKaisou() {
    for (int32_t i = 0; i < kKaisouNum; ++i) {
        if (const CKaisouData* record = pKaisou(i); record != nullptr && record->eGetKind() == -1) {
            return i;
        }
    }
    return -1;
}

// The cities the player's force manages, flagged in the record; untouched without a player force.
void StoreShihaiCities(CKaisouData& record) {
    // Takes the player's force, not the force the record is about, so the flags show the player's
    // holdings at registration.
    const CForce* user = quorfunc::pGetUserForce();
    if (user == nullptr) {
        return;
    }
    record.ClearShihaiCities();
    ECity cities[CCity::kCityNum];
    const int32_t count = quorfunc::GatherForceManagingCity(user->eGetNumber(), cities);
    for (int32_t i = 0; i < count; ++i) {
        record.SetShihaiCities(static_cast<uint32_t>(cities[i]), 1);
    }
}

const CPerson* pValidPerson(EPerson p) {
    const CPerson* person = cGetPersonElement()->pcGetPerson(p);
    return person != nullptr && person->IsDataValid() ? person : nullptr;
}

// The officers the directory counts: 0..899 but 750..785, the ancient officers it names and the
// event officers 1300..1349.
bool IsMeikanPerson(int32_t p) {
    if (p >= 750 && p <= 785) {
        return false;
    }
    // At most 1,033 numbers qualify: 864 from the first range, 119 ancient officers (82 and 37)
    // and 50 event officers. UpdateBushouMeikanFlag further drops those without valid data.
    return (p >= 0 && p < 900) || (p >= 1300 && p < 1350) || isMeikanInishieBushou(static_cast<EPerson>(p));
}

// Whose met flag the directory records when the player meets them.
bool IsMeetablePerson(EPerson p) {
    const int32_t n = p;
    // Wider than the counted ancient officers: 1232 to 1259 and 1297 to 1299 can be flagged as met
    // without adding to the directory's count.
    return (n < 750 || n > 785) && ((n >= 0 && n < 900) || (n >= 1150 && n <= 1299));
}

// Sets met even when the flag was already on, so it means that someone eligible is present, not
// that someone new was met. It never clears met, which lets the caller gather over many officers.
void MeetPerson(EPerson p, bool& met) {
    if (IsMeetablePerson(p)) {
        pGetGame()->SetFlagBushou(p, 1);
        met = true;
    }
}

// One reward of the directory: three ancient officers, the count of met officers it asks for (as the
// message's number when shown) and its message.
struct SMeikanReward {
    int32_t anPerson[3];
    int32_t nParam;  // the tuning parameter of the threshold; 0: every counted officer met
    uint32_t uiMessage;
};

constexpr SMeikanReward kMeikanRewards[3] = {
    {{1150, 1151, 1152}, 426, 5037},
    {{1153, 1154, 1155}, 427, 5038},
    {{1156, 1157, 1158}, 0, 5039},
};

// Grants the reward when the count is reached and its three officers are not all available yet.
bool bGrantReward(const SMeikanReward& reward, int32_t met, int32_t total) {
    // A parameter number of 0 asks for the full total, which depends on how many counted officers
    // have valid data.
    const int32_t threshold = reward.nParam != 0 ? nAdjustParam(reward.nParam) : total;
    CGame* game = pGetGame();
    if (met < threshold) {
        return false;
    }
    bool all = true;
    for (const int32_t p : reward.anPerson) {
        all = all && game->IsFlagInishie(static_cast<EPerson>(p));
    }
    // This makes the reward a one-time event: once all three flags are set, later calls return
    // false and nothing is announced again. If only some are set, the reward is still granted and
    // completes them.
    if (all) {
        return false;
    }
    for (const int32_t p : reward.anPerson) {
        game->SetFlagInishie(static_cast<EPerson>(p), 1);
    }
    return true;
}

void AnnounceReward(const SMeikanReward& reward) {
    const CPerson* persons[3];
    for (int32_t i = 0; i < 3; ++i) {
        persons[i] = pValidPerson(static_cast<EPerson>(reward.anPerson[i]));
        if (persons[i] == nullptr) {
            // Without all three officers neither sound nor narration comes, though bGrantReward
            // has already set the flags.
            return;
        }
    }
    sndmgrPlaySE(static_cast<eSE_ID>(kSeMeikanReward), false, static_cast<eSE_CANCEL_TYPE>(quorfunc::kSeCancelType));
    if (!pGetGame()->isGameRunning()) {
        return;
    }
    CMsgArgs args(reward.uiMessage);
    for (int32_t i = 0; i < 3; ++i) {
        args.SetBase(i, persons[i]);
    }
    // The number shown is the threshold itself; the reward that asks for every counted officer
    // passes no number.
    if (reward.nParam != 0) {
        args.SetNum(0, nAdjustParam(reward.nParam));
    }
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// Pumps frames while the music's playing state equals `playing`, at most 5,001 frames (none when
// the sound manager is not running: no music plays then).
void WaitMusic(bool playing) {
    const CSoundManager* sound = pSNDMGR();
    // The frame limit ends the wait even if the music never reaches the awaited state.
    for (int32_t frame = 0; sound != nullptr && frame < kMusicWaitFrames && sound->IsBGMPlaying() == playing;
         ++frame) {
        DefaultRenderScene();
    }
}

// The narration of the unification beside the sovereign, with its music.
void PresentTouitsu(const CForce& force, EPerson sovereign) {
    CMesWin* window = pGetMesWin();
    CREGION region;
    window->CalcEvMsgWinRegion(region);
    // If the window does not open, the music and narration are skipped, but DoTouitsuOpe still
    // goes on to the records and the ending.
    if (!window->Open(CMesWin::kPriorityFront, nullptr)) {
        return;
    }
    sndmgrChangeBGM(static_cast<eBGM_ID>(kBgmTouitsu), false, kBgmFade);
    // The first wait lasts while music is reported as playing, the second until it is reported as
    // playing again, so the narration follows the change of music. The wait after the narration
    // holds the window until the music ends or the frame limit is reached.
    WaitMusic(true);
    WaitMusic(false);
    CMsgArgs args(kMsgTouitsu);
    args.SetBase(0, &force);
    window->NarrationWithPersonStill(sovereign, CreateMessage(args), 1, 0, BUSTUP_POS_LEFT, 1);
    WaitMusic(true);
    window->Close();
    DefaultRenderScene();
}

}  // namespace

namespace quorfunc {

bool IsCountingOff() {
    return (g_GameData.pGetGameBlock()->uiGet<SGameBlock::kGameFlags>() & SGameBlock::kGameFlagNoCount) != 0;
}

// Since free slots carry kind -1, they are never counted for a real kind.
int32_t GetNumKaisouData(EKaisouDataKind kind) {
    int32_t count = 0;
    for (int32_t i = 0; i < kKaisouNum; ++i) {
        if (const CKaisouData* record = pKaisou(i); record != nullptr && record->eGetKind() == kind) {
            ++count;
        }
    }
    return count;
}

CKaisouData* pGetKaisouDataFromKind(EKaisouDataKind kind) {
    for (int32_t i = 0; i < kKaisouNum; ++i) {
        if (CKaisouData* record = pKaisou(i); record != nullptr && record->eGetKind() == kind) {
            return record;
        }
    }
    return nullptr;
}

// Registration can end without a record, and callers are not told. At its limit a kind drops a new
// unimportant record if all those held are important. A replace kind accepts only an important
// newcomer, and only while an unimportant record remains to give way. Other kinds remove the one
// nKaisouToRemove picks, so an important newcomer may push out the earliest important record.
void RegistKaisou(EKaisouDataKind kind, EForce force, ECity city, EPerson person, int32_t important, int32_t value,
                  const char* text1, const char* text2, const char* text3) {
    const CKaisouDataKind* kindRecord = cGetKaisouDataKindElement()->pcGetKaisouDataKind(kind);
    if (kindRecord == nullptr || kindRecord->pGetRecord() == nullptr) {
        return;
    }
    // A kind for important events only also needs at least one record of kind 0 in the table.
    if (kindRecord->IsImportantOnly() &&
        (important == 0 || GetNumKaisouData(static_cast<EKaisouDataKind>(0)) == 0)) {
        return;
    }
    const int32_t count = GetNumKaisouData(kind);
    // Starts false for an empty kind, so that having no records is not taken as having only
    // important ones.
    bool allImportant = count > 0;
    for (int32_t i = 0; i < kKaisouNum && allImportant; ++i) {
        const CKaisouData* record = pKaisou(i);
        if (record != nullptr && record->eGetKind() == kind && !record->IsUserKanyo()) {
            allImportant = false;
        }
    }
    if (count >= kindRecord->nGetMaxNum()) {
        if (important == 0 && allImportant) {
            return;
        }
        if (kindRecord->IsReplace() && (allImportant || important == 0)) {
            return;
        }
        if (const int32_t removed = nKaisouToRemove(kind); removed >= 0) {
            RemoveKaisou(removed);
        }
    }
    // Looked up after the removal, which may just have freed the last slot. With no free slot the
    // new record is dropped, even if its own kind is below its limit.
    const int32_t free = nFirstFreeKaisou();
    if (free < 0) {
        return;
    }
    CKaisouData& record = *pKaisou(free);
    record.SetKind(kind);
    record.SetTurn(g_GameData.nGetCurrentTurn());
    record.SetForce(force);
    StoreShihaiCities(record);
    record.SetCity(city);
    record.SetPerson(person);
    record.SetUserKanyo(important != 0);
    record.SetValue(value);
    record.SetText(0, text1);
    record.SetText(1, text2);
    record.SetText(2, text3);
}

// Cities come out district by district, not in ascending order, and no more than the city table's
// size are written. A null out gives 0 rather than a count.
int32_t GatherForceManagingCity(EForce f, ECity* out) {
    const CForce* force = cGetForceElement()->pcGetForce(f);
    if (force == nullptr || out == nullptr) {
        return 0;
    }
    int32_t districtNum = 0;
    CDistrict* const* districts = force->pGetManagingDistrictsArray(&districtNum);
    int32_t count = 0;
    for (int32_t d = 0; d < districtNum && districts[d] != nullptr; ++d) {
        for (int32_t c = 0; c < districts[d]->nGetManagingCityNum() && count < CCity::kCityNum; ++c) {
            if (const CCity* city = districts[d]->pcGetManagingCity(c)) {
                out[count++] = city->eGetNumber();
            }
        }
    }
    return count;
}

void UpdateBushouMeikanFlag(EForce f) {
    const CForce* force = realm_lookup::pcValidForce(f);
    // Only a valid force that is not the player's stops the update here; a number without a valid
    // force goes on, since the officers are read from the player's district anyway.
    if ((force != nullptr && !force->IsPlayers()) || IsCountingOff()) {
        return;
    }
    const CDistrict* district = cGetDistrictElement()->pcGetDistrict(eGetUserDistrict());
    if (district == nullptr) {
        return;
    }
    bool met = false;
    for (int32_t c = 0; c < district->nGetManagingCityNum(); ++c) {
        const CCity* city = district->pcGetManagingCity(c);
        // The list of stayers ends at its first null entry, so its length is not asked for.
        for (int32_t i = 0; city != nullptr && city->pcGetStayer(CCity::STAYERS_GENEKI, i) != nullptr; ++i) {
            MeetPerson(city->pcGetStayer(CCity::STAYERS_GENEKI, i)->eGetNumber(), met);
        }
    }
    for (int32_t i = 0; i < district->nGetPrisonerNum(); ++i) {
        MeetPerson(district->eGetPrisoner(i), met);
    }
    // With no eligible officer present the count over the officer table is skipped, and rewards
    // are not checked either.
    if (!met) {
        return;
    }
    int32_t total = 0;
    int32_t metNum = 0;
    for (int32_t p = 0; p < CPerson::kPersonNum; ++p) {
        if (IsMeikanPerson(p) && pValidPerson(static_cast<EPerson>(p)) != nullptr) {
            ++total;
            metNum += pGetGame()->IsFlagBushou(static_cast<EPerson>(p)) ? 1 : 0;
        }
    }
    // All rewards are settled before any is announced, so one call can grant several. Granting
    // sets the Inishie flags, not the met flags counted above, and so cannot push the count to the
    // next threshold.
    bool granted[3];
    for (int32_t r = 0; r < 3; ++r) {
        granted[r] = bGrantReward(kMeikanRewards[r], metNum, total);
    }
    for (int32_t r = 0; r < 3; ++r) {
        if (granted[r]) {
            AnnounceReward(kMeikanRewards[r]);
        }
    }
}

}  // namespace quorfunc

bool isMeikanInishieBushou(EPerson p) {
    const int32_t n = p;
    return (n >= 1150 && n <= 1231) || (n >= 1260 && n <= 1296);
}

// Returns 1 once the ending has been started and 0 when the force or its sovereign is not valid,
// in which case nothing is shown or stored.
int32_t DoTouitsuOpe(const CForce* f) {
    if (f == nullptr || f->pGetRecord() == nullptr) {
        return 0;
    }
    const EPerson sovereign = f->eGetSovereign();
    const CPerson* person = pValidPerson(sovereign);
    if (person == nullptr) {
        return 0;
    }
    PresentTouitsu(*f, sovereign);
    CGame* game = pGetGame();
    const SScenarioHeader* header = g_GameData.pGetScenarioHeader();
    // The final scenario type goes straight to its own ending, without unification flag, record or
    // directory update.
    if (header->nGet<SScenarioHeader::kType>() == kScenarioTypeFinal) {
        game->GameEnding(kClearKindFinal, sovereign);
        return 1;
    }
    if (!quorfunc::IsCountingOff()) {
        game->SetFlagTouitsu(header->nGet<SScenarioHeader::kScenario>(), 1);
    }
    // Registered as important, with the sovereign's present location as its city, and before
    // GameEnding is called.
    quorfunc::RegistKaisou(static_cast<EKaisouDataKind>(kKaisouKindTouitsu), f->eGetNumber(), person->eGetLocationCity(),
                           sovereign, 1, 0, nullptr, nullptr, nullptr);
    quorfunc::UpdateBushouMeikanFlag(f->eGetNumber());
    game->GameEnding(kClearKindTouitsu, sovereign);
    return 1;
}
