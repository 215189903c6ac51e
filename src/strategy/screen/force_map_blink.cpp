// The force map's city blinking and the secret-plan presentation: cities' pieces and colour layers
// alternate with their blink or target colours in 200 ms phases on the system clock, effects start
// over cities, and a starting plan's cities pulse in the plan's colours. Every operation is modal and
// renders through the frame pump with the map's input off; a wait for an effect or the screen effect
// ends when it is missing and after ten seconds at the latest. With nobody watching, a blink's phases
// set their colours without frames or waiting, unless an effect is running that its frames advance.
#include "core/system/debug_log.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/force.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/commands/hisaku_cities.h"
#include "strategy/screen/force_map.h"
#include "ui/framework/effect_anime.h"
#include "ui/framework/effect_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "gamedata/stand_in_journal.h"

namespace {

// Serves both as the length of one blink phase in FmbRunPhases and as the least time BlinkCityEnd
// keeps the blink colour up after BlinkCityStart.
constexpr uint32_t kFmbPhaseMs = 200;
constexpr uint32_t kFmbPulseMs = 1000;
constexpr int32_t kFmbPulseCount = 2;
// Given as the effect number, this makes RunBlinkCities3 start nothing; BlinkCities passes it
// because it wants the colours alone.
constexpr int32_t kFmbNoEffect = 119;
constexpr uint32_t kFmbEffectPriority = 0x1000;
constexpr int32_t kFmbRulerEffect = 75;
constexpr int32_t kFmbRulerEffectPhases = 3;
constexpr int32_t kFmbSeRuler = 46;
constexpr int32_t kFmbSeOwnPlan = 23;
constexpr int32_t kFmbSePlanOnPlayer = 25;
constexpr int32_t kFmbSeOtherPlan = 21;
constexpr uint32_t kFmbScreenEffectEndMs = 150;
constexpr int32_t kFmbCityNum = CTacMainBase::kCityNum;

// The plan codes and what they add in the pulse, start and play.
struct FmbSPlanCode {
    uint32_t dwCode;
    // At the height of a pulse a is 12 and b is 38, so a flagged B moves about three times as far
    // as a flagged R or G.
    bool bAddR, bAddG, bAddB;  // a to R, a to G, b to B
    int32_t nEffect;
    int32_t nSound;  // -1 none
    // Indexes the played array in DoHisakuBeginingEffectSub, so it must stay below
    // kFmbSoundGroupNum. It may be -1 only in a row whose nSound is -1 too, as the sound is tested
    // first.
    int32_t nSoundGroup;
};
constexpr FmbSPlanCode kFmbPlanCodes[] = {
    {0x401E2939u, false, false, true, 42, -1, -1},
    {0x40301810u, true, false, false, 78, 169, 0},
    {0x40301839u, true, false, true, 76, 169, 0},
    {0x40303910u, false, true, false, 77, 54, 1},
};
constexpr int32_t kFmbSoundGroupNum = 2;

const FmbSPlanCode* FmbPcPlanCode(uint32_t code)
{
    // The whole 32-bit word must match. Other colours give nullptr, which callers take as a city
    // without effect, sound or pulse.
    for (const FmbSPlanCode& row : kFmbPlanCodes) {
        if (row.dwCode == code) {
            return &row;
        }
    }
    return nullptr;
}

bool FmbIsCity(int32_t city) { return city >= 0 && city < kFmbCityNum; }

SColor FmbSFromWord(uint32_t w)
{
    // Splits the word from its top byte down: 0x40301810 becomes 0x40, 0x30, 0x18, 0x10.
    // dwColourWord has to undo exactly this split, because sHisakuPulseColour turns the colour
    // back into a word to find its plan row.
    return SColor{static_cast<uint8_t>(w >> 24), static_cast<uint8_t>(w >> 16), static_cast<uint8_t>(w >> 8),
                  static_cast<uint8_t>(w)};
}

// A target colour that leaves its layer untouched: 0 or A, R, G, B = 1, 0, 0, 0.
bool FmbIsUntouched(const SColor& c)
{
    const uint32_t w = dwColourWord(c);
    return w == 0 || w == CTacMainBase::kNoColour;
}

void FmbPlaySe(int32_t id)
{
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

// Advances the effects by the time since the last call.
class FmbCEffectClock {
public:
    // Time counts from construction, so build the clock right before the loop that steps it;
    // otherwise the first Step hands the effects the whole gap at once.
    FmbCEffectClock() : m_uiLast(uiOSGetTimeMs32()) {}
    void Step()
    {
        const uint32_t now = uiOSGetTimeMs32();
        if (g_pEffectManager != nullptr) {
            // The unsigned difference stays right when the 32-bit millisecond clock wraps: from
            // 0xFFFFFFF0 to 0x10 it gives 32.
            g_pEffectManager->Update(now - m_uiLast, 0, 0);
        }
        // Moved on even without an effect manager, so one that appears later isn't handed the time
        // it missed.
        m_uiLast = now;
    }

private:
    uint32_t m_uiLast;
};

// Whether the wait begun at start has run past its bound; logs once when it has.
bool FmbBWaitBoundPassed(uint32_t start, const char* what)
{
    // The caller has to leave its loop on the first true, since every further call past the bound
    // would log again.
    if (uiOSGetTimeMs32() - start < CForceMap::kWaitBoundMs) {
        return false;
    }
    ovra::CDebugLogControl::Printf("force map: the wait for %s ended after %u ms\n", what, CForceMap::kWaitBoundMs);
    return true;
}

// The colours of one blink: per city and layer (0 piece, 1 colour layer) whether it takes part, its
// blink colour and its saved colour.
struct FmbSBlinkPlan {
    // Layers left false are neither blinked nor written by FmbRunPhases, so a default plan only
    // lets time pass.
    bool abUse[kFmbCityNum][2] = {};
    uint32_t adwBlink[kFmbCityNum][2] = {};
    uint32_t adwSaved[kFmbCityNum][2] = {};
};

}  // namespace

void CForceMap::WaitFrame()
{
    DefaultRenderScene();
    // The short sleep keeps the modal loops from spinning at full load. No time is measured here;
    // each caller checks its own start time.
    OSSleepTicks(OSMillisecondsToTicks(1));
}

// ---- the common frame ----

namespace {

// Whether a blink's frames are for nobody: no one watches, and no effect runs that they would advance
// (when clock is given).
bool FmbBUnwatchedBlink(const FmbCEffectClock* clock)
{
    const bool effects = g_pEffectManager != nullptr && g_pEffectManager->bAnyEffectActive();
    // Without a clock, running effects don't count, because the blink would not advance them
    // anyway. With a clock, one active effect is enough to keep the frames going for nobody.
    return isZeroNinUnseen() && (clock == nullptr || !effects);
}

// Runs count phases of plan on map through set (city, layer, colour), effects advanced each frame
// when clock is given; with nobody watching, the phases' colours only.
template <class SetColour>
void FmbRunPhases(const FmbSBlinkPlan& plan, int32_t count, FmbCEffectClock* clock, SetColour set)
{
    // Settled once for all phases, so an effect that ends halfway doesn't cut the remaining phases
    // short.
    const bool unwatched = FmbBUnwatchedBlink(clock);
    for (int32_t phase = 0; phase < count; ++phase) {
        const uint32_t t0 = uiOSGetTimeMs32();
        for (int32_t c = 0; c < kFmbCityNum; ++c) {
            for (int32_t layer = 0; layer < 2; ++layer) {
                // Even phases show the blink colour and odd ones the saved colour. A count of 3
                // gives blink, saved, blink and so ends on the blink colour; putting the colours
                // back is the caller's task. A count of 0 or less does nothing.
                if (plan.abUse[c][layer]) {
                    set(c, layer, (phase % 2) == 0 ? plan.adwBlink[c][layer] : plan.adwSaved[c][layer]);
                }
            }
        }
        while (!unwatched && uiOSGetTimeMs32() - t0 < kFmbPhaseMs) {
            // Stepped before the frame is rendered, so that the frame shows the effects at their
            // new time.
            if (clock != nullptr) {
                clock->Step();
            }
            DefaultRenderScene();
            OSSleepTicks(OSMillisecondsToTicks(1));
        }
    }
}

}  // namespace

// ---- the blinks ----

void CForceMap::BlinkCity1(ECity city)
{
    CTacMainBase::BlinkCity1(city);
    if (isRecordOnly() != 0 || !FmbIsCity(city)) {
        return;
    }
    // Both layers get the blink colour made from the piece's colour. Nothing is saved here, which
    // is why BlinkCityEnd works the city's colours out afresh from its force.
    const uint32_t blink = dwColourWord(MAKE_BLINK_COLOR(FmbSFromWord(dwGetPieceColour(city))));
    SetPieceColour(city, blink);
    SetLayerColour(city, blink);
}

void CForceMap::BlinkCity(ECity city, int32_t count, int32_t restore)
{
    CTacMainBase::BlinkCity(city, count, restore);
    if (isRecordOnly() != 0 || !FmbIsCity(city)) {
        return;
    }
    // The values returned here are handed back at the end. Any exit added between the two places
    // must restore them too, or the map stays without input.
    const int32_t active = SetActive(0);
    const int32_t enable = EnableCityButtons(0);
    FmbSBlinkPlan plan;
    // Read before the first phase writes anything; the odd phases and the restore both depend on
    // these values.
    plan.adwSaved[city][0] = dwGetPieceColour(city);
    plan.adwSaved[city][1] = dwGetLayerColour(city);
    const uint32_t blink = dwColourWord(MAKE_BLINK_COLOR(FmbSFromWord(plan.adwSaved[city][0])));
    plan.abUse[city][0] = plan.abUse[city][1] = true;
    plan.adwBlink[city][0] = plan.adwBlink[city][1] = blink;
    const auto set = [this](int32_t c, int32_t layer, uint32_t w) { layer == 0 ? SetPieceColour(c, w) : SetLayerColour(c, w); };
    FmbRunPhases(plan, count, nullptr, set);
    // Without restore the city keeps the last phase's colours: an odd count leaves it in the blink
    // colour, an even count in its saved colours.
    if (restore != 0) {
        SetPieceColour(city, plan.adwSaved[city][0]);
        SetLayerColour(city, plan.adwSaved[city][1]);
    }
    SetActive(active);
    EnableCityButtons(enable);
}

// First half of a split blink: input goes off and the blink colour goes on, and both last until
// BlinkCityEnd. In between the caller can do its own work, and that time counts towards the phase.
uint32_t CForceMap::BlinkCityStart(ECity city, int32_t& active, int32_t& enable)
{
    if (isRecordOnly() != 0) {
        return CTacMainBase::BlinkCityStart(city, active, enable);
    }
    // The base version is not called on this path, so the call is journalled here under the base's
    // name.
    g_StandInJournal.Record("CTacMainBase::BlinkCityStart", city);
    if (!FmbIsCity(city)) {
        // Leaves active and enable as they came in. BlinkCityEnd passes both on even for such a
        // city, so the caller has to initialise them.
        return 0;
    }
    active = SetActive(0);
    enable = EnableCityButtons(0);
    BlinkCity1(city);
    if (!FmbBUnwatchedBlink(nullptr)) {
        DefaultRenderScene();
    }
    // Taken after the frame, so the 200 ms in BlinkCityEnd count from when the blink colour was
    // drawn.
    return uiOSGetTimeMs32();
}

void CForceMap::BlinkCityEnd(ECity city, uint32_t start, int32_t active, int32_t enable)
{
    CTacMainBase::BlinkCityEnd(city, start, active, enable);
    if (isRecordOnly() != 0) {
        return;
    }
    // Waits only for what is left of the phase: if the caller's work took 150 ms, about 50 ms
    // remain; after 200 ms or more there is no wait.
    while (!FmbBUnwatchedBlink(nullptr) && uiOSGetTimeMs32() - start < kFmbPhaseMs) {
        WaitFrame();
    }
    if (FmbIsCity(city)) {
        // The colours come from the force holding the city now, so a city that changed hands since
        // BlinkCityStart appears in its new owner's colours. Without a valid force or either
        // sprite, the blink colours stay.
        const CCity* handle = pcValid(cGetCityElement()->pcGetCity(city));
        const EForce force = handle != nullptr ? handle->eGetForce() : static_cast<EForce>(-1);
        if (realm_lookup::pcValidForce(force) != nullptr && pcImageSprite(m_acPieceButton[city]) != nullptr &&
            pcImageSprite(m_acCityColorButton[city]) != nullptr) {
            const SCityColor colours = GetForceCityColour(force);
            SetPieceColour(city, dwColourWord(colours.cPiece));
            SetLayerColour(city, dwColourWord(colours.cLayer));
        }
    }
    // Outside every check above, so that input comes back for a city off the map as well.
    SetActive(active);
    EnableCityButtons(enable);
}

void CForceMap::BlinkCities(int32_t* flags, int32_t count, int32_t restore)
{
    CTacMainBase::BlinkCities(flags, count, restore);
    if (isRecordOnly() != 0) {
        return;
    }
    // Calls RunBlinkCities3 and not BlinkCities3, because the latter would also run its own base
    // version for a blink the base has already been given.
    RunBlinkCities3(flags, nullptr, static_cast<EEffect>(kFmbNoEffect), count, nullptr, restore, 0);
}

void CForceMap::BlinkCities2(SCityColor* colours, int32_t count, int32_t restore, int32_t updateEffect)
{
    CTacMainBase::BlinkCities2(colours, count, restore, updateEffect);
    if (isRecordOnly() != 0) {
        return;
    }
    const int32_t active = SetActive(0);
    const int32_t enable = EnableCityButtons(0);
    FmbSBlinkPlan plan;
    // With null colours the plan stays empty, yet the phases still run: a watched count of 3 takes
    // 600 ms and changes nothing.
    for (int32_t c = 0; colours != nullptr && c < kFmbCityNum; ++c) {
        const SColor target[2] = {colours[c].cPiece, colours[c].cLayer};
        plan.adwSaved[c][0] = dwGetPieceColour(c);
        plan.adwSaved[c][1] = dwGetLayerColour(c);
        for (int32_t layer = 0; layer < 2; ++layer) {
            // Each layer is judged alone, so a city can blink its piece while its colour layer
            // stays as it is.
            plan.abUse[c][layer] = !FmbIsUntouched(target[layer]);
            plan.adwBlink[c][layer] = dwColourWord(target[layer]);
        }
    }
    const auto set = [this](int32_t c, int32_t layer, uint32_t w) { layer == 0 ? SetPieceColour(c, w) : SetLayerColour(c, w); };
    FmbCEffectClock clock;
    // Without updateEffect no clock is passed: the effects stand still during the blink, and with
    // nobody watching the phases take no time even if effects are running.
    FmbRunPhases(plan, count, updateEffect != 0 ? &clock : nullptr, set);
    if (restore != 0) {
        for (int32_t c = 0; colours != nullptr && c < kFmbCityNum; ++c) {
            // This test also lets kNoColour through, although such a layer took no part. That
            // changes nothing, as the saved value was read for every layer and is simply written
            // again.
            if (dwColourWord(colours[c].cPiece) != 0) {
                SetPieceColour(c, plan.adwSaved[c][0]);
            }
            if (dwColourWord(colours[c].cLayer) != 0) {
                SetLayerColour(c, plan.adwSaved[c][1]);
            }
        }
    }
    SetActive(active);
    EnableCityButtons(enable);
}

void CForceMap::WaitEffectEnd(CEffectAnime* effect)
{
    FmbCEffectClock clock;
    const uint32_t start = uiOSGetTimeMs32();
    // A missing effect manager or effect counts as ended.
    while (effect != nullptr && g_pEffectManager != nullptr && effect->isActive()) {
        if (FmbBWaitBoundPassed(start, "an effect")) {
            return;
        }
        // The wait advances the effects itself, with a clock started on entry, so time spent
        // before the call is not fed to them.
        clock.Step();
        WaitFrame();
    }
}

void CForceMap::BlinkCities3(int32_t* blink, int32_t* effectFlags, EEffect effect, int32_t count, CNPOINT* offset,
                             int32_t restore, int32_t waitEffect)
{
    CTacMainBase::BlinkCities3(blink, effectFlags, effect, count, offset, restore, waitEffect);
    if (isRecordOnly() == 0) {
        RunBlinkCities3(blink, effectFlags, effect, count, offset, restore, waitEffect);
    }
}

void CForceMap::RunBlinkCities3(int32_t* blink, int32_t* effectFlags, EEffect effect, int32_t count,
                                CNPOINT* offset, int32_t restore, int32_t waitEffect)
{
    const int32_t active = SetActive(0);
    const int32_t enable = EnableCityButtons(0);
    // 1. The effects at the flagged cities; the last one is remembered.
    CEffectAnime* last = nullptr;
    for (int32_t c = 0; effectFlags != nullptr && c < kFmbCityNum; ++c) {
        if (effectFlags[c] == 0) {
            continue;
        }
        const CREGION icon = rgGetCityIcon(c);
        // An offset counts from the icon's top left corner; without one the effect sits at the
        // centre. For an icon at (100, 50) sized 32 by 24, an offset of (4, 6) gives (104, 56) and
        // none gives (116, 62).
        const CNPOINT point = offset != nullptr ? CNPOINT(icon.x + offset->x, icon.y + offset->y)
                                                : CNPOINT(icon.x + icon.width / 2, icon.y + icon.height / 2);
        if (effect != kFmbNoEffect && g_pEffectManager != nullptr) {
            if (CEffectAnime* started = g_pEffectManager->pcCreateEffect(effect, point, 0, 0, kFmbEffectPriority,
                                                                         CEffectManager::BUFFER_AUTO)) {
                // A failed creation leaves the previous effect remembered. The wait in step 3
                // watches this one alone, so effects at earlier cities may outlast it.
                last = started;
            }
        }
    }
    // 2. The flagged cities blink, the effects advancing.
    FmbSBlinkPlan plan;
    // With null blink flags no colour changes, but the phases below still give the effects count
    // times 200 ms to play.
    for (int32_t c = 0; blink != nullptr && c < kFmbCityNum; ++c) {
        plan.adwSaved[c][0] = dwGetPieceColour(c);
        plan.adwSaved[c][1] = dwGetLayerColour(c);
        if (blink[c] != 0) {
            const uint32_t colour = dwColourWord(MAKE_BLINK_COLOR(FmbSFromWord(plan.adwSaved[c][0])));
            plan.abUse[c][0] = plan.abUse[c][1] = true;
            plan.adwBlink[c][0] = plan.adwBlink[c][1] = colour;
        }
    }
    const auto set = [this](int32_t c, int32_t layer, uint32_t w) { layer == 0 ? SetPieceColour(c, w) : SetLayerColour(c, w); };
    FmbCEffectClock clock;
    FmbRunPhases(plan, count, &clock, set);
    // 3. The last effect waited for, within the bound.
    if (waitEffect != 0 && last != nullptr) {
        WaitEffectEnd(last);
    }
    // 4. Restored, one more frame, the state given back.
    if (restore != 0) {
        for (int32_t c = 0; c < kFmbCityNum; ++c) {
            // Both layers of a city are always flagged together above, so testing the piece covers
            // the colour layer too.
            if (plan.abUse[c][0]) {
                SetPieceColour(c, plan.adwSaved[c][0]);
                SetLayerColour(c, plan.adwSaved[c][1]);
            }
        }
    }
    // Asked again here, since the effects may have ended since the phases began. The frame brings
    // the restored colours to the screen.
    if (!FmbBUnwatchedBlink(&clock)) {
        DefaultRenderScene();
    }
    SetActive(active);
    EnableCityButtons(enable);
}

// ---- the secret-plan presentation ----

void CForceMap::DoHisakuBeginingEffect(EHisaku plan, const CForce* force, const CForce* target, int32_t flag1,
                                       int32_t flag2)
{
    CTacMainBase::DoHisakuBeginingEffect(plan, force, target, flag1, flag2);
    if (isRecordOnly() != 0 || force == nullptr || pcValid(g_GameData.cGetHisakuElement()->pcGetHisaku(plan)) == nullptr) {
        return;
    }
    // 1. The ruler's city.
    if (const CPerson* ruler = realm_lookup::pcValidPerson(force->eGetSovereign())) {
        const ECity at = ruler->eGetLocationCity();
        // A ruler who is in no city of the map gets neither sound nor effect, and the presentation
        // goes straight on to the plan's cities.
        if (FmbIsCity(at)) {
            int32_t flags[kFmbCityNum] = {};
            flags[at] = 1;
            FmbPlaySe(kFmbSeRuler);
            // No city blinks here: the 3 phases run the effect for 600 ms, and the last argument
            // then waits for its end, so the pulse can't start over it.
            BlinkCities3(nullptr, flags, static_cast<EEffect>(kFmbRulerEffect), kFmbRulerEffectPhases, nullptr, 1, 1);
        }
    }
    // 2-4. The plan's cities, the opening sound and the pulse.
    uint32_t codes[kFmbCityNum] = {};
    nCalcHisakuCities(plan, force, target, flag1, flag2, codes);
    // A nonzero flag2 silences only the opening sound; the cities pulse all the same.
    if (flag2 == 0) {
        const CForce* user = quorfunc::pGetUserForce();
        // The user's own plan is tested first, so it wins if force and target are the same. The
        // null check keeps a plan without a target from matching a null user force.
        FmbPlaySe(force == user ? kFmbSeOwnPlan : (target != nullptr && target == user ? kFmbSePlanOnPlayer : kFmbSeOtherPlan));
    }
    DoHisakuBeginingEffectSub(codes, 1);
}

void CForceMap::DoHisakuBeginingEffectSub(uint32_t* codes, int32_t effect)
{
    CTacMainBase::DoHisakuBeginingEffectSub(codes, effect);
    if (isRecordOnly() != 0 || codes == nullptr) {
        return;
    }
    // BlinkCitiesForHisaku switches the buttons off and back again within this pair, so the state
    // from before the call is the one restored last.
    const int32_t enable = EnableCityButtons(0);
    // One sound per group and call: cities coded 0x40301810 and 0x40301839 share group 0, so sound
    // 169 plays once for all of them.
    bool played[kFmbSoundGroupNum] = {};
    SCityColor colours[kFmbCityNum] = {};
    for (int32_t c = 0; c < kFmbCityNum; ++c) {
        if (m_acPieceButton[c].pcGetBaseSprite() != nullptr) {
            m_acPieceButton[c].SetVisible(codes[c] != 0 ? 1 : 0);
        }
        // Filled in before the skip below, so a city without an effect still takes part in the
        // pulse. The colour layers stay zero, as the pulse touches pieces only.
        colours[c].cPiece = FmbSFromWord(codes[c]);
        const FmbSPlanCode* row = FmbPcPlanCode(codes[c]);
        if (codes[c] == kNoColour || effect == 0 || row == nullptr) {
            continue;
        }
        const CREGION icon = rgGetCityIcon(c);
        if (g_pEffectManager != nullptr) {
            // The effects are not kept or waited for; the clock in BlinkCitiesForHisaku advances
            // them while the cities pulse.
            g_pEffectManager->pcCreateEffect(static_cast<EEffect>(row->nEffect),
                                             CNPOINT(icon.x + icon.width / 2, icon.y + icon.height / 2), 0, 0,
                                             kFmbEffectPriority, CEffectManager::BUFFER_AUTO);
        }
        if (row->nSound != -1 && !played[row->nSoundGroup]) {
            played[row->nSoundGroup] = true;
            FmbPlaySe(row->nSound);
        }
    }
    BlinkCitiesForHisaku(colours);
    EnableCityButtons(enable);
}

void CForceMap::CalcHisakuPulse(int32_t msLeft, int32_t& a, int32_t& b)
{
    const int32_t half = static_cast<int32_t>(kFmbPulseMs / 2);
    // A triangle over the pulse: x climbs from 0 at 1000 ms left to 1000 at 500 ms left and falls
    // back to 0. At 750 and at 250 ms left x is 500, giving a = 6 and b = 19.
    const int32_t x = msLeft >= half ? static_cast<int32_t>(kFmbPulseMs) * 2 - 2 * msLeft : 2 * msLeft;
    // An msLeft above 1000 or below 0 would make x negative and darken the colour instead, so it
    // counts as 0.
    const int32_t clamped = x < 0 ? 0 : x;
    a = clamped * 1280 / 100000;
    b = clamped * 3840 / 100000;
}

SColor CForceMap::sHisakuPulseColour(const SColor& code, int32_t a, int32_t b)
{
    if (FmbIsUntouched(code)) {
        return SColor{0, 0, 0, 0};
    }
    const FmbSPlanCode* row = FmbPcPlanCode(dwColourWord(code));
    // Starts from the plan's code each time, never from the colour on screen, so the additions
    // don't pile up from frame to frame. A colour that is no plan code is returned as it is.
    SColor out = code;
    if (row != nullptr) {
        // The sum is formed as an int, so 250 + 12 is seen as 262 and held at 255 instead of
        // wrapping to 6.
        const auto add = [](uint8_t c, int32_t d) { return static_cast<uint8_t>(c + d > 255 ? 255 : c + d); };
        out.byR = row->bAddR ? add(code.byR, a) : code.byR;
        out.byG = row->bAddG ? add(code.byG, a) : code.byG;
        out.byB = row->bAddB ? add(code.byB, b) : code.byB;
    }
    return out;
}

void CForceMap::BlinkCitiesForHisaku(SCityColor* colours)
{
    if (colours == nullptr) {
        return;
    }
    // 1-2. Input off; every piece in its code at once.
    const int32_t active = SetActive(0);
    const int32_t enable = EnableCityButtons(0);
    uint32_t saved[kFmbCityNum] = {};
    for (int32_t c = 0; c < kFmbCityNum; ++c) {
        // Must come before the write below, as step 5 has no other source for the old colours.
        saved[c] = dwGetPieceColour(c);
        SetPieceColour(c, dwColourWord(colours[c].cPiece));
    }
    // 3. The screen effect ended; a missing screen counts as ended, and the wait is bounded.
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* fade = screen != nullptr ? screen->pGetScreenEffect(0) : nullptr;
    if (fade != nullptr) {
        fade->bEndEffect(kFmbScreenEffectEndMs, 0, 1);
        const uint32_t start = uiOSGetTimeMs32();
        while (fade->nGetNestCount() > 0 && !FmbBWaitBoundPassed(start, "the screen effect")) {
            WaitFrame();
        }
    }
    // 4. Two pulses.
    FmbCEffectClock clock;
    // Unlike the blink phases, the pulses always take their full two seconds, even with nobody
    // watching.
    for (int32_t pulse = 0; pulse < kFmbPulseCount; ++pulse) {
        const uint32_t t0 = uiOSGetTimeMs32();
        uint32_t elapsed = 0;
        while (elapsed < kFmbPulseMs) {
            clock.Step();
            int32_t a = 0;
            int32_t b = 0;
            // The loop condition keeps elapsed below 1000, so the unsigned difference can't go
            // under zero; it runs from 1000 down to 1.
            CalcHisakuPulse(static_cast<int32_t>(kFmbPulseMs - elapsed), a, b);
            for (int32_t c = 0; c < kFmbCityNum; ++c) {
                SetPieceColour(c, dwColourWord(sHisakuPulseColour(colours[c].cPiece, a, b)));
            }
            WaitFrame();
            elapsed = uiOSGetTimeMs32() - t0;
        }
    }
    // 5. The touched cities back in their colours.
    for (int32_t c = 0; c < kFmbCityNum; ++c) {
        // A piece whose code is 0 is not restored and keeps the 0 the pulse wrote. One with
        // kNoColour was overwritten as well and does get its colour back.
        if (dwColourWord(colours[c].cPiece) != 0) {
            SetPieceColour(c, saved[c]);
        }
    }
    SetActive(active);
    EnableCityButtons(enable);
}
