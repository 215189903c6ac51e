// The home scene of the online mode. Least form: it shows nothing of its own; decide opens the
// battle-type menu, the leave button leaves the mode (back one entry), and the run script's next
// line presses one of the two.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"

// The home scene's flags.
enum eONLINE_SCENE_USER_FLAG : int32_t {
    ONLINE_SCENE_USER_FLAG_GET_CARD = 2,  // a card draw is pending: the acquisition comes next
};

class COnlineSceneUserView : public COnlineBaseView {
public:
    void Open() override;
    void Close() override;
    void Update(float seconds) override;
    // Own home: the battle-type menu pushed.
    void EnterDecideButton() override;
    // Leaves the mode: back one entry, the input loop cancelled.
    int32_t on_rd_up(EVENT_DATA* event) override;
    int32_t isSkip() const override { return GetOnlineSceneUserFlag(ONLINE_SCENE_USER_FLAG_GET_CARD); }
    int32_t GetOnlineSceneUserFlag(eONLINE_SCENE_USER_FLAG flag) const { return m_nFlags & flag; }
    // Whether the home is the local player's.
    bool isUser() const;

private:
    int32_t m_nFlags = 0;
    int32_t m_nAnswered = 0;
};
