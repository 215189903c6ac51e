// The battle's banners: lines drawn from an officer's face, the plate of UI-part group 317 and a text;
// the slots, the queue and the per-frame slide, hold and fade of the banner on screen.
#include "battle/scene/combo_sprite_manager.h"

#include <algorithm>
#include <new>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_sound_manager.h"
#include "battle/scene/combo_util.h"
#include "core/file/err_log_file.h"
#include "core/memory/memory_allocator_if.h"
#include "gamedata/combo.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"

namespace {

// Allocation tag that pcMakeLine passes when it takes the memory of a banner line. The line's
// images get the allocator itself in bInitialize.
const ovra::S_MEM_ALLOC_INFO kInfo = ovra::MakeAllocInfo(ovra::kAllocTagGame);
// The plate's parts and their group, the plate's and the text's regions on a line.
constexpr int32_t kPlateGroup = 317;
constexpr ESurfaceParts kPlateFirst = static_cast<ESurfaceParts>(5602);
constexpr ESurfaceParts kPlateLast = static_cast<ESurfaceParts>(5610);
const CREGION kPlateRegion(34, 6, 376, 28);
const CREGION kTextRegion(46, 10, 360, 20);
constexpr uint32_t kBannerPriority = 0x30000;
// The slide: 25 frames, 4 pixels a frame for a line that is not a combo line; lines that slide in from
// the side start 100 pixels away.
constexpr int32_t kSlideFrames = 24;
constexpr int32_t kSlideStep = 4;
// Has to agree with kSlideStep. Update moves a line on each s from 0 to 24, which is 25 moves of 4
// pixels, exactly the 100 pixels here. With another start, the line would jump when its last slide
// frame sets it on its rest point.
constexpr int32_t kSlideStart = 100;
// The messenger's face and texts, the conversations' texts, the duel's texts.
constexpr int32_t kMessenger = CComboSpriteManager::kMessengerOfficer;
// First of a run of texts: the message number is added to it, so message 2 reads text 6289.
constexpr uint32_t kMessengerText = 6287;
constexpr int32_t kMessengerKinds = 5;
constexpr uint32_t kConversationText = 30082;
constexpr uint32_t kDuelDraw = 6286;
constexpr uint32_t kDuelLoser = 6284;
constexpr uint32_t kDuelLoserBig = 6285;
constexpr uint32_t kDuelWinner = 6237;
// From this margin on, the loser's line uses the kDuelLoserBig text instead of kDuelLoser.
constexpr int32_t kBigWinMargin = 200;
// The combo banner's sound, and its lit frames.
constexpr int32_t kComboSound = 145;
// Update tests this frame and kLightOff for equality. That works because the frame counter rises
// by exactly one per processed frame, and it keeps the line lit for 30 frames, 59 to 88.
constexpr int32_t kLightOn = 59;
constexpr int32_t kLightOff = 89;
// The special unique combos' texts and the draw that picks them.
constexpr uint32_t kSpecialText = 6501;
constexpr int32_t kSpecialChance = 20;
// The duel winner's voice: its frame, the variants of the first and the second half of the year, and
// the two officers who have sound effects of their own instead.
constexpr int32_t kDuelVoiceFrame = 24;
constexpr int32_t kVoiceFirstHalf = 9;
constexpr int32_t kVoiceSecondHalf = 8;
constexpr int32_t kFirstHalfMonths = 6;
// One row of exceptions to the usual duel voice. A row applies only if the officer matches and
// both filters, voice type and face, match or are -1. The last two fields are sound effect ids for
// the two halves of the year.
struct SOwnDuelSound {
    int32_t nOfficer;
    int32_t nVoiceType;  // -1: any
    int32_t nFace;       // -1: any
    int32_t nFirstHalf;
    int32_t nSecondHalf;
};
constexpr SOwnDuelSound kOwnDuelSounds[] = {{194, 21, -1, 1005, 1004}, {251, -1, 1126, 1412, 1411}};

const CPerson* pcPerson(int32_t officer) { return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(officer))); }

// The picture an officer is drawn with: the face number of his record (-1, no face, without one).
int32_t nFaceOf(int32_t officer)
{
    const CPerson* person = pcPerson(officer);
    return person != nullptr ? person->nGetFace() : -1;
}

// A message with two officers as its arguments.
const char* strMessage(uint32_t message, int32_t officerA, int32_t officerB)
{
    // The two officers fill arguments 0 and 1 in the order given, so the caller decides who counts
    // as the speaker. The returned text is drawn into the line's image straight away and is not
    // kept by the line.
    CMsgArgs args(message);
    args.SetSp(0, pcPerson(officerA));
    args.SetSp(1, pcPerson(officerB));
    return CreateMessage(args);
}

}  // namespace

// Unit ids run in blocks of eight, and the block number is split into the two indices of the
// colour lookup. Unit 27 is in block 3, which gives eGetBattleColor(1, 1). Without a unit or a
// scene the colour is 0, the same value the messenger's lines pass.
int32_t CComboSpriteManager::nUnitColour(const CUnitFormation* unit)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (unit == nullptr || scene == nullptr) {
        return 0;
    }
    const int32_t group = unit->nGetUnitID() / 8;
    return static_cast<int32_t>(scene->eGetBattleColor(group / 2, group % 2));
}

// ---- one line ----

bool CComboSprite::bInitialize(const CNPOINT& point, uint32_t priority, ovra::IMemoryAllocator* allocator,
                               int32_t withBright)
{
    // Kept first because bDraw later needs the same allocator for the plate and the face. Any
    // failure below goes through Terminate, so the caller only has to destroy the object and
    // return its memory.
    m_pAllocator = allocator;
    m_pImage = CQuorSurface::pNewFromAllocator(allocator);
    if (m_pImage == nullptr || !m_pImage->bCreateEmptyImage(kWidth, kHeight, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        Terminate();
        return false;
    }
    if (withBright != 0) {
        m_pBright = CQuorSurface::pNewFromAllocator(allocator);
        if (m_pBright == nullptr || !m_pBright->bCreateEmptyImage(kWidth, kHeight, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            Terminate();
            return false;
        }
        // More than a note about the second image: Update takes a banner whose first line has this
        // flag for a combo banner, and chooses its slide speed, sound and lighting by it.
        uiHasBright = 1;
    }
    bCreate(m_pImage, priority, nullptr, static_cast<DRAW_TYPE>(kDrawTypePlain));
    // The line's place is its area: the draw takes its destination from there each frame.
    SetAreaPos(point);
    // A new line stays hidden until Update reaches its first slide frame, so banners can be built
    // long before they are shown.
    SetVisible(0);
    return true;
}

// Composes the whole line into one image: the plate first, then the text and the face over it.
// After this the line is a single picture, so a change of text or officer means drawing it again.
bool CComboSprite::bDraw(CQuorSurface* image, int32_t officer, int32_t colour, const char* text, int32_t bright)
{
    CPartsMgr* parts = pGetPartsMgr();
    const bool loaded = parts != nullptr && parts->Load(static_cast<EG1T>(kPlateGroup), -1, nullptr);
    const bool plate = LayoutHelper::bCreateFromParts(kPlateFirst, kPlateLast, image, kPlateRegion, 1, m_pAllocator,
                                                      static_cast<DRAW_TYPE>(kDrawTypePlain), 0);
    // The parts are needed only while the plate is copied, so they are given back before the
    // result is tested. That way a failed plate does not leave the group loaded.
    if (loaded) {
        parts->UnLoad(static_cast<EG1T>(kPlateGroup), -1, nullptr);
    }
    if (!plate || image == nullptr) {
        return false;
    }
    CTextArea area(image);
    area.SetFontType(static_cast<EFontType>(0));
    area.SetArea(kTextRegion);
    area.SetPos(CNPOINT(kTextRegion.x, kTextRegion.y));
    LayoutHelper::DrawTextAsFormat(area, static_cast<ETextLocate>(0), 0, 0, text != nullptr ? text : "");
    LayoutHelper::DrawComboKaoSurface(image, CNPOINT(0, 0), colour, nFaceOf(officer), m_pAllocator, bright);
    return true;
}

// Draws the same content into the plain and, if there is one, the bright image. uiGoodCombo must
// be set before this call, because it decides whether the bright copy is really drawn bright; set
// later, it would make Update switch to a copy that looks like the plain one.
bool CComboSprite::bSetPersonAndMes(int32_t officer, int32_t colour, const char* text)
{
    if (!bDraw(m_pImage, officer, colour, text, 0)) {
        return false;
    }
    return m_pBright == nullptr || bDraw(m_pBright, officer, colour, text, uiGoodCombo != 0 ? 1 : 0);
}

// Only swaps which finished image the sprite shows, with no redrawing. A line without a bright
// image stays on its plain one.
void CComboSprite::ChangeBlight(int32_t on) { SetSurface(on != 0 && m_pBright != nullptr ? m_pBright : m_pImage); }

void CComboSprite::Terminate()
{
    // The sprite goes before the images, since one of them is the surface it draws from. The
    // pointers are nulled afterwards, so a second Terminate finds no image to clear.
    Destroy();
    for (CQuorSurface** image : {&m_pImage, &m_pBright}) {
        if (*image != nullptr) {
            (*image)->Clear();
            *image = nullptr;
        }
    }
}

// ---- the slots and the queue ----

void CComboSpriteManager::Init(ovra::IMemoryAllocator* allocator)
{
    // Only forgets the pointers and frees nothing. If slots may still hold lines, Destroy has to
    // run first, or those lines can no longer be reached.
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        m_apSlot[slot][0] = m_apSlot[slot][1] = nullptr;
        m_auiShown[slot] = 0;
        m_anQueue[slot] = -1;
    }
    m_nCurrent = -1;
    m_uiOnScreen = 0;
    m_nFrame = 0;
    m_nQueued = 0;
    m_nNextMessage = kFirstMessageSlot;
    m_uiDuelMade = 0;
    m_uiSingleLine = 0;
    m_nDuelVoice = -1;
    m_uiVisible = 1;
    m_pAllocator = allocator;
}

void CComboSpriteManager::Destroy()
{
    // The slots are freed before Init(nullptr), because FreeLine needs the allocator that Init
    // then replaces.
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        FreeSlot(slot);
    }
    Init(nullptr);
}

// Lines are built by placement new in pcMakeLine, so they are taken apart by hand in the reverse
// order: contents, destructor, memory. The reference clears the slot's own pointer, which makes
// freeing an empty line harmless.
void CComboSpriteManager::FreeLine(int32_t slot, int32_t line)
{
    CComboSprite*& sprite = m_apSlot[slot][line];
    if (sprite != nullptr) {
        sprite->Terminate();
        sprite->~CComboSprite();
        if (m_pAllocator != nullptr) {
            m_pAllocator->Free(sprite);
        }
        sprite = nullptr;
    }
}

void CComboSpriteManager::FreeSlot(int32_t slot)
{
    FreeLine(slot, 0);
    FreeLine(slot, 1);
}

bool CComboSpriteManager::PushQueue(int32_t slot)
{
    if (m_nQueued >= kSlotNum) {
        g_ErrLogFile.Write("battle banners: the queue is full, a banner is not shown\n");
        return false;
    }
    m_anQueue[m_nQueued++] = slot;
    return true;
}

// Puts the slot ahead of all waiting banners, but does not cut off the one on screen. With 2 and 5
// waiting, pushing 7 gives 7, 2, 5. Of several interrupts in a row, the latest is therefore shown
// first.
bool CComboSpriteManager::PushQueueInterrupt(int32_t slot)
{
    if (m_nQueued >= kSlotNum) {
        g_ErrLogFile.Write("battle banners: the queue is full, a banner is not shown\n");
        return false;
    }
    // Copied from the back because source and target overlap by all but one entry; a forward copy
    // would spread the first entry over the rest. The check above guarantees room for the extra
    // entry.
    std::copy_backward(m_anQueue, m_anQueue + m_nQueued, m_anQueue + m_nQueued + 1);
    m_anQueue[0] = slot;
    ++m_nQueued;
    return true;
}

int32_t CComboSpriteManager::PopQueue()
{
    if (m_nQueued == 0) {
        return -1;
    }
    const int32_t head = m_anQueue[0];
    std::copy(m_anQueue + 1, m_anQueue + m_nQueued, m_anQueue);
    m_anQueue[--m_nQueued] = -1;
    return head;
}

void CComboSpriteManager::SetVisible(int32_t visible)
{
    // Remembered as well as applied, since Update sets the visibility of the lines again on every
    // frame from this value. Banners still waiting pick it up when their turn comes.
    m_uiVisible = visible != 0 ? 1 : 0;
    if (m_nCurrent >= 0 && m_uiOnScreen != 0) {
        for (CComboSprite* line : m_apSlot[m_nCurrent]) {
            if (line != nullptr) {
                line->SetVisible(static_cast<int32_t>(m_uiVisible));
            }
        }
    }
}

// Recomputes the places of combo lines from the frame number and the present screen width. Update
// only adds steps to where a line already is, so after a change of width the lines would otherwise
// slide from a stale start. Lines without a combo are skipped, as their start distance is a fixed
// 100 pixels.
void CComboSpriteManager::ResetSpritePos()
{
    const int32_t half = nScreenHalf();
    const int32_t step = half / kSlideFrames;
    for (int32_t slot = 0; slot < kSlotNum; ++slot) {
        // A banner waiting in its slot has not begun its slide: it stands as at frame 0.
        const int32_t f = slot == m_nCurrent && m_uiOnScreen != 0 ? m_nFrame : 0;
        for (int32_t line = 0; line < 2; ++line) {
            CComboSprite* sprite = m_apSlot[slot][line];
            if (sprite == nullptr || sprite->nCombo < 0) {
                continue;
            }
            // The offset matches the place Update has reached before it runs this frame. With half
            // a screen of 640 the step is 640 / 24 = 26, so at s = 10 the line is 640 - 260 = 380
            // pixels right of its rest point. Before its start it waits at 640, and past frame 24
            // it is at rest.
            const int32_t s = f - line * kLine2Frame;
            int32_t offset = half;
            if (s > kSlideFrames) {
                offset = 0;
            } else if (s >= 0) {
                offset = half - step * s;
            }
            sprite->SetAreaPos(sprite->ptRest + CNPOINT(offset, 0));
        }
    }
}

int32_t CComboSpriteManager::nScreenHalf() { return g_WindowSystem.nGetScreenWidth() / 2; }

// Makes a hidden line and hands it to the slot, which owns it from then on; the returned pointer
// is only for filling it in. The place in the slot must be empty, because the old pointer is
// overwritten without being freed. Callers ensure this with FreeSlot or nTakeMessageSlot.
CComboSprite* CComboSpriteManager::pcMakeLine(int32_t slot, int32_t line, const CNPOINT& point, int32_t withBright)
{
    void* block = m_pAllocator != nullptr ? m_pAllocator->Alloc(sizeof(CComboSprite), kInfo) : nullptr;
    if (block == nullptr) {
        return nullptr;
    }
    auto* sprite = new (block) CComboSprite;
    if (!sprite->bInitialize(point, kBannerPriority, m_pAllocator, withBright)) {
        sprite->~CComboSprite();
        m_pAllocator->Free(block);
        return nullptr;
    }
    sprite->bAddToManager();
    m_apSlot[slot][line] = sprite;
    return sprite;
}

// Message slots are used as a ring from kFirstMessageSlot to the last slot. Only the next slot in
// turn is tried: while it still holds a line the message is refused with -1, even if another slot
// is empty. On success the turn moves on at once, whether or not the caller then manages to build
// its line.
int32_t CComboSpriteManager::nTakeMessageSlot()
{
    const int32_t slot = m_nNextMessage;
    if (m_apSlot[slot][0] != nullptr || m_apSlot[slot][1] != nullptr) {
        return -1;
    }
    m_nNextMessage = slot + 1 < kSlotNum ? slot + 1 : kFirstMessageSlot;
    // A ring slot used again is shown again.
    m_auiShown[slot] = 0;
    return slot;
}

bool CComboSpriteManager::bMessageLine(int32_t slot, int32_t line, int32_t officer, int32_t colour, const char* text)
{
    const CNPOINT rest(kAnchorX, kAnchorY + line * CComboSprite::kHeight);
    // Starts 100 pixels left of the rest point, which goes with uiSlidesRight below. The two must
    // agree, or the line would move away from its place until the last slide frame puts it there.
    CComboSprite* sprite = pcMakeLine(slot, line, rest - CNPOINT(kSlideStart, 0), 0);
    if (sprite == nullptr) {
        return false;
    }
    sprite->ptRest = rest;
    sprite->uiMessageLine = 1;
    sprite->uiSlidesRight = 1;
    if (!sprite->bSetPersonAndMes(officer, colour, text)) {
        // Only this line goes; a first line made already stays.
        FreeLine(slot, line);
        return false;
    }
    return true;
}

// ---- the builders ----

void CComboSpriteManager::GetComboTexts(int32_t combo, uint32_t texts[2])
{
    // The texts by relation; unique combos speak their own words.
    texts[0] = 6339;
    texts[1] = 6420;
    switch (combo) {
    case 98: texts[0] = 6503; texts[1] = 6504; break;
    case 99: texts[0] = 6507; texts[1] = 6508; break;
    case 100: texts[0] = 6505; texts[1] = 6506; break;
    case 101: texts[0] = 6509; texts[1] = 6510; break;
    case 102: texts[0] = 6511; texts[1] = 6512; break;
    case 103: texts[0] = 6513; texts[1] = 6514; break;
    default: break;
    }
    // A special unique combo speaks its rarer words in about one battle in five.
    if (ComboUtil::isSpecialUniqueCombo(static_cast<ECombo>(combo))) {
        // The draw takes only the scene's two values and no combo number, so it is made with the
        // same arguments for whichever special combo is asked about. When it succeeds, the special
        // pair replaces the one chosen in the switch.
        const CBtlSceneManager* scene = g_pBtlSceneManager;
        const int32_t r = quorfunc::RandI(100, scene != nullptr ? scene->nGetYobihei(0) : 0,
                                          scene != nullptr ? scene->nGetYobihei(1) : 0, 0, 0);
        if (r <= kSpecialChance) {
            texts[0] = kSpecialText;
            texts[1] = kSpecialText + 1;
        }
    }
}

// Builds both lines of a combo into its slot without queueing it. The lines start half a screen to
// the right of their rest points and slide left. Slots outside the combo range are refused, so
// that the duel and message banners cannot be overwritten.
bool CComboSpriteManager::bSetCombo(int32_t slot, CUnitFormation* first, CUnitFormation* second, int32_t strategist,
                                    int32_t combo)
{
    if (slot < 0 || slot >= kComboSlots) {
        return false;
    }
    FreeSlot(slot);
    const int32_t half = nScreenHalf();
    const int32_t officer1 = first != nullptr ? first->eGetBushouID() : strategist;
    const int32_t officer2 = second != nullptr ? second->eGetBushouID() : strategist;
    uint32_t texts[2];
    GetComboTexts(combo, texts);
    const CCombo* record = pcBound(cGetComboElement()->pcGetCombo(static_cast<ECombo>(combo)));
    const int32_t effect =
        record != nullptr && record->pGetRecord() != nullptr ? static_cast<int32_t>(record->pGetRecord()->uiGet<SComboSaveData::kTacticsB>()) : 0;
    // With one unit absent, the unit present speaks both lines, and the strategist takes the
    // absent one's place only among the text's arguments. The strategist's own face appears only
    // when there is no unit at all.
    CUnitFormation* speakers[2] = {first != nullptr ? first : second, second != nullptr ? second : first};
    const int32_t officers[2] = {officer1, officer2};
    for (int32_t line = 0; line < 2; ++line) {
        const CNPOINT rest(kAnchorX, kAnchorY + line * CComboSprite::kHeight);
        CComboSprite* sprite = pcMakeLine(slot, line, rest + CNPOINT(half, 0), 1);
        if (sprite == nullptr) {
            return false;
        }
        sprite->ptRest = rest;
        sprite->nCombo = combo;
        sprite->pUnit = speakers[line];
        // Effects 3 and 4 leave the flag at 0, so Update never lights their lines. A combo without
        // a record counts as effect 0 and is lit.
        sprite->uiGoodCombo = effect != 3 && effect != 4 ? 1 : 0;
        const int32_t speaker = speakers[line] != nullptr ? speakers[line]->eGetBushouID() : strategist;
        if (!sprite->bSetPersonAndMes(speaker, nUnitColour(speakers[line]),
                                      strMessage(texts[line], officers[line], officers[1 - line]))) {
            return false;
        }
    }
    return true;
}

bool CComboSpriteManager::bSetSingleCombatDirection(const CSingleCombatResult& result, int32_t drawn, int32_t loserOnly)
{
    // One duel banner is built until Init clears the flag. The flag is set only after the margin
    // test below, so a result without a draw or a margin does not use up the chance.
    if (m_uiDuelMade != 0) {
        return false;
    }
    CUnitManager* units = g_pUnitManager;
    CUnitFormation* winner = units != nullptr ? units->pcGetUnitFormation(static_cast<uint32_t>(result.anWord[0])) : nullptr;
    CUnitFormation* loser = units != nullptr ? units->pcGetUnitFormation(static_cast<uint32_t>(result.anWord[1])) : nullptr;
    const int32_t margin = result.anWord[2];
    if (drawn == 0 && margin == 0) {
        return false;
    }
    m_uiDuelMade = 1;
    FreeSlot(kDuelSlot);
    m_uiSingleLine = drawn != 0 || loserOnly != 0 ? 1 : 0;
    const int32_t loserLine = m_uiSingleLine != 0 ? 0 : 1;
    if (drawn != 0) {
        if (!bMessageLine(kDuelSlot, 0, kMessenger, 0, CreateMessage(CMsgArgs(kDuelDraw)))) {
            return false;
        }
        m_apSlot[kDuelSlot][0]->uiDuelLine = 1;
        return true;
    }
    if (m_uiSingleLine == 0) {
        const CNPOINT rest(kAnchorX, kAnchorY);
        // A winner of the player's side comes in from the left and any other from the right. The
        // start point and uiSlidesRight both follow from this one test, so they stay in agreement.
        const bool players = winner != nullptr && winner->eGetBattleSide() == CBtlSceneManager::eGetPlayerSide();
        CComboSprite* sprite = pcMakeLine(kDuelSlot, 0, rest + CNPOINT(players ? -kSlideStart : kSlideStart, 0), 0);
        if (sprite == nullptr) {
            return false;
        }
        sprite->ptRest = rest;
        sprite->uiDuelLine = 1;
        sprite->uiSlidesRight = players ? 1 : 0;
        sprite->pUnit = winner;
        const int32_t officer = winner != nullptr ? winner->eGetBushouID() : -1;
        CMsgArgs args(kDuelWinner);
        args.SetSp(0, pcPerson(officer));
        args.SetNum(1, nFaceOf(officer));
        if (!sprite->bSetPersonAndMes(officer, nUnitColour(winner), CreateMessage(args))) {
            return false;
        }
    }
    const int32_t troops = loser != nullptr ? loser->nGetHeiryoku() : 0;
    // The number shown is a share of the loser's present troops that grows with the margin. With
    // 5000 troops and a margin of 100, (200 - 100) / 2 = 50 percent remain and 2500 are lost. From
    // a margin of 199 the loss is the whole force. The product is taken in 64 bits because troops
    // times 100 can exceed 32.
    const int64_t lost = int64_t{troops} * (100 - std::max(0, (200 - margin) / 2)) / 100;
    CMsgArgs args(margin >= kBigWinMargin ? kDuelLoserBig : kDuelLoser);
    args.SetSp(0, pcPerson(loser != nullptr ? loser->eGetBushouID() : -1));
    args.SetNum(1, static_cast<int32_t>(std::clamp<int64_t>(lost, 0, INT32_MAX)));
    if (!bMessageLine(kDuelSlot, loserLine, kMessenger, 0, CreateMessage(args))) {
        return false;
    }
    m_apSlot[kDuelSlot][loserLine]->uiDuelLine = 1;
    return true;
}

// Takes the next message slot and puts its line at the head of the queue. With no slot to be had
// it returns false and the message is dropped, not kept for later.
bool CComboSpriteManager::bSetInfoFromMessenger(int32_t kind)
{
    const int32_t slot = nTakeMessageSlot();
    if (slot < 0) {
        return false;
    }
    const char* text = kind >= 0 && kind < kMessengerKinds ? CreateMessage(CMsgArgs(kMessengerText + static_cast<uint32_t>(kind))) : "";
    if (!bMessageLine(slot, 0, kMessenger, 0, text)) {
        return false;
    }
    PushQueueInterrupt(slot);
    return true;
}

bool CComboSpriteManager::bSetEventMessage(CUnitFormation* unitA, int32_t messageA, CUnitFormation* unitB, int32_t messageB)
{
    const int32_t slot = nTakeMessageSlot();
    if (slot < 0) {
        return false;
    }
    CUnitFormation* units[2] = {unitA, unitB};
    const int32_t messages[2] = {messageA, messageB};
    for (int32_t line = 0; line < 2; ++line) {
        const int32_t officer = units[line] != nullptr ? units[line]->eGetBushouID() : -1;
        const char* text = CreateMessage(CMsgArgs(kConversationText + static_cast<uint32_t>(messages[line])));
        if (!bMessageLine(slot, line, officer, nUnitColour(units[line]), text)) {
            return line == 1;
        }
        // Runs once per line, so a full conversation puts its slot in the queue twice. Update
        // shows both lines on the first entry and drops the second while the slot is still marked
        // as shown.
        PushQueueInterrupt(slot);
    }
    return true;
}

bool CComboSpriteManager::bSetMessangerMessage(int32_t message)
{
    // Tested before a slot is taken, so a refused message does not move the ring on. Unlike
    // bSetInfoFromMessenger, there is no upper limit here: message 5 reads text 6292.
    if (message < 0) {
        return false;
    }
    const int32_t slot = nTakeMessageSlot();
    if (slot < 0) {
        return false;
    }
    if (!bMessageLine(slot, 0, kMessenger, 0, CreateMessage(CMsgArgs(kMessengerText + static_cast<uint32_t>(message))))) {
        return false;
    }
    PushQueueInterrupt(slot);
    return true;
}

// ---- one frame ----

int32_t CComboSpriteManager::nPlayDuelVoice(const CUnitFormation* winner)
{
    const int32_t officer = winner != nullptr ? winner->eGetBushouID() : -1;
    CPerson* person = pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(officer)));
    if (person == nullptr) {
        return -1;
    }
    const bool firstHalf = static_cast<int32_t>(g_GameData.eGetCurrentMonth()) < kFirstHalfMonths;
    const int32_t face = person->nGetFace();
    const EVoiceType type = eGetVoiceTypeForVoice(person, face);
    for (const SOwnDuelSound& own : kOwnDuelSounds) {
        // For example, officer 194 gets his own sound only with voice type 21, whatever his face,
        // while officer 251 needs face 1126 and may have any voice type.
        if (own.nOfficer == officer && (own.nVoiceType < 0 || own.nVoiceType == static_cast<int32_t>(type)) &&
            (own.nFace < 0 || own.nFace == face)) {
            return sndmgrPlaySE(static_cast<eSE_ID>(firstHalf ? own.nFirstHalf : own.nSecondHalf), false,
                                static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        }
    }
    return sndmgrPlayIkkiuchiVoice(type, static_cast<E_IKKIUCHI_VOICE_BASE>(firstHalf ? kVoiceFirstHalf : kVoiceSecondHalf));
}

void CComboSpriteManager::Update()
{
    // Stands before the cut-in test so that a finished voice is noticed even while the banners are
    // held.
    if (m_nDuelVoice >= 0 && !sndmgrIsPlayingSE(m_nDuelVoice)) {
        m_nDuelVoice = -1;
    }
    const CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    // While a cut-in plays or waits, no banner starts and the one on screen freezes: the frame
    // counter does not move, so it goes on later from the same frame.
    if (cutins != nullptr && (cutins->isActive() || cutins->nGetQueuedCount() > 0)) {
        return;
    }
    if (m_uiOnScreen == 0) {
        while (m_nQueued > 0) {
            const int32_t slot = PopQueue();
            // A slot shown already, or one without lines, is dropped.
            if (slot < 0 || slot >= kSlotNum || m_auiShown[slot] != 0 || m_apSlot[slot][0] == nullptr) {
                continue;
            }
            // From here until frame kEndFrame, m_uiOnScreen and m_nCurrent are set together and
            // are cleared together at the end, which is why the code below may index the slots
            // without a check. The first slide frame is handled by the next call.
            m_auiShown[slot] = 1;
            m_nCurrent = slot;
            m_uiOnScreen = 1;
            m_nFrame = 0;
            return;
        }
        return;
    }
    CComboSprite** lines = m_apSlot[m_nCurrent];
    const bool combo = lines[0] != nullptr && lines[0]->uiHasBright != 0;
    const int32_t f = m_nFrame;
    const int32_t step = nScreenHalf() / kSlideFrames;
    for (int32_t line = 0; line < 2; ++line) {
        CComboSprite* sprite = lines[line];
        if (sprite == nullptr) {
            continue;
        }
        // The second line runs on the same clock, kLine2Frame frames behind. Negative values mean
        // that it has not started yet and stays hidden.
        const int32_t s = f - line * kLine2Frame;
        if (s >= 0 && s <= kSlideFrames) {
            // The line fades in as it slides: alpha 0 at s = 0, 128 at s = 12 and 255 at s = 24.
            sprite->SetAlpha(static_cast<uint8_t>(255 - 255 * (kSlideFrames - s) / kSlideFrames));
            CNPOINT at(sprite->rcGetArea().x, sprite->rcGetArea().y);
            at.x += sprite->uiSlidesRight != 0 ? kSlideStep : (combo ? -step : -kSlideStep);
            if (s == kSlideFrames) {
                at.x = sprite->ptRest.x;
            }
            sprite->SetAreaPos(at);
        } else if (f >= kFadeFrame) {
            // Uses f and not s, so both lines fade out together. The value is 255 at frame 204 and
            // reaches 0 at frame 234; the clamp holds it within a byte on either side.
            sprite->SetAlpha(static_cast<uint8_t>(std::clamp((59'670 - 255 * f) / 30, 0, 255)));
        }
        sprite->SetVisible(s >= 0 ? static_cast<int32_t>(m_uiVisible) : 0);
        if (combo && lines[line]->uiGoodCombo != 0) {
            if (f == kLightOn) {
                sprite->ChangeBlight(1);
            } else if (f == kLightOff) {
                sprite->ChangeBlight(0);
            }
        }
    }
    // Frame 24 is when the winner's line comes to rest. The test for a second line keeps draws and
    // loser-only banners silent, since they have just one line and no winner speaking.
    if (f == kDuelVoiceFrame && lines[0] != nullptr && lines[0]->uiDuelLine != 0 && lines[1] != nullptr) {
        m_nDuelVoice = nPlayDuelVoice(lines[0]->pUnit);
    }
    // Once for each line, at the frame its slide begins.
    if (combo && (f == 0 || f == kLine2Frame) && g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->rGetSoundManager().Play2DNotReserve(kComboSound, 0);
    }
    ++m_nFrame;
    if (m_nFrame >= kEndFrame) {
        // Frees the lines but leaves the slot marked as shown, so a leftover queue entry for it is
        // dropped. A message slot thereby becomes free for nTakeMessageSlot, which clears the
        // mark.
        FreeSlot(m_nCurrent);
        m_nFrame = 0;
        m_uiOnScreen = 0;
        m_nCurrent = -1;
    }
}
