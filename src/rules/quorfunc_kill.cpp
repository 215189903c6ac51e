// An officer's death: the links of the others to him, succession of a dying sovereign, a new ruler
// for a dying district ruler, his unit, his own fields, status and district; and the hatred of an
// executed officer's family for the executing sovereign.
#include <cstdint>

#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_death.h"
#include "rules/quorfunc_mibun.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"

namespace {

using S = SPersonSaveData;

// Dead officers in this range come back as a foreign tribe's chief.
constexpr int32_t kRevivalFirst = 1350;
constexpr int32_t kRevivalLast = 1409;

constexpr uint32_t kMsgPlayerSuccession = 5049;
constexpr uint32_t kMsgSuccession = 5074;
constexpr uint32_t kMsgNewRuler = 5075;
constexpr uint32_t kMsgNoRuler = 5076;
constexpr EKaisouDataKind kKaisouSuccession = static_cast<EKaisouDataKind>(15);

// Blood relations that make an officer share an executed officer's hatred: close kin, spouse,
// parent or child.
constexpr int32_t kHateRelationMin = 2;
constexpr uint32_t kLastHateSlot = CPerson::kFavoriteNum - 1;

using realm_lookup::pcPerson;

using realm_lookup::pcValidDistrict;

CForeignerDistrict* pcExistingForeignerDistrict(EForeignerDistrict d) {
    CForeignerDistrict* district = cGetForeignerDistrictElement()->pcGetForeignerDistrict(d);
    return district != nullptr && district->IsDataValid() ? district : nullptr;
}

bool IsNarrating(int32_t quiet) { return quiet == 0 && pGetGame()->isGameRunning(); }

// The officers 0..1,299 who may succeed or rule, all but the dead one.
struct SExclusion {
    explicit SExclusion(EPerson dead) {
        if (static_cast<uint32_t>(dead) < static_cast<uint32_t>(CPerson::kSearchPersonNum)) {
            anExcluded[dead] = 1;
        }
    }
    int32_t anExcluded[CPerson::kSearchPersonNum] = {};
};

// Every other officer forgets the dead one as spouse, favourite and hated officer.
void ClearLinksTo(EPerson dead) {
    for (int32_t q = 0; q < CPerson::kPersonNum; ++q) {
        CPerson* other = pcPerson(static_cast<EPerson>(q));
        if (other == nullptr || q == dead) {
            continue;
        }
        for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
            if (other->eGetMatePerson(i) == dead) {
                other->SetMatePerson(i, kNoPerson);
            }
        }
        for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
            if (other->eGetFavorites(i) == dead) {
                other->SetFavorites(i, kNoPerson);
            }
            if (other->eGetHates(i) == dead) {
                other->SetHates(i, kNoPerson);
            }
        }
    }
}

// The successor the game chooses: the first of the succession order of the force (or, without one,
// the foreign force). A dead tribe chief brought back as the successor serves again in his foreign
// city.
EPerson eChooseSuccessor(EPerson dead, const CForce* force, const CForeignerForce* foreignForce) {
    SExclusion exclusion(dead);
    EPerson order[CPerson::kSearchPersonNum];
    const int32_t count = force != nullptr
                              ? quorfunc::SelectSovereign(force->eGetNumber(), exclusion.anExcluded, order)
                              : quorfunc::SelectSovereign(foreignForce->eGetNumber(), exclusion.anExcluded, order);
    if (count <= 0) {
        return kNoPerson;
    }
    const EPerson successor = order[0];
    CPerson* s = pcPerson(successor);
    if (s == nullptr) {
        return kNoPerson;
    }
    const int32_t tribe = s->eGetForeignerForce();
    if (tribe >= 0 && tribe < CPerson::kForeignerNum && successor >= kRevivalFirst && successor <= kRevivalLast &&
        s->IsShibou()) {
        s->pGetRecord()->Set<S::kMibun>(kMibunMitoujou);
        // Without a foreign city to stand in he keeps his location rather than take a code that names
        // no place.
        const EForeignerCity home = s->eGetLocationForeignerCity();
        const ELocation where = static_cast<ELocation>(
            home != kNoIndex ? CPerson::kLocationForeignerCityFirst + home : kNoIndex);
        quorfunc::ChangeMibun(successor, static_cast<EMibun>(kMibunGeneki), where, 1);
    }
    return successor;
}

void AnnounceSuccession(const CPerson& successor, const CPerson& dead, const CForce* force) {
    if (force != nullptr && force->IsPlayers()) {
        CMsgArgs args(kMsgPlayerSuccession);
        args.SetBase(0, &successor);
        args.SetBase(1, &dead);
        args.SetBase(2, &dead);
        PersonMes(&successor, CreateMessage(args), 1, 0);
    } else {
        CMsgArgs args(kMsgSuccession);
        args.SetBase(0, &successor);
        args.SetBase(1, &dead);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
}

// The successor takes over: the dead one's items go to his force, his rank, the sovereign seats,
// the reminiscence, and the rule of the successor's own district and city.
void HandOver(CPerson& successor, const CPerson& dead, CForce* force, CForeignerForce* foreignForce,
              int32_t rankFlag) {
    const EPerson s = successor.eGetNumber();
    const EPerson p = dead.eGetNumber();
    const EForce successorForce = successor.eGetForce();
    for (int32_t i = 0; i < CItem::kItemNum; ++i) {
        const CItem* item = cGetItemElement()->pcGetItem(static_cast<EItem>(i));
        if (item != nullptr && item->eGetOwner() == p) {
            quorfunc::ChangeItemLocation(static_cast<EItem>(i), successorForce, kNoPerson, 0);
        }
    }
    successor.ChangeRank(dead.eGetRank(), rankFlag);
    if (force != nullptr) {
        force->SetSovereign(s);
    }
    if (foreignForce != nullptr) {
        foreignForce->SetSovereign(s);
    }
    if (const CForce* own = cGetForceElement()->pcGetForce(successorForce); own != nullptr) {
        quorfunc::RegistKaisou(kKaisouSuccession, successorForce, successor.eGetLocationCity(), s,
                               own->IsPlayers() ? 1 : 0, 0, dead.strGetFullName(), nullptr, nullptr);
    }
    if (CDistrict* district = pcValidDistrict(successor.eGetDistrict()); district != nullptr) {
        district->SetRuler(s);
    }
    if (CForeignerDistrict* district = pcExistingForeignerDistrict(successor.eGetForeignerDistrict());
        district != nullptr) {
        district->SetRuler(s);
    }
    if (CCity* city = cGetCityElement()->pcGetCity(quorfunc::eGetPersonShozokuCity(s)); city != nullptr) {
        city->SetTaishu(s);
    }
    if (CForeignerCity* city = cGetForeignerCityElement()->pcGetForeignerCity(quorfunc::eGetPersonShozokuForeignerCity(s));
        city != nullptr) {
        city->SetTaishu(s);
    }
}

// A dead district ruler who is no sovereign: a new ruler from the district, or the notice that none
// can rule it.
void ReplaceRuler(const CPerson& dead, int32_t quiet) {
    const EPerson p = dead.eGetNumber();
    SExclusion exclusion(p);
    const EPerson ruler = quorfunc::SelectRuler(dead.eGetDistrict(), exclusion.anExcluded);
    CPerson* r = pcPerson(ruler);
    const bool tell = IsNarrating(quiet) && dead.IsPlayers();
    if (r == nullptr) {
        if (tell) {
            CMsgArgs args(kMsgNoRuler);
            args.SetBase(0, &dead);
            Narration(CreateMessage(args), nullptr, 1, 0);
        }
        return;
    }
    if (tell) {
        CMsgArgs args(kMsgNewRuler);
        args.SetBase(0, r);
        args.SetBase(1, &dead);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
    if (CDistrict* district = pcValidDistrict(r->eGetDistrict()); district != nullptr) {
        district->SetRuler(ruler);
    }
    if (CCity* city = cGetCityElement()->pcGetCity(quorfunc::eGetPersonShozokuCity(ruler)); city != nullptr) {
        city->SetTaishu(ruler);
    }
}

}  // namespace

namespace quorfunc {

void KillPerson(EPerson person, EPerson successor, int32_t quiet, int32_t rankFlag) {
    CPerson* p = pcPerson(person);
    if (p == nullptr) {
        return;
    }
    // A successor named from outside data who is no officer counts as none: the game chooses.
    if (pcPerson(successor) == nullptr) {
        successor = kNoPerson;
    }

    DeadBrotherInLowOpe(person);
    ClearLinksTo(person);

    CForce* force = cGetForceElement()->pcGetForce(p->eGetForce());
    CForeignerForce* foreignForce = cGetForeignerForceElement()->pcGetForeignerForce(p->eGetForeignerForce());

    EPerson heir = kNoPerson;
    if ((force != nullptr || foreignForce != nullptr) && p->IsSovereign()) {
        if (successor != kNoPerson) {
            if (force != nullptr) {
                force->SetSovereign(successor);
            }
            if (foreignForce != nullptr) {
                foreignForce->SetSovereign(successor);
            }
            heir = successor;
        } else if (force != nullptr && force->IsPlayers()) {
            heir = eSelSovereignList(person, force);
        } else {
            heir = eChooseSuccessor(person, force, foreignForce);
        }
        if (CPerson* s = pcPerson(heir); s != nullptr) {
            if (IsNarrating(quiet)) {
                AnnounceSuccession(*s, *p, force);
            }
            HandOver(*s, *p, force, foreignForce, rankFlag);
        } else {
            heir = kNoPerson;
        }
    }

    if (p->IsDistrictRuler() && !p->IsSovereign()) {
        ReplaceRuler(*p, quiet);
    }

    const int32_t code = p->eGetLocation();
    if (code >= CPerson::kLocationActionUnitFirst &&
        code < CPerson::kLocationActionUnitFirst + CPerson::kLocationActionUnitNum) {
        StopBushouUnit(static_cast<EActionUnit>(code - CPerson::kLocationActionUnitFirst),
                       quiet != 0 || heir == kNoPerson ? 1 : 0);
    }

    for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
        p->SetMatePerson(i, kNoPerson);
    }
    S* record = p->pGetRecord();
    record->Set<S::kBrotherInLaw>(kNoIndex);
    record->Set<S::kHouroku>(0);
    p->SetRefusalForce(static_cast<EForce>(kNoIndex));

    ChangeMibun(person, static_cast<EMibun>(kMibunShibou), static_cast<ELocation>(kNoIndex), 0);
    UpdateDataOnChangingBushouDistrict(person, static_cast<EDistrict>(kNoIndex), 0, 0,
                                       static_cast<EForeignerDistrict>(kNoIndex));

    if (pcValid(force) != nullptr) {
        force->KeepSovDistTop();
    }
}

void UpdateHatePerson(EPerson person, EPerson hated, int32_t /*unused*/) {
    CPerson* a = pcPerson(person);
    if (a == nullptr || pcPerson(hated) == nullptr) {
        return;
    }
    a->SetHates(kLastHateSlot, hated);
    for (int32_t q = 0; q < CPerson::kSearchPersonNum; ++q) {
        CPerson* other = pcPerson(static_cast<EPerson>(q));
        if (other == nullptr || q == hated) {
            continue;
        }
        const int32_t mibun = other->eGetMibun();
        if (mibun < kMibunMihakken || mibun > kMibunHoryo ||
            CalcBloodRelation(person, static_cast<EPerson>(q), 1) < kHateRelationMin) {
            continue;
        }
        other->SetHates(kLastHateSlot, hated);
        for (uint32_t i = 0; i < CPerson::kFavoriteNum; ++i) {
            if (other->eGetFavorites(i) == hated) {
                other->SetFavorites(i, kNoPerson);
            }
        }
    }
}

}  // namespace quorfunc
