// The foreign-tribe negotiation dialog: the player, whose envoy has reached a foreign tribe, chooses
// the service to ask for (a raid on a city, the withdrawal of the tribe's army, hired soldiers or bought
// food) at the tribe's price, or breaks the negotiation off.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/diplomacy/foreigner_gaikou.h"
#include "ui/dialogs/strategy_cmd_dialog.h"

class CCity;
class CDistrict;
class CFontSprite;
class CForce;
class CForeignerForce;
class CImageSprite;
class CParamView2;
class CPerson;
class CQuorNarButton;
class CQuorStrNarButton;
class CQuorSurface;

// The four services, raid, withdrawal, hiring and food (purposes 8-11).
inline constexpr int32_t kForeignerServiceNum = 4;
inline constexpr int32_t kForeignerServiceFirst = 8;

// What the dialog knows of the visit: the tribe, its chief, the envoy's side, the prices and the
// cities the tribe can raid.
struct SForeignerGaikouParties {
    CForeignerForce* pTribe;
    CPerson* pChief;
    CPerson* pEnvoy;
    CForce* pEnvoyForce;
    CDistrict* pEnvoyDistrict;
    CPerson* pRuler;      // the ruler of the envoy's force
    CCity* pRulerCity;    // where that ruler is
    int32_t anPrice[kForeignerServiceNum];
    int32_t nHired;       // soldiers a hiring brings
    int32_t nBought;      // food a purchase brings
    ECity aeCity[40];     // the cities the tribe can raid against the envoy's force
    int32_t nCityCount;
};
// Looks the visit up and prices the services; false (the parties as far as found) without the tribe,
// the envoy or the envoy's force.
bool bLookUpForeignerGaikouParties(CForeignerForce* tribe, CPerson* envoy, SForeignerGaikouParties& out);
// Why a service cannot be asked for: its message (0: it can).
int32_t nGetForeignerServiceDisableMsg(int32_t service, const SForeignerGaikouParties& parties);

class CForeignerGaikouKousyouCmdDialog : public CStrategyBaseCmdDialog2 {
public:
    // Ids after the dialog's: the break-off button, then the four service buttons.
    static constexpr uint32_t kBreakOffId = 2;
    static constexpr uint32_t kServiceId = 3;
    static constexpr int32_t kMsgKeyGuide = 7245;
    static constexpr int32_t kMsgBreakOff = 11405;

    CForeignerGaikouKousyouCmdDialog() = default;
    ~CForeignerGaikouKousyouCmdDialog() override;

    // Nothing when either is null; else the parties, prices and raidable cities.
    void SetParam(CForeignerForce* tribe, CPerson* envoy);
    // The chosen service, its city, its price and its second amount into words 0-3.
    void GetData(SForeignerGaikouData& data) const;

    void Open() override;
    void Close() override;
    void CreateButton() override;
    void DeleteButton() override;
    void UpdateAll() override;
    void SetVisible(int32_t visible) override;
    void EventHandle(SEventRecord& record) override;
    void EnterCancelButton() override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    // L2: the information window on the player's ruler's city (Information).
    int32_t on_l2_down(EVENT_DATA* event) override;

    const SForeignerGaikouParties& rGetParties() const { return m_Parties; }
    CQuorNarButton* pcGetService(int32_t i) const {
        return i >= 0 && i < kForeignerServiceNum ? m_apcService[i] : nullptr;
    }
    CQuorStrNarButton* pcGetBreakOff() const { return m_pcBreakOff; }
    CFontSprite* pcGetText(int32_t i) const { return i >= 0 && i < 3 ? m_apcText[i] : nullptr; }

private:
    void CreateParam();
    void CreateSprite();
    void CreateFontSprite();
    void UpdateParam();
    void UpdateSprite();
    void UpdateFontSprite();
    // name, then caption and value in their colours, drawn over the sprite's cleared surface.
    static void DrawCaptionedLine(CFontSprite* sprite, const char* name, const char* caption, const char* value,
                                  int32_t valueColour);
    void UpdateButton();
    bool bSelectAttackCity();
    // Hides the dialog, runs the information window on the player's ruler's city and shows the dialog
    // again with the focus where it was.
    void Information();
    void DeleteSprites();

    CQuorNarButton* m_apcService[kForeignerServiceNum] = {};
    CQuorSurface* m_apcPicture[kForeignerServiceNum * 6] = {};
    CQuorStrNarButton* m_pcBreakOff = nullptr;
    CParamView2* m_pcGold = nullptr;
    CImageSprite* m_apcImage[8] = {};
    CFontSprite* m_apcText[3] = {};
    SForeignerGaikouParties m_Parties{};
    bool m_bParties = false;
    int32_t m_ePurpose = -1;
    ECity m_eCity = static_cast<ECity>(-1);
    int32_t m_nReady = 0;
};

// The city to raid, chosen on the middle map among the selectable rows of the 40 (one, confirmed);
// -1 when the choice is cancelled.
int32_t nSelectForeignerAttackCity(const bool (&selectable)[40]);
