// The game-data object: the one global, the re-binding pass and the rebuilding of derived work data.
#include "gamedata/game_data.h"

#include "events/event_manager.h"
#include "rules/city_util.h"
#include "rules/force_util.h"
#include "rules/quorfunc.h"

// Holds the game's single data object and brings it into a usable state once its records are in
// place. Initialize binds the tables, rebuilds the work data that follows from the records,
// repairs user-made officers left in foreign places, then starts the event manager and the online
// records. The order matters, as each stage reads what the ones before it set up. The rebuilding
// clears old values before it fills in new ones.
constinit CGameData g_GameData;

CGameData::~CGameData() = default;

// This binding order differs from the order in which the members are declared. A new table needs a
// line here and a higher kTableNum; the assertion compares the counts, so it does not notice one
// table listed twice in place of another.
void CGameData::GetInitializeOrder(CElement* (&order)[kTableNum]) {
    CElement* const tables[] = {
        &m_ActionUnitElement, &m_ButaiElement, &m_CityElement, &m_CityTypeElement, &m_DistrictElement,
        &m_ForceElement, &m_GunzeiElement, &m_HouseElement, &m_HouseDesignElement, &m_HisakuElement,
        &m_HeikaElement, &m_ItemElement, &m_KingdomElement, &m_PersonElement, &m_RankElement,
        &m_ResultElement, &m_SingleCombatCardElement, &m_SkillElement, &m_TacticsElement, &m_TechnologyElement,
        &m_NetUserCardElement, &m_NetUserItemElement, &m_NetUserHisakuElement, &m_NetUserPartsElement,
        &m_NetUserCardGetElement, &m_NetHistoryElement, &m_NetRankingElement, &m_NetCardElement,
        &m_NetItemElement, &m_NetPartsElement, &m_NetComposeElement,
        &m_KaisouDataKindElement, &m_KaisouDataElement, &m_EventSaveDataElement, &m_PersonBiographyElement,
        &m_TrophyElement, &m_BattekiExpeditionElement, &m_BattekiPersonElement, &m_BattekiTrainingElement,
        &m_ItemBiographyElement, &m_CityTechElement, &m_ForeignerElement, &m_ForeignerGunzeiElement,
        &m_ComboElement, &m_ForeignerCityElement, &m_ForeignerDistrictElement, &m_ForeignerForceElement,
        &m_CityTechEntityElement, &m_CampaignStageElement, &m_KizunaElement, &m_PetitionElement,
        &m_MakeNameElement, &m_MakePersonElement, &m_MakeItemElement,
    };
    static_assert(sizeof(tables) / sizeof(tables[0]) == kTableNum, "every table is bound once");
    for (uint32_t i = 0; i < kTableNum; ++i) {
        order[i] = tables[i];
    }
}

void CGameData::Initialize() {
    CElement* order[kTableNum];
    GetInitializeOrder(order);
    // All tables are bound before anything else runs, since the later steps go from one table to
    // another through their handles.
    for (CElement* table : order) {
        table->Initialize();
    }
    m_uiPlayTimeBase = uiGetSystemSeconds();
    RecreateAllTempData();
    // Comes after the rebuild because it picks a city from the districts' lists of managed cities,
    // which the rebuild makes.
    CheckPersonForeignerDistrictData();
    Event()->Initialize(static_cast<EPerson>(0), 1);
    m_NetUser.Initialize();
    m_NetUser2.Initialize();
    m_NetDeck.Initialize();
    m_NetConfig.Initialize();
}

void CGameData::RecreateAllTempData() {
    quorfunc::ResetCityStayers();
    quorfunc::ResetDistrictManagingCities();
    quorfunc::ResetDistrictPrisoners();

    // Each house's worker: the officers of the pending action units, in the houses their records name.
    for (uint32_t h = 0; h < CHouseElement::kCapacity; ++h) {
        // Cleared first, so that a house no pending unit's officer belongs to does not keep an old
        // worker.
        m_HouseElement.pcGetHouse(static_cast<EHouse>(h))->SetWorker(static_cast<EPerson>(-1));
    }
    for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
        const CActionUnit* unit = m_ActionUnitElement.pcGetActionUnit(static_cast<EActionUnit>(u));
        // Command -1 marks a unit that is not pending; its officer slots are not looked at.
        if (unit->eGetCommand() == -1) {
            continue;
        }
        for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
            const CPerson* person = m_PersonElement.pcGetPerson(unit->eGetPerson(slot));
            if (person == nullptr) {
                continue;
            }
            CHouse* house = m_HouseElement.pcGetHouse(person->eGetHouse());
            if (house != nullptr) {
                // A house has one worker: when officers of units 3 and 8 name the same house, the
                // one from unit 8 stays, being set last.
                house->SetWorker(person->eGetNumber());
            }
        }
    }

    // Each city's soldiers and arms in transport: what its transport and return units carry.
    for (uint32_t c = 0; c < CCityElement::kCapacity; ++c) {
        CCity* city = m_CityElement.pcGetCity(static_cast<ECity>(c));
        // The loop over the units adds to these sums, so they must start at 0; otherwise a second
        // rebuild would count a unit carrying 500 soldiers twice.
        city->SetYusouSoldier(0);
        for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
            city->SetYusouHeisouNum(static_cast<EHeisou>(arm), 0);
        }
    }
    for (uint32_t u = 0; u < CActionUnitElement::kCapacity; ++u) {
        const CActionUnit* unit = m_ActionUnitElement.pcGetActionUnit(static_cast<EActionUnit>(u));
        const int32_t command = unit->eGetCommand();
        if (command != kQuorCmdYusou && command != kQuorCmdKikan) {
            continue;
        }
        CCity* city = m_CityElement.pcGetCity(unit->eGetCity());
        if (city == nullptr) {
            continue;
        }
        // Added rather than set, as several units may name the same city.
        city->AddYusouSoldier(unit->nGetSoldier());
        for (int32_t arm = 0; arm < CCity::kHeisouNum; ++arm) {
            city->AddYusouHeisouNum(static_cast<EHeisou>(arm), unit->nGetHeisouNum(static_cast<EHeisou>(arm)));
        }
    }

    quorfunc::RestForceManagingDistricts();
    force_util::MakeAllAttackHisakuData();
    city_util::bLoadCityDistanceData();
    quorfunc::CalcAllCityDistanceData();

    // Every city is cleared first because only forces with valid data run the update below.
    for (uint32_t c = 0; c < CCityElement::kCapacity; ++c) {
        m_CityElement.pcGetCity(static_cast<ECity>(c))->SetBundanFlag(0);
    }
    for (int32_t f = 0; f < CForce::kForceNum; ++f) {
        CForce* force = m_ForceElement.pcGetForce(static_cast<EForce>(f));
        if (force->IsDataValid()) {
            force->UpdateBundanFlag();
        }
    }
}

// Looks only at valid made officers who have both a foreign district and a district of their own.
// Those in a foreign army are left alone; all others lose the foreign tie, and some are moved or
// killed before that. A second run passes over the repaired officers, since their foreign district
// is then -1.
void CGameData::CheckPersonForeignerDistrictData() {
    // The user-made officer slots.
    constexpr int32_t kFirst = 1000;
    constexpr int32_t kLast = 1149;
    constexpr int32_t kForeignerCityFirst = 64;
    constexpr int32_t kForeignerCityLast = 69;
    constexpr int32_t kForeignerGunzeiFirst = 2100;
    constexpr int32_t kForeignerGunzeiLast = 2105;
    const EForeignerDistrict none = static_cast<EForeignerDistrict>(-1);

    for (int32_t p = kFirst; p <= kLast; ++p) {
        const EPerson officer = static_cast<EPerson>(p);
        CPerson* person = m_PersonElement.pcGetPerson(officer);
        if (person == nullptr || !person->IsDataValid() || person->eGetForeignerDistrict() == -1 ||
            person->eGetDistrict() == -1) {
            continue;
        }
        const int32_t location = person->eGetLocation();
        if (location >= kForeignerGunzeiFirst && location <= kForeignerGunzeiLast) {
            continue;  // in a foreign army: untouched
        }
        // Outside the foreign cities, or not serving, he loses the tie but keeps his place and
        // status: location 12 ends here, while a serving officer at 66 goes on to the steps below.
        if (location < kForeignerCityFirst || location > kForeignerCityLast || !person->IsGeneki()) {
            person->SetForeignerDistrict(none);
            continue;
        }
        // A serving officer standing in a foreign city: back to a city of his own district.
        const CForce* force = m_ForceElement.pcGetForce(person->eGetForce());
        // Without a valid force he has no side to return to, so he is killed rather than moved.
        if (force == nullptr || !force->IsDataValid()) {
            quorfunc::KillPerson(officer, static_cast<EPerson>(-1), 0, 0);
            person->SetForeignerDistrict(none);
            continue;
        }
        const CDistrict* district = m_DistrictElement.pcGetDistrict(person->eGetDistrict());
        // The count must be above 0 before city 0 of the list is read. With no managed city he is
        // not moved, yet the tie is still removed at the end.
        if (district != nullptr && district->IsDataValid() && district->nGetManagingCityNum() > 0) {
            // The first managed city is the fallback, and a city that names him as its taishu
            // takes precedence. With cities 5, 9 and 14, the taishu of 9 goes to 9 and anyone else
            // to 5.
            const CCity* target = district->pcGetManagingCity(0);
            for (int32_t i = 0; i < district->nGetManagingCityNum(); ++i) {
                const CCity* city = district->pcGetManagingCity(i);
                if (city != nullptr && city->eGetTaishu() == person->eGetNumber()) {
                    target = city;
                    break;
                }
            }
            if (target != nullptr) {
                // A city's number serves directly as the location, just as 64 to 69 stand for the
                // foreign cities above.
                quorfunc::ChangeMibun(officer, static_cast<EMibun>(kMibunGeneki),
                                      static_cast<ELocation>(target->eGetNumber()), 0);
            }
        }
        // Cleared last and whether or not a city was found, so no officer who gets this far keeps
        // the tie.
        person->SetForeignerDistrict(none);
    }
}
