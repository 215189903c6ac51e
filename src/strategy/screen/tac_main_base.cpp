// The strategy main screen's base: the map operations the rules call, recorded until the screen exists.
#include "strategy/screen/tac_main_base.h"

#include "core/lowlib/geometry.h"
#include "gamedata/stand_in_journal.h"

namespace {

int32_t nAsArg(uint32_t mask) { return static_cast<int32_t>(mask); }

}  // namespace

uint32_t CTacMainBase::uiMaskLow(const int32_t* flags) {
    uint32_t mask = 0;
    for (int32_t c = 0; flags != nullptr && c < 32; ++c) {
        mask |= flags[c] != 0 ? 1u << c : 0u;
    }
    return mask;
}

uint32_t CTacMainBase::uiMaskHigh(const int32_t* flags) {
    uint32_t mask = 0;
    for (int32_t c = 32; flags != nullptr && c < kCityNum; ++c) {
        mask |= flags[c] != 0 ? 1u << (c - 32) : 0u;
    }
    return mask;
}

void CTacMainBase::RedrawMap(EForce force) { g_StandInJournal.Record("CTacMainBase::RedrawMap", force); }

void CTacMainBase::BlinkCities(int32_t* flags, int32_t count, int32_t wait) {
    g_StandInJournal.Record("CTacMainBase::BlinkCities", nAsArg(uiMaskLow(flags)), nAsArg(uiMaskHigh(flags)), count,
                            wait);
}

void CTacMainBase::BlinkCities3(int32_t* flags, int32_t* effectFlags, EEffect effect, int32_t count,
                                CNPOINT* position, int32_t a, int32_t b) {
    g_StandInJournal.Record("CTacMainBase::BlinkCities3", nAsArg(uiMaskLow(flags)), nAsArg(uiMaskHigh(flags)),
                            nAsArg(uiMaskLow(effectFlags)), nAsArg(uiMaskHigh(effectFlags)));
    g_StandInJournal.Record("CTacMainBase::BlinkCities3 args", effect, count, a, b);
    if (position != nullptr) {
        g_StandInJournal.Record("CTacMainBase::BlinkCities3 position", position->x, position->y);
    }
}

void CTacMainBase::DoHisakuBeginingEffectSub(uint32_t* colours, int32_t wait) {
    int32_t blinking[kCityNum] = {};
    for (int32_t c = 0; colours != nullptr && c < kCityNum; ++c) {
        blinking[c] = colours[c] != kNoColour ? 1 : 0;
    }
    g_StandInJournal.Record("CTacMainBase::DoHisakuBeginingEffectSub", nAsArg(uiMaskLow(blinking)),
                            nAsArg(uiMaskHigh(blinking)), wait);
}

void CTacMainBase::UpdateUI() { g_StandInJournal.Record("CTacMainBase::UpdateUI"); }
