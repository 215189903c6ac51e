// The base of every strategy AI decision: the manager and district it decides for, the run of one
// decision, and the checks and estimates the decisions share.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CCity;
class CCityTech;
class CDistrict;
class CForce;
class CForeignerForce;
class CHisaku;
class CPerson;
class CStrategyAlgoManager;
class CTacMainBase;
enum EHouseDesignKind : int32_t;
enum EKensakuKind : int32_t;
enum ENaiseiPlan : int32_t;
enum ETransPlan : int32_t;

// The decisions of the strategy AI; each value is also the decision's slot in the manager.
enum ECommandAlgo : int32_t {
    COMMAND_ALGO_HORYO_SHOBATSU = 0,   // treatment of captives
    COMMAND_ALGO_HAIKA_SHOBATSU = 1,   // punishment of subordinates
    COMMAND_ALGO_KANSHAKU = 2,         // granting of ranks
    COMMAND_ALGO_HOUBI = 3,            // rewards
    COMMAND_ALGO_KAZOU = 4,            // stipend increases
    COMMAND_ALGO_KANKOKU = 5,          // surrender recommendations
    COMMAND_ALGO_SHUTSUJIN = 6,        // sorties
    COMMAND_ALGO_HISAKU_HATSUDOU = 7,  // secret-plan activation
    COMMAND_ALGO_KENSAKU = 8,          // search proposals
    COMMAND_ALGO_GIHOU_KENKYUU = 9,    // technique research
    COMMAND_ALGO_BUSSHI_KOUSHOU = 10,  // goods negotiation
    COMMAND_ALGO_DOUMEI = 11,          // alliance proposals
    COMMAND_ALGO_DOUMEI_ENCHOU = 12,   // alliance extensions
    COMMAND_ALGO_IDOU = 13,            // officer movement
    COMMAND_ALGO_YUSOU = 14,           // transport
    COMMAND_ALGO_TOUYOU_TANSAKU = 15,  // recruitment and search
    COMMAND_ALGO_SEIZOU = 16,          // weapon production
    COMMAND_ALGO_HAIZOKU = 17,         // officer assignment
    COMMAND_ALGO_KENSETSU = 18,        // construction
    COMMAND_ALGO_ZOUCHIKU = 19,        // facility extension
    COMMAND_ALGO_TETTAI_YOUSEI = 20,   // withdrawal requests
    COMMAND_ALGO_SHUUGEKI_YOUSEI = 21, // raid requests to foreign tribes
    COMMAND_ALGO_BUSSHI_KOUNYUU = 22,  // goods purchase
    COMMAND_ALGO_TOUBATSU = 23,        // subjugation of foreign tribes
    COMMAND_ALGO_NUM = 24,
};

class CStrategyBaseAlgo {
public:
    CStrategyBaseAlgo() = default;
    virtual ~CStrategyBaseAlgo() = default;
    CStrategyBaseAlgo(const CStrategyBaseAlgo&) = delete;
    CStrategyBaseAlgo& operator=(const CStrategyBaseAlgo&) = delete;

    // The decision itself, for the current district.
    virtual void Update(CTacMainBase* screen) = 0;

    // ---- Lifecycle and run ----
    // A null manager gives false and changes nothing; otherwise the manager is kept.
    bool bCreate(CStrategyAlgoManager* manager);
    // Nothing to free: the decision keeps nothing between runs.
    void Destroy() {}
    // Decides for district: keeps it as the current district and runs the decision on screen; the
    // integer is passed on by every caller and not used.
    void Update(CDistrict* district, CTacMainBase* screen, int32_t unused);

    CStrategyAlgoManager* pGetManager() const { return m_pManager; }
    CDistrict* pGetDistrict() const { return m_pDistrict; }
    // The current district's force; null without a district or force.
    CForce* pGetForce() const;

    // ---- Shared decision checks ----
    // The gates: T is the month counter, L the difficulty, K the game's random key, F the force.
    // T >= wakeTurn / max(1, L + 1).
    bool bCheckWakeTurn(int32_t wakeTurn) const;
    // Whether the difficulty lets the computer act this month: always while a player's ruler holds
    // rank 0, 1 or 2, in a player's district and in month 0; else when L >= (F + T + K) % 3.
    bool bCheckDifficulty() const;
    // Whether the force's standing lets it act: always with fewer than three forces, in a player's
    // district and in month 0; else when its rating >= (F + T + K) % 4.
    bool bCheckNaturalRank() const;
    // Secret-plan pacing: points >= tuning parameter 779, or T >= the last activation - 2 x rating - L + 9.
    bool bCheckHisakuDifficultyNaturalRank() const;
    // T has reached the force's earliest turn for its next secret-plan attempt.
    bool bCheckHisakuWakeTurn() const;
    // The district's conquest plan 0..3 is allowed by the matching flag.
    bool bCheckKouryakuPlan(int32_t p0, int32_t p1, int32_t p2, int32_t p3) const;
    // Delegation: always true for a computer district; a player's district needs the domestic plan.
    bool bCheckPlayerIninNaiseiPlan(ENaiseiPlan plan) const;
    // The same for production: one of plans 8..12, or with flag 0 also plan 2 or 3.
    bool bCheckPlayerIninNaiseiPlanSeizou(int32_t flag) const;
    // The same for transport: the district's transport plan is plan.
    bool bCheckPlayerIninYusouPlan(ETransPlan plan) const;
    // The district's gold covers cost and the gold the force's pending requests will need.
    bool bCheckEnoughMoney(int32_t cost) const;
    // The district's gold plus the month's balance (the given one, else the district's own) covers cost.
    bool bCheckEnoughExtraMoney(int32_t cost, const int32_t* balance) const;
    // Officers (tuning parameter 116), else gold (117), food (118) and soldiers (118 again).
    bool bCheckResource() const;
    // Some officer of the force who can take an order has the plan's search skill.
    bool bExistBushouEnableOrderAndHasKensakuSkill(EHisaku plan, const CForce* force) const;
    // The city's first empty facility slot; -1 when none.
    EHouse eGetAkichi(const CCity* city) const;
    // The cities the force may aim sorties at, by its aim (every city once off the historical course);
    // aims 1 and 2 append after the count given. out has room for 40.
    void GetShutsujinTargetCity(const CForce* force, ECity* out, int32_t& count) const;
    // One of the force's officers is on a diplomacy unit (toward target or foreignTarget when given;
    // with purposeFlag, only for an alliance proposal or a surrender recommendation).
    bool bExistShishaUnit(const CForce* force, const CForce* target, const CForeignerForce* foreignTarget,
                          int32_t purposeFlag) const;
    // The turns an envoy of the force needs from its ruler's city to city; 0 when either is missing.
    int32_t nGetIdouNeedTurn(const CCity* city, const CForce* force) const;
    // The city's officers who can take an order and hold skill 18 or 19.
    int32_t nGetGunshiOrKibouEnableOrderPersonNum(CCity* city) const;
    // One of list[0..n) exists and has the skill.
    bool bIsAnyPersonHasSkill(const EPerson* list, int32_t n, ESkill skill) const;
    // One of the city's six neighbours belongs to a force other than force (cities of no force aside).
    bool bCheckNearbyOtherForce(const CForce* force, const CCity* city) const;

    // ---- Secret-plan and search points ----
    // The plan points the force holds back for battle plans: the best battle-plan point of the staff
    // officer of the force's first army that has one, plus the best battle-plan point among the plans
    // the force can afford. 0 for a null force.
    int32_t nCalcReservedHisakuPoint(const CForce* force) const;
    // Whether the force can pay the officer's point for plan and still keep the largest search cost of
    // the plan over every serving officer of its cities and the reserve; the four values are written to
    // the non-null out-parameters (0 when false for a missing force, plan or officer).
    bool bCheckHisakuPoint(const CForce* force, EHisaku plan, const CPerson* officer, int32_t* stock, int32_t* point,
                           int32_t* searchMax, int32_t* reserved) const;
    // Activates the strategic plan for a computer district (the transport decision's plan 4, with the
    // soldiers it moves and the transport time in turns): 1 after an activation or when a condition
    // stops it, 0 for a null plan or when the plan cannot be afforded (then the force makes its next
    // attempt no earlier than the next month).
    int32_t DecideHisakuHatsudou(CTacMainBase* tac, CForce* force, const CHisaku* plan, int32_t soldiers,
                                 int32_t turns);
    // Whether the force can pay the officer's search of the kind for its active plan and keep the
    // reserve; false without a force, officer or active plan.
    bool bCheckKensakuPoint(const CForce* force, const CPerson* officer, EKensakuKind kind) const;
    // Whether search candidate i ranks before j: the higher primary value, then (when useSecondary) the
    // higher secondary value, then the later service start, then the lower officer number; false when
    // either officer is missing.
    static bool bCheckKensakuPriority(int32_t i, int32_t j, const EPerson* persons, const int32_t* primary,
                                      const int32_t* secondary, int32_t useSecondary);
    // Has the best affordable search of the plan's own kind made for the force's active plan, which
    // must be plan; nothing in the player's district or once a search was made under the plan.
    void DecideKensaku(CForce* force, const CHisaku* plan);
    // Picks the best of the n candidates of one search kind that the force can afford (keeping the
    // reserve when useReserve): the highest probability, then (except kind 0) power, then the later
    // service start, then the lower number. False when none is left or the force or list is missing.
    bool bCheckKensakuSub(const CForce* force, EKensakuKind kind, int32_t n, const EPerson* persons,
                          const EKensakuKind* kinds, const int32_t* power, const int32_t* probability,
                          const int32_t* cost, EPerson& chosen, int32_t useReserve) const;
    // Whether a city of the current district's force has low defences (0 up to below tuning
    // parameter 778) and fewer soldiers than the strongest enemy garrison it watches.
    bool bCheckMeikou() const;

    // ---- Search commits and the talent need ----
    // Up to three search candidates: officer, kind, success chance, point cost and power each.
    struct SKensakuCandidates {
        static constexpr int32_t kMax = 3;
        int32_t nCount;
        EPerson aePerson[kMax];
        EKensakuKind aeKind[kMax];
        int32_t anProb[kMax];
        int32_t anCost[kMax];
        int32_t anPower[kMax];
    };
    // The current district's search candidates for the force's active plan (each entry reset first,
    // then drawn with the month's keyed seed); their count, 0..3; 0 without a district.
    int32_t nListKensaku(SKensakuCandidates& list) const;
    // Commits one search of the kind by officer for the force's active plan (the record's entry 0,
    // sent from the officer's city with a seed keyed by the force's plan points); nothing when the
    // officer or the force is missing.
    void ExecuteKensaku(EKensakuKind kind, EPerson officer, int32_t power, int32_t probability, int32_t cost,
                        CForce* force);
    // Whether the current district needs talent: among the serving officers of its front-line cities
    // (of every city while its force is at war and runs plan 0), enough are unhappy (tuning
    // parameter 1179) or useful and wavering (1178); loyalty limits 100 and tuning parameter 1177.
    bool bCheckKyuuzai() const;
    // Whether other's running plan is one a seal answers: aimed at force with at least 2 months to run,
    // and plan 1, 2, 20 or 22, plan 6 when withZetsudou, plan 23 while force has a technology above
    // level 0, or plan 24 while a city of force has a city technology enabled.
    bool bCheckFuuinTarget(const CForce* force, const CForce* other, int32_t withZetsudou) const;

    // ---- Weapon needs and strength estimates ----
    // The count of arm the city still lacks (0 or less: nothing), with extra strength the caller adds
    // and planned[0..6] the arms it already means to add (null: none); 0 for an arm above 6.
    int32_t nCalcNeedHeisouNum(EHeisou arm, const CCity* city, int32_t extra, const int32_t* planned) const;
    // The seven arms' formulas; 0 for a null city (and for a null planned in arms 2 and 4).
    int32_t nCalcNeedShoushaNum(const CCity* city, int32_t extra, const int32_t* planned) const;
    int32_t nCalcNeedTousekiNum(const CCity* city, int32_t extra, const int32_t* planned) const;
    int32_t nCalcNeedJuusouNum(const CCity* city, int32_t extra, const int32_t* planned) const;
    int32_t nCalcNeedOotateNum(const CCity* city, int32_t extra, const int32_t* planned) const;
    int32_t nCalcNeedKogaiNum(const CCity* city, int32_t extra, const int32_t* planned) const;
    int32_t nCalcNeedSenshaNum(const CCity* city, int32_t extra, const int32_t* planned) const;
    int32_t nCalcNeedRendoNum(const CCity* city, int32_t extra, const int32_t* planned) const;
    // Some front-line city of the force lacks the arm.
    bool bCheckFrontNeedHeisou(EHeisou arm, const CForce* force, int32_t extra, const int32_t* planned) const;
    // The city lacks some arm.
    bool bCheckNeedHeisou(const CCity* city, int32_t extra, const int32_t* planned) const;
    // The tuning parameter naming how many officers a strength estimate counts.
    static constexpr int32_t kParamEstimateOfficers = 53;
    // The soldiers the city's x officers who command most can command together.
    int32_t nGetShikiHeiryokuSumUpperX(const CCity* city, int32_t x) const;
    // The same for x and for y officers, from one reading of the officers' command.
    void GetShikiHeiryokuSumsUpper(const CCity* city, int32_t x, int32_t y, int32_t& sumX, int32_t& sumY) const;
    // The largest offence and defence strength of the city: its best (tuning parameter 53) officers'
    // command (any number when useOfficers is 0), at most 30,000 each, plus tuning parameter 1172 or 1173.
    int32_t nCalcMaxOffenceSenryoku(const CCity* city, int32_t useOfficers) const;
    int32_t nCalcMaxDeffenceSenryoku(const CCity* city, int32_t useOfficers) const;
    // The largest defence strength of a city whose best (tuning parameter 53) officers command
    // commanded together.
    static int32_t nMaxDeffenceSenryokuOf(int32_t commanded);

    // ---- Facility shortages and the facility to give up ----
    // need[k], shortage[k] and levelShortfall[k] are filled for the eight facility kinds: whether the
    // city technology requires kind k, how many kind-k facilities it still lacks (0 or less: none) and
    // how far the levels of the city's kind-k facilities stay below the required level.
    // The city's first troop-arm city technology (type 2) by priority and its shortages; tech null
    // when the city holds none.
    void GetFusokuShisetsuNumForHeikaCityTech(CCity* city, CCityTech*& tech, int32_t* need, int32_t* shortage,
                                              int32_t* levelShortfall) const;
    // The same for the city's first front city technology.
    void GetFusokuShisetsuNumForFrontCityTech(CCity* city, CCityTech*& tech, int32_t* need, int32_t* shortage,
                                              int32_t* levelShortfall) const;
    // The city technologies that matter for the city (list of 37, -1 past count) in priority order.
    // Mode 0: the largest shortages over all of them (the smallest int where none requires the kind);
    // mode 1: only the first one not enabled that lacks a facility, with its own shortages.
    void GetFusokuShisetsuNumForCityTech(CCity* city, ECityTech* list, int32_t& count, int32_t* need,
                                         int32_t* shortage, int32_t* levelShortfall, int32_t mode) const;
    // The manager's front city technologies of the city (37 entries) and their count; 0 without a city.
    void nGatherFrontCityTech(CCity* city, ECityTech* list, int32_t& count) const;
    // The city holds a troop-arm city technology.
    bool bCheckCityTechForHeika(CCity* city) const;
    // False when a facility of the kind must stay for one of list[0..n).
    bool bCheckKeepCityTech(CCity* city, EHouseDesignKind kind, const ECityTech* list, int32_t n) const;
    // The district's cities with at least two academies (built or being built), best first (list of 40).
    void GetKenkyuuKouhoCity(ECity* list, int32_t& count);
    // Whether the force needs no more academies (allTechMaxed: a known answer to "every technology
    // at its maximum", null to work it out).
    bool bCheckGijutsusyoFuyou(CForce* force, CCity* city, const int32_t* allTechMaxed) const;
    // perKind[0..8): the city's facilities of each kind with an extension under way.
    void GetZouchikuShisetsuNum(CCity* city, int32_t* perKind) const;
    // How many more plot offices still raise the force's monthly plan-point recovery; 0 without a
    // force or without a positive step.
    int32_t nGetHisakuPRecoverYochi(CForce* force) const;
    // The district's share of the food recruiting costs.
    int32_t nCalcBoheijoEffectToFood() const;
    // Chooses the facility of the cities to tear down for a new one of kind, protected according to
    // the importance level; house -1 and 0 when none may go. disused is 1 when the facility is of no
    // use any more. a, b and c are not consulted. Returns the length of the ranked list.
    int32_t nGetDisusedHouse(const ECity* cities, int32_t nCities, EHouseDesignKind kind, int32_t level,
                             EHouse& house, int32_t& disused, const int32_t* a, const int32_t* b,
                             const int32_t* c);

    // ---- Construction commits ----
    // Commits the construction of design at house and tells whether the house now holds the design:
    // a commit that refused (a missing house, design or district) does not count as a construction.
    bool bCommitKensetsu(EHouse house, EHouseDesign design);

    // ---- Diplomacy: envoys, alliance proposals and extensions, foreign tribes ----
    // Room of an envoy candidate list, of a force list, and the travel table of foreign forces.
    static constexpr int32_t kGaikouPersonMax = 1500;
    static constexpr int32_t kGaikouForceMax = 40;
    static constexpr int32_t kGaikouForeignerMax = 6;
    // The officers of the force who can take an order in the cities of its managed districts that
    // have reached their AI wait turn and can spare officers (out has room for kGaikouPersonMax).
    void GetGaikouPerson(EPerson* out, int32_t& n, const CForce* force) const;
    // The provisional envoy: list[0..n) sorted in place by politics (ascending) then officer number
    // (descending); the last one, or null for an empty list or a missing record.
    CPerson* pcDecideGaikouTempPerson(EPerson* list, int32_t n) const;
    // The envoy for target from list[0..n) (sorted first when sortAlways, or sortForPlayer and target
    // is a player's force): from the end, skipping (and dropping from n) those whom a computer
    // target's ruler hates; reference: prefer the nearest of those whose politics is close to his.
    // Null when none.
    CPerson* pcGetGaikouPerson(EPerson* list, int32_t& n, CForce* target, int32_t sortForPlayer, int32_t sortAlways,
                               const CPerson* reference) const;
    // The envoy for an alliance proposal (extension 0) or extension (1) to target.
    CPerson* pcDecideDoumeiKanrenPerson(EPerson* list, int32_t& n, CForce* target, int32_t extension) const;
    // Whether one of list[0..n) is a player's force (proposals only) or ruled by a favourite of the
    // force's ruler, or else the force's rating is 3.
    bool bCheckDoumeiKanrenBaseConditionCheckExecute(const EForce* list, int32_t n, const CForce* force,
                                                     int32_t extension) const;
    // Whether the force proposes an alliance (extension 0) or an extension (1) this month: fills its
    // enemy neighbours, the targets and the envoy candidates (room 40, 40, kGaikouPersonMax).
    bool bCheckDoumeiKanrenExecute(EForce* nearList, int32_t& nNear, EForce* targets, int32_t& nTargets,
                                   EPerson* envoys, int32_t& nEnvoys, CForce* force, int32_t extension) const;
    // Which targets a proposal keeps: 0 or 1 all, 2 the player's forces only, 3 computer forces only.
    int32_t nDecideUserListupTargetForceDecideDoumei(const EForce* targets, int32_t n, const CForce* force) const;
    // The force the proposal (or extension) goes to, the best candidate tried first; null when none
    // would settle on it with this envoy.
    CForce* pcDecideDoumeiKanren(EForce* nearList, int32_t& nNear, EForce* targets, int32_t& nTargets, CForce* force,
                                 CPerson* envoy, int32_t extension) const;
    // Orders the foreign forces list[0..n) for a request of the force: the nearest first, then the
    // friendliest, then by number; term[f][c] gets foreign force f's travel turns from city c.
    void SortFForceFGaikou(const CForce* force, EForeignerForce* list, int32_t n,
                           int32_t (*term)[kGaikouForceMax]) const;
    // Orders envoy candidates list[0..n) for the foreign force: the shortest travel first, then the
    // best politics (skill 9 counting 10 more), then by number.
    void SortPersonFGaikou(const CForeignerForce* foreign, EPerson* list, int32_t n,
                           int32_t (*term)[kGaikouForceMax]) const;
    // Sends envoy to target: the diplomacy commit from the envoy's city with the travel turns to the
    // target's ruler, the purpose, the supply kind and the city a request is about (-1: none). False,
    // and nothing committed, without the envoy, his city or the target.
    bool bExecuteGaikou(CPerson* envoy, CForce* target, int32_t purpose, int32_t supplyKind,
                        int32_t requestCity = kNoIndex);
    // One run of the alliance proposal (extension 0, purpose 0) or extension (1, purpose 6) for the
    // current district: the check, the provisional envoy, the target, the envoy, the commit.
    void UpdateDoumeiKanren(int32_t extension, int32_t purpose);

    // ---- AI permission turns of cities ----
    // Sets the city's AI permission turn to min(month counter + delay, 2,047): delay 0 for a city that
    // has just acted, 1 for one held back a month. Nothing for a null city.
    static void SetAlgoPermissionTurn(CCity* city, int32_t delay);
    // The month counter has reached the city's AI permission turn; false for a null city.
    static bool bIsAlgoPermitted(const CCity* city);

    // ---- Bounded officer lists and the judgement verdicts ----
    // Appends person to list[0..capacity) while there is room; false (list unchanged) when full.
    static bool bAppendPerson(EPerson* list, int32_t& count, int32_t capacity, EPerson person);
    // Commits the verdict (1 execute, 0 release or dismiss) given in city for list[0..count), in
    // judgement records of at most 1,300 officers each, in list order.
    static void CommitShobatsu(const EPerson* list, int32_t count, int32_t verdict, ECity city);

    // ---- Requests to foreign tribes ----
    // Some army in use of the force marches on the city; false for a null force or city.
    bool bExistGunzeiTargetingCity(const CForce* force, const CCity* city) const;
    // The envoy value of an officer to a foreign tribe: his politics, plus 10 with skill 9; 0 for null.
    static int32_t nCalcIminzokuEnvoyValue(const CPerson* person);

protected:
    CStrategyAlgoManager* m_pManager = nullptr;
    CDistrict* m_pDistrict = nullptr;
};
