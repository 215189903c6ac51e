// The duel's course: who may duel and the roll for it, the set-up (hands, lives, screen, voices), the
// rounds (choices, exchange, end of a round with its draws and powering up and down) and the result.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "platform/gx2/gx2.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "ui/framework/input_script.h"
#include "ui/framework/view.h"

namespace {

// Tuning parameters of the roll.
constexpr int32_t kParamSoldierGap = 253;
constexpr int32_t kParamSoldiers = 254;
constexpr int32_t kParamHate = 255;
constexpr int32_t kParamSovereign = 256;
constexpr int32_t kParamOffset = 257;
constexpr int32_t kParamRollRange = 258;
constexpr int32_t kParamWarGap = 259;
constexpr int32_t kCampaignRollRange = 30000;
// What keeps a unit from duelling: routed, killed, agitated (the loser of a decisive duel); the
// status bit of which at least one unit must be clear.
constexpr uint32_t kNoDuelState = 0x1 | 0x100 | 0x800;
constexpr uint32_t kRangedState = 0x100000;
constexpr int32_t kDuelSoldiersMin = 1000;
constexpr int32_t kDuelWarMin = 90;
constexpr int32_t kBraveryMask = 7;
// The duel voices of an officer.
constexpr int32_t kDuelVoiceNum = 12;

constinit CBtlSingleCombatMain::SObserver s_Observer{nullptr, nullptr};

CPerson* pcDuelOfficer(const CUnitFormation* unit)
{
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : nullptr;
    return source != nullptr ? realm_lookup::pcValidPerson(source->ePerson) : nullptr;
}

int32_t nDuelBaseWar(const CUnitFormation* unit) { return unit->pcGetSource() != nullptr ? unit->pcGetSource()->nBuryoku : 0; }

int32_t nDuelBravery(const CUnitFormation* unit)
{
    return unit->pcGetSource() != nullptr ? unit->pcGetSource()->nBravery & kBraveryMask : 0;
}

// Test 4 of who may duel, for one unit.
bool bUnitMayDuel(const CUnitFormation& unit)
{
    return nDuelBravery(&unit) >= 1 && (unit.dwGetState() & kNoDuelState) == 0 && unit.nGetHeiryoku() >= kDuelSoldiersMin &&
           unit.nGetCondition() == 0 && unit.pcGetSource() != nullptr && unit.nGetBuryoku() == nDuelBaseWar(&unit);
}

bool bTargets(const CUnitFormation& unit, const CUnitFormation& other)
{
    return unit.rGetStateStack().pcGetAttackTarget() == &other;
}

// The roll: whether the duel happens now.
bool bRoll(const CBtlSceneManager& scene, CUnitFormation* const units[2])
{
    const bool firstStronger = nDuelBaseWar(units[0]) > nDuelBaseWar(units[1]);
    const CUnitFormation* s = firstStronger ? units[0] : units[1];
    const CUnitFormation* w = firstStronger ? units[1] : units[0];
    const int32_t sb = nDuelBaseWar(s);
    const int32_t wb = nDuelBaseWar(w);
    const int32_t ss = s->nGetHeiryoku();
    const int32_t ws = w->nGetHeiryoku();
    const int32_t t1 = nAdjustParam(kParamWarGap) - (sb - wb);
    const int32_t t2 = nAdjustParam(kParamSoldierGap) - std::max((ws - ss) / 100, 0);
    const int32_t t3 = nAdjustParam(kParamSoldiers) - ss / 100;
    const int32_t k = sb / 100 + sb / 90 + sb / 80;
    const int32_t bravery = nDuelBravery(s) + nDuelBravery(w);
    const CPerson* ps = pcDuelOfficer(s);
    const CPerson* pw = pcDuelOfficer(w);
    int32_t h = 0;
    if (!scene.isOnline(0) && ps != nullptr && pw != nullptr) {
        h += ps->IsHate(pw->eGetNumber()) ? nAdjustParam(kParamHate) : 0;
        h += pw->IsHate(ps->eGetNumber()) ? nAdjustParam(kParamHate) : 0;
    }
    const int32_t sovereign = !scene.isOnline(0) && pw != nullptr && pw->IsSovereign() ? nAdjustParam(kParamSovereign) : 0;
    const int32_t v = std::max((t1 + t2 + t3 + 5 * k) * bravery / 6 + h - sovereign - nAdjustParam(kParamOffset), 0);
    const int32_t step = scene.nGetOrderStep();
    const CPerson* second = pcDuelOfficer(units[1]);
    const bool named = scene.isCampaign() != 0 && second != nullptr &&
                       pcGetCampaignConfig()->eGetDuelPerson() == second->eGetNumber();
    const int32_t range = named ? kCampaignRollRange : nAdjustParam(kParamRollRange);
    return quorfunc::RandI(range, step, ss, 0, 0) < v;
}

}  // namespace

void CBtlSingleCombatMain::SetObserver(const SObserver* observer)
{
    s_Observer = observer != nullptr ? *observer : SObserver{nullptr, nullptr};
}

bool CBtlSingleCombatMain::bCanDoSingleCombat_ForTute(CUnitFormation* const /*units*/[2], int32_t /*roll*/) { return true; }

bool CBtlSingleCombatMain::bCanDoSingleCombat(CUnitFormation* const units[2], int32_t roll)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // 1. One duel a battle, none in a map war, none in the tutorial battles past the first.
    if (scene == nullptr || scene->isDoneSingleCombat() != 0 || scene->isMapWar() != 0 ||
        (scene->nGetTutorialType() != -1 && scene->nGetTutorialType() != 0)) {
        return false;
    }
    // 2. Two units of the two sides.
    if (units == nullptr || units[0] == nullptr || units[1] == nullptr ||
        units[0]->eGetBattleSide() == units[1]->eGetBattleSide()) {
        return false;
    }
    // 3. The offline tutorial battle.
    if (scene->isTutorialBattle()) {
        return bCanDoSingleCombat_ForTute(units, roll);
    }
    // 4, 5. Both able to fight; one officer of war ability 90 or more.
    if (!bUnitMayDuel(*units[0]) || !bUnitMayDuel(*units[1]) ||
        std::max(nDuelBaseWar(units[0]), nDuelBaseWar(units[1])) < kDuelWarMin) {
        return false;
    }
    // 6. With human-controlled sides, one of the two units is of such a side (the units being of the
    // two sides, this holds whenever a side is human-controlled).
    const uint32_t humans = scene->byGetPlayerSideMask() & 3u;
    if (humans != 0) {
        bool involved = false;
        for (const CUnitFormation* unit : {units[0], units[1]}) {
            const int32_t side = unit->eGetBattleSide();
            involved = involved || (btl::bSide(side) && (humans >> side & 1u) != 0);
        }
        if (!involved) {
            return false;
        }
    }
    // 7. Locked on each other, one of them in close combat.
    if (!bTargets(*units[0], *units[1]) || !bTargets(*units[1], *units[0]) ||
        ((units[0]->dwGetState() & kRangedState) != 0 && (units[1]->dwGetState() & kRangedState) != 0)) {
        return false;
    }
    // 8, 9. The roll.
    return roll == 0 || bRoll(*scene, units);
}

void CBtlSingleCombatMain::Init()
{
    m_pAllocator = nullptr;
    m_nOnline = m_nAutomatic = m_nNoScreen = m_nScreenMade = 0;
    m_nPlayerSide = BTL_SIDE_ATTACK;
    m_nOtherSide = BTL_SIDE_DEFENCE;
    m_nDrawCounter = 0;
    m_nRound = 0;
    m_nRecordedRounds = 0;
    m_nLastRoundWinner = -1;
    for (int32_t side = 0; side < 2; ++side) {
        m_anHandCount[side] = 0;
        m_anLife[side] = 0;
        m_apUnit[side] = nullptr;
        m_anHandLimit[side] = 0;
        m_anPoweredUp[side] = m_anPoweredDown[side] = 0;
        m_anLastGain[side] = 0;
        for (CSingleCombatCardUnit& card : m_aaHand[side]) {
            card.init();
        }
        for (int32_t& special : m_aanSpecial[side]) {
            special = 0;
        }
        for (int32_t& used : m_aanKindUsed[side]) {
            used = 0;
        }
    }
    for (int32_t r = 0; r < kRoundNum; ++r) {
        m_aaChoice[r][0].init();
        m_aaChoice[r][1].init();
        m_anRoundGain[r] = -1;
        m_anRoundWinner[r] = -1;
    }
}

void CBtlSingleCombatMain::Create(const CUnitSrc* mine, const CUnitSrc* other, ovra::IMemoryAllocator* allocator,
                                  int32_t playerSide, int32_t online, int32_t automatic, int32_t noScreen,
                                  CUnitFormation* myUnit, CUnitFormation* otherUnit)
{
    // 1. The duel's settings and its two units by side.
    Init();
    m_pAllocator = allocator;
    m_nOnline = online;
    m_nAutomatic = automatic;
    m_nNoScreen = noScreen;
    m_nPlayerSide = playerSide == BTL_SIDE_DEFENCE ? BTL_SIDE_DEFENCE : BTL_SIDE_ATTACK;
    m_nOtherSide = 1 - m_nPlayerSide;
    m_apUnit[m_nPlayerSide] = myUnit;
    m_apUnit[m_nOtherSide] = otherUnit;
    // 2, 3. The hands, dealt side by side, and the lives.
    for (int32_t side = 0; side < 2; ++side) {
        m_anHandCount[side] = kHandNum;
        m_anHandLimit[side] = kHandNum;
        GetEscCardList(m_apUnit[side], m_apUnit[1 - side], m_aaHand[side], kHandNum, side);
        quorfunc::MargeSort(m_aaHand[side], static_cast<uint32_t>(m_anHandCount[side]), sizeof(CSingleCombatCardUnit),
                            &nCardCompare, m_aaHand[side]);
        m_anLife[side] = kLifeTotal / 2;
    }
    // 4. The screen.
    if (m_nNoScreen == 0) {
        m_nScreenMade = CBtlSingleCombatUI::Create(m_nPlayerSide, mine, other, automatic,
                                                   mine != nullptr ? mine->nBuryoku : 0,
                                                   other != nullptr ? other->nBuryoku : 0, nullptr, allocator)
                            ? 1
                            : 0;
    }
    // 5. One kind counts as played for each side from the start. The player's side takes the first
    // key; in an online duel each console is the player of its own side, so there the attacking side
    // takes it on both, or the two would count other kinds and power a side up at different rounds.
    if (pcDuelOfficer(myUnit) != nullptr && pcDuelOfficer(otherUnit) != nullptr) {
        int32_t key = m_nDrawCounter;
        for (const CUnitFormation* unit : {myUnit, otherUnit}) {
            key += unit->nGetBuryoku() + unit->nGetTousotsu() + unit->nGetChiryoku() + unit->nGetHeiryoku();
        }
        key *= m_nDrawCounter + 1;
        const int32_t firstKeyed = m_nOnline != 0 ? static_cast<int32_t>(BTL_SIDE_ATTACK) : m_nPlayerSide;
        m_aanKindUsed[firstKeyed][quorfunc::RandI(2, key, 0, 0, 0)] = 1;
        m_aanKindUsed[1 - firstKeyed][quorfunc::RandI(2, key + 1, 0, 0, 0)] = 1;
    }
    // 6. The officers' duel voices.
    PreloadVoices();
}

void CBtlSingleCombatMain::PreloadVoices()
{
    sndmgrClearLoadVoice();
    CPerson* officers[2] = {pcDuelOfficer(m_apUnit[m_nPlayerSide]), pcDuelOfficer(m_apUnit[m_nOtherSide])};
    if (officers[0] == nullptr || officers[1] == nullptr) {
        return;
    }
    for (int32_t line = 0; line < kDuelVoiceNum; ++line) {
        for (CPerson* officer : officers) {
            sndmgrLoadVoice(eGetIkkiuchiVoiceID(eGetVoiceTypeForVoice(officer, 0), static_cast<E_IKKIUCHI_VOICE_BASE>(line)));
        }
    }
}

int32_t CBtlSingleCombatMain::DoBattle(const CUnitSrc* mine, const CUnitSrc* other)
{
    // 1. The drawing finished; the screen's opening decides who plays the player's cards.
    GX2DrawDone();
    if (m_nScreenMade != 0) {
        m_nAutomatic = bStartSingleCombat();
    }
    // 2. The left stick works as the direction pad during the rounds; it comes back on every way out.
    const uint8_t stickMode = CView::bNoStickEmulate;
    CView::bNoStickEmulate = 0;
    const CUnitSrc* sources[2] = {};
    sources[m_nPlayerSide] = mine;
    sources[m_nOtherSide] = other;
    // 3. The rounds.
    while (m_nRound < kRoundNum && std::abs(m_anLife[m_nPlayerSide] - m_anLife[m_nOtherSide]) < kLifeTotal) {
        const int32_t code = DoCardBattleStart(sources);
        if (code == 0 || code == 1) {
            CView::bNoStickEmulate = stickMode;
            return code;
        }
        DoCardBattle(sources);
        const int32_t round = m_nRound;
        DoCardBattleEnd(sources);
        if (s_Observer.pfnRound != nullptr) {
            s_Observer.pfnRound(s_Observer.pContext, *this, round);
        }
    }
    // 4. The end.
    CView::bNoStickEmulate = stickMode;
    if (m_nScreenMade != 0) {
        const int32_t lives[2] = {m_anLife[m_nPlayerSide], m_anLife[m_nOtherSide]};
        EndSingleCombat(lives, 0);
    }
    return kDuelFinished;
}

int32_t CBtlSingleCombatMain::DoCardBattleStart(const CUnitSrc* const* /*sources*/)
{
    const int32_t me = m_nPlayerSide;
    const int32_t them = m_nOtherSide;
    // 1. The round's hands on the screen.
    if (m_nScreenMade != 0) {
        BeforeBattle(m_aaHand[me], m_aaHand[them], m_aanSpecial[me], m_aanSpecial[them]);
    }
    // 2. The player's choice: on the screen, else the given one of a replay or the computer's.
    CSingleCombatChoice mine;
    if (m_nScreenMade != 0 && m_nAutomatic == 0) {
        // The round's hands are on the screen and it takes the pad: a player's script may play it now.
        input_script::ReachPoint(input_script::kPointRound);
        const uint32_t start = uiOSGetTimeMs32();
        for (;;) {
            DefaultRenderScene();
            const bool complete = bGetResult(mine);
            UpdateUI(m_nOnline != 0 ? uiOSGetTimeMs32() - start : 0);
            if (complete) {
                break;
            }
        }
    } else if (s_Observer.pfnChoice == nullptr || !s_Observer.pfnChoice(s_Observer.pContext, *this, m_nRound, &mine)) {
        mine = eGetCPUCard(m_anHandCount[me], m_aaHand[me], m_aanSpecial[me], m_anLife[me], m_anHandCount[them],
                           m_aaHand[them], m_aanSpecial[them], m_anLife[them], m_nRound);
    }
    if (m_nScreenMade != 0) {
        AfterBattle();
    }
    // 3. The opponent's choice: the computer's, or the peer's record.
    CSingleCombatChoice theirs;
    if (m_nOnline == 0) {
        theirs = eGetCPUCard(m_anHandCount[them], m_aaHand[them], m_aanSpecial[them], m_anLife[them], m_anHandCount[me],
                             m_aaHand[me], m_aanSpecial[me], m_anLife[me], m_nRound);
    } else {
        const int32_t code = nExchangeChoice(mine, &theirs);
        if (code != kDuelFinished) {
            return code;
        }
    }
    // 4. Both choices kept for the round.
    m_aaChoice[m_nRound][me] = mine;
    m_aaChoice[m_nRound][them] = theirs;
    return kDuelFinished;
}

void CBtlSingleCombatMain::DoCardBattle(const CUnitSrc* const* sources)
{
    const int32_t me = m_nPlayerSide;
    const int32_t them = m_nOtherSide;
    const CSingleCombatChoice& mine = m_aaChoice[m_nRound][me];
    const CSingleCombatChoice& theirs = m_aaChoice[m_nRound][them];
    // 1. The exchange.
    int32_t gains[2] = {};
    singleCombatMatch(mine, theirs, gains[me], gains[them], sources != nullptr ? sources[me] : nullptr,
                      sources != nullptr ? sources[them] : nullptr);
    m_anLife[me] += gains[me];
    m_anLife[them] += gains[them];
    m_anLastGain[me] = gains[me];
    m_anLastGain[them] = gains[them];
    // 2. The kinds played.
    for (const int32_t side : {me, them}) {
        const int32_t kind = m_aaChoice[m_nRound][side].nGetCard();
        if (kind >= 0 && kind < kKindNum) {
            m_aanKindUsed[side][kind] = 1;
        }
    }
    // 3. The outcome on the screen.
    if (m_nScreenMade != 0) {
        ShowResult(mine, theirs, m_anLife[me], m_anLife[them], gains[me], gains[them]);
    }
    // 4. The round's winner.
    const int32_t winner = gains[me] > gains[them] ? me : gains[them] > gains[me] ? them : BTL_SIDE_NONE;
    m_nLastRoundWinner = winner;
    if (m_nRecordedRounds < kRoundNum) {
        m_anRoundWinner[m_nRecordedRounds] = winner;
        m_anRoundGain[m_nRecordedRounds] = winner != BTL_SIDE_NONE ? gains[winner] : -1;
        ++m_nRecordedRounds;
    }
}

void CBtlSingleCombatMain::DrawCard(int32_t side)
{
    int32_t& count = m_anHandCount[side];
    if (count < kHandNum) {
        m_aaHand[side][count] = GetEscCard(m_apUnit[side], m_apUnit[1 - side], m_aaHand[side], count, count, side);
        ++count;
    }
}

void CBtlSingleCombatMain::DoCardBattleEnd(const CUnitSrc* const* /*sources*/)
{
    for (int32_t side = 0; side < 2; ++side) {
        const CSingleCombatChoice& played = m_aaChoice[m_nRound][side];
        // 1. A played special card is spent.
        const int32_t special = played.nGetSpecial();
        if (special == SPECIAL_CARD_POWER || special == SPECIAL_CARD_COUNTER) {
            m_aanSpecial[side][special] = 0;
        }
        // 2. The played cards leave the hand.
        for (uint32_t i = 0; i < CSingleCombatChoice::kStrengthNum; ++i) {
            if (played.abyChoice[1 + i] == CSingleCombatChoice::kNone) {
                continue;
            }
            const CSingleCombatCardUnit card(played.nGetCard(), played.nGetStrength(i));
            if (removeCard(m_aaHand[side], card, 0) > 0) {
                m_anHandCount[side] = std::max(m_anHandCount[side] - 1, 0);
            }
        }
    }
    // 3. Powering up and down, and the draws.
    for (int32_t side = 0; side < 2; ++side) {
        CSingleCombatCardUnit* hand = m_aaHand[side];
        bool draws = true;
        if (m_anPoweredUp[side] != 0 && m_anPoweredDown[side] == 0) {
            for (int32_t i = 0; i < m_anHandCount[side]; ++i) {
                hand[i].nStrength /= 2;
            }
            m_anPoweredDown[side] = 1;
        } else if (m_anPoweredUp[side] == 0 && m_aanKindUsed[side][0] != 0 && m_aanKindUsed[side][1] != 0 &&
                   m_aanKindUsed[side][2] != 0) {
            while (m_anHandCount[side] < kHandNum) {
                DrawCard(side);
            }
            for (int32_t i = 0; i < m_anHandCount[side]; ++i) {
                hand[i].nStrength *= 2;
            }
            m_anPoweredUp[side] = 1;
            draws = false;
        }
        if (draws) {
            if (m_anHandCount[side] == 0) {
                for (int32_t n = 0; n < kHandNum; ++n) {
                    DrawCard(side);
                }
            } else if (m_nLastRoundWinner == 1 - side) {
                while (m_anHandCount[side] < std::min(m_anHandLimit[side], static_cast<int32_t>(kHandNum))) {
                    DrawCard(side);
                }
            }
        }
    }
    // 4. The hands in order; the next round.
    for (int32_t side = 0; side < 2; ++side) {
        quorfunc::MargeSort(m_aaHand[side], static_cast<uint32_t>(m_anHandCount[side]), sizeof(CSingleCombatCardUnit),
                            &nCardCompare, m_aaHand[side]);
    }
    ++m_nRound;
}

void CBtlSingleCombatMain::Destroy()
{
    if (m_nScreenMade != 0) {
        CBtlSingleCombatUI::Destroy();
        m_nScreenMade = 0;
    }
}

void CBtlSingleCombatMain::GetResult(CSingleCombatResult& result) const
{
    const CUnitFormation* mine = m_apUnit[m_nPlayerSide];
    const CUnitFormation* other = m_apUnit[m_nOtherSide];
    if (mine == nullptr || other == nullptr) {
        return;
    }
    const int32_t margin = m_anLife[m_nPlayerSide] - m_anLife[m_nOtherSide];
    if (margin == 0) {
        result.anWord[0] = result.anWord[1] = -1;
        result.anWord[2] = 0;
        return;
    }
    const bool won = margin > 0;
    result.anWord[0] = (won ? mine : other)->nGetUnitID();
    result.anWord[1] = (won ? other : mine)->nGetUnitID();
    // Lives may run past 0 and 200 within a round; the margin stays within the duel's 200 points.
    result.anWord[2] = std::min(won ? margin : -margin, kLifeTotal);
}
