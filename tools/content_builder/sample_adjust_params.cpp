// The sample's tuning-parameter values: every parameter the game's rules read, with the value the
// sample content gives it and what it is for. Chances are in percent (0..100), amounts in the units
// of the records (soldiers, gold, food), periods in months. A parameter not listed reads 0.
#include <cstdint>
#include <span>
#include <vector>

#include "content_builder/sample_content.h"
#include "content_builder/sample_promotion.h"
#include "gamedata/adjust_param.h"

namespace content_builder {

namespace {

constexpr SAdjustParamValue kSampleAdjustParams[] = {
    {2, 100},       // a city's base gold per plot-tenth
    {3, 150},       // a city's base food per plot-tenth
    {4, 200000},    // realm stage 1 begins when the soldiers of all forces reach this
    {5, 400000},    // realm stage 2 begins at this many soldiers
    {6, 600000},    // realm stage 3 begins at this many soldiers
    {7, 180000},    // realm stage 1 falls back to 0 at or below this many soldiers
    {8, 360000},    // realm stage 2 falls back at or below this many soldiers
    {9, 540000},    // realm stage 3 falls back at or below this many soldiers
    {10, 20},       // defence a city regains each month; also the sabotage margin
    {11, 30},       // chance in percent that a plague ends in months 3, 6 and 9
    {12, 30},       // chance in percent that locusts end in months 3 and 6
    {13, 25},       // chance in percent that a plague spreads to a neighbouring city
    {14, 25},       // chance in percent that locusts spread to a neighbouring city
    {15, 4},        // chance in percent that a plague breaks out
    {16, 4},        // chance in percent that locusts break out
    {17, 15},       // chance in percent of a bumper harvest
    {18, 10},       // soldiers a plague kills, in percent of the city's soldiers
    {19, 5},        // soldiers a cut-off city loses each month, in percent
    {20, 100},      // least wounded soldiers a city heals in a month
    {21, 20},       // wounded soldiers a city heals in a month, in percent
    {22, 30},       // chance in percent that a free officer wanders on in a quarter month
    {23, 30},       // chance in percent that an ill officer recovers in a month
    {24, 5},        // chance in percent per year past his death year that an officer falls ill
    {30, 12},       // months a union of forces lasts
    {31, 5000},     // soldiers below which a city is weak; soldiers kept at home by a sortie
    {34, 5},        // ability margin over a technology's need that shortens the research
    {37, 80},       // a search's chance in percent from which its card promises well (the best mark)
    {38, 60},       // its chance from which the card promises fairly
    {39, 45},       // its chance below which the card promises poorly
    {40, 3},        // months of a plan's term that give a month more by an ordinary search
    {41, 60},       // intelligence below which that search gives a month less
    {42, 85},       // intelligence from which it gives a month more
    {48, 2},        // an empty transport's return: its elapsed months are scaled by 49 / 48
    {49, 1},        // an empty transport's return: see 48
    {52, 60},       // ability standard of an officer worth moving (with 53)
    {53, 5},        // officers counted for an army's strength; most units of a sortie army
    {55, 300},      // base gold of a month's trade by the market plan
    {56, 500},      // base food of a month's harvest by the fields plan
    {57, 400},      // base soldiers of a month's recruiting by the barracks plan
    {58, 120},      // percent basis of the plan yields with the force's plan boost
    {59, 100},      // percent basis of the plan yields without the boost
    {60, 5},        // percent added to that basis per level of technology 21
    {61, 10},       // divisor of the facility value added to the basis (1 when 0)
    {62, 50},       // percent of a district's plan yields counted for the report
    {65, 10},       // plot points per loyalty point an estranged officer loses; scales the boosted plot base
    {66, 20000},    // gold above which a computer district stops building and asks for nothing
    {67, 30000},    // most food a force asks for in a negotiation
    {75, 50},       // food a recruiting office adds per level (times 78 / 10)
    {78, 10},       // tenths by which 75 is scaled
    {81, 500},      // gold margin before a district counts as short of gold
    {82, 1000},     // food margin before a district counts as short of food
    {83, 10},       // worth of skill 2 in the assignment scores
    {84, 30},       // percent of a city's soldiers kept at home when its force sorties
    {85, 5},        // percent more kept at home per rating step of the force
    {86, 3000},     // least soldiers kept at home by a sortie
    {87, 120},      // percent of the defence an attack must reach, base
    {88, 10},       // percent more per rating step, times the target's defence
    {89, 100},      // percent of the defence an attack on the union's target must reach
    {93, 20},       // percent of the front line's monthly food an attack leaves untouched
    {94, 8000},     // soldiers a source city needs before any sortie
    {95, 60},       // defence from which a target counts as strong
    {96, 2000},     // soldiers per unit of an army; the smallest army budget with 97
    {97, 3000},     // added to 96 for the smallest army budget: together one unit of the least size (31),
                    // else an army sent to occupy a village among the force's own cities forms no unit
    {98, 20},       // percent of an army's soldiers its formation first sets aside as reserve
    {99, 3},        // weight of leadership in an officer's strength
    {100, 2},       // weight of war ability in an officer's strength
    {101, 1},       // weight of intelligence in an officer's strength
    {102, 20},      // strength added by a strong tactic
    {103, 15},      // strength added by skill 10
    {104, 15},      // strength added by skill 19
    {105, 10},      // strength added by skill 15 when attacking
    {109, 3},       // months before the computer starts granting ranks
    {110, 3},       // months before the computer starts raising stipends
    {111, 4},       // months before the computer starts sorties
    {112, 2},       // months before the computer starts searching for talents
    {113, 2},       // months before the computer starts producing arms
    {114, 2},       // months before the computer starts researching
    {116, 8},       // officers from which a district counts as having enough resources
    {117, 1000},    // gold below which a district lacks resources
    {118, 2000},    // food below which a district lacks resources; also its soldier threshold
    {120, 1500},    // gold a research needs with its margin
    {122, 2},       // months before the computer moves officers
    {123, 2},       // months before the computer transports goods
    {124, 2},       // months before the computer starts diplomacy
    {125, 500},     // gold margin over the next level's cost in the most urgent building pass
    {126, 800},     // gold margin of the priority and normal building passes
    {127, 3000},    // gold from which a district counts as rich for building
    {128, 3},       // cities at which the player's lead is still small
    {129, 10},      // cities the player must hold before the computer allies against him (difficulty 1)
    {130, 5},       // cities the player must lead by at other difficulties
    {131, 200},     // year after which the late-game diplomacy test passes
    {132, 210},     // year from which the late-game test always passes
    {138, 12},      // months a captured officer is kept before release or execution
    {139, 60},      // intelligence below which skill 18 is of no use
    {140, 70},      // strict intelligence for an item teaching skill 18
    {141, 80},      // leadership that makes skill 19 worth teaching
    {142, 70},      // intelligence that makes skill 19 worth teaching
    {143, 70},      // ability from which an ability item is worth giving
    {144, 60},      // war ability below which a war item is refused
    {145, 80},      // intelligence from which skill 18 is always worth teaching
    {147, 10},      // siege engines a city wants
    {148, 1000},    // smallest soldier transport worth making with plan 4
    {149, 3000},    // smallest soldier transport worth making
    {150, 6},       // officers on duty from which a city frees its talent facilities
    {153, 20},      // fame an attacking ally gains from a won battle
    {154, 20},      // fame a defending ally gains from a won battle
    {155, 2},       // most ability growth an officer gains from a battle
    {157, 5},       // latent extra hit in tenths of the hit, strong latent power
    {158, 3},       // latent extra hit in tenths of the hit
    {160, 30},      // percent of a unit's battle losses that are wounded
    // Command points, in tenths (an army holds at most 120): a side's main army gains 162 every 161
    // milliseconds of battle time (other armies every twice that), so it can pay a 3-point tactic
    // after half a minute and is full after two minutes of a fifteen-minute battle; 164 more every
    // 163 milliseconds for each fort its side holds. Without them no army ever has points, the
    // battle AI's attacker waits for points it never gets, and every battle runs out its time.
    {161, 1000},    // milliseconds between command-point gains
    {162, 1},       // command points an army gains each time
    {163, 10000},   // milliseconds between the forts' command-point gains
    {164, 1},       // command points an army gains each time per fort its side holds
    {174, 1000},    // milliseconds between strikes at headquarters, forts and gates
    {175, 1000},    // headquarters damage: strength addend and divisor
    {177, 50},      // headquarters damage: percent weight of the defence term
    {179, 20000},   // divisor of a unit's normal hit
    {181, 3000},    // largest special-attack hit
    {189, 10},      // special-attack factor of spearmen
    {190, 8},       // special-attack factor of archers
    {191, 12},      // special-attack factor of cavalry
    {192, 120},     // special-attack percent of arms 2 on high ground
    {194, 10},      // special-attack weight of the war ability
    {195, 60},      // battle speed of a routed unit
    {196, 150},     // headquarters and gate damage percent under the plan
    {198, 70},      // percent of a unit's speed under the enemy's slowing plan
    {205, 150},     // endurance blow: base
    {206, 10},      // endurance blow: divisor
    {207, 2},       // endurance blow: extra divisor at range
    {209, 5},       // death factor of a finished unit's officer (with the death setting on)
    {210, 20},      // margin against death after a lost duel
    {211, 120},     // base capture chance of a finished unit's officer, less his war ability
    // Reach of a soldier's direct attack, millimetres. Two formations that marched at each other stop
    // with their heads on neighbouring squares (50 mm), each front rank a row (20 mm) behind its head:
    // met straight their front ranks stand 92 mm apart, met across a corner 113.4 mm. With less reach
    // than that no soldier touches another, neither clears its way, and the two stand there for ever.
    {212, 111},
    {213, 300},     // radius around a headquarters in which enemies are spotted, millimetres
    {214, 100},     // most battle speed of a unit, before the scale
    {216, 100},     // damage fixing: numerator
    {217, 100},     // damage fixing: base divisor
    {218, 20},      // damage fixing: divisor per neighbouring unit
    {219, 10},      // ranged attack factor in tenths
    {226, 20},      // capture chance taken off for the units of the losing side at the battle's end
    {228, 2000},    // divisor of the special-attack hit
    {229, 1000},    // divisor of the strength term
    {230, 100},     // smallest special-attack hit
    {247, 200},     // radius in which a headquarters reaches a unit, millimetres
    {249, 10},      // least battle speed of a unit
    {250, 120},     // affinity percent of archers against cavalry
    {251, 120},     // affinity percent of cavalry against spearmen
    {252, 120},     // affinity percent of spearmen against archers
    {253, 20},      // duel roll: term of the soldier gap
    {254, 60},      // duel roll: term of the stronger unit's soldiers (less a point per hundred)
    {255, 30},      // duel roll: added for each of the two officers who dislikes the other
    {256, 40},      // duel roll: taken off when the weaker officer is a sovereign
    {257, 0},       // duel roll: taken off the chance
    {258, 999},     // duel roll: the range drawn from (a chance in thousandths)
    {259, 20},      // duel roll: term of the war ability gap
    {260, 100},     // duel cards: weight of the expected strength (less 26 a point away)
    {261, 1},       // duel cards: level bonus of a war ability of 90 (twice from 95)
    {262, 3},       // duel cards: special-card chance added by the skill for them
    {263, 2},       // duel cards: special-card chance taken off per point of weaker war ability, tenths
    {265, 2},       // duel cards: the power card's factor
    {266, 99},      // duel cards: the range a special-card chance is drawn from
    {271, 30000},   // online duel: milliseconds before the first card is played for the player
    {273, 10000},   // milliseconds of agitation after a decisive duel loss
    // A worked facility yields 70 percent of its design's output (with its worker's ability) over
    // this divisor each month: 100 keeps a market at a few hundred gold a month, beside a city's base
    // income of a hundred per plot. Left at 0 (read as 1) every market gave tens of thousands a
    // month, and the forces' gold went thirtyfold in the first month.
    {280, 100},     // divisor of a worked facility's output
    {281, 75},      // percent of a facility's yield without a worker, stage 1
    {282, 50},      // percent of a facility's yield without a worker, stage 2
    {283, 25},      // percent of a facility's yield without a worker, stage 3
    {289, 10},      // the population divisor of the base income
    {290, 1},       // food a soldier eats in a month (a hundred eat a hundred times this)
    // The salary an officer wants, in steps of 295: (291 + T) x his best base ability / 294 steps,
    // at least one, where T is a tenth of the lesser of his years of service x 292 and his force's
    // cities x 293, and never above 297 gold. An officer of best ability 80 with sixteen years in a
    // force of ten cities wants (3 + 1) x 80 / 100 = 3 steps, 30 gold a month; the sample's wishes
    // run from 10 to about 50, a sixth of a force's income for its officers. Left at 0 (297 the cap)
    // every wish was 0; at 6, 5, 5 and 100 with steps of 50 each officer wanted 250 to 400 gold, the
    // stipends came to three times a force's income, and the computer forces spent their gold to
    // nothing in two months and let their officers go.
    {291, 3},       // base steps of the wished salary
    {292, 1},       // tenths of a step a year of service adds to the wish (up to the cities' share)
    {293, 2},       // tenths of a step each city of his force adds to the wish, at most
    {294, 100},     // divisor of the wish's steps times the best ability
    {295, 10},      // salary step of a raise and of the wish; salary difference per loyalty point
    {296, 1},       // loyalty a raise gives (a tenth of a point a gold, as 5 for steps of 50)
    {297, 100},     // most gold a month an officer wishes for
    {303, 3},       // facility slots wanted per city
    {307, -30},     // fame change when a force cannot help a requested attack
    {308, -50},     // fame change when a force will not help a requested attack
    {311, 2},       // months a workshop takes to make a batch of arm 0
    {312, 2},       // months a workshop takes to make a batch of arm 1
    {313, 60},      // intelligence that puts an officer first for production; workshop span base
    {314, 10},      // percent less food eaten per level of technology 10
    {320, 10},      // worth of skill 0 in the assignment scores
    {321, 10},      // worth of skill 1 in the assignment scores
    {323, 10},      // percent more wounded healed per recruiting office with skill 3
    {324, 10},      // worth of skill 4 in the assignment scores
    {325, 10},      // defence a city regains each month per patrol station
    {327, 10},      // percent more wounded healed per level of technology 11
    {335, 5},       // percent cheaper building per level of technology 13
    {342, 300},     // gold a collector finds on his first chance
    {343, 200},     // gold found by a search, before the draw
    {344, 6},       // months a force refused by the player waits before it sends him an envoy again
    {347, 10},      // food per soldier in the worth of a negotiation demand
    {348, 1},       // worth of an item in a negotiation per square of its rank
    {349, 10},      // worth of a prisoner in a negotiation per point of his four abilities
    {350, 1200},    // worth of a technique in a negotiation per step of its level
    {351, 20},      // gold per ten soldiers a tribe supplies; soldiers per point of a demand's worth
    {352, 1},       // bound factor of the search for a secret plan's worth
    {353, 1500},    // worth of an alliance in a negotiation
    {354, 20},      // worth an alliance gains or loses per square of the city difference
    {355, 1500},    // worth of a request to attack a city
    {357, 1500},    // worth of a truce in a negotiation
    {358, 100},     // worth a truce gains per city of the force that grants it
    {359, 100},     // divisor of the negotiation worth (1 when 0)
    {360, 20},      // scale of the friendship and chance an offer against a demand moves
    {361, 10},      // success chance in percent added between forces in truce
    {362, 10},      // success chance in percent added between members of the union
    {363, 15},      // success chance in percent added between allies
    {364, 3},       // months of income a force counts toward the food and gold it wants
    {365, 10000},   // gold a force wants its sovereign district to hold
    {366, 5000},    // gold a sovereign district keeps back when it gives gold away
    {367, 20000},   // gold from which a force asks for no more gold
    {368, 5000},    // most soldiers a force hands over at once
    {369, 10},      // percent of its spare goods a force gives a force not allied with it
    {370, 20},      // percent of its spare goods a force gives an ally
    {371, 200},     // percent of a month's food a sovereign district keeps back when it gives food away
    {372, 120},     // percent of a month's food a force wants to hold
    {375, 200},     // gold a collector finds on his second chance
    {376, 1000},    // fame of the ruler's rank from which the capital's music plays
    {378, 1000},    // gold the player's district needs before a tribe visits; money worry threshold
    {379, 30},      // farthest affinity of an undiscovered officer to the sovereign that a search can find
    {382, 1},       // soldiers a transport officer carries per soldier he can command
    {383, 10},      // percent of the sovereign district's gold a tribute is worth at most
    {384, 10},      // percent of the sovereign district's food a tribute is worth at most
    {385, 100},     // percent of an item's rank a tribute is worth
    {386, 50},      // percent of a prisoner's worth a tribute is worth
    {387, 50},      // percent of a technique's worth a tribute is worth
    {388, 10},      // percent of the sovereign district's soldiers a tribute is worth at most
    {390, 150000},  // soldiers a force needs for the highest office
    {391, 2},       // fame per facility level from a shrine's work
    {392, 150},     // percent base of a boosted city's houses' product under the income settings (100 unboosted)
    {394, 100},     // percent of the sabotage factor; fame base of technology 21 (with 395..399)
    {395, 20},      // fame every quarter with technology 21 at level 1
    {396, 40},      // fame every quarter with technology 21 at level 2
    {397, 60},      // fame every quarter with technology 21 at level 3
    {398, 80},      // fame every quarter with technology 21 at level 4
    {399, 100},     // fame every quarter with technology 21 at level 5
    {405, 30},      // fame each union member gains from a won battle
    {406, 5},       // chance in percent that a facility breaks in a fallen city
    {408, 60},      // online battle: seconds the war council gives a player to choose his plan
    {409, 60},      // online battle: twice the seconds the war council waits for the other player's plan
    {410, 60},      // online battle: seconds the peer's opening word is awaited before the battle breaks off
    {411, 60},      // online battle: seconds one wait for the peer's orders may last, far above its worst frame
    {412, 600},     // online battle: seconds all the waits for the peer's orders of one battle may add up to
    {413, 60},      // online duel: seconds the peer's choice is awaited before the duel breaks off
    {415, 2000},    // online battle: soldiers (units and reserve) below which a side may give up
    {416, 30000},   // online matching: milliseconds a player waits for an opponent before the search gives up
    {417, 1000},    // online matching: milliseconds to the first look at the search (every later one half of it)
    {425, 1},       // online matching: allowed (0 refuses every search)
    {428, 30},      // secret plans to use before the conversation about them comes
    {431, 100},     // percent of the food eaten when marching
    {432, 150},     // least percent of the garrison an enemy neighbour must exceed to worry
    {433, 20000},   // soldiers from which a city has no strength worry
    {434, 60},      // chance in percent that a worker speaks first in a city
    {435, 40},      // chance in percent that a second worker speaks
    {437, 100},     // fame change when the emperor is taken in by promotion
    {441, 100},     // percent of the usual food a transport's soldiers eat
    {442, 3000},    // soldiers any transport officer carries besides his command
    {444, 10},      // chance in percent that an officer past his death year dies
    {445, 50},      // least surrender-advice score at which a force surrenders
    {446, 3},       // petitions granted per half-year
    {447, 20},      // growth cap of an ability
    {448, 100},     // cap of an ability with its growth
    {449, 100},     // cap of ability growth by any trigger
    {450, 10},      // chance cap in percent of a combo of sworn brothers
    {452, 5000},    // food below which a district worries; a tribe offers food
    {453, 1000},    // food income below which a district worries
    {454, 3},       // officers per city below which a district worries
    {455, 10000},   // soldiers below which a district worries; a tribe offers soldiers
    {456, 500},     // recruit income below which a district worries
    {457, 300},     // recruit income per city below which the weakest force worries
    {458, 20},      // percent of the sovereign district's gold a force gives away
    {459, 20},      // percent of the sovereign district's food a force gives away
    {460, 10},      // percent of the sovereign district's soldiers a force gives away
    {461, 10},      // tenths of a demand's worth taken as its amount
    {462, 5},       // chance in percent per finder that a search bonus comes
    {463, 30},      // cap in percent of the search bonus chance
    {464, 30},      // share in percent of search bonuses that are items
    {465, 55},      // share up to which a search bonus is soldiers
    {466, 1000},    // soldiers a search bonus gives, before the draw
    {467, 80},      // share up to which a search bonus is food
    {468, 3000},    // food a search bonus gives, before the draw
    {469, 1000},    // gold a search bonus gives, before the draw
    {470, 20},      // fame a popular officer brings
    {471, 5},       // chance in percent per officer of a fame bonus
    {472, 20},      // cap in percent of the fame bonus chance
    {473, 10},      // chance in percent that a production batch grows its officer
    {474, 5},       // more chance for arm 1
    {475, 20},      // chance in percent that a researcher grows, at level 1
    {476, 5},       // more chance per level
    {477, 30},      // chance in percent that an envoy grows in politics after a concluded negotiation
    {478, 30},      // chance in percent that a developer grows
    {480, 500},     // gold below which a gift is too small
    {481, 1000},    // food below which a gift is too small
    {482, 500},     // soldiers below which a gift is too small
    {483, 500},     // least gold of a negotiated demand
    {484, 1000},    // least food of a negotiated demand
    {485, 1000},    // least soldiers of a negotiated demand
    {486, 10},      // scale of the friendship a gift without a demand moves
    {487, 4000},    // online and mock battles: each side's headquarters troops
    {488, 60000},   // online battle: milliseconds left below which a side may give up
    {489, 3},       // months of alliance or truce left at which a partner counts as an enemy
    {490, 5000},    // most soldiers an officer leads out of a cut-off city
    {491, 10000},   // most soldiers an army takes from a cut-off city
    {502, 3},       // technique-facility level a force wants
    {508, 50},      // percent of a city's wounded counted by the special wounded test
    {509, 30},      // chance in percent that no petitions come in a half-year
    {517, 10},      // a search's chance and weight in percent added by skill 18
    {518, 70},      // intelligence above which officers are the first to come forward with searches
    {520, 10},      // cap of a looting gain in percent of the total
    {524, 60},      // friendship from which an alliance is granted; below it an extension's envoy is picked with care
    {525, 50},      // friendship from which an alliance is extended; below it a proposal's envoy is picked with care
    {526, 40},      // friendship from which a truce is granted
    {527, 40},      // friendship from which a truce is extended
    {528, 40},      // friendship from which a request is granted; below it an eloquent envoy is sent
    {529, 40},      // friendship from which food is asked for
    {530, 40},      // friendship from which gold is asked for
    {531, 50},      // friendship from which a prisoner is asked for
    {532, 50},      // friendship from which soldiers are asked for
    {533, 70},      // friendship from which a secret plan is asked for
    {534, 60},      // friendship from which a technology is asked for
    {535, 50},      // friendship from which an item is asked for
    {536, 50},      // percent of an alliance's worth an extension is worth
    {537, 50},      // percent of a truce's worth an extension is worth
    {538, 12},      // months an alliance extension adds
    {539, 6},       // months a truce extension adds
    {543, 20},      // percent an eloquent envoy adds to a worth
    {544, 1},       // what an eloquent envoy adds to a worth below 1
    {545, 10},      // politics the diplomacy plan adds to its force's envoys
    {546, 6},       // months of alliance left from which it may be extended; the player is reminded then
    {547, 6},       // months of truce left from which it may be extended; the player is reminded then
    {553, 50},      // percent taken off gate damage while a fort's event holds
    {566, 120},     // special-attack percent of spearmen in a boosting fort
    {567, 120},     // special-attack percent of cavalry in a boosting fort
    {568, 120},     // special-attack percent of archers in a boosting fort
    {584, 1},       // squares a unit slides aside when friends block its attack
    // Squares a gate's block reaches across its wall (a soldier within reach of one of its corners
    // strikes it). The block starts one line before the gate's west or north edge, so five lines span
    // the gate and one line beyond either face: a gate facing south is struck from the south as a gate
    // facing west is from the west (with two, a south gate's block lay on its inner edge, two squares
    // from any attacker outside, beyond a soldier's reach of parameter 212).
    {585, 5},
    {586, 6},       // squares a gate's block runs along its wall
    {587, 1500},    // milliseconds between strikes at gates while a fort's event holds
    {588, 5},       // chance in percent of a flood in month 3
    {589, 10},      // soldiers a flood kills, in percent
    {590, 20},      // defence a flood destroys, in percent
    {591, 10},      // chance in percent that an officer in a plague city falls ill
    {592, 20},      // cap in percent of the food locusts destroy
    {593, 10},      // chance in percent of a traveller's visit
    {604, 1000},    // gold a research of a technology from level 0 costs
    {605, 2000},    // gold a research from level 1 costs
    {606, 3000},    // gold a research from level 2 costs
    {607, 4000},    // gold a research from level 3 costs
    {608, 5000},    // gold a research from level 4 costs
    {609, 50},      // damage percent against forts of kinds 0 to 5
    {610, 20},      // fame per level for the first force to reach a technology level
    {617, 3},       // most siege officers of an army
    {618, 50},      // defence below which a front-line city is worth an advice
    {623, 50},      // percent of the sabotage cut on tactics formations
    {624, 50},      // percent of the sabotage cut on reinforcement formations
    {626, 100},     // gate damage percent
    {627, 10},      // percent of the officers' pay plan 5 turns into food
    {631, 100},     // percent basis of the second step of a negotiation's difference
    {633, 10},      // percent less food a transport eats per level of technology 10
    {634, 500},     // least loot of a fallen city's treasury
    {635, 10},      // most years an undiscovered officer's appearance is put off
    {636, 3},       // officers on duty needed to occupy a city of no force
    {637, 300000},  // strength cap of the strongest forces
    {639, 12},      // tenths of a month's food a secret plan needs in store
    {640, 2000},    // soldiers left after the garrison below which a city sends none
    {642, 20},      // worth of an item as a tribute per point of its rank
    {643, 100000},  // strength cap of a force rated 0
    {644, 200000},  // strength cap of a force rated 1
    {645, 300000},  // strength cap of a force rated 2
    {646, 50},      // least acceptance rate of a negotiation judged by rate
    {647, 40},      // chance in percent that a foreign army breaks up, tribe counter 0
    {648, 37},      // chance in percent that a foreign army breaks up, tribe counter 1
    {649, 34},      // chance in percent that a foreign army breaks up, tribe counter 2
    {650, 31},      // chance in percent that a foreign army breaks up, tribe counter 3
    {651, 28},      // chance in percent that a foreign army breaks up, tribe counter 4
    {652, 25},      // chance in percent that a foreign army breaks up, tribe counter 5
    {653, 22},      // chance in percent that a foreign army breaks up, tribe counter 6
    {654, 19},      // chance in percent that a foreign army breaks up, tribe counter 7
    {655, 16},      // chance in percent that a foreign army breaks up, tribe counter 8
    {656, 13},      // chance in percent that a foreign army breaks up, tribe counter 9
    {657, 10},      // chance in percent that a foreign army breaks up, tribe counter 10
    {658, 7},       // chance in percent that a foreign army breaks up, tribe counter 11
    {659, 5},       // chance in percent that a foreign army breaks up, tribe counter 12
    {660, 30},      // chance in percent that a foreign army is replenished
    {661, 10},      // chance in percent of a foreign trade, security below 500
    {662, 20},      // chance in percent of a foreign trade, security 500 to 799
    {663, 30},      // chance in percent of a foreign trade, security 800 to 999
    {664, 40},      // chance in percent of a foreign trade, security 1,000
    {665, 30},      // chance in percent that a refused tribe backs down
    {666, 0},       // facilities a raid destroys, security 900 and up
    {667, 0},       // facilities a raid destroys, security 800 to 899
    {668, 1},       // facilities a raid destroys, security 700 to 799
    {669, 1},       // facilities a raid destroys, security 600 to 699
    {670, 1},       // facilities a raid destroys, security 500 to 599
    {671, 1},       // facilities a raid destroys, security 400 to 499
    {672, 2},       // facilities a raid destroys, security 300 to 399
    {673, 2},       // facilities a raid destroys, security 200 to 299
    {674, 2},       // facilities a raid destroys, security 100 to 199
    {675, 3},       // facilities a raid destroys, security below 100
    {676, 10},      // chance in percent of a foreign tribe's random appearance
    {677, 5},       // percent of a district's food a raid takes, security 900 and up
    {678, 8},       // percent of a district's food a raid takes, security 800 to 899
    {679, 10},      // percent of a district's food a raid takes, security 700 to 799
    {680, 12},      // percent of a district's food a raid takes, security 600 to 699
    {681, 15},      // percent of a district's food a raid takes, security 500 to 599
    {682, 18},      // percent of a district's food a raid takes, security 400 to 499
    {683, 20},      // percent of a district's food a raid takes, security 300 to 399
    {684, 25},      // percent of a district's food a raid takes, security 200 to 299
    {685, 30},      // percent of a district's food a raid takes, security 100 to 199
    {686, 35},      // percent of a district's food a raid takes, security below 100
    {687, 300000},  // soldiers above which a force wants no more
    {688, 6},       // months between two combos of sworn brothers
    {690, 300},     // gold of a politics combo, base
    {691, 500},     // food of a politics combo, base
    {692, 500},     // soldiers of a leadership combo, base
    {693, 30},      // security of a war combo, base
    {694, 20},      // plan points of an intellect combo, base
    {703, 10},      // plan points a force recovers each month, base
    {704, 3},       // more plan points per level of the plot offices
    {705, 45},      // cap of the plan points added by plot offices
    {708, 70},      // intelligence above which a plan's point cost falls faster
    {709, 50},      // plan points less per hundred intelligence points above 708
    {711, 10},      // plan points a strategist (skill 18) saves; twice the guard bonus
    {712, 500},     // most plan points a plan costs
    {713, 4},       // divisor of the volley's area blow
    {714, 130},     // special-attack percent of special type 3
    {715, 150},     // headquarters damage percent on a charge
    {717, 5},       // gold per hundred food a tribe sells
    {718, 800},     // per mille of a tribe's price, envoy's diplomatic politics 90 and up
    {719, 900},     // per mille of a tribe's price, politics 80 to 89
    {720, 1000},    // per mille of a tribe's price, politics 70 to 79
    {721, 1100},    // per mille of a tribe's price, politics below 70
    {722, 900},     // per mille of a tribe's price, affinity of the sovereigns in class 0 (closest)
    {723, 950},     // per mille of a tribe's price, affinity of the sovereigns in class 1
    {724, 1000},    // per mille of a tribe's price, affinity of the sovereigns in class 2
    {725, 1050},    // per mille of a tribe's price, affinity of the sovereigns in class 3
    {726, 1100},    // per mille of a tribe's price, affinity of the sovereigns in class 4
    {727, 50},      // percent of a plan's points its guard costs the guarding force
    {734, 700},     // per mille of a tribe's price, friendship 100 and up or plan 7 active
    {735, 800},     // per mille of a tribe's price, friendship 80 to 99
    {736, 900},     // per mille of a tribe's price, friendship 60 to 79
    {737, 1000},    // per mille of a tribe's price, friendship 40 to 59
    {738, 1200},    // per mille of a tribe's price, friendship 20 to 39
    {739, 1500},    // per mille of a tribe's price, friendship below 20
    {741, 1000},    // base gold a tribe asks to attack a city, fewer than 5 cities
    {742, 1500},    // base gold a tribe asks to attack a city, 5 to 9 cities
    {743, 2000},    // base gold a tribe asks to attack a city, 10 to 14 cities
    {744, 2500},    // base gold a tribe asks to attack a city, 15 to 19 cities
    {745, 3000},    // base gold a tribe asks to attack a city, 20 to 24 cities
    {746, 3500},    // base gold a tribe asks to attack a city, 25 to 29 cities
    {747, 4000},    // base gold a tribe asks to attack a city, 30 to 34 cities
    {748, 5000},    // base gold a tribe asks to attack a city, 35 and more cities
    {754, 5},       // least chance in percent that a tried guard blocks a plan
    {755, 80},      // most chance in percent that a tried guard blocks a plan
    {756, 110},     // percent of the price a tribe asks above, friendship 60 and up
    {757, 120},     // percent of the raised price, friendship 40 to 59
    {758, 130},     // percent of the raised price, friendship 20 to 39
    {759, 150},     // percent of the raised price, friendship below 20
    {760, 800},     // per mille of the haggled price, diplomatic politics 90 and up
    {761, 850},     // per mille of the haggled price, politics 80 to 89
    {762, 900},     // per mille of the haggled price, politics 70 to 79
    {763, 950},     // per mille of the haggled price, politics below 70
    {764, 10},      // friendship an eloquent envoy adds to a plan's friendship test
    {765, 40},      // least success chance in percent of a secret plan
    {766, 30},      // chance in percent that a plan is tried in the first pass
    {767, 5000},    // gold a district needs for plan 21
    {768, 3},       // free facility slots a district needs for plan 21
    {769, 3},       // staffed production facilities a target needs for plan 2
    {770, 3000},    // wounded a target needs for plan 20
    {771, 10000},   // soldiers a target needs for plan 20
    {772, 120},     // percent margin an attack needs over the defence
    {773, 20},      // percent of the attack the target's recovery must reach
    {774, 10},      // least technology sum of a target of plan 23, strict
    {775, 70},      // leadership from which a target's officer counts for plan 22
    {776, 4},       // least counted officers of a target of plan 22, strict
    {777, 10},      // chance in percent of a foreign visit
    {778, 40},      // defence below which a city is reinforced first
    {779, 300},     // plan points from which a force may use plans freely
    {780, 3},       // months a workshop takes to make a batch of arm 2
    {781, 3},       // months a workshop takes to make a batch of arm 3
    {782, 3},       // months a workshop takes to make a batch of arm 4
    {783, 4},       // months a workshop takes to make a batch of arm 5
    {784, 4},       // months a workshop takes to make a batch of arm 6
    {791, 10},      // percent of the wounded plan 20 takes away
    {794, 2000},    // command capacity per officer added by the special wounded test
    {798, 30},      // plot points, base
    {799, 2},       // plot points per boost step
    {800, 1000},    // soldier margin of the army strength without a plan
    {801, 2000},    // wounded worth of the special wounded test
    {802, 80},      // percent of the defence a city's attack must reach to move
    {806, 1},       // technology levels plan 23 takes away
    {807, 1},       // facility levels plan 24 takes away
    {808, 5},       // friendship a tribe gains when paid
    {809, 10},      // friendship a tribe loses when refused
    {810, 1000},    // base gold of a subjugation, fewer than 5 cities
    {811, 1500},    // base gold of a subjugation, 5 to 9 cities
    {812, 2000},    // base gold of a subjugation, 10 to 14 cities
    {813, 2500},    // base gold of a subjugation, 15 to 19 cities
    {814, 3000},    // base gold of a subjugation, 20 to 24 cities
    {815, 3500},    // base gold of a subjugation, 25 to 29 cities
    {816, 4000},    // base gold of a subjugation, 30 to 34 cities
    {817, 5000},    // base gold of a subjugation, 35 and more cities
    {820, 130},     // special-attack percent of special type 7
    {821, 50},      // search points less per hundred intelligence points above 80
    {822, 20},      // percent of a plan's points a search of kind 1 costs
    {823, 40},      // percent of a plan's points a search of kind 2 costs
    {824, 10},      // friendship a tribe loses after an attack deal
    {825, 10},      // friendship a tribe loses after a withdrawal deal
    {826, 5},       // friendship a tribe loses after an enlistment deal
    {827, 5},       // friendship a tribe loses after a sale
    {828, 2},       // friendship each tribe regains with every force each month
    {829, 5},       // percent less plague loss with city technology 5
    {831, 5},       // percent less flood soldier loss with city technology 5
    {832, 10},      // percent less flood defence loss with city technology 5
    {833, 10},      // gold per politics point of a combo, in hundredths
    {834, 15},      // food per politics point of a combo, in hundredths
    {835, 15},      // soldiers per leadership point of a combo, in hundredths
    {836, 1},       // security per war point of a combo, in hundredths
    {837, 1},       // plan points per intellect point of a combo, in hundredths
    {845, 1000},    // gold a district keeps over the price of a raid request
    {846, 3000},    // gold a district needs to buy food from a tribe
    {847, 3000},    // gold a district needs to buy soldiers from a tribe
    {874, 2},       // level of recruiting offices from which a front city builds no more
    {875, 2},       // level of shrines below which one is always wanted
    {876, 3},       // level of academies from which a front city builds no more
    {877, 2},       // facility level protected by a gold need
    {878, 3},       // level of markets below which one is always wanted
    {879, 3},       // level of recruiting offices below which one is always wanted
    {880, 3},       // level of fields below which one is always wanted
    {881, 2},       // facility level protected by a food need
    {883, 2},       // level of plot offices from which a front city builds no more
    {884, 3},       // importance of a market in a commercial city
    {885, 3},       // importance of fields in an agricultural city
    {886, 3},       // importance of a market in a large city
    {887, 3},       // importance of a recruiting office in a large city
    {888, 2},       // level of workshops below which one is always wanted
    {889, 2},       // level of plot offices below which one is always wanted
    {890, 2},       // importance of a patrol station in any city
    {891, 3},       // level of workshops from which a front city builds no more
    {892, 2},       // priority of a technique facility given up for an academy
    {893, 1},       // level of search offices up to which one is always wanted
    {894, 800},     // public order from which a city needs no more shrines
    {895, 2},       // shrines from which a full city wants no more
    {896, 1},       // workshops from which a city counts as an arms city
    {897, 1500},    // fame from which a force builds shrines
    {898, 20000},   // reserve ceiling of an army city with city technology 36
    {899, 15000},   // reserve ceiling of an army city with city technology 35
    {900, 20000},   // reserve ceiling of an owned target with city technology 36
    {901, 15000},   // reserve ceiling of an owned target with city technology 35
    {909, 100},     // percent of the caller's strength the arm formulas count
    {911, 100},     // smallest worthwhile count of arms 2 to 6 to transport
    {912, 10},      // politics margin of an envoy candidate
    {913, 300},     // secret-plan points of every force at the start
    {914, 300},     // more starting plan points for the player at difficulty 0
    {915, 150},     // more starting plan points for the player at difficulty 1
    {917, 1000},    // soldiers each needed unit leader must have
    {918, 10},      // fighting strength above the weakest leader that keeps a candidate a leader
    {919, 3000},    // soldiers left after the units that allow a strategist
    {920, 2},       // percent of a city's soldiers a raid kills, security 900 and up
    {921, 3},       // percent of a city's soldiers a raid kills, security 800 to 899
    {922, 4},       // percent of a city's soldiers a raid kills, security 700 to 799
    {923, 5},       // percent of a city's soldiers a raid kills, security 600 to 699
    {924, 6},       // percent of a city's soldiers a raid kills, security 500 to 599
    {925, 7},       // percent of a city's soldiers a raid kills, security 400 to 499
    {926, 8},       // percent of a city's soldiers a raid kills, security 300 to 399
    {927, 9},       // percent of a city's soldiers a raid kills, security 200 to 299
    {928, 10},      // percent of a city's soldiers a raid kills, security 100 to 199
    {929, 12},      // percent of a city's soldiers a raid kills, security below 100
    {930, 5000},    // most food a raid takes
    {931, 500},     // least food a raid takes (all of it below this)
    {932, 5000},    // most soldiers a raid kills
    {933, 500},     // least soldiers a raid kills (all of them below this)
    {934, 30},      // chance in percent of an advice on secret plans
    {935, 2000},    // soldiers of a foreign unit, base
    {936, 3},       // thousands of soldiers a foreign unit may have more
    {937, 1000},    // least soldiers of a foreign unit led by an officer, year 0 of play
    {938, 1500},    // least soldiers of a foreign unit led by an officer, year 1 of play
    {939, 2000},    // least soldiers of a foreign unit led by an officer, year 2 of play
    {940, 2500},    // least soldiers of a foreign unit led by an officer, year 3 of play
    {941, 3000},    // least soldiers of a foreign unit led by an officer, year 4 of play
    {942, 3500},    // least soldiers of a foreign unit led by an officer, year 5 of play
    {943, 800},     // least soldiers of a foreign unit led by a generic officer, year 0 of play
    {944, 1200},    // least soldiers of a foreign unit led by a generic officer, year 1 of play
    {945, 1600},    // least soldiers of a foreign unit led by a generic officer, year 2 of play
    {946, 2000},    // least soldiers of a foreign unit led by a generic officer, year 3 of play
    {947, 2400},    // least soldiers of a foreign unit led by a generic officer, year 4 of play
    {948, 2800},    // least soldiers of a foreign unit led by a generic officer, year 5 of play
    {949, 3000},    // most soldiers of a foreign unit led by a generic officer, year 0 of play
    {950, 3600},    // most soldiers of a foreign unit led by a generic officer, year 1 of play
    {951, 4200},    // most soldiers of a foreign unit led by a generic officer, year 2 of play
    {952, 4800},    // most soldiers of a foreign unit led by a generic officer, year 3 of play
    {953, 5400},    // most soldiers of a foreign unit led by a generic officer, year 4 of play
    {954, 6000},    // most soldiers of a foreign unit led by a generic officer, year 5 of play
    {955, 2000},    // reserve soldiers of a foreign army, base
    {956, 3},       // thousands of reserve soldiers a foreign army may have more; its least reserve for no cities
    {957, 1000},    // least reserve of a foreign army, city force with 1 cities
    {958, 2000},    // least reserve of a foreign army, city force with 2 cities
    {959, 3000},    // least reserve of a foreign army, city force with 3 cities
    {960, 4000},    // least reserve of a foreign army, city force with 4 cities
    {961, 5000},    // least reserve of a foreign army, city force with 5 cities
    {962, 6000},    // most reserve of a foreign army, city force with 1 cities
    {963, 8000},    // most reserve of a foreign army, city force with 2 cities
    {964, 10000},   // most reserve of a foreign army, city force with 3 cities
    {965, 12000},   // most reserve of a foreign army, city force with 4 cities
    {966, 15000},   // most reserve of a foreign army, city force with 5 cities
    {967, 20},      // chance in percent that a raid destroys a market
    {968, 20},      // chance in percent that a raid destroys fields
    {969, 15},      // chance in percent that a raid destroys a recruiting office
    {970, 15},      // chance in percent that a raid destroys a workshop
    {971, 10},      // chance in percent that a raid destroys a plot office
    {972, 10},      // chance in percent that a raid destroys an academy
    {973, 10},      // chance in percent that a raid destroys a search office
    {974, 10},      // chance in percent that a raid destroys a patrol station
    {975, 30},      // gold per draw step of a subjugation's loot
    {976, 1000},    // least gold of a subjugation's loot
    {977, 20000},   // most gold of a subjugation's loot
    {978, 50},      // food per draw step of a subjugation's loot
    {979, 2000},    // least food of a subjugation's loot
    {980, 30000},   // most food of a subjugation's loot
    {981, 10},      // divisor of the tribe's food added to the loot
    {982, 50},      // least security a fallen city loses
    {983, 150},     // most security a fallen city loses
    {984, 10},      // fewest plan points a plan costs
    {985, 30},      // least security a disaster takes
    {986, 80},      // most security a disaster takes
    {987, 50},      // percent of the disaster security loss kept with city technology 5
    {989, 5},       // divisor of the base gold added to the loot
    {990, 100},     // guard chance in percent per hundred points of the guard's lead in intelligence
    {991, 30},      // guard chance in percent of a guard as clever as the plan's officer
    {993, 20},      // percent less escape chance per guard post
    {994, 60},      // acceptance rate the player's force must reach in a negotiation
    {998, 20},      // plan points less per hundred points of intelligence
    {999, 2},       // most prisoners who escape in a month
    {1020, 3},      // tribe counter above which a tribe cannot be hired
    {1021, 6},      // months before a tribe visits again
    {1022, 6},      // months before a broken-up tribe comes back
    {1023, 4},      // most units of a foreign army from a one-city force
    {1024, 1},      // technique levels added to the worth when the receiver is the more advanced
    {1025, 1},      // technique levels added to the worth of a demanded technique
    {1026, 1000},   // per mille of a tribe's price, negotiation technology level 0 or none
    {1027, 950},    // per mille of a tribe's price, negotiation technology level 1
    {1028, 900},    // per mille of a tribe's price, negotiation technology level 2
    {1029, 850},    // per mille of a tribe's price, negotiation technology level 3
    {1030, 800},    // per mille of a tribe's price, negotiation technology level 4
    {1031, 750},    // per mille of a tribe's price, negotiation technology level 5 and up
    {1032, 50},     // food tribe 1 sells per point of friendship
    {1033, 40},     // food tribe 2 sells per point of friendship
    {1034, 60},     // food tribe 3 sells per point of friendship
    {1035, 45},     // food tribe 4 sells per point of friendship
    {1036, 55},     // food tribe 5 sells per point of friendship
    {1037, 2500},   // base food tribe 1 sells to a force of one city or none
    {1038, 3000},   // base food tribe 1 sells to a force of 2 cities
    {1039, 3500},   // base food tribe 1 sells to a force of 3 cities
    {1040, 4000},   // base food tribe 1 sells to a force of 4 cities
    {1041, 5000},   // base food tribe 1 sells to a force of 5 to 9 cities
    {1042, 6000},   // base food tribe 1 sells to a force of 10 and more cities
    {1043, 3000},   // base food tribe 2 sells to a force of one city or none
    {1044, 3600},   // base food tribe 2 sells to a force of 2 cities
    {1045, 4200},   // base food tribe 2 sells to a force of 3 cities
    {1046, 4800},   // base food tribe 2 sells to a force of 4 cities
    {1047, 6000},   // base food tribe 2 sells to a force of 5 to 9 cities
    {1048, 7200},   // base food tribe 2 sells to a force of 10 and more cities
    {1049, 2000},   // base food tribe 3 sells to a force of one city or none
    {1050, 2400},   // base food tribe 3 sells to a force of 2 cities
    {1051, 2800},   // base food tribe 3 sells to a force of 3 cities
    {1052, 3200},   // base food tribe 3 sells to a force of 4 cities
    {1053, 4000},   // base food tribe 3 sells to a force of 5 to 9 cities
    {1054, 4800},   // base food tribe 3 sells to a force of 10 and more cities
    {1055, 2750},   // base food tribe 4 sells to a force of one city or none
    {1056, 3300},   // base food tribe 4 sells to a force of 2 cities
    {1057, 3850},   // base food tribe 4 sells to a force of 3 cities
    {1058, 4400},   // base food tribe 4 sells to a force of 4 cities
    {1059, 5500},   // base food tribe 4 sells to a force of 5 to 9 cities
    {1060, 6600},   // base food tribe 4 sells to a force of 10 and more cities
    {1061, 2250},   // base food tribe 5 sells to a force of one city or none
    {1062, 2700},   // base food tribe 5 sells to a force of 2 cities
    {1063, 3150},   // base food tribe 5 sells to a force of 3 cities
    {1064, 3600},   // base food tribe 5 sells to a force of 4 cities
    {1065, 4500},   // base food tribe 5 sells to a force of 5 to 9 cities
    {1066, 5400},   // base food tribe 5 sells to a force of 10 and more cities
    {1067, 15},     // soldiers tribe 1 supplies per point of friendship
    {1068, 20},     // soldiers tribe 2 supplies per point of friendship
    {1069, 10},     // soldiers tribe 3 supplies per point of friendship
    {1070, 25},     // soldiers tribe 4 supplies per point of friendship
    {1071, 15},     // soldiers tribe 5 supplies per point of friendship
    {1072, 800},    // base soldiers tribe 1 supplies to a force of one city or none
    {1073, 1000},   // base soldiers tribe 1 supplies to a force of 2 cities
    {1074, 1200},   // base soldiers tribe 1 supplies to a force of 3 cities
    {1075, 1500},   // base soldiers tribe 1 supplies to a force of 4 cities
    {1076, 2000},   // base soldiers tribe 1 supplies to a force of 5 to 9 cities
    {1077, 2500},   // base soldiers tribe 1 supplies to a force of 10 and more cities
    {1078, 640},    // base soldiers tribe 2 supplies to a force of one city or none
    {1079, 800},    // base soldiers tribe 2 supplies to a force of 2 cities
    {1080, 960},    // base soldiers tribe 2 supplies to a force of 3 cities
    {1081, 1200},   // base soldiers tribe 2 supplies to a force of 4 cities
    {1082, 1600},   // base soldiers tribe 2 supplies to a force of 5 to 9 cities
    {1083, 2000},   // base soldiers tribe 2 supplies to a force of 10 and more cities
    {1084, 960},    // base soldiers tribe 3 supplies to a force of one city or none
    {1085, 1200},   // base soldiers tribe 3 supplies to a force of 2 cities
    {1086, 1440},   // base soldiers tribe 3 supplies to a force of 3 cities
    {1087, 1800},   // base soldiers tribe 3 supplies to a force of 4 cities
    {1088, 2400},   // base soldiers tribe 3 supplies to a force of 5 to 9 cities
    {1089, 3000},   // base soldiers tribe 3 supplies to a force of 10 and more cities
    {1090, 880},    // base soldiers tribe 4 supplies to a force of one city or none
    {1091, 1100},   // base soldiers tribe 4 supplies to a force of 2 cities
    {1092, 1320},   // base soldiers tribe 4 supplies to a force of 3 cities
    {1093, 1650},   // base soldiers tribe 4 supplies to a force of 4 cities
    {1094, 2200},   // base soldiers tribe 4 supplies to a force of 5 to 9 cities
    {1095, 2750},   // base soldiers tribe 4 supplies to a force of 10 and more cities
    {1096, 720},    // base soldiers tribe 5 supplies to a force of one city or none
    {1097, 900},    // base soldiers tribe 5 supplies to a force of 2 cities
    {1098, 1080},   // base soldiers tribe 5 supplies to a force of 3 cities
    {1099, 1350},   // base soldiers tribe 5 supplies to a force of 4 cities
    {1100, 1800},   // base soldiers tribe 5 supplies to a force of 5 to 9 cities
    {1101, 2250},   // base soldiers tribe 5 supplies to a force of 10 and more cities
    {1102, 5},      // chance in percent of an overcharge to a buyer with skill 9, friendship 100 and up
    {1103, 10},     // chance in percent of an overcharge to a buyer with skill 9, friendship 80 to 99
    {1104, 15},     // chance in percent of an overcharge to a buyer with skill 9, friendship 60 to 79
    {1105, 20},     // chance in percent of an overcharge to a buyer with skill 9, friendship 40 to 59
    {1106, 30},     // chance in percent of an overcharge to a buyer with skill 9, friendship 20 to 39
    {1107, 40},     // chance in percent of an overcharge to a buyer with skill 9, friendship below 20
    {1108, 10},     // chance in percent of an overcharge, friendship 100 and up
    {1109, 20},     // chance in percent of an overcharge, friendship 80 to 99
    {1110, 30},     // chance in percent of an overcharge, friendship 60 to 79
    {1111, 40},     // chance in percent of an overcharge, friendship 40 to 59
    {1112, 50},     // chance in percent of an overcharge, friendship 20 to 39
    {1113, 60},     // chance in percent of an overcharge, friendship below 20
    {1114, 4000},   // most soldiers of a foreign unit led by an officer, year 0 of play
    {1115, 5000},   // most soldiers of a foreign unit led by an officer, year 1 of play
    {1116, 6000},   // most soldiers of a foreign unit led by an officer, year 2 of play
    {1117, 7000},   // most soldiers of a foreign unit led by an officer, year 3 of play
    {1118, 8000},   // most soldiers of a foreign unit led by an officer, year 4 of play
    {1119, 9000},   // most soldiers of a foreign unit led by an officer, year 5 of play
    {1120, 60},     // percent of the subjugation loot the leading army's district takes
    {1126, 50},     // percent of the plunder a tribe demands instead
    {1127, 5},      // percent of a district's gold a tribe demands, security 900 and up
    {1128, 8},      // percent of a district's gold a tribe demands, security 800 to 899
    {1129, 10},     // percent of a district's gold a tribe demands, security 700 to 799
    {1130, 12},     // percent of a district's gold a tribe demands, security 600 to 699
    {1131, 15},     // percent of a district's gold a tribe demands, security 500 to 599
    {1132, 18},     // percent of a district's gold a tribe demands, security 400 to 499
    {1133, 20},     // percent of a district's gold a tribe demands, security 300 to 399
    {1134, 25},     // percent of a district's gold a tribe demands, security 200 to 299
    {1135, 30},     // percent of a district's gold a tribe demands, security 100 to 199
    {1136, 35},     // percent of a district's gold a tribe demands, security below 100
    {1137, 10000},  // most gold a tribe demands
    {1138, 500},    // least gold a tribe demands
    {1140, 3},      // units of a foreign army against an inner city
    {1141, 3000},   // soldiers a city needs to be a tribe's attack target
    {1142, 3000},   // soldiers a rear city keeps back when transporting
    {1143, 2000},   // least soldiers a shadow striker keeps back
    {1144, 30},     // percent of the weakest front garrison a shadow striker keeps back
    {1148, 30000},  // soldiers from which a city is strong against raid requests
    {1149, 10},     // officers from which a strong city is never a raid target
    {1150, 2},      // facility level protected by a technology need
    {1151, 2},      // cities up to which a force can be weak to a tribe
    {1152, 5000},   // soldiers per city up to which a force is weak to a tribe
    {1153, 1500},   // soldiers of a foreign unit led by an officer against a weak force
    {1154, 1000},   // soldiers of a foreign unit led by a generic officer against a weak force
    {1155, 1000},   // reserve of a foreign army against a weak force
    {1161, 5},      // least technology sum of a target of plan 23, loose
    {1162, 2},      // least counted officers of a target of plan 22, loose
    {1163, 1500},   // soldier margin of the army strength with a plan
    {1164, 2000},   // least helping soldiers a supply cut must take away
    {1165, 0},      // headquarters damage: defence addend offline
    {1166, 200},    // plan points a force must hold to use a plan when food is enough
    {1167, 0},      // headquarters damage: defence addend online
    {1168, 20},     // percent of headquarters damage that is wounded against a foreign tribe
    {1169, 80},     // percent of the shadow striker's share when the force is the strongest
    {1170, 50},     // percent of enemy strength counted when giving soldiers away
    {1171, 80},     // percent of enemy strength counted when asking for soldiers
    {1172, 5000},   // least reserve of a lone attacker
    {1173, 5000},   // least reserve of a defender
    {1174, 2},      // gold per security point a trading tribe brings
    {1175, 10},     // gold per friendship point a trading tribe brings
    {1176, 90},     // item rank from which a force never hands an item over
    {1177, 60},     // loyalty below which an overpaid officer is still raised
    {1178, 3},      // other officers that start a talent search
    {1179, 2},      // unhappy officers that start a talent search
    {1180, 110},    // percent of the enemy's power a city's units need to attack
    {1181, 2},      // expansion rank from which the computer builds fewer offices
    {1182, 30000},  // soldiers from which a city is strong against a tribe
    {1183, 8000},   // soldiers of a foreign unit led by an officer against a strong city
    {1184, 5000},   // soldiers of a foreign unit led by a generic officer against a strong city
    {1185, 20000},  // reserve of a foreign army against a strong city
    {1190, 20000},  // soldiers from which a city counts as middle against a tribe
    {1191, 10},     // terrain factor in tenths of forest squares, terrain class 0 and 5
    {1192, 8},      // terrain factor in tenths of forest squares, terrain class 1 and 6
    {1193, 8},      // terrain factor in tenths of forest squares, terrain class 2 and 7
    {1194, 8},      // terrain factor in tenths of forest squares, terrain class 3 and 8
    {1195, 8},      // terrain factor in tenths of forest squares, terrain class 4 and 9
    {1196, 5},      // terrain factor in tenths of marsh squares, terrain class 0
    {1197, 5},      // terrain factor in tenths of marsh squares, terrain class 1
    {1198, 8},      // terrain factor in tenths of marsh squares, terrain class 2
    {1199, 5},      // terrain factor in tenths of marsh squares, terrain class 3
    {1200, 5},      // terrain factor in tenths of marsh squares, terrain class 4
    {1201, 10},     // terrain factor in tenths of marsh squares, terrain class 5
    {1202, 10},     // terrain factor in tenths of marsh squares, terrain class 6
    {1203, 12},     // terrain factor in tenths of marsh squares, terrain class 7
    {1204, 10},     // terrain factor in tenths of marsh squares, terrain class 8
    {1205, 10},     // terrain factor in tenths of marsh squares, terrain class 9
    {1206, 12},     // months after which an officer's refusal of a force ends
    {1207, 40},     // campaign training: leadership threshold 1 of its step prices
    {1208, 60},     // campaign training: leadership threshold 2 of its step prices
    {1209, 80},     // campaign training: leadership threshold 3 of its step prices
    {1210, 90},     // campaign training: leadership threshold 4 of its step prices
    {1211, 40},     // campaign training: war threshold 1 of its step prices
    {1212, 60},     // campaign training: war threshold 2 of its step prices
    {1213, 80},     // campaign training: war threshold 3 of its step prices
    {1214, 90},     // campaign training: war threshold 4 of its step prices
    {1215, 40},     // campaign training: politics threshold 1 of its step prices
    {1216, 60},     // campaign training: politics threshold 2 of its step prices
    {1217, 80},     // campaign training: politics threshold 3 of its step prices
    {1218, 90},     // campaign training: politics threshold 4 of its step prices
    {1219, 40},     // campaign training: intelligence threshold 1 of its step prices
    {1220, 60},     // campaign training: intelligence threshold 2 of its step prices
    {1221, 80},     // campaign training: intelligence threshold 3 of its step prices
    {1222, 90},     // campaign training: intelligence threshold 4 of its step prices
    {1223, 10},     // campaign training: price of a leadership step in band 1
    {1224, 20},     // campaign training: price of a leadership step in band 2
    {1225, 40},     // campaign training: price of a leadership step in band 3
    {1226, 60},     // campaign training: price of a leadership step in band 4
    {1227, 100},    // campaign training: price of a leadership step in band 5
    {1228, 10},     // campaign training: price of a war step in band 1
    {1229, 20},     // campaign training: price of a war step in band 2
    {1230, 40},     // campaign training: price of a war step in band 3
    {1231, 60},     // campaign training: price of a war step in band 4
    {1232, 100},    // campaign training: price of a war step in band 5
    {1233, 10},     // campaign training: price of a intelligence step in band 1
    {1234, 20},     // campaign training: price of a intelligence step in band 2
    {1235, 40},     // campaign training: price of a intelligence step in band 3
    {1236, 60},     // campaign training: price of a intelligence step in band 4
    {1237, 100},    // campaign training: price of a intelligence step in band 5
    {1238, 10},     // campaign training: price of a politics step in band 1
    {1239, 20},     // campaign training: price of a politics step in band 2
    {1240, 40},     // campaign training: price of a politics step in band 3
    {1241, 60},     // campaign training: price of a politics step in band 4
    {1242, 100},    // campaign training: price of a politics step in band 5
    {1243, 800},    // campaign training: price of skill 19
    {1244, 200},    // campaign training: price of skill 0
    {1245, 240},    // campaign training: price of skill 1
    {1246, 280},    // campaign training: price of skill 2
    {1247, 320},    // campaign training: price of skill 3
    {1248, 360},    // campaign training: price of skill 4
    {1249, 400},    // campaign training: price of skill 5
    {1250, 440},    // campaign training: price of skill 6
    {1251, 480},    // campaign training: price of skill 7
    {1252, 520},    // campaign training: price of skill 8
    {1253, 560},    // campaign training: price of skill 9
    {1254, 600},    // campaign training: price of skill 10
    {1255, 640},    // campaign training: price of skill 11
    {1256, 680},    // campaign training: price of skill 12
    {1257, 720},    // campaign training: price of skill 13
    {1258, 760},    // campaign training: price of skill 14
    {1259, 800},    // campaign training: price of skill 15
    {1260, 840},    // campaign training: price of skill 16
    {1261, 880},    // campaign training: price of skill 17
    {1262, 150},    // campaign training: price of tactic 0
    {1263, 160},    // campaign training: price of tactic 1
    {1264, 170},    // campaign training: price of tactic 2
    {1265, 180},    // campaign training: price of tactic 3
    {1266, 190},    // campaign training: price of tactic 4
    {1267, 200},    // campaign training: price of tactic 5
    {1268, 210},    // campaign training: price of tactic 6
    {1269, 220},    // campaign training: price of tactic 7
    {1270, 230},    // campaign training: price of tactic 8
    {1271, 240},    // campaign training: price of tactic 9
    {1272, 150},    // campaign training: price of tactic 10
    {1273, 160},    // campaign training: price of tactic 11
    {1274, 170},    // campaign training: price of tactic 12
    {1275, 180},    // campaign training: price of tactic 13
    {1276, 190},    // campaign training: price of tactic 14
    {1277, 200},    // campaign training: price of tactic 15
    {1278, 210},    // campaign training: price of tactic 16
    {1279, 220},    // campaign training: price of tactic 17
    {1280, 230},    // campaign training: price of tactic 18
    {1281, 240},    // campaign training: price of tactic 19
    {1282, 150},    // campaign training: price of tactic 20
    {1283, 160},    // campaign training: price of tactic 21
    {1284, 170},    // campaign training: price of tactic 22
    {1285, 180},    // campaign training: price of tactic 23
    {1286, 190},    // campaign training: price of tactic 24
    {1287, 200},    // campaign training: price of tactic 25
    {1288, 210},    // campaign training: price of tactic 26
    {1289, 220},    // campaign training: price of tactic 27
    {1290, 230},    // campaign training: price of tactic 28
    {1291, 240},    // campaign training: price of tactic 29
    {1292, 150},    // campaign training: price of tactic 30
    {1293, 160},    // campaign training: price of tactic 31
    {1294, 170},    // campaign training: price of tactic 32
    {1295, 180},    // campaign training: price of tactic 33
    {1296, 190},    // campaign training: price of tactic 34
    {1297, 200},    // campaign training: price of tactic 35
    {1298, 210},    // campaign training: price of tactic 36
    {1299, 220},    // campaign training: price of tactic 37
    {1300, 230},    // campaign training: price of tactic 38
    {1301, 240},    // campaign training: price of tactic 39
    {1302, 150},    // campaign training: price of tactic 40
    {1303, 160},    // campaign training: price of tactic 41
    {1304, 170},    // campaign training: price of tactic 42
    {1305, 180},    // campaign training: price of tactic 43
    {1306, 190},    // campaign training: price of tactic 44
    {1307, 200},    // campaign training: price of tactic 45
    {1308, 210},    // campaign training: price of tactic 46
    {1309, 220},    // campaign training: price of tactic 47
    {1310, 230},    // campaign training: price of tactic 48
    {1311, 240},    // campaign training: price of tactic 49
    {1312, 150},    // campaign training: price of tactic 50
    {1313, 160},    // campaign training: price of tactic 51
    {1314, 170},    // campaign training: price of tactic 52
    {1315, 180},    // campaign training: price of tactic 53
    {1316, 190},    // campaign training: price of tactic 54
    {1317, 200},    // campaign training: price of tactic 55
    {1318, 210},    // campaign training: price of tactic 56
    {1319, 220},    // campaign training: price of tactic 57
    {1320, 230},    // campaign training: price of tactic 58
    {1321, 240},    // campaign training: price of tactic 59
    {1322, 150},    // campaign training: price of tactic 60
    {1323, 160},    // campaign training: price of tactic 61
    {1324, 170},    // campaign training: price of tactic 62
    {1325, 180},    // campaign training: price of tactic 63
    {1326, 190},    // campaign training: price of tactic 64
    {1327, 200},    // campaign training: price of tactic 65
    {1328, 210},    // campaign training: price of tactic 66
    {1329, 220},    // campaign training: price of tactic 67
    {1330, 230},    // campaign training: price of tactic 68
    {1331, 400},    // campaign training: price of tactic 71
    {1332, 400},    // campaign training: price of tactic 72
    {1333, 400},    // campaign training: price of tactic 73
    {1334, 400},    // campaign training: price of tactic 74
    {1335, 400},    // campaign training: price of tactic 75
    {1336, 400},    // campaign training: price of tactic 76
    {1337, 400},    // campaign training: price of tactic 77
    {1338, 400},    // campaign training: price of tactic 78
    {1339, 400},    // campaign training: price of tactic 79
    {1340, 400},    // campaign training: price of tactic 80
    {1341, 0},      // campaign cards: guaranteed rarity-3 cards at rank 1
    {1342, 0},      // campaign cards: guaranteed rarity-3 cards at rank 2
    {1343, 0},      // campaign cards: guaranteed rarity-3 cards at rank 3
    {1344, 1},      // campaign cards: guaranteed rarity-3 cards at rank 4
    {1345, 1},      // campaign cards: guaranteed rarity-3 cards at rank 5
    {1346, 0},      // campaign cards: chance rarity-3 attempts at rank 1
    {1347, 1},      // campaign cards: chance rarity-3 attempts at rank 2
    {1348, 1},      // campaign cards: chance rarity-3 attempts at rank 3
    {1349, 1},      // campaign cards: chance rarity-3 attempts at rank 4
    {1350, 2},      // campaign cards: chance rarity-3 attempts at rank 5
    {1351, 0},      // campaign cards: base chance of a rarity-3 attempt at rank 1
    {1352, 10},     // campaign cards: base chance of a rarity-3 attempt at rank 2
    {1353, 15},     // campaign cards: base chance of a rarity-3 attempt at rank 3
    {1354, 20},     // campaign cards: base chance of a rarity-3 attempt at rank 4
    {1355, 25},     // campaign cards: base chance of a rarity-3 attempt at rank 5
    {1356, 0},      // campaign cards: chance fall per rarity-3 attempt at rank 1
    {1357, 5},      // campaign cards: chance fall per rarity-3 attempt at rank 2
    {1358, 5},      // campaign cards: chance fall per rarity-3 attempt at rank 3
    {1359, 5},      // campaign cards: chance fall per rarity-3 attempt at rank 4
    {1360, 5},      // campaign cards: chance fall per rarity-3 attempt at rank 5
    {1361, 1},      // campaign cards: guaranteed rarity-2 cards at rank 1
    {1362, 1},      // campaign cards: guaranteed rarity-2 cards at rank 2
    {1363, 1},      // campaign cards: guaranteed rarity-2 cards at rank 3
    {1364, 1},      // campaign cards: guaranteed rarity-2 cards at rank 4
    {1365, 2},      // campaign cards: guaranteed rarity-2 cards at rank 5
    {1366, 1},      // campaign cards: chance rarity-2 attempts at rank 1
    {1367, 1},      // campaign cards: chance rarity-2 attempts at rank 2
    {1368, 2},      // campaign cards: chance rarity-2 attempts at rank 3
    {1369, 2},      // campaign cards: chance rarity-2 attempts at rank 4
    {1370, 2},      // campaign cards: chance rarity-2 attempts at rank 5
    {1371, 30},     // campaign cards: base chance of a rarity-2 attempt at rank 1
    {1372, 35},     // campaign cards: base chance of a rarity-2 attempt at rank 2
    {1373, 40},     // campaign cards: base chance of a rarity-2 attempt at rank 3
    {1374, 45},     // campaign cards: base chance of a rarity-2 attempt at rank 4
    {1375, 50},     // campaign cards: base chance of a rarity-2 attempt at rank 5
    {1376, 10},     // campaign cards: chance fall per rarity-2 attempt at rank 1
    {1377, 10},     // campaign cards: chance fall per rarity-2 attempt at rank 2
    {1378, 10},     // campaign cards: chance fall per rarity-2 attempt at rank 3
    {1379, 10},     // campaign cards: chance fall per rarity-2 attempt at rank 4
    {1380, 10},     // campaign cards: chance fall per rarity-2 attempt at rank 5
    {1381, 30},     // campaign cards: share of the free places from rarity 1 (percent)
    {1382, 300},    // after-battle points of the player's survival
    {1383, 200},    // after-battle points of the enemy's losses
    {1384, 50},     // after-battle points of the remaining time
    {1385, 20},     // sabotage bonus of the campaign officer after every stage
    {1394, 300},    // campaign training: price of secret plan 0
    {1395, 300},    // campaign training: price of secret plan 1
    {1396, 300},    // campaign training: price of secret plan 2
    {1397, 300},    // campaign training: price of secret plan 3
    {1398, 300},    // campaign training: price of secret plan 4
    {1399, 300},    // campaign training: price of secret plan 5
    {1400, 300},    // campaign training: price of secret plan 6
    {1401, 300},    // campaign training: price of secret plan 7
    {1402, 300},    // campaign training: price of secret plan 8
    {1403, 300},    // campaign training: price of secret plan 9
    {1404, 500},    // campaign training: price of secret plan 20
    {1405, 500},    // campaign training: price of secret plan 21
    {1406, 500},    // campaign training: price of secret plan 22
    {1407, 500},    // campaign training: price of secret plan 23
    {1408, 500},    // campaign training: price of secret plan 24
    {1409, 400},    // campaign training: price of secret plan 10
    {1410, 400},    // campaign training: price of secret plan 11
    {1411, 400},    // campaign training: price of secret plan 12
    {1412, 400},    // campaign training: price of secret plan 13
    {1413, 400},    // campaign training: price of secret plan 14
    {1414, 400},    // campaign training: price of secret plan 15
    {1415, 400},    // campaign training: price of secret plan 16
    {1416, 400},    // campaign training: price of secret plan 17
    {1417, 400},    // campaign training: price of secret plan 18
    {1418, 400},    // campaign training: price of secret plan 19
    {1419, 600},    // campaign training: price of secret plan 30
    {1420, 600},    // campaign training: price of secret plan 31
    {1421, 600},    // campaign training: price of secret plan 32
    {1422, 600},    // campaign training: price of secret plan 33
    {1423, 600},    // campaign training: price of secret plan 34
    {1424, 90},     // card rarity 3 from this leadership
    {1425, 75},     // card rarity 2 from this leadership (and every bond officer and woman)
    {1426, 55},     // card rarity 1 from this leadership, rarity 0 below
    {1427, 100},    // after-battle rate of a stage of rank 1
    {1428, 110},    // after-battle rate of a stage of rank 2
    {1429, 120},    // after-battle rate of a stage of rank 3
    {1430, 135},    // after-battle rate of a stage of rank 4
    {1431, 150},    // after-battle rate of a stage of rank 5
    {1432, 700},    // campaign training: price of secret plan 40
    {1433, 700},    // campaign training: price of secret plan 41
    {1434, 700},    // campaign training: price of secret plan 42
    {1435, 700},    // campaign training: price of secret plan 43
    {1436, 700},    // campaign training: price of secret plan 44
    {1437, 700},    // campaign training: price of secret plan 45
    {1438, 700},    // campaign training: price of secret plan 46
    {1439, 700},    // campaign training: price of secret plan 47
    {1440, 700},    // campaign training: price of secret plan 48
    {1441, 700},    // campaign training: price of secret plan 49
    {1442, 700},    // campaign training: price of secret plan 50
    {1443, 700},    // campaign training: price of secret plan 51
    {1444, 700},    // campaign training: price of secret plan 52
    {1445, 700},    // campaign training: price of secret plan 53
    {1446, 700},    // campaign training: price of secret plan 54
    {1448, 500},    // first-clear bonus of stage 0
    {1449, 600},    // first-clear bonus of a stage of rank 1
    {1450, 700},    // first-clear bonus of a stage of rank 2
    {1451, 800},    // first-clear bonus of a stage of rank 3
    {1452, 900},    // first-clear bonus of a stage of rank 4
    {1453, 1000},   // first-clear bonus of a stage of rank 5
    {1454, 80},     // after-battle rate of stage 0
    {1455, 70},     // campaign cards: a bond roll above this takes a bond officer of rarity 2
    {1460, 100},    // after-battle base points of the player's army
    {1461, 50},     // share of the survival points in the player's army's points
};

constexpr bool isAscendingAndInRange()
{
    for (size_t i = 0; i < std::size(kSampleAdjustParams); ++i) {
        if (kSampleAdjustParams[i].uiParam >= CAdjustParamElement::kParamNum ||
            (i > 0 && kSampleAdjustParams[i - 1].uiParam >= kSampleAdjustParams[i].uiParam)) {
            return false;
        }
    }
    return true;
}
static_assert(isAscendingAndInRange(), "each parameter once, in ascending order, below 1,464");

}  // namespace

std::span<const SAdjustParamValue> GetSampleAdjustParamTable() { return kSampleAdjustParams; }

std::vector<int32_t> GetSampleAdjustParams()
{
    std::vector<int32_t> values(CAdjustParamElement::kParamNum, 0);
    for (const std::span<const SAdjustParamValue> table : {GetSampleAdjustParamTable(), GetSampleNewForceAdjustParamTable()}) {
        for (const SAdjustParamValue& p : table) {
            values[p.uiParam] = p.nValue;
        }
    }
    for (const SAdjustParamValue& p : GetPromotionAdjustParamTable()) {
        values[p.uiParam] = p.nValue;
    }
    return values;
}

}  // namespace content_builder
