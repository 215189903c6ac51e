// The card mode's server data: what the online core keeps of the player's card-mode data and match
// history, from which it refreshes the online user records (least form: the fields those refreshes
// and the card catalogue read; nothing on this machine fills it from the online services).
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

// One slot of the server data's match history ring.
struct SNetSrvHistory {
    static constexpr uint32_t kNameBytes = 17;

    uint8_t byUsed = 0;    // 0: an empty slot, which ends the history
    uint8_t byHidden = 0;  // non-zero: the match is not shown
    char szName[kNameBytes] = {};  // the opponent's name (zero-terminated within the bytes)
    // The match time in local time; a time that is not a valid date and clock time cannot be shown.
    int32_t nYear = 0;
    int32_t nMonth = 0;
    int32_t nDay = 0;
    int32_t nHour = 0;
    int32_t nMinute = 0;
    int32_t nSecond = 0;
    uint16_t wValue = 0;   // copied into the history record as it stands
    uint8_t byResult = 0;  // 0 defeat, 1 victory, 2 draw
    uint8_t byValue = 0;   // copied into the history record as it stands
    uint32_t uiUserId = 0; // the opponent's user id
};

// The card mode's server data as the save file keeps it, 34,552 bytes (the user's 1,024 card records
// of 24 bytes, the deck being edited, 20 battle-history records of 408 bytes and the remaining fields),
// carried byte for byte.
struct _SNetCsSrvData : TRawRecord<34552> {};

class CNetSrvData {
public:
    static constexpr uint32_t kRecordCardBytes = 44;
    static constexpr uint32_t kDeckCards = 6;
    static constexpr uint32_t kHistorySlots = 20;
    static constexpr uint32_t kCardGetNum = 1024;

    constexpr CNetSrvData() = default;

    // The number of the campaign now running (compared with a card's campaign number).
    int32_t nGetCampaign() const { return m_nCampaign; }
    void SetCampaign(int32_t n) { m_nCampaign = n; }
    // Whether the card mode's campaign period is running.
    bool isCampaignPeriod() const { return m_bCampaignPeriod; }
    void SetCampaignPeriod(bool running) { m_bCampaignPeriod = running; }

    // The card-get flag of card number n (set once the player has obtained a card of that kind):
    // 0 for n outside 0..1023. Nothing on this machine sets a flag but the tests.
    uint8_t bCardGet(int32_t n) const
    {
        return static_cast<uint32_t>(n) < kCardGetNum ? m_abyCardGet[n] : 0;
    }
    void SetCardGet(int32_t n, bool got)
    {
        if (static_cast<uint32_t>(n) < kCardGetNum) {
            m_abyCardGet[n] = got ? 1 : 0;
        }
    }

    // The player's card-mode data.
    uint8_t m_abyRecordCard[kRecordCardBytes] = {};  // record card data, in the user record's layout
    int32_t m_nCardNum = 0;
    int32_t m_nCardLimit = 0;
    int32_t m_nPlayPoint = 0;
    int32_t m_nMaxPlayPoint = 0;
    int32_t m_nDeckNum = 0;                   // cards in the main deck (those past it are none)
    int16_t m_anDeckCard[kDeckCards] = {};    // the card kind of each main-deck card
    int32_t m_nRank = 0;                      // the player's position in the overall ranking
    int32_t m_nPoint = 0;
    uint8_t m_byNotice = 0;
    uint8_t m_byAnniversary = 0;

    // The rank as last written back, and how often the data has been written back.
    int32_t m_nSavedRank = 0;
    uint32_t m_uiWriteCount = 0;

    // The match history ring and the slot the next match is written to.
    SNetSrvHistory m_aHistory[kHistorySlots] = {};
    uint32_t m_uiHistoryPos = 0;

    // The current server data in its save form: replaced by a loaded card-data file, copied to write one.
    void SetData(const _SNetCsSrvData& data) { m_Data = data; }
    const _SNetCsSrvData& GetData() const { return m_Data; }

private:
    int32_t m_nCampaign = 0;
    bool m_bCampaignPeriod = false;
    uint8_t m_abyCardGet[kCardGetNum] = {};
    _SNetCsSrvData m_Data{};
};

// The one server data of the program.
extern constinit CNetSrvData g_NetSrvData;

CNetSrvData* pGetNetSrvData();
