// The online ranking client the manager holds while the online service is open. Least form until the
// ranking client is built: the held flag and the discard.
#pragma once

class COnlineRanking {
public:
    constexpr COnlineRanking() = default;

    // Whether a ranking was fetched and is held (the ranking scene sets it once it has one).
    bool isHeld() const { return m_bHeld; }
    void SetHeld(bool held) { m_bHeld = held; }
    // Discards the held ranking; recorded ("COnlineRanking::DiscardRanking").
    void DiscardRanking();

private:
    bool m_bHeld = false;
};
