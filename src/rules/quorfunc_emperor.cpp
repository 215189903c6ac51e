// The emperor: ended or taken in by the force that takes his city, and replaced by script events.
#include "rules/quorfunc_emperor.h"

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace quorfunc {

namespace {

constexpr EKingdom kKingdomEndsEmperor = static_cast<EKingdom>(36);
constexpr ERank kRankEndsEmperor = static_cast<ERank>(0);
constexpr int32_t kSeEmperor = 21;
constexpr int32_t kSePlayerEmperor = 23;
constexpr uint32_t kMsgEmperorEnded = 5084;
constexpr uint32_t kMsgEmperorTakenIn = 5085;

SGameBlock* pBlock() { return g_GameData.pGetGameBlock(); }

using realm_lookup::pcBoundPerson;

void Announce(const CForce& force, uint32_t message, int32_t se) {
    sndmgrPlaySE(static_cast<eSE_ID>(se), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
    if (!pGetGame()->isGameRunning()) {
        return;
    }
    CMsgArgs args(message);
    args.SetBase(0, &force);
    Narration(CreateMessage(args), nullptr, 1, 0);
}

// Status 5 and no location, written into the record.
void BuryDirectly(CPerson& person) {
    person.pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunShibou);
    person.pGetRecord()->Set<SPersonSaveData::kLocation>(-1);
}

// Whether officer can be taken out of play by a direct write. An undiscovered or free officer
// standing in a city leaves that city's list of his status first; a serving officer or a prisoner is
// bound by his force's or captor's lists and offices (sovereign, governor, district ruler, a unit, an
// army), which a direct write cannot undo, so he is not installed.
bool bTakeOutOfPlay(CPerson& person) {
    const int32_t mibun = person.eGetMibun();
    if (mibun == kMibunGeneki || mibun == kMibunHoryo) {
        return false;
    }
    if (mibun == kMibunMihakken || mibun == kMibunZaiya) {
        if (CCity* city = person.pGetLocationCity()) {
            city->RemoveStayer(mibun == kMibunZaiya ? CCity::STAYERS_ZAIYA : CCity::STAYERS_MIHAKKEN,
                               person.eGetNumber(), 0);
        }
    }
    return true;
}

}  // namespace

void DoEmperorOpe(ECity city, int32_t quiet) {
    const CCity* handle = cGetCityElement()->pcGetCity(city);
    CPerson* emperor = pcBoundPerson(static_cast<EPerson>(pBlock()->nGet<SGameBlock::kEmperor>()));
    if (handle == nullptr || emperor == nullptr || eGetEmperorShozokuCity() != city) {
        return;
    }
    const CForce* force = realm_lookup::pcValidForce(handle->eGetForce());
    if (force == nullptr) {
        return;
    }
    const CPerson* ruler = pcBoundPerson(force->eGetSovereign());
    if (force->eGetKingdom() == kKingdomEndsEmperor || (ruler != nullptr && ruler->eGetRank() == kRankEndsEmperor)) {
        if (quiet == 0) {
            Announce(*force, kMsgEmperorEnded, kSeEmperor);
        }
        pBlock()->Set<SGameBlock::kEmperor>(-1);
        // Only the status: his location and the lists are left as they are.
        emperor->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunShibou);
        return;
    }
    if (quiet == 0) {
        Announce(*force, kMsgEmperorTakenIn, force->IsPlayers() ? kSePlayerEmperor : kSeEmperor);
    }
}

void ChangeEmperor(EPerson emperor) {
    CPerson* next = pcBoundPerson(emperor);
    CPerson* present = pcBoundPerson(static_cast<EPerson>(pBlock()->nGet<SGameBlock::kEmperor>()));
    if (next != nullptr && next != present && !bTakeOutOfPlay(*next)) {
        return;
    }
    if (next != nullptr) {
        next->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunOutOfPlay);
        if (present != nullptr && present != next) {
            next->pGetRecord()->SetMinMaxKeepNone<SPersonSaveData::kLocation, 0, CPerson::kLocationMax>(
                present->eGetLocation());
            BuryDirectly(*present);
        }
    } else if (present != nullptr) {
        BuryDirectly(*present);
    }
    pBlock()->SetMinMaxKeepNone<SGameBlock::kEmperor, 0, CPerson::kPersonNum - 1>(emperor);
}

}  // namespace quorfunc
