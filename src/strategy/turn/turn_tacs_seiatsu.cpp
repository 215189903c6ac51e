// The presentation of a city taken without a battle: the city blinks in the force's colours with a
// sound; the player's force also sees the taken-city picture, with the music muted, before the
// narration.
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "sound/sound_manager.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/turn_tacs.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace {

constexpr int32_t kSeiatsuSeOther = 21;
constexpr int32_t kSeiatsuSePlayer = 126;
constexpr int32_t kSeiatsuSeCancelType = 3;
constexpr int32_t kSeiatsuSeFade = 500;
constexpr int32_t kSeiatsuMessage = 5357;
constexpr int32_t kSeiatsuBlinkCount = 5;
constexpr int32_t kSeiatsuPictureGroup = 125;
constexpr int32_t kSeiatsuPartGroup = 252;
constexpr int32_t kSeiatsuPart = 4534;
constexpr uint32_t kSeiatsuSpritePriority = 0x7FFFFFF0u;
constexpr int32_t kSeiatsuBlendMs = 2000;
constexpr int32_t kSeiatsuTapWait = 200;  // in 10 ms

// The colour of the part's sprite t ms into the blend: each of R, G, B, A goes from
// (128, 128, 128, 64) to (64, 64, 64, 64) as start x (2,000 - t)^2 + end x (4,000,000 - (2,000 - t)^2),
// over 4,000,000; packed as 0xAARRGGBB.
uint32_t uiSeiatsuBlendColour(int32_t t) {
    const int32_t rest = kSeiatsuBlendMs - (t < 0 ? 0 : t > kSeiatsuBlendMs ? kSeiatsuBlendMs : t);
    const int32_t weight = rest * rest;
    constexpr int32_t kWhole = kSeiatsuBlendMs * kSeiatsuBlendMs;
    const auto channel = [&](int32_t from, int32_t to) {
        return static_cast<uint32_t>((from * weight + to * (kWhole - weight)) / kWhole) & 0xFFu;
    };
    return channel(64, 64) << 24 | channel(128, 64) << 16 | channel(128, 64) << 8 | channel(128, 64);
}

// The taken-city part centred on the screen, blended over two seconds, then a wait for a tap of at
// most two seconds.
void ShowSeiatsuPicture() {
    CPartsMgr* parts = pGetPartsMgr();
    if (parts != nullptr) {
        parts->Load(static_cast<EG1T>(kSeiatsuPictureGroup), -1, nullptr);
        parts->Load(static_cast<EG1T>(kSeiatsuPartGroup), -1, nullptr);
    }
    CREGION source;
    CQuorSurface* surface =
        parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(kSeiatsuPart), &source) : nullptr;
    CQuorSprite sprite;
    if (surface != nullptr) {
        CNPOINT screenSize{1280, 720};
        if (CWindowSystem* windows = g_SystemManager.pGetWindowSystem()) {
            screenSize = windows->ptGetScreenSize();
        }
        sprite.bCreate(surface, kSeiatsuSpritePriority, nullptr, static_cast<DRAW_TYPE>(0));
        sprite.SetSrcRegion(source);
        sprite.SetArea(CREGION((screenSize.x - source.width) / 2, (screenSize.y - source.height) / 2, source.width,
                               source.height));
        sprite.SetVisible(1);
        sprite.bAddToManager();
    }
    const uint32_t start = uiOSGetTimeMs32();
    for (uint32_t t = 0; t < static_cast<uint32_t>(kSeiatsuBlendMs); t = uiOSGetTimeMs32() - start) {
        sprite.SetColour(uiSeiatsuBlendColour(static_cast<int32_t>(t)));
        DefaultRenderScene();
    }
    sprite.SetColour(uiSeiatsuBlendColour(kSeiatsuBlendMs));
    DefaultRenderScene();
    bInpWaitWithRender(kSeiatsuTapWait);
    if (sprite.isCreated()) {
        sprite.Destroy();
    }
    if (parts != nullptr) {
        parts->UnLoad(static_cast<EG1T>(kSeiatsuPictureGroup), -1, nullptr);
        parts->UnLoad(static_cast<EG1T>(kSeiatsuPartGroup), -1, nullptr);
    }
}

}  // namespace

void DoSeiatsuOpe(const CForce* force, const CCity* city, CTacMainBase*& screen) {
    if (force == nullptr || city == nullptr) {
        return;
    }
    const bool player = force->IsPlayers();
    const int32_t volume = sndmgrGetVolumeBGM();
    int32_t effect = kSeiatsuSeOther;
    if (player) {
        effect = kSeiatsuSePlayer;
        sndmgrSetVolumeBGM(0);
    }
    if (screen != nullptr) {
        screen->SetUIVisible(0, 0, 0, 0, 1);
        screen->UpdateUI();
        SCityColor colours[CTacMainBase::kCityNum] = {};
        const int32_t c = city->eGetNumber();
        if (c >= 0 && c < CTacMainBase::kCityNum) {
            colours[c] = GetForceCityColour(force->eGetNumber());
        }
        screen->BlinkCities2(colours, kSeiatsuBlinkCount, 0, 0);
    }
    const int32_t slot = sndmgrPlaySE(static_cast<eSE_ID>(effect), false,
                                      static_cast<eSE_CANCEL_TYPE>(kSeiatsuSeCancelType));
    if (player) {
        ShowSeiatsuPicture();
    }
    CMsgArgs args(kSeiatsuMessage);
    args.SetBase(0, force);
    args.SetBase(0, city);
    Narration(CreateMessage(args), nullptr, 1, 0);
    sndmgrStopSE(slot, kSeiatsuSeFade);
    if (player) {
        sndmgrSetVolumeBGM(volume);
    }
}
