// The rows of the UI-part group table that the program knows: those of the game's data, and those of
// the widget layer's groups, whose archives the sample content writes. Every other row of the table is
// derived from them (parts_mgr_table.cpp). Over that table lie the rows of the groups whose parts the
// screens name (kG1TNamedRows): each takes its range from the derived rows around it and changes no
// row but derived ones. The sample-content builder writes its groups' archives from the same rows. The archive
// ids the sample invents (327 to 363, 369 to 376, 422 to 436, 438 to 475, 480, 1397 to 1421 but for the resident archives 1398
// and 1400 and the map picture 1420, 1746 to 1782, 1645 to 1669 but for the tutorial stills 1647 and
// 1655, 1807, and the single ids 1315, 1316, 1636 to 1644, 1670, 1673 to 1676, 1678, 1679, 1682 to 1691, 1703 to 1706,
// 1710 to 1712) are ids of no battle or city map's file, cut-in picture, online image set, campaign
// battle's event file (1716 to 1745), still picture (the event stills run on to 1806) or tutorial still
// (the whole bundle from 1808 and 775 to 798); the newer ones are ids the game names for nothing (of the
// first bundle's, 422 to 497 are such: 468 holds the first-rank negotiation's background, 469 to 471
// the row renderers' lines, 472 to 474 the line cursor's frames, 475 the card presentation's
// pictures, 480 the one-picture group 157's; 437 and 476 to 479 are still free).
#pragma once

#include <cstdint>

#include "core/resource/res_manager.h"

// A group, its archive's resource id (kResIdCount: not known) and its inclusive range of parts.
struct SG1TKnownRow {
    uint32_t uiGroup;
    uint32_t uiArchiveId;
    uint32_t uiFirstPart;
    uint32_t uiLastPart;
};

// The game's data: the resident groups 0 and 1, the button strips of groups 2-9 (three parts each),
// the start-up groups 82 and 86, the now-loading strip (87: lettering, glow, flare and relief), the
// result screen's side badges and banners (124), the groups resident from start-up to the end (279,
// 289), the last captions (341), a range-only row (221) that keeps the derived table's shares as they
// were before the key-guide pictures had a group of their own (249, a named row laid over it), and
// the start-up pictures below 37 (290: the title's sky, the menus' backdrop and strip, the rooms and
// the gate pieces).
inline constexpr SG1TKnownRow kG1TGameRows[] = {
    {0, 1400, 0, 226},        {1, 1398, 227, 290},      {2, 233, 291, 293},
    {3, 234, 294, 296},       {4, 235, 297, 299},       {5, 236, 300, 302},
    {6, 237, 303, 305},       {7, 238, 306, 308},       {8, 239, 309, 311},
    {9, 240, 312, 314},       {82, 315, 817, 1011},     {86, 325, 1207, 1329},
    {87, 326, 1330, 1334},    {124, 1676, 1604, 1608},  {279, 1680, 5041, 5056},
    {289, 1681, 5136, 5180},  {341, 664, 5181, 5185},  {221, kResIdCount, 4509, 4523},
    {290, 1747, 4692, 4728},
};

// The widget layer's groups: the state images of the switch, green and red buttons and their focused
// and disabled variants (10-21, 225-234, 265-274, three parts each), the frame shape (53), the switch
// base (79), the captions (83, 88, 287, 288, and those of 107 at its end), the two font bases (141,
// 142), the cursor frame (276), the key-guide frame (293), the buttons' cursor frames by state (22,
// 23, 24, 26, 295), the dialogs' focus frame (235), the pointer cursor's pictures (253), and the
// groups of the marker plates, gauges, volume control, tutorial circle and the officer, item and card
// pictures.
inline constexpr SG1TKnownRow kG1TWidgetRows[] = {
    {10, 327, 315, 317},      {11, 328, 318, 320},      {12, 329, 321, 323},
    {13, 330, 324, 326},      {14, 331, 327, 329},      {15, 332, 330, 332},
    {16, 333, 333, 335},      {17, 334, 336, 338},      {18, 335, 339, 341},
    {19, 336, 342, 344},      {20, 337, 345, 347},      {21, 338, 348, 350},
    {53, 339, 592, 600},      {79, 340, 724, 732},      {83, 341, 1012, 1090},
    {88, 342, 1335, 1377},    {107, 343, 1609, 1818},   {141, 344, 2967, 2973},
    {142, 345, 2974, 2980},   {225, 346, 739, 741},     {226, 347, 742, 744},
    {227, 348, 745, 747},     {228, 349, 748, 750},     {229, 350, 751, 753},
    {230, 351, 754, 756},     {231, 352, 757, 759},     {232, 353, 760, 762},
    {233, 354, 763, 765},     {234, 355, 766, 768},     {265, 356, 4638, 4640},
    {266, 357, 4641, 4643},   {267, 358, 4644, 4646},   {268, 359, 4647, 4649},
    {269, 360, 4650, 4652},   {270, 361, 4653, 4655},   {271, 362, 4656, 4658},
    {272, 363, 4659, 4661},   {273, 1776, 4662, 4664},   {274, 1777, 4665, 4667},
    {276, 1778, 4677, 4685},   {287, 1779, 5109, 5125},   {288, 1780, 5126, 5135},
    {293, 369, 5252, 5260},   {22, 370, 351, 359},      {23, 371, 360, 368},
    {24, 372, 369, 377},      {26, 373, 387, 395},      {235, 374, 769, 777},
    {253, 375, 4535, 4571},   {295, 376, 5270, 5278},
    // The marker plates (33-43), their decorations (328, 329), the download gauge (113, 262), the
    // volume control (241, 291) and the tutorial circle (251).
    {33, 1397, 438, 446},     {34, 1399, 447, 455},     {35, 1401, 456, 464},
    {36, 1402, 465, 473},     {37, 1403, 474, 482},     {38, 1404, 483, 491},
    {39, 1405, 492, 500},     {40, 1406, 501, 509},     {41, 1407, 510, 518},
    {42, 1408, 519, 527},     {43, 1409, 528, 536},     {328, 1410, 5933, 5941},
    {329, 1411, 5942, 5950},  {113, 1412, 2204, 2209},  {262, 1413, 4632, 4632},
    {241, 1414, 4451, 4460},  {291, 1415, 5241, 5242},  {251, 1416, 4532, 4534},
    // The officer, item and card pictures: placeholders and technology markers (95), card icons and
    // digits (108, 118, 109), the staff officer's placeholders (282), the combination frames (313-316).
    {95, 1417, 1378, 1603},   {108, 1418, 1819, 1853},  {118, 1419, 2173, 2182},
    {109, 1421, 2219, 2229},  {282, 1781, 4905, 4908},  {313, 1782, 5611, 5619},
    {314, 1688, 5620, 5628},  {315, 1689, 5629, 5637},  {316, 1690, 5638, 5646},
    // The one-line narration bar's background (240).
    {240, 1703, 796, 798},
    // The force map's country map (284) and its cursor, icons, flags, plates, portrait frames and the
    // 40 countries' pieces (285).
    {284, 1704, 4943, 4943},  {285, 1746, 4944, 5014},
};

// The groups whose parts the screens name, laid over the derived table: they never overlap the rows
// above, and adding one changes only derived rows (parts_mgr_table.cpp), which name no archive (but
// the loaded ones, which the table keeps), so the pictures of every other group stay as they were.
// The battle's cut-ins: the win caption and its
// 24 strokes (125), the lose caption (126), the tactic band (127), death (128), arrest (129), the
// opening (130), retreat (131), the draw caption (132) and the name plates (133); the command bar,
// the plan button, the badges and the end reasons (135, with 2310 to close the run), the map war's
// portraits (138) between the map picture's points (137) and the draw caption; the bar's tactic names,
// plan names of the other side and re-awake sign (261: 5057-5108); the duel screen (311: 5525-5598, 312
// closing the run to the banners' plate, 317, whose archive the sample invents); the secret-plan
// animation (321, 322) and its panel (323); the frames 68, 69, 78, 80 and 81; the town's cloud and
// shadow (148), the title's bottom line (278) and the deployment scene's groups, the campaign map's
// and the middle map's.
inline constexpr SG1TKnownRow kG1TNamedRows[] = {
    {125, 1748, 2271, 2295},  {126, 1749, 2296, 2299},  {127, 1750, 2300, 2300},
    {128, 1751, 2301, 2304},  {129, 1752, 2305, 2305},  {130, 1753, 2306, 2306},
    {131, 1754, 2307, 2309},  {135, 1755, 2310, 2552},  {137, 1637, 2606, 2650},
    {138, 1756, 2651, 2654},  {132, 1757, 2655, 2655},  {133, 1758, 2656, 2657},
    {261, 1759, 5057, 5108},  {311, 1760, 5525, 5598},  {312, 1761, 5599, 5601},
    {317, 459, 5602, 5610}, {321, 1762, 5768, 5779}, {322, 1763, 5780, 5792},
    {323, 1764, 5793, 5801},  {68, 1765, 667, 675},     {69, 1766, 676, 684},
    {78, 1767, 715, 723},     {80, 1768, 799, 807},     {81, 1769, 808, 816},
    {148, 1770, 2998, 2999},  {278, 1771, 5186, 5187},
    // The deployment scene: its legend icons and place cursor (254), the place pictures, badges, gauges
    // and legend (330), the panels (331, 332) and the officer rows' plates (333, 334); the frame it
    // shares with the battle's mini-map window (259) and the separator strip it shares with the detail
    // panes, the lists, the dialogs, the council and the function menu (50).
    {254, 1705, 4584, 4591},  {259, 1648, 4620, 4628},  {330, 1710, 5951, 6005},
    {331, 1712, 6006, 6014},  {332, 1315, 6015, 6023},  {333, 1316, 6024, 6026},
    {334, 1636, 6027, 6029},  {50, 1644, 577, 579},
    // The battle's windows: the overall-information window's background (260), the unit window's
    // boxes (85) and the fort and headquarters panels' pieces (319).
    {260, 1654, 4629, 4631},  {85, 1638, 1189, 1206},   {319, 1639, 5656, 5703},
    // The battle's group 59, which the battle loads, though no screen names its parts: the range the
    // derived table gave the function-menu frame's group before that was split from its widget row.
    {59, 1773, 5718, 5729},
    // The scroll bars' pieces, three a picture (two ends and the middle stretched between them): the
    // vertical bar's track (60) and thumb (61), the horizontal bar's track (62) and thumb (63); and the
    // nine-part frame of the number-entry window (64).
    {60, 1642, 619, 621},     {61, 1670, 622, 624},     {62, 1673, 625, 627},
    {63, 1674, 628, 630},     {64, 1675, 631, 639},
    // The campaign's pictures, which the campaign mode keeps loaded (325): the map's plates, edges and
    // roads, the card dialog's stars, direction tiles and centre picture, the formation's lock, the
    // training's plates, the slider's mark, the stage and locked pictures and the bond cards' back; the
    // mission panes' badges (326); the stage panels' cleared-mission digits (327), which the map and
    // its panels load with 325.
    {325, 1659, 5802, 5916},  {326, 1660, 5917, 5921},  {327, 1658, 5922, 5932},
    // The campaign map's information band: its frame (44) and separator (51).
    {44, 1668, 537, 545},     {51, 1807, 580, 582},
    // The middle map: its selection marker, union markers, city sprite, background, the 40 areas'
    // shapes and the ring (84), and the city icons and the foreign army (281). Both are loaded by the
    // detail panes too: 84 with the emperor's emblem, the narrow-down buttons' faces, the colour chip
    // and the minimap; 281 with the city pane's technology views' bases and level bars by status, its
    // narrow-down list button's faces, the facility column's line plate and the mark of a facility not
    // built up yet, the secret-plan plate (bright and dimmed, which the officer pane loads 281 alone
    // for), the technology page's focus frame and the city's four calamity and harvest badges.
    {84, 1645, 1091, 1188},   {281, 1646, 4865, 4904},
    // The tactic banners: the plate of the first battle colour (121), of the other (122), the face
    // frame (123); and the unit focus window's pictures (134): its labels, the skills held and not
    // held, the tactics' names and pictures (one a tactic number, which the banners show too), the arms,
    // the unit modes and the special skill.
    {121, 1653, 2243, 2251},  {122, 1652, 2252, 2260},  {123, 1651, 2261, 2269},
    {134, 1656, 2658, 2941},
    // The choice control's cursor frame (237: its two ends and the middle between them), which the
    // control keeps loaded with group 82 (its arrows).
    {237, 1667, 787, 789},
    // The promotion's screens: the candidate cards' plate (52), the selection dialogs' frame (65), the
    // training cards' frame (245), the result sheet's radar ground and overlay, its panel's bars,
    // success frame and rule (246), the house pictures (247), the training cards' title bar (248) and
    // the troop-arm icons (335).
    {52, 1657, 583, 591},     {65, 1661, 640, 648},     {245, 1662, 4480, 4488},
    {246, 1663, 4489, 4494},  {247, 1664, 4495, 4499},  {248, 1665, 4500, 4508},
    {335, 1666, 6030, 6030},
    // The officer editor's person page: the arrows beside its voice row (283).
    {283, 1649, 4941, 4942},
    // The strategy screen's own group (280, which the screen keeps loaded with group 0): its sub-command
    // buttons and the city panel's tabs, the city-technology markers, the city panel's backgrounds by
    // tab, the plan box, the force bar's backgrounds (normal and wide), the hindered marker, the
    // city-switch sign and the city view's technology pictures.
    {280, 1711, 4729, 4864},
    // The secret plans' cards (304): each plan's picture, then the same darkened for a plan that cannot
    // be chosen.
    {304, 1669, 5353, 5472},
    // The matched-opponent presentation: its rank-battle badges (3002 up, 3003 down) and versus emblem
    // (3005) in 149, and the matching screens' background picture (158); the brave change's title-change
    // banners (3006 falling, 3007 rising) and the first titles' plates (3008 on) in 149 too.
    {149, 1682, 3000, 3018},  {158, 1683, 3049, 3049},
    // The brave change's gauge fill (117).
    {117, 431, 2217, 2217},
    // The online mode's scenes: the home's sub-command bar, its cursor and refused cursor (110, which the
    // online caches keep loaded), the card buttons' and record cards' focus frame (111), the home's
    // play-point gauge fill (112), its results strip (119) and the ten result numbers (120).
    {110, 422, 2170, 2172},   {111, 423, 2192, 2200},   {112, 424, 2202, 2202},
    {119, 425, 2230, 2232},   {120, 426, 2233, 2242},
    // The collection's page plate (239).
    {239, 432, 793, 795},
    // The city view's buildings in colour (223): a house's picture is the part at its state's offset,
    // which runs to 30 (a building of the last kind while it is extended), so the group holds 40
    // parts, a house slot's forty objects.
    {223, 1687, 4402, 4441},
    // The city view's command windows (construction, assignment, house selection): the title plate's
    // nine parts (243) and the header plate's, also the construction window's narration frame (244).
    {243, 433, 4462, 4470},   {244, 434, 4471, 4479},
    // The value slider's frame (74) and its focus frame (238): two ends and the middle between them.
    {74, 435, 697, 699},      {238, 436, 790, 792},
    // The collaboration entries' pictures (218), four parts a button (normal, focused, pushed,
    // refused): the collaboration menu's four pages' buttons and the option menu's collaboration room.
    {218, 440, 5188, 5207},
    // The key-guide pictures (249), which the font manager keeps loaded for the texts' button codes,
    // and the screen border the configuration shows round the output area (275).
    {249, 438, 4509, 4528},   {275, 439, 4668, 4676},
    // The three-piece name plate (70: two ends and the middle stretched between them) of the parameter
    // rows' plate kind 4, the facilities' heading and the recruitment sheet's first row.
    {70, 1706, 685, 687},
    // The city pane's facility column, which the pane keeps loaded while it is open: the kind icons
    // (296) and the level figures 1 to 5 (297); its technology views' facility-kind icons (298 to 300)
    // and digits (301 to 303), a group for each status (lacking, in effect, hindered), each digit set's
    // last part the slash between the levels.
    {296, 460, 5306, 5314},   {297, 461, 5348, 5352},   {298, 462, 5279, 5287},
    {299, 463, 5288, 5296},   {300, 464, 5297, 5305},   {301, 465, 5315, 5325},
    {302, 466, 5326, 5336},   {303, 467, 5337, 5347},
};

// Groups given their parts once the table above is settled: each takes its range from derived rows of
// no archive, which keep the longest piece of what is left them, and leaves its own derived range to a
// derived row it emptied, else to the derived row of no archive beside it, else to a derived row that
// gives its parts to the one beside it; so only the rows it touches move (parts_mgr_table.cpp).
// The lists' column-title bases, two ends and the middle stretched between them: the name column's
// (54) and the item columns' (55). The collaboration pages' pictures, each page's portraits and then
// its main picture: the guest painter's (337), the stage play's (339), the picture book's (338) and
// the calendar's (340). The list header's cursor frame over a column title, two ends and the middle:
// normal (31) and pressed (32), both kept loaded while a header lives. The list frame round a list's
// name column, the help's index and the panes' record lists, nine parts (45); the line separator
// under each list line (56) and the panes' upright divider lines (57), three parts each. The parameter
// rows' alternative plate of a row without a value (49: the caption's end, the middle stretched under
// the caption and the plate's end after it). The parameter rows' plain plate (46) and their alternative
// plate of a row with a value (48), five pieces each: the caption's start, the middle repeated under the
// caption, the head between caption and value (its first columns the end of a row without a value), the
// value's middle and the value's end. The battle keeps 46 loaded for its windows' rows. The horizontal
// rule (97: two ends and the middle stretched between them) that the information balloon draws under
// its headings and the battle's unit focus window between its boxes: 97 is one of the groups the
// balloon keeps loaded while it lives, and a shown battle makes its balloon with its windows. The
// row renderers' and tables' lines, three parts each (two ends and the middle stretched between them):
// the line under a row (71), which the help index, the results, the city technologies' and the
// officers' lists and the corps table draw; the upright separator between a table's columns (72); and
// the title plate over the city technologies' list (73). The derived table had laid the nine parts in
// one group of no archive, so none of them could load. The line cursor's frames round a list's line,
// nine parts each, in archives the sample invents: normal (27), a highlighted line's (28) and pressed
// (29), which the scroll lists and the list windows load while they live. The card presentation's
// pictures (336): the rarity frames, the card back, the glow, the bond plates held and not held and the
// shine, which the campaign's card dialog loads round its presentation (the presentation itself loads
// only the name plate's, the frame shapes' and the captions' groups).
inline constexpr SG1TKnownRow kG1TSettledRows[] = {
    {54, 441, 601, 603},      {55, 442, 604, 606},      {337, 443, 5208, 5223},
    {339, 445, 5224, 5226},   {338, 444, 5227, 5232},   {340, 446, 5233, 5238},
    {31, 447, 432, 434},      {32, 448, 435, 437},      {45, 449, 546, 554},
    {56, 450, 607, 609},      {57, 451, 610, 612},      {49, 1678, 574, 576},
    {46, 1774, 555, 559},     {48, 1679, 569, 573},     {97, 458, 616, 618},
    {71, 469, 688, 690},      {72, 470, 691, 693},      {73, 471, 694, 696},
    {27, 472, 396, 404},      {28, 473, 405, 413},      {29, 474, 414, 422},
    {336, 475, 6031, 6039},
};

// Known rows that reach further over parts the derived table gave other groups: the staff officer's
// placeholders (282) hold on to the city view's windows' level pips, panels, the foreign tribes' badge
// and mark, the item editor's empty portrait and the special skill's plate (4909-4925); the groups
// resident from start-up (279) hold, below the unit focus window's status icons, the council's plate
// between the two strategists (5038, drawn before the council loads a group) and the focus window's
// fort mark of the unit's first mode (5040); the volume control's group (291) holds, below its focus
// frame and gauge base, the game configuration's page tabs (5239 and the tab shown, 5240), which the
// configuration's tab bar loads 291 for. The derived table is made with the known row as it is,
// and the wider row is laid over it as a named row is, so that only the derived rows around it change.
inline constexpr SG1TKnownRow kG1TWidenedRows[] = {
    {282, 1781, 4905, 4925},
    {279, 1680, 5038, 5056},
    {291, 1415, 5239, 5242},
};

// A known row as the program's table lays it: its widened row where it has one.
constexpr SG1TKnownRow WidenedWidgetRow(SG1TKnownRow row)
{
    for (const SG1TKnownRow& wide : kG1TWidenedRows) {
        if (wide.uiGroup == row.uiGroup) {
            return wide;
        }
    }
    return row;
}

// Rows cut from either end of a widget row, or from the upper end of a loaded derived row: that row
// keeps its parts between them, and the rows take the parts below and above. Group 95's row, written
// before these were known, holds at its lower end the save dialog's slot lines by state (89 to 92,
// three parts each), the title plate (93) and the panel frame (94), which the screens load for them,
// and at its upper end the window frame of the detail, campaign and function-menu windows (101), the
// frame of the city windows (102) and the event result window's frame (106, its last part); the rows
// cut from a lower end stand in part order. The online caches' group 144
// held the standard dialogs' backgrounds, one picture a group, which a dialog stretches over its whole
// window (153 the usual one, 154 and 155 the other two kinds; 155 is also the negotiation's background
// with an ordinary counterpart), and the two one-picture groups after them up to the matching screens'
// 158: 156, the negotiation's background with a counterpart of the first rank, and 157, which no
// screen of the program loads, each in an archive the sample invents (468, 480). They are laid like
// the named rows, so no derived row but their own moves.
inline constexpr SG1TKnownRow kG1TSplitRows[] = {
    {89, 452, 1378, 1380},    {90, 453, 1381, 1383},    {91, 454, 1384, 1386},
    {92, 455, 1387, 1389},    {93, 456, 1390, 1398},    {94, 457, 1399, 1407},
    {101, 1640, 1582, 1590},  {102, 1641, 1591, 1599},  {106, 1643, 1600, 1603},
    {153, 1684, 3044, 3044},  {154, 1685, 3045, 3045},  {155, 1686, 3046, 3046},
    {156, 468, 3047, 3047},   {157, 480, 3048, 3048},
};

// A widget row as it stays once the rows split from its ends have taken their parts: it keeps the parts
// above the rows cut from its lower end and below the lowest row cut from its upper end.
constexpr SG1TKnownRow KeptWidgetRow(SG1TKnownRow row)
{
    for (const SG1TKnownRow& split : kG1TSplitRows) {
        if (split.uiFirstPart == row.uiFirstPart && split.uiLastPart < row.uiLastPart) {
            row.uiFirstPart = split.uiLastPart + 1;
        } else if (split.uiFirstPart > row.uiFirstPart && split.uiFirstPart <= row.uiLastPart) {
            row.uiLastPart = split.uiFirstPart - 1;
        }
    }
    return row;
}

// Derived rows that a screen loads although no screen names their parts, with the archives the
// sample content writes for them: the battle's group 286 and the battle maps' field objects. Their ranges are the derived ones, written out for the content builder; the table checks
// that they stay so.
inline constexpr SG1TKnownRow kG1TLoadedDerivedRows[] = {
    {286, 1772, 5247, 5251},

    // The field-object pictures of every map the sample's battles are fought on, colour and depth: the
    // castle (165, 197), the siege practice's map (164, 196), the field and the defence practice's map
    // (177, 209; 178, 210) and the five versus maps (159-163, 191-195). A battle loads one map's
    // groups, so all colour groups share one archive and all depth groups another, of as many parts as
    // the largest group (groups of fewer take its last ones).
    {165, 1775, 3445, 3463},  {197, 1650, 4064, 4082},  {164, 1775, 3425, 3444},  {196, 1650, 4044, 4063},
    {177, 1775, 3677, 3695},  {209, 1650, 4296, 4314},  {178, 1775, 3696, 3715},  {210, 1650, 4315, 4333},
    {159, 1775, 3329, 3347},  {191, 1650, 3948, 3966},  {160, 1775, 3348, 3366},  {192, 1650, 3967, 3985},
    {161, 1775, 3367, 3386},  {193, 1650, 3986, 4005},  {162, 1775, 3387, 3405},  {194, 1650, 4006, 4024},
    {163, 1775, 3406, 3424},  {195, 1650, 4025, 4043},
    // The city view's buildings in depth (224); their colour group (223) is a named row.
    {224, 1691, 4592, 4601},
    // The groups the online caches keep loaded for the whole online mode, which the customisation
    // scene draws from (143-146; 144 below the rows split from its top).
    {143, 427, 3019, 3038},   {144, 428, 3039, 3043},   {145, 429, 3058, 3076},
    {146, 430, 3077, 3096},
};
