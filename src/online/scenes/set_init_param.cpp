// The online battle's start record from a match.
#include "online/scenes/set_init_param.h"

#include <cstdio>
#include <cstring>

#include "battle/field/unit_src.h"
#include "battle/scene/net_entry_history.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/net_user.h"
#include "online/core/cafe_net.h"
#include "online/core/net_make_match_result.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"
#include "online/core/online_session.h"
#include "online/core/quor_net.h"
#include "rules/quorfunc.h"

namespace {

using R = _SNetMakeUserMatchResult;
using H = _SNetHistorySide2;

// Written to the start record's eOnlineType once both decks, both record cards and the opponent's
// account id are in place, so a start record that failed earlier doesn't carry it.
constexpr int32_t kOnlineTypePlayer = 1;
// Tuning: the headquarters troops of both sides.
constexpr int32_t kParamHeadquartersTroops = 487;
// The card kinds of the catalogue: an opponent's kind at or past this is no card.
constexpr uint32_t kCardKinds = 808;
// The name fields: 16 bytes and the terminator.
constexpr uint32_t kNameBytes = 17;
// The seed's modulus.
constexpr int32_t kSeedModulus = 32767;
// The record card's brave points and battles.
constexpr SRawField kCardBrave = SNetRecordCardData::kBrave;
constexpr SRawField kCardBattles = SNetRecordCardData::kPlay;

// The checksum both consoles compute: a signed 16-bit sum.
struct SChecksum {
    // Add goes through uint32_t because unsigned addition wraps, where a signed sum could
    // overflow; the cast back keeps the low 16 bits. From 32767, adding 1 gives -32768; from 0,
    // adding 70000 gives 4464 (70000 - 65536). Because addition has no order, a console that sees
    // the two sides swapped gets the same sum from the same values.
    int16_t sValue = 0;
    void Add(int32_t value) { sValue = static_cast<int16_t>(static_cast<uint32_t>(sValue) + static_cast<uint32_t>(value)); }
};

// A name of up to 16 bytes and its terminator.
void CopyName(char (&out)[kNameBytes], const uint8_t* name)
{
    // Copies 16 bytes whatever the name's length, so the source must have 16 readable bytes. A
    // name that fills them has no terminator of its own, which is why one is written at index 16.
    std::memcpy(out, name, kNameBytes - 1);
    out[kNameBytes - 1] = '\0';
}

// One side's deck into its first army and its history side: a card is built when valid says so, its
// kind, experience and troops added to the checksum; any other position keeps its kind as read and
// troops 0.
template <class FValid>
void FillDeck(CBtlSceneManager::SInitParam& param, H& historySide, int32_t side, const int32_t (&kinds)[6],
              const int32_t (&experiences)[6], FValid valid, SChecksum& checksum)
{
    // The first army of a side stands at side * kArmiesPerSide, so side 0 starts at army 0. The
    // reserve set to 0 here is a starting value: nSetInitParamFrom puts the headquarters troops
    // there after this call.
    const int32_t army = side * btl::kArmiesPerSide;
    param.anYobihei[side] = 0;
    for (int32_t k = 0; k < btl::kUnitsPerArmy; ++k) {
        const uint32_t at = static_cast<uint32_t>(k);
        // The kind and troops 0 are recorded before the test, so a position skipped below still
        // has defined history values instead of leftovers.
        historySide.SetAt<H::kCardKind>(at, kinds[k]);
        historySide.SetAt<H::kCardTroopsStart>(at, 0);
        if (!valid(kinds[k])) {
            continue;
        }
        CUnitSrc* source = param.psGetUnitSrc(army, k);
        if (source == nullptr) {
            continue;
        }
        // The unit must be created before nHeiryoku is read, since the troops summed and recorded
        // are those of the unit just built from this kind and experience.
        source->bCreate(static_cast<ENetCard>(kinds[k]), experiences[k]);
        checksum.Add(kinds[k]);
        checksum.Add(experiences[k]);
        checksum.Add(source->nHeiryoku);
        // The history takes the low 16 bits of the troops. The checksum is given the full number,
        // but it keeps 16 bits as well, so both rest on the same part of the value.
        historySide.SetAt<H::kCardTroopsStart>(at, source->nHeiryoku & 0xFFFF);
    }
}

// Of the record card, just the brave points and the battles are summed here; a difference in its
// other fields doesn't show through this call.
void AddCard(SChecksum& checksum, const SNetRecordCardData& card)
{
    checksum.Add(card.nGet<kCardBrave>());
    checksum.Add(card.nGet<kCardBattles>());
}

// The card is laid over the history side as raw bytes, so its size and kRecordCardOffset have to
// match the layout of the history record.
void SetCard(H& historySide, const SNetRecordCardData& card)
{
    std::memcpy(historySide.aby + H::kRecordCardOffset, card.aby, sizeof(card.aby));
}

// The opponent's id: the first session member that differs from the own id, when it is valid; else
// the keeper's.
SceNpId OpponentId(const SMatchSetUpInputs& inputs)
{
    // Null entries and the own id are passed over. The first id that differs decides: if it is
    // invalid the search stops without trying a later entry, and the keeper's id is returned. That
    // id is not tested here, so the caller has to validate the result.
    for (const SceNpId* id : inputs.apSessionId) {
        if (id != nullptr && !bSameNpId(*id, inputs.OwnId)) {
            if (bIsValidNpId(*id)) {
                return *id;
            }
            break;
        }
    }
    return inputs.KeeperId;
}

}  // namespace

// Fills the own side from the match's deck and the own card, then the other side from the rival
// fields, adding to one checksum on the way; the seed comes from the finished sum. Returns 1 when
// complete. A null argument returns 0 before anything is written, while a missing opponent id
// returns 0 with both decks, names and troops already filled in.
int32_t nSetInitParamFrom(_SNetMakeUserMatchResult& match, const SMatchSetUpInputs& inputs,
                          CBtlSceneManager::SInitParam* param, int32_t* side, _SNetEntryHistory* history,
                          SMatchSetUp* out)
{
    if (param == nullptr || side == nullptr || history == nullptr || inputs.pOwnCard == nullptr) {
        return 0;
    }
    const SNetRecordCardData& ownCard = *inputs.pOwnCard;
    // The host takes side 0 and the guest side 1, so the two consoles agree on who stands where:
    // with kHost nonzero, own is 0 and other is 1.
    const int32_t own = match.nGet<R::kHost>() != 0 ? 0 : 1;
    const int32_t other = 1 - own;
    *side = own;
    SMatchSetUp figures;
    figures.nSide = own;

    const uint8_t* rivalName = match.pbyGet<R::kRivalName>();
    SChecksum checksum;
    // The first byte of both names goes in. Each console has its own name on the card and the
    // other's in the match, and the sum comes out the same either way round.
    checksum.Add(rivalName[0]);
    checksum.Add(ownCard.aby[0]);
    param->SetOnlineTechnologies();

    int32_t kinds[btl::kUnitsPerArmy];
    int32_t experiences[btl::kUnitsPerArmy];
    for (uint32_t k = 0; k < btl::kUnitsPerArmy; ++k) {
        kinds[k] = match.nGetAt<R::kDeckCard>(k);
        experiences[k] = match.nGetAt<R::kDeckExperience>(k);
    }
    // An own position is empty at -1 alone. The rival's kinds below get a range test instead: cast
    // to unsigned, -1 becomes 4294967295 and fails against 808 just as a kind of 808 does, so one
    // comparison covers both ends.
    FillDeck(*param, history->aSide[own], own, kinds, experiences, [](int32_t kind) { return kind != -1; }, checksum);
    char name[kNameBytes];
    CopyName(name, ownCard.aby);
    param->SetGunzeiName(own * btl::kArmiesPerSide, name);
    // The commander is the person of the army's first unit, so this has to follow FillDeck, which
    // creates that unit. The other side below keeps the same order.
    param->aeCommander[own] = param->aUnitSrc[own * btl::kArmiesPerSide][0].ePerson;
    param->anYobihei[own] = inputs.nHeadquartersTroops;
    history->aSide[own].Set<H::kHqTroopsStart>(inputs.nHeadquartersTroops);
    history->aSide[own].Set<H::kAccountId>(static_cast<int32_t>(inputs.OwnId.uiPrincipalId));
    SetCard(history->aSide[own], ownCard);
    AddCard(checksum, ownCard);

    for (uint32_t k = 0; k < btl::kUnitsPerArmy; ++k) {
        kinds[k] = match.nGetAt<R::kRivalDeckCard>(k);
        experiences[k] = match.nGetAt<R::kRivalDeckExperience>(k);
    }
    FillDeck(*param, history->aSide[other], other, kinds, experiences,
             [](int32_t kind) { return static_cast<uint32_t>(kind) < kCardKinds; }, checksum);
    CopyName(name, rivalName);
    param->SetGunzeiName(other * btl::kArmiesPerSide, name);
    std::memcpy(history->abyResult + _SNetEntryHistory::kName.uiOffset, name, kNameBytes);
    param->aeCommander[other] = param->aUnitSrc[other * btl::kArmiesPerSide][0].ePerson;
    param->anYobihei[other] = inputs.nHeadquartersTroops;
    history->aSide[other].Set<H::kHqTroopsStart>(inputs.nHeadquartersTroops);

    const SceNpId opponent = OpponentId(inputs);
    // Without a valid opponent the game key, the match's stage and the start record's stage stay
    // untouched. The figures handed out then have the side set, but not yet the checksum, seed or
    // stage.
    if (!bIsValidNpId(opponent)) {
        if (out != nullptr) {
            *out = figures;
        }
        return 0;
    }
    history->aSide[other].Set<H::kAccountId>(static_cast<int32_t>(opponent.uiPrincipalId));
    SNetRecordCardData rivalCard;
    // The rival's card lies inside the match record as raw bytes; copying it into a card object
    // lets SetCard and AddCard treat it like the own card.
    std::memcpy(rivalCard.aby, match.aby + R::kRecordCardOffset, sizeof(rivalCard.aby));
    SetCard(history->aSide[other], rivalCard);
    AddCard(checksum, rivalCard);

    // Masking first makes a negative checksum positive, so the seed lies in 0..32766. A checksum
    // of -1 becomes 65535, and 65535 % 32767 gives 1; a checksum of 100 stays 100.
    const int32_t seed = (static_cast<int32_t>(checksum.sValue) & 0xFFFF) % kSeedModulus;
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameKey>(seed);
    param->eOnlineType = kOnlineTypePlayer;
    // The deck checksum's field: the battle's start stamps its seed over it.
    param->sSeedLow = checksum.sValue;
    // The match record keeps the bare offset r, while the start record gets the stage number,
    // kVersusStageFirst + r. Code that reads kStage has to add the first stage itself.
    const int32_t r = quorfunc::RandI(CBtlSceneManager::SInitParam::kVersusStageSpan, 0, 0, 0, 0);
    match.Set<R::kStage>(r);
    param->nStage = CBtlSceneManager::SInitParam::kVersusStageFirst + r;
    param->aeStrategist[0] = static_cast<EPerson>(-1);
    param->aeStrategist[1] = static_cast<EPerson>(-1);

    figures.nChecksum = checksum.sValue;
    figures.nSeed = seed;
    figures.nStage = param->nStage;
    if (out != nullptr) {
        *out = figures;
    }
    return 1;
}

// Gathers the inputs from the game's global state and leaves the work to nSetInitParamFrom, which
// reads its own inputs from its arguments. Returns that function's result, or 0 when an argument
// or the net work data is null.
int32_t bSetInitParam(CBtlSceneManager::SInitParam* param, int32_t* side, _SNetEntryHistory* history)
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    if (param == nullptr || side == nullptr || history == nullptr || work == nullptr) {
        return 0;
    }
    const SNetUserData& user = g_GameData.pGetNetUser()->GetData();
    SNetRecordCardData ownCard;
    // The record card is the leading part of the user data, so the first sizeof(ownCard.aby) bytes
    // are taken. The copy is local and need only outlive the call below.
    std::memcpy(ownCard.aby, user.aby, sizeof(ownCard.aby));
    SMatchSetUpInputs inputs;
    inputs.pOwnCard = &ownCard;
    inputs.OwnId.uiPrincipalId = user.uiGet<SNetUserData::kUserId>();
    // Without a session its two ids are not filled in, and OpponentId can then fall back on the
    // keeper's id set below.
    if (const COnlineSession* session = COnlineManager::GetInstance()->pGetSession()) {
        inputs.apSessionId[0] = session->pGetSceNpId(0);
        inputs.apSessionId[1] = session->pGetSceNpId(1);
    }
    inputs.KeeperId.uiPrincipalId = CCafeNet::uiGetEnemyPrincipalId();
    inputs.nHeadquartersTroops = nAdjustParam(kParamHeadquartersTroops);
    SMatchSetUp figures;
    const int32_t done = nSetInitParamFrom(work->rGetMakeUserMatchResult().GetData(), inputs, param, side, history,
                                           &figures);
    // Events are sent for a completed setup alone; a failed one is told by the return value. Text
    // longer than the line buffer is cut by snprintf.
    if (done != 0) {
        char line[96];
        std::snprintf(line, sizeof(line), "side=%d seed=%d stage=%d checksum=%d", static_cast<int>(figures.nSide),
                      static_cast<int>(figures.nSeed), static_cast<int>(figures.nStage),
                      static_cast<int>(figures.nChecksum));
        online_layer_events::Notify(online_layer_events::EVENT_SET_UP, figures.nSide, 0, line);
        const CNetMakeUserMatchResult& match = work->rGetMakeUserMatchResult();
        std::snprintf(line, sizeof(line), "brave if won %d if lost %d", static_cast<int>(match.nGetBraveAfterWin()),
                      static_cast<int>(match.nGetBraveAfterLoss()));
        online_layer_events::Notify(online_layer_events::EVENT_SET_UP, figures.nSide, 0, line);
    }
    return done;
}
