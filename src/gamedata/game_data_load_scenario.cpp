// Scenario loading into the game data: the header check and the dispatch of every data kind of a
// scenario file to the table that owns it.
#include <cstdint>

#include "core/file/content_fault.h"
#include "core/lowlib/ring_string_buffer.h"
#include "gamedata/game_data.h"
#include "gamedata/scenario_file.h"
#include "shell/game_system.h"
#include "text/narration.h"

namespace {

// "Invalid scenario data, cannot load", shown when a scenario is refused.
constexpr char kInvalidScenarioText[] =
    "\x96\xb3\x8c\xf8\x82\xc8\x83\x56\x83\x69\x83\x8a\x83\x49\x83\x66\x81\x5b\x83\x5e\x82\xcc\x82\xbd\x82\xdf"
    "\x0a"
    "\x93\xc7\x82\xdd\x8d\x9e\x82\xdf\x82\xdc\x82\xb9\x82\xf1";

// The base scenario and the scenario the online mode loads: always available.
constexpr int32_t kBaseScenario = 0;
constexpr int32_t kOnlineScenario = 98;

// The range of kinds the scenario loader looks at.
constexpr uint32_t kFirstLoadedKind = 128;
constexpr uint32_t kLastLoadedKind = 199;

// The scenario file's header or game block cannot be read, or it names another scenario.
void NoteDamagedScenario(int32_t n)
{
    NoteContentFault(g_RingStringBuffer.strFormat(kScenarioFileFormat, n), plat::FS_FAULT_DAMAGED);
}

}  // namespace

// The table that reads kind, or null for a kind this loader skips: kinds without a reader, the
// second arrays of the forces and foreign forces (their tables read them with the first), the
// scenario header (read first) and the game block (read directly).
static CElement* pGetScenarioKindTable(CGameData& data, EDataKind kind)
{
    switch (kind) {
    case DATA_KIND_ACTION_UNIT: return data.cGetActionUnitElement();
    case DATA_KIND_BUTAI: return data.cGetButaiElement();
    case DATA_KIND_CITY: return data.cGetCityElement();
    case DATA_KIND_CITY_TYPE: return data.cGetCityTypeElement();
    case DATA_KIND_DISTRICT: return data.cGetDistrictElement();
    case DATA_KIND_EVENT_SAVE_DATA: return data.cGetEventSaveDataElement();
    case DATA_KIND_FORCE: return data.cGetForceElement();
    case DATA_KIND_GUNZEI: return data.cGetGunzeiElement();
    case DATA_KIND_HEIKA: return data.cGetHeikaElement();
    case DATA_KIND_HISAKU: return data.cGetHisakuElement();
    case DATA_KIND_HOUSE: return data.cGetHouseElement();
    case DATA_KIND_HOUSE_DESIGN: return data.cGetHouseDesignElement();
    case DATA_KIND_ITEM: return data.cGetItemElement();
    case DATA_KIND_KINGDOM: return data.cGetKingdomElement();
    case DATA_KIND_PERSON: return data.cGetPersonElement();
    case DATA_KIND_RANK: return data.cGetRankElement();
    case DATA_KIND_RESULT: return data.cGetResultElement();
    case DATA_KIND_SINGLE_COMBAT_CARD: return data.cGetSingleCombatCardElement();
    case DATA_KIND_SKILL: return data.cGetSkillElement();
    case DATA_KIND_TACTICS: return data.cGetTacticsElement();
    case DATA_KIND_TECHNOLOGY: return data.cGetTechnologyElement();
    case DATA_KIND_MAKE_NAME: return data.cGetMakeNameElement();
    case DATA_KIND_KAISOU_DATA: return data.cGetKaisouDataElement();
    case DATA_KIND_KAISOU_DATA_KIND: return data.cGetKaisouDataKindElement();
    case DATA_KIND_PERSON_BIOGRAPHY: return data.cGetPersonBiographyElement();
    case DATA_KIND_PETITION: return data.cGetPetitionElement();
    case DATA_KIND_NET_CARD: return data.cGetNetCardElement();
    case DATA_KIND_NET_COMPOSE: return data.cGetNetComposeElement();
    case DATA_KIND_NET_PARTS: return data.cGetNetPartsElement();
    case DATA_KIND_NET_ITEM: return data.cGetNetItemElement();
    case DATA_KIND_BATTEKI_TRAINING: return data.cGetBattekiTrainingElement();
    case DATA_KIND_BATTEKI_EXPEDITION: return data.cGetBattekiExpeditionElement();
    case DATA_KIND_TROPHY: return data.cGetTrophyElement();
    case DATA_KIND_ITEM_BIOGRAPHY: return data.cGetItemBiographyElement();
    case DATA_KIND_CITY_TECH: return data.cGetCityTechElement();
    case DATA_KIND_FOREIGNER: return data.cGetForeignerElement();
    case DATA_KIND_FOREIGNER_GUNZEI: return data.cGetForeignerGunzeiElement();
    case DATA_KIND_COMBO: return data.cGetComboElement();
    case DATA_KIND_FOREIGNER_FORCE: return data.cGetForeignerForceElement();
    case DATA_KIND_FOREIGNER_CITY: return data.cGetForeignerCityElement();
    case DATA_KIND_FOREIGNER_DISTRICT: return data.cGetForeignerDistrictElement();
    case DATA_KIND_CITY_TECH_ENTITY: return data.cGetCityTechEntityElement();
    case DATA_KIND_CAMPAIGN_STAGE: return data.cGetCampaignStageElement();
    case DATA_KIND_KIZUNA: return data.cGetKizunaElement();
    default: return nullptr;
    }
}

bool CGameData::LoadScenario(EScenario n)
{
    CScenarioFile file;
    if (!file.bOpen(n, 0)) {
        return false;
    }
    const bool loaded = LoadScenario(file, n);
    file.Close();
    return loaded;
}

bool CGameData::LoadScenario(CScenarioFile& file, EScenario n)
{
    // The header is read aside and kept only once the scenario is accepted; bytes a short header link
    // does not cover keep the header in force.
    SScenarioHeader header = *pGetScenarioHeader();
    const int32_t number = static_cast<int32_t>(n);
    if (!file.bRead(header.aby, DATA_KIND_SCENARIO_HEADER, sizeof(header.aby))) {
        NoteDamagedScenario(number);
        return false;
    }
    if (header.nGet<SScenarioHeader::kScenario>() != number) {
        NoteDamagedScenario(number);
        Narration(kInvalidScenarioText, nullptr, 1, 0);
        return false;
    }
    if (number != kBaseScenario && number != kOnlineScenario && !pGetGame()->IsEnableScenario(n)) {
        Narration(kInvalidScenarioText, nullptr, 1, 0);
        return false;
    }
    *pGetScenarioHeader() = header;

    const uint32_t links = file.ulGetLinkTotal();
    for (uint32_t i = 0; i + 1 < links; ++i) {
        // The program's orderly end, begun in a frame one of the reads' waits presented, took the
        // file away: the scenario is not loaded.
        if (!file.isReadable()) {
            return false;
        }
        const EDataKind kind = file.eGetDataKind(static_cast<int32_t>(i));
        if (kind < kFirstLoadedKind || kind > kLastLoadedKind) {
            continue;
        }
        if (kind == DATA_KIND_GAME_BLOCK) {
            SGameBlock* block = pGetGameBlock();
            if (!file.bRead(block->aby, DATA_KIND_GAME_BLOCK, sizeof(block->aby))) {
                NoteDamagedScenario(number);
                return false;
            }
            continue;
        }
        if (CElement* table = pGetScenarioKindTable(*this, kind); table != nullptr) {
            // A table that cannot read its kind keeps what it had; the load goes on.
            (void)table->LoadScenario(file);
        }
    }
    return file.isReadable();
}
