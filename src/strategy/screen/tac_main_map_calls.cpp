// The strategy screen base's own bodies of the force map's operations (city blinking, the redraw of
// the map): the base has no map, so they draw nothing; each call but the single blink is noted in the
// journal, where the turn's tests read which map operations a step asked for (the force map calls them
// first).
#include "gamedata/stand_in_journal.h"
#include "strategy/screen/tac_main_base.h"

namespace {

int32_t nTacMainAsArg(uint32_t mask) { return static_cast<int32_t>(mask); }

}  // namespace

void CTacMainBase::RedrawMap(EForce force) { g_StandInJournal.Record("CTacMainBase::RedrawMap", force); }

void CTacMainBase::BlinkCity1(ECity /*city*/) {}

void CTacMainBase::BlinkCity(ECity city, int32_t a, int32_t b)
{
    g_StandInJournal.Record("CTacMainBase::BlinkCity", city, a, b);
}

uint32_t CTacMainBase::BlinkCityStart(ECity city, int32_t& a, int32_t& b)
{
    g_StandInJournal.Record("CTacMainBase::BlinkCityStart", city);
    a = 0;
    b = 0;
    return 0;
}

void CTacMainBase::BlinkCityEnd(ECity city, uint32_t handle, int32_t a, int32_t b)
{
    g_StandInJournal.Record("CTacMainBase::BlinkCityEnd", city, static_cast<int32_t>(handle), a, b);
}

void CTacMainBase::BlinkCities(int32_t* flags, int32_t count, int32_t wait)
{
    g_StandInJournal.Record("CTacMainBase::BlinkCities", nTacMainAsArg(uiMaskLow(flags)),
                            nTacMainAsArg(uiMaskHigh(flags)), count, wait);
}

void CTacMainBase::BlinkCities2(SCityColor* colours, int32_t count, int32_t wait, int32_t option)
{
    int32_t blinking[kCityNum] = {};
    for (int32_t c = 0; colours != nullptr && c < kCityNum; ++c) {
        const SColor& piece = colours[c].cPiece;
        const SColor& layer = colours[c].cLayer;
        const bool any =
            (piece.byA | piece.byR | piece.byG | piece.byB | layer.byA | layer.byR | layer.byG | layer.byB) != 0;
        blinking[c] = any ? 1 : 0;
    }
    g_StandInJournal.Record("CTacMainBase::BlinkCities2", nTacMainAsArg(uiMaskLow(blinking)),
                            nTacMainAsArg(uiMaskHigh(blinking)), count, wait);
    static_cast<void>(option);
}

void CTacMainBase::BlinkCities3(int32_t* flags, int32_t* effectFlags, EEffect effect, int32_t count,
                                CNPOINT* position, int32_t a, int32_t b)
{
    g_StandInJournal.Record("CTacMainBase::BlinkCities3", nTacMainAsArg(uiMaskLow(flags)),
                            nTacMainAsArg(uiMaskHigh(flags)), nTacMainAsArg(uiMaskLow(effectFlags)),
                            nTacMainAsArg(uiMaskHigh(effectFlags)));
    g_StandInJournal.Record("CTacMainBase::BlinkCities3 args", effect, count, a, b);
    if (position != nullptr) {
        g_StandInJournal.Record("CTacMainBase::BlinkCities3 position", position->x, position->y);
    }
}

void CTacMainBase::DoHisakuBeginingEffectSub(uint32_t* colours, int32_t wait)
{
    int32_t blinking[kCityNum] = {};
    for (int32_t c = 0; colours != nullptr && c < kCityNum; ++c) {
        blinking[c] = colours[c] != kNoColour ? 1 : 0;
    }
    g_StandInJournal.Record("CTacMainBase::DoHisakuBeginingEffectSub", nTacMainAsArg(uiMaskLow(blinking)),
                            nTacMainAsArg(uiMaskHigh(blinking)), wait);
}
