// The whole game through a save file: the scenario header, the game block and every table's records,
// piece by piece in one fixed order.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/save_data_file.h"
#include "shell/game_system.h"

namespace {

// The save-data format version written into the game block before saving.
constexpr int32_t kSaveDataVersion = 2;

// The tables in the order their pieces follow the game block.
void GetSaveFileOrder(CGameData& data, CElement* (&order)[50])
{
    CElement* const tables[] = {
        data.cGetActionUnitElement(),      data.cGetButaiElement(),           data.cGetCityElement(),
        data.cGetCityTypeElement(),        data.cGetDistrictElement(),        data.cGetForceElement(),
        data.cGetGunzeiElement(),          data.cGetHouseElement(),           data.cGetHouseDesignElement(),
        data.cGetHisakuElement(),          data.cGetHeikaElement(),           data.cGetItemElement(),
        data.cGetKingdomElement(),         data.cGetPersonElement(),          data.cGetRankElement(),
        data.cGetResultElement(),          data.cGetSingleCombatCardElement(), data.cGetSkillElement(),
        data.cGetTacticsElement(),         data.cGetTechnologyElement(),      data.cGetNetUserCardElement(),
        data.cGetNetUserItemElement(),     data.cGetNetUserHisakuElement(),   data.cGetNetUserPartsElement(),
        data.cGetNetUserCardGetElement(),  data.cGetNetHistoryElement(),      data.cGetNetRankingElement(),
        data.cGetNetCardElement(),         data.cGetNetItemElement(),         data.cGetNetPartsElement(),
        data.cGetNetComposeElement(),      data.cGetKaisouDataKindElement(),  data.cGetKaisouDataElement(),
        data.cGetEventSaveDataElement(),   data.cGetPersonBiographyElement(), data.cGetTrophyElement(),
        data.cGetBattekiExpeditionElement(), data.cGetBattekiPersonElement(), data.cGetBattekiTrainingElement(),
        data.cGetItemBiographyElement(),   data.cGetCityTechElement(),        data.cGetForeignerElement(),
        data.cGetForeignerGunzeiElement(), data.cGetComboElement(),           data.cGetForeignerCityElement(),
        data.cGetForeignerDistrictElement(), data.cGetForeignerForceElement(), data.cGetCityTechEntityElement(),
        data.cGetCampaignStageElement(),   data.cGetKizunaElement(),
    };
    static_assert(sizeof(tables) / sizeof(tables[0]) == 50);
    for (uint32_t i = 0; i < 50; ++i) {
        order[i] = tables[i];
    }
}

}  // namespace

bool CGameData::Save(CSaveDataFile& file)
{
    pGetGameBlock()->Set<SGameBlock::kVersion>(kSaveDataVersion);
    if (!file.bWrite(pGetScenarioHeader()->aby, sizeof(SScenarioHeader)) ||
        !file.bWrite(pGetGameBlock()->aby, sizeof(SGameBlock))) {
        return false;
    }
    CElement* order[50];
    GetSaveFileOrder(*this, order);
    for (CElement* table : order) {
        if (!table->Save(file)) {
            return false;
        }
    }
    return true;
}

bool CGameData::Load(CSaveDataFile& file)
{
    // The counted tables' pieces have the sizes of the scenario in force: a game saved under another
    // scenario would be read misaligned, so it is refused before anything changes.
    SScenarioHeader header;
    SGameBlock block;
    if (!file.bRead(header.aby, sizeof(header.aby)) ||
        header.nGet<SScenarioHeader::kScenario>() != pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>() ||
        !file.bRead(block.aby, sizeof(block.aby))) {
        return false;
    }
    // Saves of formats 0 and 1 keep secret plans and items in older record layouts, which those tables
    // convert as they read them (they read the version from the game block stored here). A format
    // above the current one is refused: its pieces' sizes are unknown, so every later piece would be
    // read misaligned.
    const int32_t version = block.nGet<SGameBlock::kVersion>();
    if (version < 0 || version > kSaveDataVersion) {
        return false;
    }
    *pGetScenarioHeader() = header;
    *pGetGameBlock() = block;
    CElement* order[50];
    GetSaveFileOrder(*this, order);
    for (CElement* table : order) {
        if (!table->Load(file)) {
            return false;
        }
    }
    pGetGame()->SetScenario(static_cast<EScenario>(pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>()));
    return true;
}
