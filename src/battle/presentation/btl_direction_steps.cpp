// The presentation steps: the camera move with its command and lock, the zoom, an effect on the field,
// the arrows at up to two spots, a narration, the 2-D sound, a fading picture, the resumption's
// picture, the tutorial adviser's message, the still that waits for the player's confirmation and
// the wait.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "battle/field/btl_map_grid.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_common.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_camera_manager.h"
#include "battle/scene/btl_event.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "battle/scene/btl_init_param.h"
#include "core/memory/memory_allocator_if.h"
#include "rules/cmd_ctrl_util.h"
#include "shell/tuto_still.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/bg_loader.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/widgets/yn_window.h"

namespace {
namespace steps {

// The depth grid the field's effects are placed with.
constexpr EGridType kEffectGrid = static_cast<EGridType>(3);
// Played once for each arrow that is placed, so two arrows beginning on the same update ask for it
// twice.
constexpr int32_t kArrowSound = 30;
// The arrow's effect per screen cell, row by row.
constexpr int32_t kArrowEffects[9] = {39, 32, 33, 38, 39, 34, 37, 36, 35};
// The picture's groups and priority; the resumption's picture and times.
constexpr int32_t kImageGroups[2] = {135, 261};
// Shared by the fading picture and the resumption's picture, since the latter runs through the
// same update.
constexpr uint32_t kImagePriority = 0x30000;
constexpr int32_t kResumptionPart = 2413;
constexpr int32_t kResumptionSound = 30;
constexpr uint32_t kResumptionFadeMs = 250;
// The effects' step per frame of the resumption after a campaign battle's still event.
constexpr uint32_t kResumptionStillFrameMs = 33;
// With the two fades of 250 the announcement lasts 250 + 1500 + 250 = 2000 ms, counted from the
// update that loads the picture.
constexpr uint32_t kResumptionHoldMs = 1500;

// The still step's darkening (the active screen's second effect), its picture's and its notice
// window's priorities and the window's place beside the picture.
constexpr uint32_t kStillEffect = 1;
// The darkening, the picture and the notice window have ascending priorities; a change to one has
// to keep that ranking.
constexpr uint32_t kStillEffectPriority = 0x10000FFE;
constexpr uint32_t kStillPriority = 0x10001002;
constexpr uint32_t kNoticePriority = 0x1000100A;
// Added to the origin of the picture's area: a picture at (100, 50) opens the window at (320,
// 552).
constexpr CNPOINT kNoticeOffset{220, 502};
// The adviser's address: the army name's longest form, and "…" and "殿".
constexpr size_t kAddressCut = 9;
// Written as Shift-JIS bytes, the encoding that MakeAddress cuts names in.
constexpr const char* kEllipsis = "\x81\x63";
// A format string, not plain text: it takes exactly one string, the name that goes before the
// honorific.
constexpr const char* kHonorific = "%s\x93\x61";

// Looks the effect up afresh on each call. It gives null when there is no active sprite screen,
// and the callers then go on without the darkening.
CQuorScreenEffect* pcStillEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect(kStillEffect) : nullptr;
}

// A null effect counts as not playing, so spots that never got an effect need no check of their
// own.
bool bPlaying(const CEffectAnime* anime) { return anime != nullptr && anime->isActive(); }

}  // namespace steps
}  // namespace

// A one-shot step: it runs Action on its first update and returns false, the value the steps here
// return once they have nothing left to wait for.
bool CBtlDirectionStep::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    Action();
    return false;
}

// The sound is requested while the step is being set up, not on an update; anParam[0] is its
// number.
void CBtlDirection2DSE::Execute(SBtlDirectionData& data)
{
    CBtlDirectionStep::Execute(data);
    btl_direction::PlaySE(data.anParam[0]);
}

void CBtlDirectionCameraMove::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nX = data.anParam[0];
    m_nY = data.anParam[1];
    // The clamp comes before the cast: -1 cast directly would become 4294967295, and the time
    // limit in bUpdate would practically never be reached.
    m_uiDuration = static_cast<uint32_t>(data.anParam[2] < 0 ? 0 : data.anParam[2]);
    if (CBtlCameraManager* camera = g_pBtlCameraManager) {
        SFocusCommand command;
        command.nKind = SFocusCommand::kScroll;
        command.ptStart = camera->ptGetFocus();
        // The command takes a displacement, not a target. From focus (100, 200) to target (160,
        // 180) the offset is (60, -20).
        command.ptOffset = CNPOINT(m_nX - command.ptStart.x, m_nY - command.ptStart.y);
        command.nDuration = static_cast<int32_t>(m_uiDuration);
        camera->bSetCommand(command);
    }
    // Taken even when there is no camera manager; Action gives it back at the end of the move.
    btl_direction::SetCameraLock(1);
}

// Ends at whichever comes first, the duration running out or the focus standing exactly on the
// target. The time limit also ends the step if the focus never reaches that point.
bool CBtlDirectionCameraMove::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    const CBtlCameraManager* camera = g_pBtlCameraManager;
    // Without a camera manager no command was sent, so the move counts as arrived and ends on the
    // first update.
    const bool arrived = camera == nullptr || (camera->ptGetFocus().x == m_nX && camera->ptGetFocus().y == m_nY);
    if (m_uiElapsed < m_uiDuration && !arrived) {
        return true;
    }
    // The lock is released before the scene manager is told that the direction has ended.
    Action();
    EndDirection();
    return false;
}

void CBtlDirectionCameraMove::Action() { btl_direction::SetCameraLock(0); }

void CBtlDirectionCameraMove::EndDirection()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndDirection();
    }
}

// anParam[0] is the waiting time; a negative value becomes 0, which ends the step on its first
// update.
void CBtlDirectionWait::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_uiDuration = static_cast<uint32_t>(data.anParam[0] < 0 ? 0 : data.anParam[0]);
}

bool CBtlDirectionWait::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    if (m_uiElapsed < m_uiDuration) {
        // Execute does not take the lock, so it is set here, again on each update that still
        // waits. Action releases it once the time is up.
        btl_direction::SetCameraLock(1);
        return true;
    }
    Action();
    return false;
}

void CBtlDirectionWait::Action() { btl_direction::SetCameraLock(0); }

// ---- the effect ----

bool CBtlDirectionEffect::bCreate(ovra::IMemoryAllocator* allocator)
{
    const bool created = CBtlDirectionBase::bCreate(allocator);
    // Only a starting value; Execute overwrites it with the effect number from the data.
    m_nEffect = 119;
    m_apAnime[0] = m_apAnime[1] = nullptr;
    return created;
}

// Only stores the parameters. The effect itself is created on the first update, where its position
// is converted and the camera lock is taken.
void CBtlDirectionEffect::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nEffect = data.anParam[0];
    m_ptPoint = CNPOINT(data.anParam[1], data.anParam[2]);
    m_nScreen = data.anParam[3];
    // Has to be read before the loop setting, which is derived from it.
    m_nWaitEnd = data.anParam[5];
    // A looping effect would never end: waiting for the end plays it once.
    m_nLoop = m_nWaitEnd != 0 ? 0 : data.anParam[4];
    // Used only when the step does not wait for the effect's end; see bRunning.
    m_uiDuration = static_cast<uint32_t>(std::max(data.anParam[6], 0));
    m_apAnime[0] = m_apAnime[1] = nullptr;
    // -1 records that no effect was started at that spot.
    m_anStarted[0] = m_anStarted[1] = -1;
}

// Gives the screen position and the depth for a point. A point already on the screen passes
// unchanged with depth 0; otherwise it is a field position in millimetres and the unit manager
// converts it and supplies the depth.
CNPOINT CBtlDirectionEffect::ptScreenOf(const CNPOINT& point, bool screen, int32_t* depth)
{
    if (screen) {
        *depth = 0;
        return point;
    }
    CNPOINT out;
    CUnitManager::MilliMeterToScreenWithZAlpha(&out, depth, point, steps::kEffectGrid);
    return out;
}

// Creates an effect with the step's loop setting, and returns null when there is no effect
// manager. The arrows use it too, so m_nLoop has to be set before either step's first update.
CEffectAnime* CBtlDirectionEffect::pcStart(int32_t kind, const CNPOINT& at, int32_t depth)
{
    CEffectManager* effects = g_pEffectManager;
    return effects != nullptr ? effects->pcCreateEffect(static_cast<EEffect>(kind), at, static_cast<uint32_t>(depth), m_nLoop,
                                                        0, CEffectManager::BUFFER_AUTO)
                              : nullptr;
}

// Two ways to last. Waiting for the end, the step runs while either effect is active, so it ends
// at once if none could be created. Otherwise only the time counts, and an effect that finishes
// early does not shorten it.
bool CBtlDirectionEffect::bRunning() const
{
    if (m_nWaitEnd != 0) {
        return steps::bPlaying(m_apAnime[0]) || steps::bPlaying(m_apAnime[1]);
    }
    return m_uiElapsed < m_uiDuration;
}

// Stops what is still active, which matters for a looping effect when the time runs out, then
// releases the lock and runs Action. It always returns false, so that an update can finish with
// "bRunning() || bEnd()".
bool CBtlDirectionEffect::bEnd()
{
    for (CEffectAnime*& anime : m_apAnime) {
        if (steps::bPlaying(anime)) {
            anime->Inactive();
        }
        anime = nullptr;
    }
    btl_direction::SetCameraLock(0);
    Action();
    return false;
}

bool CBtlDirectionEffect::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    if (bFirstOfStep()) {
        int32_t depth = 0;
        const CNPOINT at = ptScreenOf(m_ptPoint, m_nScreen != 0, &depth);
        m_apAnime[0] = pcStart(m_nEffect, at, depth);
        m_anStarted[0] = m_apAnime[0] != nullptr ? m_nEffect : -1;
        btl_direction::SetCameraLock(1);
    }
    // The cleanup in bEnd is reached only when bRunning is false, because the second operand is
    // skipped otherwise.
    return bRunning() || bEnd();
}

// ---- the arrows ----

void CBtlDirectionEffectArrow::Execute(SBtlDirectionData& data)
{
    // Parameters 0 to 3 are the two points, 4 the screen bits, 5 the loop, 6 the wait for the end
    // and 7 the duration.
    CBtlDirectionBase::Execute(data);
    m_aptPoint[0] = CNPOINT(data.anParam[0], data.anParam[1]);
    m_aptPoint[1] = CNPOINT(data.anParam[2], data.anParam[3]);
    // Bit 0 belongs to the first point and bit 1 to the second; a set bit means screen
    // coordinates. A value of 2 gives a field point followed by a screen point.
    m_byScreenBits = static_cast<uint8_t>(data.anParam[4]);
    m_nWaitEnd = data.anParam[6];
    m_nLoop = m_nWaitEnd != 0 ? 0 : data.anParam[5];
    m_uiDuration = static_cast<uint32_t>(std::max(data.anParam[7], 0));
    m_apAnime[0] = m_apAnime[1] = nullptr;
    m_anStarted[0] = m_anStarted[1] = -1;
}

// Picks the arrow by the ninth of the screen the point lies in. On a 960 x 540 screen a cell is
// 320 x 180, so (700, 100) is in column 2 of row 0, cell 2, and gets effect 33. A point outside
// the cells gives -1, and no arrow is placed for it.
int32_t CBtlDirectionEffectArrow::nArrowEffect(const CNPOINT& screen)
{
    const CNPOINT size = btl_direction::ptScreen();
    const int32_t cw = size.x / 3;
    const int32_t ch = size.y / 3;
    // On a screen less than three pixels wide or high the cells have no size, and the loop is not
    // entered.
    for (int32_t cell = 0; cell < 9 && cw > 0 && ch > 0; ++cell) {
        const int32_t x = (cell % 3) * cw;
        const int32_t y = (cell / 3) * ch;
        if (screen.x >= x && screen.x < x + cw && screen.y >= y && screen.y < y + ch) {
            return steps::kArrowEffects[cell];
        }
    }
    return -1;
}

bool CBtlDirectionEffectArrow::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    const bool first = bFirstOfStep();
    for (int32_t i = 0; i < 2; ++i) {
        const CNPOINT& point = m_aptPoint[i];
        // A negative coordinate marks the spot as unused: it gets no arrow and no sound.
        if (point.x < 0 || point.y < 0) {
            continue;
        }
        int32_t depth = 0;
        // Converted on each update, not just the first, because the screen position of a field
        // point changes when the view moves.
        const CNPOINT at = ptScreenOf(point, (m_byScreenBits >> i & 1) != 0, &depth);
        if (first) {
            // Chosen once. An arrow that later moves into another cell of the screen keeps the
            // effect it started with.
            const int32_t kind = nArrowEffect(at);
            if (kind >= 0) {
                m_apAnime[i] = pcStart(kind, at, depth);
                m_anStarted[i] = kind;
                btl_direction::PlaySE(steps::kArrowSound);
            }
        } else if (steps::bPlaying(m_apAnime[i])) {
            // Keeps a running arrow on its point; the depth stays as it was at the start.
            m_apAnime[i]->SetCenterPos(at);
        }
    }
    if (first) {
        btl_direction::SetCameraLock(1);
    }
    return bRunning() || bEnd();
}

void CBtlDirectionEffectArrow::EndDirection()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->EndDirection();
    }
}

// ---- the narration ----

void CBtlDirectionMsg::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nMessage = data.anParam[0];
}

bool CBtlDirectionMsg::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    // A negative message number shows nothing, but the step still completes through Action.
    if (m_nMessage >= 0) {
        Narration(CreateMessage(CMsgArgs(static_cast<uint32_t>(m_nMessage))), nullptr, 1, 0);
    }
    Action();
    return false;
}

// ---- the picture ----

bool CBtlDirectionImage::bCreate(ovra::IMemoryAllocator* allocator)
{
    const bool created = CBtlDirectionBase::bCreate(allocator);
    // Null is the mark by which bUpdate knows that the picture has still to be loaded.
    m_pSprite = nullptr;
    m_pSound = nullptr;
    return created;
}

// The parameters are the part, the sound (-1 for none) and the times of fade-in, hold and
// fade-out, with negative times taken as 0.
void CBtlDirectionImage::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    m_nPart = data.anParam[0];
    m_nSound = data.anParam[1];
    m_uiFadeIn = static_cast<uint32_t>(std::max(data.anParam[2], 0));
    m_uiHold = static_cast<uint32_t>(std::max(data.anParam[3], 0));
    m_uiFadeOut = static_cast<uint32_t>(std::max(data.anParam[4], 0));
    m_pSprite = nullptr;
    m_pSound = nullptr;
}

// Loads the picture on the first update, then runs three phases on one clock: fade-in, hold and
// fade-out, each beginning where the one before ends. The last update frees everything and returns
// false.
bool CBtlDirectionImage::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    if (m_pSprite == nullptr) {
        // The groups are loaded before the part sprite is made, and unloaded in reverse order
        // after it is freed.
        for (const int32_t group : steps::kImageGroups) {
            btl_direction::LoadGroup(group);
        }
        m_pSprite = btl_direction::pcMakePartSprite(m_pAllocator, m_nPart, steps::kImagePriority);
        // On failure the groups just loaded are unloaded again. The camera lock has not been taken
        // yet, so there is none to release.
        if (m_pSprite == nullptr) {
            for (int32_t g = 1; g >= 0; --g) {
                btl_direction::UnloadGroup(steps::kImageGroups[g]);
            }
            Action();
            return false;
        }
        m_pSprite->SetVisible(1);
        btl_direction::SetCameraLock(1);
        // Restarts the clock after loading, so the fade begins at 0.
        ResetElapsed();
    }
    const uint32_t t = m_uiElapsed;
    // With a fade-in of 0 this branch is never entered, which also keeps the division below from a
    // zero divisor. At t = 125 of 250 the alpha is 125 * 255 / 250 = 127.
    if (t < m_uiFadeIn) {
        m_pSprite->SetAlpha(static_cast<uint8_t>(std::min<uint32_t>(t * 255 / m_uiFadeIn, 255)));
        return true;
    }
    if (t < m_uiFadeIn + m_uiHold) {
        m_pSprite->SetAlpha(255);
        // The sound belongs to the hold phase, so a hold of 0 plays none. The stored pointer keeps
        // it from being started again on later updates.
        if (m_nSound != -1 && m_pSound == nullptr && g_pBtlSceneManager != nullptr) {
            m_pSound = g_pBtlSceneManager->rGetSoundManager().pcPlay2D(m_nSound, 0, 1);
        }
        return true;
    }
    if (t < m_uiFadeIn + m_uiHold + m_uiFadeOut) {
        // The divisor is above 0 here, since a fade-out of 0 fails the condition above. With 250,
        // 1500 and 250, t = 1875 gives out = 127 and an alpha of 128.
        const uint32_t out = (t - m_uiFadeIn - m_uiHold) * 255 / m_uiFadeOut;
        m_pSprite->SetAlpha(static_cast<uint8_t>(out >= 255 ? 0 : 255 - out));
        return true;
    }
    m_pSprite->SetVisible(0);
    btl_direction::FreeSprite(m_pAllocator, m_pSprite);
    for (int32_t g = 1; g >= 0; --g) {
        btl_direction::UnloadGroup(steps::kImageGroups[g]);
    }
    btl_direction::SetCameraLock(0);
    Action();
    return false;
}

// ---- the resumption ----

void CBtlDirectionResumption::Execute(SBtlDirectionData& data)
{
    // The picture, sound and times are fixed values, not taken from the data; the picture step's
    // update then plays them.
    CBtlDirectionBase::Execute(data);
    m_nPart = steps::kResumptionPart;
    m_nSound = steps::kResumptionSound;
    m_uiFadeIn = steps::kResumptionFadeMs;
    m_uiHold = steps::kResumptionHoldMs;
    m_uiFadeOut = steps::kResumptionFadeMs;
    m_pSprite = nullptr;
    m_pSound = nullptr;
}

bool CBtlDirectionResumption::bUpdate(const uint32_t& frameMs)
{
    // The field's effects keep moving behind the announcement; after a campaign battle's still event
    // at a fixed pace, whatever time the still picture took.
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (g_pEffectManager != nullptr && scene != nullptr && scene->isMapWar() == 0) {
        // The fixed pace needs all three: a campaign battle, an existing battle event and its
        // still having been shown. In other cases the effects get the real frame time.
        const bool still = scene->isCampaign() != 0 && scene->pcGetBtlEvent() != nullptr && scene->pcGetBtlEvent()->isStillShown();
        g_pEffectManager->Update(still ? steps::kResumptionStillFrameMs : frameMs, 0, 0);
    }
    // The picture gets the real frame time even when the effects run at the fixed pace.
    return CBtlDirectionImage::bUpdate(frameMs);
}

// ---- the adviser's message ----

void CBtlDirectionMsgAdvice::Execute(SBtlDirectionData& data)
{
    // The message number is read by the narration step; only the form and the still are added
    // here.
    CBtlDirectionMsg::Execute(data);
    m_nForm = data.anParam[1];
    m_nStill = data.anParam[2];
}

// Builds the name and honorific in Shift-JIS, measuring the name in bytes. Up to 9 bytes it stays
// whole. A name of five two-byte characters has 10: after four of them end is 8, a fifth would
// pass 9, so four characters and the ellipsis remain. A null name leaves the honorific alone.
void CBtlDirectionMsgAdvice::MakeAddress(char* out, uint32_t size, const char* army)
{
    const char* name = army != nullptr ? army : "";
    char cut[64] = {};
    if (std::strlen(name) >= steps::kAddressCut + 1) {
        // Cut on a whole character: a Shift-JIS lead byte takes its trail byte with it.
        size_t end = 0;
        while (end < steps::kAddressCut) {
            // Read as unsigned, because with a signed char the lead bytes from 0x81 up would be
            // negative and fail the range tests.
            const auto lead = static_cast<unsigned char>(name[end]);
            const size_t step = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
            if (end + step > steps::kAddressCut) {
                break;
            }
            end += step;
        }
        std::snprintf(cut, sizeof(cut), "%.*s%s", static_cast<int>(end), name, steps::kEllipsis);
    } else {
        std::snprintf(cut, sizeof(cut), "%s", name);
    }
    std::snprintf(out, size, steps::kHonorific, cut);
}

bool CBtlDirectionMsgAdvice::bUpdate(const uint32_t& frameMs)
{
    // Goes straight to the base update, past the narration step's own, so that the message is
    // spoken by the adviser and not also shown as a narration.
    CBtlDirectionBase::bUpdate(frameMs);
    Speak(m_nMessage, m_nForm, m_nStill);
    Action();
    return false;
}

// Shows the message between StartTutorialCommon and EndTutorialCommon; the same still object is
// handed to the message call and to the closing one. Form 0 fills the text with the adviser and
// the player, any other form with the address of the player's army.
void CBtlDirectionMsgAdvice::Speak(int32_t message, int32_t form, int32_t stillId)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CPerson* adviser = scene != nullptr ? scene->pcGetTutorialAdviser() : nullptr;
    StartTutorialCommon();
    CTutoStill still;
    // A negative number becomes message 0 here, whereas the narration step shows nothing for it.
    CMsgArgs args(static_cast<uint32_t>(message < 0 ? 0 : message));
    if (form == 0) {
        const CPerson* player = scene != nullptr ? scene->pcGetTutorialPlayer() : nullptr;
        args.SetBase(0, reinterpret_cast<const CObject*>(adviser));
        args.SetBase(1, reinterpret_cast<const CObject*>(player));
    } else {
        // The first army the player commands in this battle.
        const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
        const int32_t army = scene != nullptr ? scene->nGetUserArmy(0) : -1;
        char address[64];
        // bArmy is tested before the name table is indexed. With no scene the army is -1 and there
        // are no parameters, so the address is made from an empty name.
        MakeAddress(address, sizeof(address), param != nullptr && btl::bArmy(army) ? param->aszGunzeiName[army] : "");
        args.SetStr(0, address);
    }
    DoTutorialMes(adviser, still, CreateMessage(args), static_cast<eTUTOSTILL>(stillId));
    EndTutorialCommon(still);
}

// ---- the still that waits for the player ----

bool CBtlDirectionImage2::bCreate(ovra::IMemoryAllocator* allocator)
{
    const bool created = CBtlDirectionBase::bCreate(allocator);
    m_pSprite = nullptr;
    m_pNotice = nullptr;
    m_pStill = nullptr;
    return created;
}

void CBtlDirectionImage2::Execute(SBtlDirectionData& data)
{
    CBtlDirectionBase::Execute(data);
    // Only parameters 0, 4 and 5 are used: the still's number and the picture's width and height,
    // the sizes clamped to 0 or more.
    m_nStill = data.anParam[0];
    m_nWidth = std::max(data.anParam[4], 0);
    m_nHeight = std::max(data.anParam[5], 0);
    m_pSprite = nullptr;
    m_pNotice = nullptr;
    m_pStill = nullptr;
}

// Serves both the normal end and a failed start, so each part is checked before it is taken down.
// The camera lock is released either way.
void CBtlDirectionImage2::Release()
{
    if (m_pNotice != nullptr) {
        m_pNotice->Close();
        // The window was built by placement new in the allocator's memory, so it is destroyed
        // explicitly and its block then returned to the same allocator.
        m_pNotice->~CNoticeWindow();
        m_pAllocator->Free(m_pNotice);
        m_pNotice = nullptr;
    }
    if (CQuorScreenEffect* effect = steps::pcStillEffect()) {
        effect->bEndEffect(500, 0, 0);
    }
    if (m_pSprite != nullptr) {
        m_pSprite->SetVisible(0);
        btl_direction::FreeSprite(m_pAllocator, m_pSprite);
    }
    m_pStill = nullptr;
    btl_direction::SetCameraLock(0);
}

bool CBtlDirectionImage2::bUpdate(const uint32_t& frameMs)
{
    CBtlDirectionBase::bUpdate(frameMs);
    // True until the picture exists, so the setup runs on the first update and later ones only
    // wait for the confirmation.
    if (m_pSprite == nullptr) {
        // The picture on the darkened screen, and the notice window under it.
        if (CQuorScreenEffect* effect = steps::pcStillEffect()) {
            effect->bBeginEffect(steps::kStillEffectPriority, 128, static_cast<EFFECT_TYPE>(0), 1, 300, 0);
        }
        m_pStill = CBgLoader::pLoadBin(static_cast<uint32_t>(m_nStill), CNPOINT(m_nWidth, m_nHeight), CBgLoader::STILL_TYPE_2);
        m_pSprite = btl_direction::pcMakeSprite(m_pAllocator, m_pStill, CREGION(0, 0, m_nWidth, m_nHeight), steps::kStillPriority);
        if (m_pSprite == nullptr) {
            // The darkening has already begun at this point, and Release ends it again.
            Release();
            Action();
            return false;
        }
        m_pSprite->SetVisible(1);
        btl_direction::SetCameraLock(1);
        ResetElapsed();
        // Without an allocator, or when the allocation fails, there is no window, and the step
        // ends in this same update.
        void* block = m_pAllocator != nullptr
                          ? m_pAllocator->Alloc(sizeof(CNoticeWindow), ovra::MakeAllocInfo(ovra::kAllocTagGame))
                          : nullptr;
        if (block != nullptr) {
            m_pNotice = new (block) CNoticeWindow(m_pAllocator);
            // The window is placed from the sprite's actual area, so the sprite has to be made
            // first.
            const CREGION& at = m_pSprite->rcGetArea();
            const uint32_t priority = steps::kNoticePriority;
            m_pNotice->Open(CNPOINT(at.x + steps::kNoticeOffset.x, at.y + steps::kNoticeOffset.y), &priority);
        }
    }
    // Held until the player confirms; a window that could not be made holds nothing.
    if (m_pNotice != nullptr && !m_pNotice->isConfirmed()) {
        return true;
    }
    Release();
    Action();
    return false;
}
