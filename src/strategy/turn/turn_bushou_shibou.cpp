// Officers dying of age: the month's candidates, their order, and how each death is presented.
#include "gamedata/adjust_param.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/screen/force_map.h"
#include "strategy/turn/turn_bushou_life.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "ui/dialogs/hanyou_still.h"

namespace {

// Settles deaths from age in three stages: the candidates are drawn into a fixed list, the list is
// sorted so that sovereigns come last, and each officer is then presented and killed in turn.
// Presentation comes before the kill because it reads the force, sovereign and city the officer
// still has. After each kill the game's end state is tested, since one death can end the game and
// leave the rest of the list untouched.
constexpr int32_t kShibouPersonNum = CPerson::kSearchPersonNum;
constexpr int32_t kShibouFirstTurn = 12;  // nobody dies of age in the first year of a game
constexpr int32_t kShibouChanceParam = 444;
constexpr int32_t kShibouSe = 24;
constexpr int32_t kShibouVoice = 12;
constexpr int32_t kShibouStillSovereign = 2;
constexpr int32_t kShibouStillFemale = 1;
constexpr int32_t kShibouStillMale = 0;
constexpr uint32_t kShibouMsgSovereignLast = 10028;
constexpr uint32_t kShibouMsgSovereign = 10023;
constexpr uint32_t kShibouMsgForeignSovereign = 10024;
constexpr uint32_t kShibouMsgMemberLast = 10029;
constexpr uint32_t kShibouMsgMember = 10025;
constexpr uint32_t kShibouMsgCaptive = 10026;
constexpr uint32_t kShibouMsgFamous = 10027;

CPerson* pShibouPerson(EPerson p) { return pcValid(g_GameData.cGetPersonElement()->pcGetPerson(p)); }

// An officer qualifies from his death year on, so a death year of 200 passes in 200 and later.
// Health 0 rules him out, as does being with a foreign army. The roll comes last and is made only
// for those who pass the other tests; with a chance of 30, a roll of 29 kills and a roll of 30
// spares.
bool IsShibouCandidate(const CPerson& person, int32_t year, int32_t chance) {
    const int32_t status = person.eGetMibun();
    return status >= kMibunMihakken && status <= kMibunHoryo && person.nGetHealth() != 0 &&
           year >= person.CalcDeathYear() && person.pGetLocationForeignerGunzei() == nullptr &&
           chance > quorfunc::RandI(99, person.eGetNumber(), 0, 0, 0);
}

void PlayShibouSe() {
    sndmgrPlaySE(static_cast<eSE_ID>(kShibouSe), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

void NarrateShibou(uint32_t message, CPerson& person) {
    CMsgArgs args(message);
    args.SetBase(0, &person);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// Tells the death by who he was: a sovereign, a member of the player's force, a captive in a city of
// the player's, a famous member of another force, a famous officer of no force; anybody else dies
// without a word. A captive counts by where he is held, not as a member of his captor's force.
void PresentShibou(CPerson& person) {
    CGameData& gd = g_GameData;
    CForce* force = pcValid(gd.cGetForceElement()->pcGetForce(person.eGetForce()));
    const CForeignerForce* foreign =
        pcBound(gd.cGetForeignerForceElement()->pcGetForeignerForce(person.eGetForeignerForce()));
    const CCity* city = pcBound(person.pGetLocationCity());
    const bool captive = person.IsHoryo();

    if (person.IsSovereign()) {
        CHanyouStill still;
        still.Open(kShibouStillSovereign);
        // The sovereign of a foreign force has no realm force, so the adviser is then looked up
        // with kNoIndex.
        const EForce forceNumber = force != nullptr ? force->eGetNumber() : static_cast<EForce>(kNoIndex);
        sndmgrPlaySenryakuVoice(&person, pShibouPerson(quorfunc::eGetAdviserPerson(forceNumber)),
                                static_cast<E_SENRYAKU_VOICE>(kShibouVoice));
        CMsgArgs last(kShibouMsgSovereignLast);
        last.SetBase(0, &person);
        PersonMes(&person, CreateMessage(last), 1, 0);
        PlayShibouSe();
        // The realm force is tried before the foreign one; a sovereign with neither has his last
        // words and the sound, but no narration.
        if (force != nullptr) {
            NarrateShibou(kShibouMsgSovereign, person);
        } else if (foreign != nullptr) {
            CMsgArgs args(kShibouMsgForeignSovereign);
            // Index 0 is used once for the person and once for the force; a second person, as in
            // the member's last words, takes index 1.
            args.SetBase(0, &person);
            args.SetBase(0, foreign);
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        return;
    }
    if (!captive && force != nullptr && force->IsPlayers()) {
        CHanyouStill still;
        still.Open(person.nGetSex() == 1 ? kShibouStillFemale : kShibouStillMale);
        // Without a sovereign to address, the voice and last words are left out, but the sound and
        // narration still follow.
        if (CPerson* sovereign = pShibouPerson(person.eGetSovereign()); sovereign != nullptr) {
            sndmgrPlaySenryakuVoice(&person, sovereign, static_cast<E_SENRYAKU_VOICE>(kShibouVoice));
            CMsgArgs last(kShibouMsgMemberLast);
            last.SetBase(0, &person);
            last.SetBase(1, sovereign);
            PersonMes(&person, CreateMessage(last), 1, 0);
        }
        PlayShibouSe();
        NarrateShibou(kShibouMsgMember, person);
        return;
    }
    // A captive held in any other city falls through to the test for fame below.
    if (captive && city != nullptr && city->IsPlayers()) {
        CMsgArgs args(kShibouMsgCaptive);
        args.SetBase(0, &person);
        args.SetBase(0, pcBound(gd.cGetForceElement()->pcGetForce(city->eGetForce())));
        Narration(CreateMessage(args), nullptr, 1, 0);
        return;
    }
    // Returning here only skips the telling; the caller kills the officer all the same.
    if (!person.IsFamous()) {
        return;
    }
    PlayShibouSe();
    // A famous captive gets the message for officers of no force even when he has a force number.
    NarrateShibou(!captive && force != nullptr ? kShibouMsgMember : kShibouMsgFamous, person);
}

void RedrawShibouMap() {
    if (CForceMap* map = pGetForceMap(); map != nullptr) {
        map->RedrawMap(static_cast<EForce>(kNoIndex));
    }
}

}  // namespace

void TurnBushouShibou() {
    CGameData& gd = g_GameData;
    // Turn 11 still returns here and turn 12 is the first to go on.
    if (gd.pGetGameBlock()->nGet<SGameBlock::kLifespan>() == SGameBlock::kLifespanNoDeath ||
        gd.nGetCurrentTurn() < kShibouFirstTurn) {
        return;
    }
    const int32_t chance = nAdjustParam(kShibouChanceParam);
    const int32_t year = gd.nGetCurrentYear();
    // One entry for each officer searched, so count cannot run past the end. The array is static
    // and shared between calls, so the function must not be entered again while it runs.
    static EPerson s_aeShibouCandidate[kShibouPersonNum];
    uint32_t count = 0;
    for (int32_t p = 0; p < kShibouPersonNum; ++p) {
        const CPerson* person = pShibouPerson(static_cast<EPerson>(p));
        if (person != nullptr && IsShibouCandidate(*person, year, chance)) {
            s_aeShibouCandidate[count++] = static_cast<EPerson>(p);
        }
    }
    if (count == 0) {
        RedrawShibouMap();
        return;
    }
    // The shown status from undiscovered down to sovereign: sovereigns die after everybody else.
    static constexpr E_PERSONSORT kKeys[] = {PERSONSORT_DISP_MIBUN, PERSONSORT_NUMBER};
    // Matched to kKeys by position: status descending, then number ascending, so of two officers
    // with equal status number 12 dies before number 40.
    static constexpr int32_t kAscending[] = {0, 1};
    sort_func::bPersonSort(s_aeShibouCandidate, count, kKeys, kAscending, 2, kNoPerson, nullptr, nullptr);

    for (uint32_t i = 0; i < count; ++i) {
        CPerson* person = pShibouPerson(s_aeShibouCandidate[i]);
        // The list was fixed before the first death, so each officer is looked up and checked
        // again when his turn comes.
        if (person == nullptr || person->IsShibou()) {
            continue;
        }
        PresentShibou(*person);
        quorfunc::KillPerson(person->eGetNumber(), kNoPerson, 0, 0);
        // Leaves at once, without redrawing the map; the remaining candidates stay alive.
        if (pGetGame()->nGetGameEndState() != CGame::kGameEndNone) {
            return;
        }
    }
    RedrawShibouMap();
}
