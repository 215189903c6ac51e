// The announcement scene of the online mode's start: the operator's login message shown once per
// announcement number, then the name question for a player who has none.
#pragma once

#include <cstdint>

#include "online/scenes/online_base_view.h"

// The announcements' flags.
enum eONLINE_SCENE_ANNOUNCE_FLAG : int32_t {
    ONLINE_SCENE_ANNOUNCE_FLAG_SHOW = 1,
    ONLINE_SCENE_ANNOUNCE_FLAG_NAME = 2,
    ONLINE_SCENE_ANNOUNCE_FLAG_REFUSED = 4,
};

class COnlineSceneAnnounceView : public COnlineBaseView {
public:
    // The online configuration entry whose low 8 bits are the announcement number.
    static constexpr int32_t kAnnouncementEntry = 85;
    static constexpr uint32_t kTextBytes = 3001;

    COnlineSceneAnnounceView();
    ~COnlineSceneAnnounceView() override;

    // What is to be shown, read from the delivered data and the card data (the number last shown
    // becomes the current one), the view and the frame.
    void Open() override;
    void Close() override;
    // The announcement window and the name window as the flags ask, between the screen's fades.
    void DoModal() override;

    int32_t GetOnlineSceneAnnounceFlag(eONLINE_SCENE_ANNOUNCE_FLAG flag) const { return m_nFlags & flag; }
    const char* pszGetText() const { return m_szText; }

    // The announcement number: the low 8 bits of the configuration's entry (0 when it is missing).
    static uint8_t byAnnouncementNumber();
    // Where a window of size stands in a scene at absolute position origin: centred on the screen.
    static CNPOINT ptCentred(const CNPOINT& screen, const CNPOINT& size, const CNPOINT& origin);

private:
    // Steps 1 to 5 of the scene's start: the flags, the text, the number last shown.
    void Read();
    void ShowAnnouncement(uint32_t id, uint32_t priority);
    void AskName(uint32_t id, uint32_t priority);

    CView* m_pcSceneView = nullptr;
    int32_t m_nFlags = 0;
    char m_szText[kTextBytes] = {};
};
