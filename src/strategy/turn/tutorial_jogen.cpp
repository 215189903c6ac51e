// The tutorial sequences over their explanation flags, the closing sequence that follows the last
// required one, the city-technique explanation, and the attention marks and guidance arrows.
#include "strategy/turn/tutorial_jogen.h"

#include <initializer_list>

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "shell/tuto_still.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/turn/turn_realm_report.h"

namespace tutorial_jogen {

// The explanation flags of the sequences.
enum ETutorialFlag : int32_t {
    // These values index the explanation flags in the game block through bFlag and SetFlag, so
    // renumbering one would tie it to the stored state of another sequence.
    TUTORIAL_MAIN = 0,
    TUTORIAL_CITY_VIEW = 1,
    TUTORIAL_HAIZOKU = 2,
    TUTORIAL_MEISEI = 3,
    TUTORIAL_HISAKU = 4,
    TUTORIAL_GIHOU = 5,
    TUTORIAL_KENSAKU = 6,
    TUTORIAL_GAIKOU = 7,
    TUTORIAL_KOUSHOU = 8,
    TUTORIAL_HOUROKU = 9,
    TUTORIAL_GUNDAN = 10,
    TUTORIAL_SHUTSUJIN = 11,
    TUTORIAL_TRAINNING = 12,
    TUTORIAL_SAISHUU = 13,
    TUTORIAL_CHINJOU = 14,
    TUTORIAL_KENSETSU = 15,
    TUTORIAL_CITY_TECH = 16,
    TUTORIAL_KENSETSU_HAIZOKU = 17,
};

// The sequences the closing one waits for.
constexpr ETutorialFlag kClosingNeeds[] = {TUTORIAL_MAIN,      TUTORIAL_CITY_VIEW, TUTORIAL_HAIZOKU, TUTORIAL_MEISEI,
                                           TUTORIAL_HISAKU,    TUTORIAL_GIHOU,     TUTORIAL_HOUROKU, TUTORIAL_GUNDAN,
                                           TUTORIAL_TRAINNING, TUTORIAL_CHINJOU};

// The game rule under which nothing is explained.
constexpr int32_t kRuleNoExplanation = 1;
constexpr int32_t kTutorialSe = 21;
constexpr int32_t kTutorialSeCancel = 3;
// The officer who speaks when a negotiation partner cannot advise the ruler.
constexpr int32_t kNoOfficerSpeaker = 1350;
// The character of officers who never advise.
constexpr int32_t kNoAdviceCharacter = 15;
// The tuning parameter the petition explanation names.
constexpr int32_t kParamChinjou = 446;
// Has to be negative, since 0 is a still in use: the main sequence shows it with message 11530.
constexpr int32_t kTutorialNoStill = -1;

// The city-technique explanation: the technique it shows and its messages.
constexpr int32_t kExplainedCityTech = 11;
// The city-technology tutorial darkens the screen at this priority, just behind the stills.
constexpr uint32_t kCityTechDarkPriority = 0x10000FFE;
// Turns are counted from 0, so the second recruitment arrow can show on turns 0 and 1.
constexpr int32_t kArrow2LastMonth = 1;

// One step of a sequence: a message number and the still that goes with it, or kTutorialNoStill.
// Steps are shown in the order they are listed.
struct SMes {
    uint32_t uiMessage;
    int32_t nStill;
};

bool bExplanationsOff() {
    const CGame* game = pGetGame();
    // Without a game object the rule cannot be read, and explanations count as switched on.
    return game != nullptr && game->nGetGameRule() == kRuleNoExplanation;
}
bool bFlag(int32_t k) { return g_GameData.IsGetSenryakuKaisetsuFlag(static_cast<uint32_t>(k)); }
// Nothing here resets a flag to 0, which is what keeps a finished sequence from running again.
void SetFlag(int32_t k) {
    g_GameData.pGetGameBlock()->SetAt<SGameBlock::kSenryakuKaisetsu>(static_cast<uint32_t>(k), 1);
}

// What a sequence needs beyond its flag and condition.
struct SSequence {
    // Callers fill this struct by position, so the order of the fields is part of its use; the
    // last two have defaults and are mostly left out.
    ETutorialFlag eFlag;
    // Worked out by the caller while it builds the argument, so before RunSequence has looked at
    // the force, the game rule or the flag.
    bool bCondition;
    bool bSound;
    // The list does not own its elements. They sit in a temporary array that lives as long as the
    // call expression, so RunSequence may walk them but must not keep a copy of the list.
    std::initializer_list<SMes> messages;
    EPerson ePartner = static_cast<EPerson>(-1);
    // When set, every message of the sequence gets the petition parameter as its number 0.
    bool bNumberParam = false;
};

// The speaker of the negotiation explanation: the partner when he may advise the ruler, else the
// officer of no one.
const CPerson* pcKoushouSpeaker(EPerson partner, const CPerson* ruler) {
    const CPerson* p = realm_lookup::pcValidPerson(partner);
    // A partner who is himself a sovereign, ranks as superior to the ruler or has the excluded
    // character does not give advice; a missing partner is treated the same way.
    if (p != nullptr && !p->IsSovereign() && !quorfunc::IsSuperiorForMsg(p, ruler) &&
        p->nGetCharacter() != kNoAdviceCharacter) {
        return p;
    }
    return realm_lookup::pcValidPerson(static_cast<EPerson>(kNoOfficerSpeaker));
}

// The common path of the flagged sequences except the city-technique one: check, pick the speaker,
// show the messages in order, record the flag, then try the closing sequence. Each early return
// leaves the flag unset, so a later call may still run the sequence.
void RunSequence(EForce force, const SSequence& seq) {
    const CForce* f = realm_lookup::pcValidForce(force);
    if (f == nullptr || !f->IsPlayers() || bExplanationsOff() || bFlag(seq.eFlag) || !seq.bCondition) {
        return;
    }
    const CForce* user = pcValid(quorfunc::pGetUserForce());
    // The messages are addressed to the sovereign of the user's force. Without one there is nobody
    // to speak to, and the sequence is put off rather than marked as done.
    const CPerson* ruler = user != nullptr ? realm_lookup::pcValidPerson(user->eGetSovereign()) : nullptr;
    if (ruler == nullptr) {
        return;
    }
    // Only the negotiation sequence looks at the partner; with -1 it falls back to the adviser of
    // the force like the others.
    const CPerson* speaker = seq.eFlag == TUTORIAL_KOUSHOU && seq.ePartner != -1
                                 ? pcKoushouSpeaker(seq.ePartner, ruler)
                                 : realm_lookup::pcValidPerson(quorfunc::eGetAdviserPerson(force));
    if (seq.bSound) {
        sndmgrPlaySE(static_cast<eSE_ID>(kTutorialSe), false, static_cast<eSE_CANCEL_TYPE>(kTutorialSeCancel));
    }
    // One still object serves the whole sequence and is handed to EndTutorialCommon at the end, so
    // it must outlive the loop. The start and end calls have to stay paired around the messages.
    CTutoStill still;
    StartTutorialCommon();
    for (const SMes& mes : seq.messages) {
        CMsgArgs args = turn_realm::MakeSpeechArgs(mes.uiMessage, speaker, ruler);
        if (seq.bNumberParam) {
            args.SetNum(0, nAdjustParam(kParamChinjou));
        }
        DoTutorialMes(speaker, still, CreateMessage(args), static_cast<eTUTOSTILL>(mes.nStill));
    }
    EndTutorialCommon(still);
    // Set before the closing test, so that the sequence just shown counts. If it was the last of
    // the ten required ones, the closing sequence follows within this same call.
    SetFlag(seq.eFlag);
    // The closing sequence must not start itself again; this check limits the nesting to one
    // level.
    if (seq.eFlag != TUTORIAL_SAISHUU) {
        DoSaishuuTutorialJogen(force);
    }
}

// Whether city is in a district the player rules directly (marks are shown only there).
bool bUserDistrictCity(const CCity* city) {
    const CDistrict* d =
        city != nullptr ? pcValid(cGetDistrictElement()->pcGetDistrict(city->eGetDistrict())) : nullptr;
    return d != nullptr && d->IsUserDistrict();
}

// Shown from the city view explanation until the construction one has run.
bool bMarkKensetsu() { return bFlag(TUTORIAL_CITY_VIEW) && !bFlag(TUTORIAL_KENSETSU); }
// Takes over once construction has been explained. The two marks ask for opposite states of that
// flag, so they are never both on.
bool bMarkHaizoku() { return bFlag(TUTORIAL_KENSETSU) && !bFlag(TUTORIAL_HAIZOKU); }

// Some search facility in a city of a district the player rules directly has a worker.
bool bSearchWorkerAssigned() {
    for (int32_t c = 0; c < static_cast<int32_t>(CCityElement::kCapacity); ++c) {
        const CCity* city = pcValid(cGetCityElement()->pcGetCity(static_cast<ECity>(c)));
        // Also false for a null city, which is why the city can be used below without a check of
        // its own.
        if (!bUserDistrictCity(city)) {
            continue;
        }
        // The number of slots is not known here: the walk ends at the first index for which
        // pcGetHouseSlot gives null.
        for (int32_t k = 0; const CHouse* house = city->pcGetHouseSlot(k); ++k) {
            if (house->eGetKind() == HOUSE_DESIGN_KIND_TANSAKU && house->eGetWorker() != -1) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace tutorial_jogen

void DoMainTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    // The braces fill SSequence by position: flag, condition, sound, messages. On any turn but 0
    // the call does nothing, and as the closing sequence needs this flag, it waits for it too.
    RunSequence(force, {TUTORIAL_MAIN,
                        g_GameData.nGetCurrentTurn() == 0,
                        true,
                        {{11528, kTutorialNoStill}, {11529, kTutorialNoStill}, {11530, 0}, {11531, 19}}});
}

void DoCityViewTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force, {TUTORIAL_CITY_VIEW, true, true, {{11532, kTutorialNoStill}, {11533, 22}}});
}

void DoHaizokuTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    // Held back until construction has been explained, in step with the assignment mark. A call
    // made too early has no effect and can be repeated.
    RunSequence(
        force,
        {TUTORIAL_HAIZOKU, bFlag(TUTORIAL_KENSETSU), false, {{11539, kTutorialNoStill}, {11540, 4}, {11541, 5}}});
}

void DoMeiseiTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    // Bound to turn 1, the one after the main sequence.
    RunSequence(force, {TUTORIAL_MEISEI,
                        g_GameData.nGetCurrentTurn() == 1,
                        false,
                        {{11542, kTutorialNoStill}, {11543, 6}, {11544, 7}, {11545, 20}}});
}

void DoHisakuTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force,
                {TUTORIAL_HISAKU,
                 true,
                 false,
                 {{11546, kTutorialNoStill}, {11547, kTutorialNoStill}, {11548, kTutorialNoStill}, {11549, 18}}});
}

void DoGihouTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(
        force,
        {TUTORIAL_GIHOU, true, false, {{11550, kTutorialNoStill}, {11551, 9}, {11552, kTutorialNoStill}, {11553, 10}}});
}

void DoKensakuTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force,
                {TUTORIAL_KENSAKU, true, false, {{11554, kTutorialNoStill}, {11555, 11}, {11556, kTutorialNoStill}}});
}

void DoGaikouTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force, {TUTORIAL_GAIKOU, true, false, {{11557, kTutorialNoStill}}});
}

void DoKoushouTutorialJogen(EForce force, EPerson partner) {
    using namespace tutorial_jogen;
    // The partner takes part only in choosing the speaker; all four messages are the same whoever
    // speaks.
    RunSequence(force, {TUTORIAL_KOUSHOU,
                        true,
                        false,
                        {{11558, kTutorialNoStill}, {11559, 12}, {11560, 13}, {11561, kTutorialNoStill}},
                        partner});
}

void DoHourokuTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force,
                {TUTORIAL_HOUROKU, true, false, {{11562, kTutorialNoStill}, {11563, 14}, {11564, kTutorialNoStill}}});
}

void DoGundanTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force, {TUTORIAL_GUNDAN, true, false, {{11565, kTutorialNoStill}}});
}

void DoShutsujinTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force, {TUTORIAL_SHUTSUJIN,
                        true,
                        false,
                        {{11566, kTutorialNoStill}, {11567, 15}, {11568, 28}, {11569, 16}, {11570, 17}}});
}

void DoTrainningTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    RunSequence(force, {TUTORIAL_TRAINNING, true, false, {{11574, kTutorialNoStill}, {11575, 23}}});
}

void DoChinjouTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    // The partner is written out as -1 only because the fields are filled by position and the
    // number parameter comes after it.
    RunSequence(
        force,
        {TUTORIAL_CHINJOU, true, false, {{11576, kTutorialNoStill}, {11577, 21}}, static_cast<EPerson>(-1), true});
}

void DoKensetsuTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    // Its flag is not among those the closing sequence asks for, yet it is needed indirectly: it
    // unlocks the assignment sequence, which is. It also switches the city mark from construction
    // to assignment.
    RunSequence(force, {TUTORIAL_KENSETSU, true, false, {{11534, 1}, {11535, kTutorialNoStill}, {11536, 2}}});
}

void DoKensetsuHaizokuTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    // Keeps a flag of its own, apart from TUTORIAL_HAIZOKU, so running it affects neither the
    // marks and arrows nor the closing sequence.
    RunSequence(force, {TUTORIAL_KENSETSU_HAIZOKU, true, false, {{11537, kTutorialNoStill}, {11538, 3}}});
}

// RunSequence calls this after every other sequence, so most calls find a flag missing. The
// condition is then false and the closing flag stays unset for the next try.
void DoSaishuuTutorialJogen(EForce force) {
    using namespace tutorial_jogen;
    bool ready = true;
    for (const ETutorialFlag k : kClosingNeeds) {
        ready = ready && bFlag(k);
    }
    RunSequence(force, {TUTORIAL_SAISHUU,
                        ready,
                        false,
                        {{11571, kTutorialNoStill}, {11572, kTutorialNoStill}, {11573, kTutorialNoStill}}});
}

void DoCityTechTutorial() {
    using namespace tutorial_jogen;
    // This explanation does not go through RunSequence, so it repeats the rule and flag checks and
    // adds the one for the zero-person mode.
    if (bExplanationsOff() || bFlag(TUTORIAL_CITY_TECH) || isZeroNinMode()) {
        return;
    }
    CTutoStill still;
    StartTutorialCommon(kCityTechDarkPriority);
    const CForce* user = pcValid(quorfunc::pGetUserForce());
    const CPerson* speaker =
        user != nullptr ? realm_lookup::pcValidPerson(quorfunc::eGetAdviserPerson(user->eGetNumber())) : nullptr;
    const CPerson* sovereign = realm_lookup::pcValidPerson(quorfunc::eGetUserSovereign());
    if (speaker != nullptr && sovereign != nullptr) {
        DoTutorialMes(speaker, still, CreateMessage(turn_realm::MakeSpeechArgs(5187, speaker, sovereign)),
                      static_cast<eTUTOSTILL>(kTutorialNoStill));
        const CCityTech* tech =
            pcValid(cGetCityTechElement()->pcGetCityTech(static_cast<ECityTech>(kExplainedCityTech)));
        // Without the technique only the opening message is shown and the flag stays unset, so the
        // explanation is tried again at the next call.
        if (tech != nullptr) {
            static constexpr SMes kMessages[] = {
                {5188, 24}, {5189, 25}, {5190, 26}, {5191, 27}, {5192, kTutorialNoStill}};
            for (const SMes& mes : kMessages) {
                CMsgArgs args = turn_realm::MakeSpeechArgs(mes.uiMessage, speaker, sovereign);
                // Only these two messages are given the technique as their base argument 0.
                if (mes.uiMessage == 5188 || mes.uiMessage == 5191) {
                    args.SetBase(0, tech);
                }
                DoTutorialMes(speaker, still, CreateMessage(args), static_cast<eTUTOSTILL>(mes.nStill));
            }
            SetFlag(TUTORIAL_CITY_TECH);
        }
    }
    // Outside the checks above, so that StartTutorialCommon is matched by an end even when no
    // speaker or sovereign was found.
    EndTutorialCommon(still);
}

int32_t isShowAttMrkKensetsu(const CCity* city) {
    using namespace tutorial_jogen;
    return !bExplanationsOff() && bUserDistrictCity(city) && bMarkKensetsu() ? 1 : 0;
}

int32_t isShowAttMrkHaizoku(const CCity* city) {
    using namespace tutorial_jogen;
    return !bExplanationsOff() && bUserDistrictCity(city) && bMarkHaizoku() ? 1 : 0;
}

int32_t isShowAttMrkNaisei(const CCity* city) {
    using namespace tutorial_jogen;
    // Built from the two marks themselves, so the button cannot disagree with what the city shows.
    return isShowAttMrkKensetsu(city) != 0 || isShowAttMrkHaizoku(city) != 0 ? 1 : 0;
}

int32_t IsEnableArrowKaishi2Toshi() {
    using namespace tutorial_jogen;
    // Stays on from the main sequence until assignment has been explained, through the city view
    // and construction steps between them.
    return !bExplanationsOff() && bFlag(TUTORIAL_MAIN) && !bFlag(TUTORIAL_HAIZOKU) ? 1 : 0;
}

int32_t IsEnableArrowToshi2Kyuujin() {
    using namespace tutorial_jogen;
    return !bExplanationsOff() && bFlag(TUTORIAL_CITY_VIEW) && !bFlag(TUTORIAL_HAIZOKU) ? 1 : 0;
}

int32_t IsEnableArrowToshi2Kyuujin2() {
    using namespace tutorial_jogen;
    // The search through all cities stands last, so it runs only while the cheaper flag and turn
    // tests hold. One assigned search worker is enough to put the arrow out.
    return !bExplanationsOff() && bFlag(TUTORIAL_HAIZOKU) && !bFlag(TUTORIAL_MEISEI) &&
                   g_GameData.nGetCurrentTurn() <= kArrow2LastMonth && !bSearchWorkerAssigned()
               ? 1
               : 0;
}
