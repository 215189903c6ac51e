// The player's pictures of the duel screen's parts: the three kinds' cards and the card back, the power
// and counter cards and the covers over the other side's, the kind lamps, the outcome signs over the
// other side's cards, and the balance gauge's tip. Each is drawn in the part's own
// coordinates from 0 to 1 across and down, so that it keeps its shape where the screen stretches a
// small part over a card's place.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The card kinds' colours and signs: 0 red with a diamond, 1 blue with a ring, 2 green with a triangle.
constexpr int32_t kDuelKinds = 3;

// A card's face of kind in a state: 'n' normal (also the played card), 'f' focused (lighter, a light
// frame), 'p' pushed (darker), 'd' refused (the kind's colour dulled, the sign still plain, so that a
// hand that cannot be played still shows its kinds). A gold frame, the kind's sign in the upper third;
// with strengthField (a hand's face, whose strength the screen prints in dark ink) a light field below
// it, else (the played card, whose strength is printed light) the kind's colour left plain there.
SPartColour DuelCardPixel(int32_t kind, char state, bool strengthField, const SIdCodedPartSize& size, int32_t x,
                          int32_t y);

// A card's back (a card turned face down) and a cover over a special card not shown: deep blue in a
// gold frame with a gold diamond in the middle.
SPartColour DuelCardBackPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

// The special cards in a state as a card's face: the power card crimson with a gold cross (strength
// raised), the counter card violet with a silver ring round a dot (the blow turned back).
SPartColour DuelSpecialCardPixel(bool power, char state, const SIdCodedPartSize& size, int32_t x, int32_t y);

// A kind lamp's picture: look 0 the lamp of a kind played (a roundel in the kind's colour with a light
// spot), 1 its glow (a soft halo of that colour fading to the rim), 2 the lamp of a side that has
// played every kind (the roundel brighter in a gold ring).
SPartColour DuelKindLampPixel(int32_t kind, int32_t look, const SIdCodedPartSize& size, int32_t x, int32_t y);

// What a card of the player's does against one of the other side's.
enum class EDuelOutcome {
    BEATS,         // a green triangle pointing up
    BEATS_STRONG,  // a gold triangle pointing up, lit
    EVEN,          // a grey bar
    LOSES,         // a red triangle pointing down
};
// An outcome sign's pixel: the mark in a dark outline, see-through round it.
SPartColour DuelOutcomePixel(EDuelOutcome outcome, const SIdCodedPartSize& size, int32_t x, int32_t y);

// The balance gauge's tip: a light gold flare, brightest in its middle, see-through toward its rim.
SPartColour DuelGaugeTipPixel(const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
