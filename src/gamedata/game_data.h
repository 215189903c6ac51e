// The game-data object: every record table of the game in one global object, with the scenario
// header, the game block and its calendar, force order, petitions and flags, and the save image.
#pragma once

#include <cstdint>

#include "gamedata/action_unit.h"
#include "gamedata/batteki_expedition.h"
#include "gamedata/batteki_person.h"
#include "gamedata/batteki_training.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/combo.h"
#include "gamedata/data_index.h"
#include "gamedata/event_save_data.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_block.h"
#include "gamedata/heika.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/item_biography.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"
#include "gamedata/kizuna.h"
#include "gamedata/make_item.h"
#include "gamedata/make_name.h"
#include "gamedata/make_person.h"
#include "gamedata/net_card.h"
#include "gamedata/net_compose.h"
#include "gamedata/net_config.h"
#include "gamedata/net_deck.h"
#include "gamedata/net_history.h"
#include "gamedata/net_item.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_ranking.h"
#include "gamedata/net_user.h"
#include "gamedata/net_user_card.h"
#include "gamedata/net_user_card_get.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/net_user_item.h"
#include "gamedata/net_user_parts.h"
#include "gamedata/person.h"
#include "gamedata/person_biography.h"
#include "gamedata/petition.h"
#include "gamedata/rank.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/city_tech_entity.h"
#include "gamedata/realm/city_type.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/kingdom.h"
#include "gamedata/realm/result.h"
#include "gamedata/single_combat_card.h"
#include "gamedata/skill.h"
#include "gamedata/tactics.h"
#include "gamedata/technology.h"
#include "gamedata/trophy.h"

class CElement;
class CSaveDataFile;
class CScenarioFile;

// Why a save image is refused (eCheckSaveImage).
enum class ESaveImageCheck : int32_t {
    OK = 0,
    NO_IMAGE,     // a null image
    SHORT_IMAGE,  // shorter than the header, or than the blocks the tables in force need
    BAD_HEADER,   // the title identifier or the version does not match
    WRONG_COUNTS,  // laid out for other counts of secret plans, tactics or foreign tribes than those in force
    DAMAGED,       // its bytes are not those it was saved with: the size or byte sum its header records differs
};

class CGameData {
public:
    static constexpr uint32_t kTableNum = 54;
    // Where the pieces of a save image begin.
    static constexpr uint32_t kSaveHeaderOffset = 0;
    static constexpr uint32_t kScenarioHeaderOffset = 208;
    static constexpr uint32_t kGameBlockOffset = 872;
    static constexpr uint32_t kTableBlocksOffset = 1656;

    // Every table constructed in place (handles unbound, records zeroed or at their defaults), the
    // play-time base 0. Depends on no other global, so the one object is constant-initialised.
    constexpr CGameData() = default;
    virtual ~CGameData();
    CGameData(const CGameData&) = delete;
    CGameData& operator=(const CGameData&) = delete;

    // The tables, in declaration order.
    CCityElement* cGetCityElement() { return &m_CityElement; }
    CCityTypeElement* cGetCityTypeElement() { return &m_CityTypeElement; }
    CDistrictElement* cGetDistrictElement() { return &m_DistrictElement; }
    CForceElement* cGetForceElement() { return &m_ForceElement; }
    CGunzeiElement* cGetGunzeiElement() { return &m_GunzeiElement; }
    CItemElement* cGetItemElement() { return &m_ItemElement; }
    CButaiElement* cGetButaiElement() { return &m_ButaiElement; }
    CKingdomElement* cGetKingdomElement() { return &m_KingdomElement; }
    CPersonElement* cGetPersonElement() { return &m_PersonElement; }
    CRankElement* cGetRankElement() { return &m_RankElement; }
    CActionUnitElement* cGetActionUnitElement() { return &m_ActionUnitElement; }
    CHouseElement* cGetHouseElement() { return &m_HouseElement; }
    CHouseDesignElement* cGetHouseDesignElement() { return &m_HouseDesignElement; }
    CHisakuElement* cGetHisakuElement() { return &m_HisakuElement; }
    CHeikaElement* cGetHeikaElement() { return &m_HeikaElement; }
    CResultElement* cGetResultElement() { return &m_ResultElement; }
    CSingleCombatCardElement* cGetSingleCombatCardElement() { return &m_SingleCombatCardElement; }
    CSkillElement* cGetSkillElement() { return &m_SkillElement; }
    CTacticsElement* cGetTacticsElement() { return &m_TacticsElement; }
    CTechnologyElement* cGetTechnologyElement() { return &m_TechnologyElement; }
    CNetUserCardElement* cGetNetUserCardElement() { return &m_NetUserCardElement; }
    CNetUserItemElement* cGetNetUserItemElement() { return &m_NetUserItemElement; }
    CNetUserHisakuElement* cGetNetUserHisakuElement() { return &m_NetUserHisakuElement; }
    CNetUserPartsElement* cGetNetUserPartsElement() { return &m_NetUserPartsElement; }
    CNetUserCardGetElement* cGetNetUserCardGetElement() { return &m_NetUserCardGetElement; }
    CNetHistoryElement* cGetNetHistoryElement() { return &m_NetHistoryElement; }
    CNetRankingElement* cGetNetRankingElement() { return &m_NetRankingElement; }
    CNetCardElement* cGetNetCardElement() { return &m_NetCardElement; }
    CNetItemElement* cGetNetItemElement() { return &m_NetItemElement; }
    CNetPartsElement* cGetNetPartsElement() { return &m_NetPartsElement; }
    CNetComposeElement* cGetNetComposeElement() { return &m_NetComposeElement; }
    CBattekiExpeditionElement* cGetBattekiExpeditionElement() { return &m_BattekiExpeditionElement; }
    CBattekiTrainingElement* cGetBattekiTrainingElement() { return &m_BattekiTrainingElement; }
    CBattekiPersonElement* cGetBattekiPersonElement() { return &m_BattekiPersonElement; }
    CTrophyElement* cGetTrophyElement() { return &m_TrophyElement; }
    CKaisouDataKindElement* cGetKaisouDataKindElement() { return &m_KaisouDataKindElement; }
    CKaisouDataElement* cGetKaisouDataElement() { return &m_KaisouDataElement; }
    CPetitionElement* cGetPetitionElement() { return &m_PetitionElement; }
    CMakeNameElement* cGetMakeNameElement() { return &m_MakeNameElement; }
    CMakePersonElement* cGetMakePersonElement() { return &m_MakePersonElement; }
    CPersonBiographyElement* cGetPersonBiographyElement() { return &m_PersonBiographyElement; }
    CMakeItemElement* cGetMakeItemElement() { return &m_MakeItemElement; }
    CItemBiographyElement* cGetItemBiographyElement() { return &m_ItemBiographyElement; }
    CCityTechElement* cGetCityTechElement() { return &m_CityTechElement; }
    CForeignerElement* cGetForeignerElement() { return &m_ForeignerElement; }
    CForeignerGunzeiElement* cGetForeignerGunzeiElement() { return &m_ForeignerGunzeiElement; }
    CComboElement* cGetComboElement() { return &m_ComboElement; }
    CForeignerCityElement* cGetForeignerCityElement() { return &m_ForeignerCityElement; }
    CForeignerDistrictElement* cGetForeignerDistrictElement() { return &m_ForeignerDistrictElement; }
    CForeignerForceElement* cGetForeignerForceElement() { return &m_ForeignerForceElement; }
    CCityTechEntityElement* cGetCityTechEntityElement() { return &m_CityTechEntityElement; }
    CCampaignStageElement* cGetCampaignStageElement() { return &m_CampaignStageElement; }
    CKizunaElement* cGetKizunaElement() { return &m_KizunaElement; }
    CEventSaveDataElement* cGetEventSaveDataElement() { return &m_EventSaveDataElement; }

    SScenarioHeader* pGetScenarioHeader() { return &m_ScenarioHeader; }
    const SScenarioHeader* pGetScenarioHeader() const { return &m_ScenarioHeader; }
    // The game block: the bytes that other subsystems read and write directly live here too.
    SGameBlock* pGetGameBlock() { return &m_GameBlock; }
    const SGameBlock* pGetGameBlock() const { return &m_GameBlock; }
    CNetUser* pGetNetUser() { return &m_NetUser; }
    CNetUser2* pGetNetUser2() { return &m_NetUser2; }
    CNetDeck* pGetNetDeck() { return &m_NetDeck; }
    CNetConfig* pGetNetConfig() { return &m_NetConfig; }
    // Whole seconds of the system clock at the last play-time update.
    uint32_t uiGetPlayTimeBase() const { return m_uiPlayTimeBase; }
    // Puts a kept play-time base back, for a game put back exactly as it stood.
    void SetPlayTimeBase(uint32_t seconds) { m_uiPlayTimeBase = seconds; }

    // Life cycle.
    // Re-binds every table (in the fixed order of GetInitializeOrder), restarts the play-time clock,
    // rebuilds the derived work data, repairs made officers tied to foreign districts, restarts the
    // event manager and initialises the online records.
    void Initialize();
    // The tables in the order Initialize binds them.
    void GetInitializeOrder(CElement* (&order)[kTableNum]);
    void InitializeAfterScenario() {}
    // Rebuilds all work data derived from the records (stayers, managed cities and districts,
    // prisoners, house workers, transports, distances, cut-off flags).
    void RecreateAllTempData();
    // Repairs the made officers (1,000..1,149) that are tied to a foreign district.
    void CheckPersonForeignerDistrictData();

    // Scenario loading.
    // Opens, loads and closes scenario n; true on success.
    bool LoadScenario(EScenario n);
    // Loads every kind of an opened scenario file into the game data; false when the header is
    // refused or the file stops being readable before the last kind (the program's end took it).
    bool LoadScenario(CScenarioFile& file, EScenario n);

    // Save files: the scenario header, the game block and every table's pieces in the file order
    // (Save first stores the current format version in the game block).
    bool Save(CSaveDataFile& file);
    bool Load(CSaveDataFile& file);

    // Save image.
    // Fills a save header in place (updating the play time first); nothing for a null header.
    void SetScenarioData(uint8_t* header);
    // Builds the whole image into image, capacity bytes: every piece scrambled, every byte of the
    // buffer written (the header is built on zeros, bytes after the image are zeroed), the image
    // sealed. Returns the image's size, or 0 and writes nothing when image is null or capacity is
    // below the size.
    uint32_t SaveSaveDataToMemory(uint8_t* image, uint32_t capacity);
    // Records in the (scrambled) header of an image of size bytes its size and the byte sum of its
    // stored bytes after the header. Nothing for a null image or one shorter than its header.
    static void SealSaveImage(uint8_t* image, uint32_t size);
    // Whether an image, in a buffer of length bytes, holds the bytes it was sealed with: the size its
    // header records lies within length, every byte after it is zero, and the byte sum its header
    // records is that of the bytes between the header and that size. An image without a seal (size
    // and sum both 0) cannot be checked and counts as intact. Checks neither the title identifier nor
    // the layout.
    static bool bIsSaveImageIntact(const uint8_t* image, uint32_t length);
    // Why an image of length bytes would be refused, or OK; changes nothing. An image is saved with
    // the rest of its buffer cleared, so the image's end under the counts in force must be where its
    // saved bytes end: zeros after it, and not zeros at its close. An image so laid out must then be
    // intact and sealed with that end.
    ESaveImageCheck eCheckSaveImage(const uint8_t* image, uint32_t length) const;
    // As above, for an image whose blocks take size bytes in all (the size other counts give).
    ESaveImageCheck eCheckSaveImage(const uint8_t* image, uint32_t length, uint32_t size) const;
    // Loads an image of length bytes over the scenario header, the game block and every saved
    // table, and makes its scenario the current one. False, with nothing changed, when
    // eCheckSaveImage refuses it. Initialize must follow.
    bool LoadSaveDataFromMemory(const uint8_t* image, uint32_t length);
    // The 47 table blocks from offset on, in a buffer of length bytes; return the offset after the
    // last block, or 0 with nothing done when image is null or the blocks do not fit before length.
    uint32_t SaveAllSaveDataToMemory(uint8_t* image, uint32_t offset, uint32_t length) const;
    uint32_t LoadAllSaveDataFromMemory(const uint8_t* image, uint32_t offset, uint32_t length);
    // Bytes of the 47 table blocks with the counts in force, and of the whole image.
    uint32_t uiGetTableBlocksSize() const;
    uint32_t uiGetSaveImageSize() const { return kTableBlocksOffset + uiGetTableBlocksSize(); }
    // The size of an image whatever the counts: that with every counted table empty.
    uint32_t uiGetMinSaveImageSize() const;
    // The image's size once the opened scenario files have been loaded in turn (the base
    // scenario's, then the chosen one's when not null), from their link tables alone: a counted
    // table a file lists takes the count of its link, one it does not list keeps its count.
    uint32_t uiGetSaveImageSizeAfterLoading(const CScenarioFile& base, const CScenarioFile* scenario) const;

    // Made-officer and made-item data, saved in files of their own: the registered records, the
    // made slots' block, then the biographies, each part starting where the previous one ended.
    // Each returns the whole data's length; 0, with nothing done, for a null buffer. The made-officer
    // operations take the buffer's size and do nothing, returning 0, when it is shorter than the
    // whole data (kMakePersonDataBytes, or kOriginalMakePersonDataBytes for the base edition's).
    static const uint32_t kMakePersonDataBytes;
    static const uint32_t kOriginalMakePersonDataBytes;
    uint32_t SaveMakePersonData(uint8_t* out, uint32_t size) const;
    uint32_t LoadMakePersonData(const uint8_t* in, uint32_t size);
    // As LoadMakePersonData, from the base edition's layout of the registered officers.
    uint32_t LoadOriginalMakePersonData(const uint8_t* in, uint32_t size);
    // The made-item data (registered items, the made slots' link words, the made items'
    // biographies) to or from a buffer of size bytes; 0 with nothing moved for a null buffer or one
    // shorter than kMakeItemDataBytes, else the bytes moved.
    static const uint32_t kMakeItemDataBytes;
    uint32_t SaveMakeItemData(uint8_t* out, uint32_t size) const;
    uint32_t LoadMakeItemData(const uint8_t* in, uint32_t size);

    // Calendar.
    int32_t nGetCurrentTurn() const;
    // Start year + (start month + turn) / 12, truncating toward zero.
    int32_t nGetCurrentYear() const;
    // The year of month counter turn: start year + (start month + turn) / 12, truncating toward zero.
    int32_t nGetYearOfTurn(int32_t turn) const;
    // (start month + turn) % 12, with the sign of the sum.
    EMonth eGetCurrentMonth() const;
    // Stores turn held to 0..32,767.
    void SetCurrentTurn(int32_t turn);
    // The monthly step: the turn advances (stopping at 32,767) and every city-technique entity's
    // monthly change is reset.
    void TurnOperation();
    // ((m % 12) x 21,846) >> 16 rounded toward zero: months 0..2 give 0, .., 9..11 give 3.
    static ESeason eMonthToSeason(EMonth month);
    ESeason eGetCurrentSeason() const;
    // Texts in buffers of the ring string buffer (Shift-JIS).
    const char* strGetSeason() const;
    const char* strGetYear() const;
    // A year as the calendar prints it: "%u", a year before the common era as its magnitude after
    // the era's prefix.
    static const char* strYearText(int32_t year);
    const char* strGetYearNen() const;
    const char* strGetMonth() const;
    const char* strGetMonthGatsu() const;
    int32_t nGetPlayTime() const;
    // Stores the play time held to 0..2,147,483,647.
    void SetPlayTime(int32_t seconds);

    // Force order: the force acting in each of the 40 turn positions, -1 for an empty position.
    // The force at a position; 0 for a position of 40 or more.
    EForce eGetForceOrder(uint32_t position) const;
    // Ignored for a position of 40 or more; -1 is stored as is, any other force held to 0..39.
    void SetForceOrder(uint32_t position, EForce force);
    // Into the first empty position, unless the force is listed already or no position is empty.
    void AddToForceOrder(EForce force);
    // Out of its first position; later positions move one forward and position 39 becomes -1.
    void RemoveFromForceOrder(EForce force);

    // Flags and counters.
    void SetSenryakuKaisetsu2(int32_t index, int32_t on);
    int32_t IsSenryakuKaisetsu2(int32_t index) const;
    bool IsGetSenryakuKaisetsuFlag(uint32_t index) const;
    int32_t nGetHisakuNumber(int32_t index) const;
    void SetHisakuNumber(int32_t index, int32_t value);
    int32_t nGetUnionCounter() const;
    void SetUnionCounter(int32_t value);
    int32_t nGetForeignerAttackCounter() const;
    void SetForeignerAttackCounter(int32_t value);
    // Ends the union of forces: truces between members end or shorten by the union counter, then the
    // counter, the union field and every membership are cleared.
    void DissolveUnion(int32_t reason);

    // Petitions: six slots of the game block.
    bool AddPetitionOccured(EPetition petition);
    bool IsPetitionOccured(EPetition petition) const;
    bool IsPetitionSolved(EPetition petition) const;
    void SetPetitionSolved(EPetition petition);
    int32_t GetOccuredPetitionNum(int32_t solved) const;
    int32_t GetSolvedPetitionNum() const;
    void ClearPetitionOccuredAll();
    void ClearPetitionSolvedAll();
    EPetition eGetOccurPetition(uint32_t slot) const;
    int32_t IsGetSolveFlag(uint32_t slot) const;

private:
    // Whole seconds of the system clock.
    static uint32_t uiGetSystemSeconds();
    // Calls f on every table of the save image, in the image's order.
    template <class TSelf, class F>
    static void ForEachImageTable(TSelf& self, F&& f);

    CCityElement m_CityElement;
    CCityTypeElement m_CityTypeElement;
    CDistrictElement m_DistrictElement;
    CForceElement m_ForceElement;
    CGunzeiElement m_GunzeiElement;
    CItemElement m_ItemElement;
    CButaiElement m_ButaiElement;
    CKingdomElement m_KingdomElement;
    CPersonElement m_PersonElement;
    CRankElement m_RankElement;
    CActionUnitElement m_ActionUnitElement;
    CHouseElement m_HouseElement;
    CHouseDesignElement m_HouseDesignElement;
    CHisakuElement m_HisakuElement;
    CHeikaElement m_HeikaElement;
    CResultElement m_ResultElement;
    CSingleCombatCardElement m_SingleCombatCardElement;
    CSkillElement m_SkillElement;
    CTacticsElement m_TacticsElement;
    CTechnologyElement m_TechnologyElement;
    CNetUserCardElement m_NetUserCardElement;
    CNetUserItemElement m_NetUserItemElement;
    CNetUserHisakuElement m_NetUserHisakuElement;
    CNetUserPartsElement m_NetUserPartsElement;
    CNetUserCardGetElement m_NetUserCardGetElement;
    CNetHistoryElement m_NetHistoryElement;
    CNetRankingElement m_NetRankingElement;
    CNetCardElement m_NetCardElement;
    CNetItemElement m_NetItemElement;
    CNetPartsElement m_NetPartsElement;
    CNetComposeElement m_NetComposeElement;
    CBattekiExpeditionElement m_BattekiExpeditionElement;
    CBattekiTrainingElement m_BattekiTrainingElement;
    CBattekiPersonElement m_BattekiPersonElement;
    CTrophyElement m_TrophyElement;
    CKaisouDataKindElement m_KaisouDataKindElement;
    CKaisouDataElement m_KaisouDataElement;
    CPetitionElement m_PetitionElement;
    CMakeNameElement m_MakeNameElement;
    CMakePersonElement m_MakePersonElement;
    CPersonBiographyElement m_PersonBiographyElement;
    CMakeItemElement m_MakeItemElement;
    CItemBiographyElement m_ItemBiographyElement;
    CCityTechElement m_CityTechElement;
    CForeignerElement m_ForeignerElement;
    CForeignerGunzeiElement m_ForeignerGunzeiElement;
    CComboElement m_ComboElement;
    CForeignerCityElement m_ForeignerCityElement;
    CForeignerDistrictElement m_ForeignerDistrictElement;
    CForeignerForceElement m_ForeignerForceElement;
    CCityTechEntityElement m_CityTechEntityElement;
    CCampaignStageElement m_CampaignStageElement;
    CKizunaElement m_KizunaElement;
    CEventSaveDataElement m_EventSaveDataElement;

    SScenarioHeader m_ScenarioHeader;
    SGameBlock m_GameBlock;
    CNetUser m_NetUser;
    CNetUser2 m_NetUser2;
    CNetDeck m_NetDeck;
    CNetConfig m_NetConfig;
    uint32_t m_uiPlayTimeBase = 0;
};

// The one game-data object of the program, constant-initialised before any other static initialiser
// runs and kept for the whole run.
extern constinit CGameData g_GameData;

// The tables of the one game-data object, inline so that a lookup in a hot loop costs no call.
inline CCityElement* cGetCityElement() { return g_GameData.cGetCityElement(); }
inline CCityTypeElement* cGetCityTypeElement() { return g_GameData.cGetCityTypeElement(); }
inline CDistrictElement* cGetDistrictElement() { return g_GameData.cGetDistrictElement(); }
inline CForceElement* cGetForceElement() { return g_GameData.cGetForceElement(); }
inline CGunzeiElement* cGetGunzeiElement() { return g_GameData.cGetGunzeiElement(); }
inline CItemElement* cGetItemElement() { return g_GameData.cGetItemElement(); }
inline CButaiElement* cGetButaiElement() { return g_GameData.cGetButaiElement(); }
inline CKingdomElement* cGetKingdomElement() { return g_GameData.cGetKingdomElement(); }
inline CPersonElement* cGetPersonElement() { return g_GameData.cGetPersonElement(); }
inline CRankElement* cGetRankElement() { return g_GameData.cGetRankElement(); }
inline CActionUnitElement* cGetActionUnitElement() { return g_GameData.cGetActionUnitElement(); }
inline CHouseElement* cGetHouseElement() { return g_GameData.cGetHouseElement(); }
inline CHouseDesignElement* cGetHouseDesignElement() { return g_GameData.cGetHouseDesignElement(); }
inline CHisakuElement* cGetHisakuElement() { return g_GameData.cGetHisakuElement(); }
inline CHeikaElement* cGetHeikaElement() { return g_GameData.cGetHeikaElement(); }
inline CResultElement* cGetResultElement() { return g_GameData.cGetResultElement(); }
inline CSingleCombatCardElement* cGetSingleCombatCardElement() { return g_GameData.cGetSingleCombatCardElement(); }
inline CSkillElement* cGetSkillElement() { return g_GameData.cGetSkillElement(); }
inline CTacticsElement* cGetTacticsElement() { return g_GameData.cGetTacticsElement(); }
inline CTechnologyElement* cGetTechnologyElement() { return g_GameData.cGetTechnologyElement(); }
inline CNetUserCardElement* cGetNetUserCardElement() { return g_GameData.cGetNetUserCardElement(); }
inline CNetUserItemElement* cGetNetUserItemElement() { return g_GameData.cGetNetUserItemElement(); }
inline CNetUserHisakuElement* cGetNetUserHisakuElement() { return g_GameData.cGetNetUserHisakuElement(); }
inline CNetUserPartsElement* cGetNetUserPartsElement() { return g_GameData.cGetNetUserPartsElement(); }
inline CNetUserCardGetElement* cGetNetUserCardGetElement() { return g_GameData.cGetNetUserCardGetElement(); }
inline CNetHistoryElement* cGetNetHistoryElement() { return g_GameData.cGetNetHistoryElement(); }
inline CNetRankingElement* cGetNetRankingElement() { return g_GameData.cGetNetRankingElement(); }
inline CNetCardElement* cGetNetCardElement() { return g_GameData.cGetNetCardElement(); }
inline CNetItemElement* cGetNetItemElement() { return g_GameData.cGetNetItemElement(); }
inline CNetPartsElement* cGetNetPartsElement() { return g_GameData.cGetNetPartsElement(); }
inline CNetComposeElement* cGetNetComposeElement() { return g_GameData.cGetNetComposeElement(); }
inline CBattekiExpeditionElement* cGetBattekiExpeditionElement() { return g_GameData.cGetBattekiExpeditionElement(); }
inline CBattekiTrainingElement* cGetBattekiTrainingElement() { return g_GameData.cGetBattekiTrainingElement(); }
inline CBattekiPersonElement* cGetBattekiPersonElement() { return g_GameData.cGetBattekiPersonElement(); }
inline CTrophyElement* cGetTrophyElement() { return g_GameData.cGetTrophyElement(); }
inline CKaisouDataKindElement* cGetKaisouDataKindElement() { return g_GameData.cGetKaisouDataKindElement(); }
inline CKaisouDataElement* cGetKaisouDataElement() { return g_GameData.cGetKaisouDataElement(); }
inline CPetitionElement* cGetPetitionElement() { return g_GameData.cGetPetitionElement(); }
inline CMakeNameElement* cGetMakeNameElement() { return g_GameData.cGetMakeNameElement(); }
inline CMakePersonElement* cGetMakePersonElement() { return g_GameData.cGetMakePersonElement(); }
inline CPersonBiographyElement* cGetPersonBiographyElement() { return g_GameData.cGetPersonBiographyElement(); }
inline CMakeItemElement* cGetMakeItemElement() { return g_GameData.cGetMakeItemElement(); }
inline CItemBiographyElement* cGetItemBiographyElement() { return g_GameData.cGetItemBiographyElement(); }
inline CCityTechElement* cGetCityTechElement() { return g_GameData.cGetCityTechElement(); }
inline CForeignerElement* cGetForeignerElement() { return g_GameData.cGetForeignerElement(); }
inline CForeignerGunzeiElement* cGetForeignerGunzeiElement() { return g_GameData.cGetForeignerGunzeiElement(); }
inline CComboElement* cGetComboElement() { return g_GameData.cGetComboElement(); }
inline CForeignerCityElement* cGetForeignerCityElement() { return g_GameData.cGetForeignerCityElement(); }
inline CForeignerDistrictElement* cGetForeignerDistrictElement() { return g_GameData.cGetForeignerDistrictElement(); }
inline CForeignerForceElement* cGetForeignerForceElement() { return g_GameData.cGetForeignerForceElement(); }
inline CCityTechEntityElement* cGetCityTechEntityElement() { return g_GameData.cGetCityTechEntityElement(); }
inline CCampaignStageElement* cGetCampaignStageElement() { return g_GameData.cGetCampaignStageElement(); }
inline CKizunaElement* cGetKizunaElement() { return g_GameData.cGetKizunaElement(); }
inline CEventSaveDataElement* cGetEventSaveDataElement() { return g_GameData.cGetEventSaveDataElement(); }
