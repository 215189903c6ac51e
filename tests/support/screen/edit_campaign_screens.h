// The edit mode's and the campaign's screens as the program's runs reach them on the id-coded content,
// by the names their frames are dumped under, and the UI parts each is built to show. Parts the
// id-coded set paints white (the start-up groups' plates and buttons, the tab strips), pictures
// painted alike in both sets (the list boxes' and bands' frames), the corners of nine-part frames
// (under 100 pixels) and parts shown only on a condition the runs do not meet are not listed.
#pragma once

#include "support/screen/shown_parts.h"

namespace edit_campaign_screens {

// Pairs the name of each dumped frame with a description in words and the numbers of the parts
// that must show there. The words and the numbers are kept by hand, so a change to one needs the
// other changed too. A range in the words can be wider than the list: the window frame 676 to 684
// is entered as 677, 679, 680, 681 and 683, its corners 676, 678, 682 and 684 being left out. Rows
// follow the state of their own run: campaign_stage_map_cleared drops 5922, 5906 and 5812 from
// campaign_stage_map's list and adds 5809. The numbers within a row are not sorted.
inline const shown_parts::SShownParts kaScreens[] = {
    // The edit mode.
    {"new_item_menu", "the start-up frame's caption plate and backdrop, the count row's plate",
     {995, 4725, 555, 556, 557, 558, 559}},
    {"new_officer_menu_made", "the start-up frame's caption plate and backdrop, the count row's plate",
     {995, 4725, 555, 556, 557, 558, 559}},
    {"new_item_dialog",
     "the item view's buttons (303, the last the decide strip 739), its frame line's middle, the skill markers "
     "of skills not held (42), the key guide's plate",
     {303, 304, 305, 739, 740, 741, 578, 519, 520, 521, 522, 523, 524, 525, 526, 527, 5252, 5253, 5254, 5256, 5257,
      5259, 5260}},
    {"item_kind_picker", "the kind picker's window frame (676 to 684)", {677, 679, 680, 681, 683}},
    {"item_still_chooser", "the dialog's caption plate and the key guide's plate",
     {995, 5252, 5253, 5254, 5255, 5256, 5257, 5258, 5259, 5260}},
    {"tactics_menu_program",
     "the tactic list's frame, its column-title bases and line separators, the header's cursor frame, the "
     "vertical scroll bar's track and thumb",
     {549, 550, 551, 552, 553, 601, 602, 603, 604, 605, 606, 607, 608, 609, 432, 433, 434, 620, 621, 622, 623, 624}},
    {"tactics_menu_editor",
     "the tactic editor's effect marker (base part 37 of the strengthening group), its value sliders' frames and "
     "the focused slider's frame",
     {475, 477, 478, 479, 481, 697, 698, 699, 790, 791, 792}},
    {"edit_main_menu", "the menu's buttons (303), its window frame (1582 to 1590), the key guide's bar",
     {303, 304, 305, 1582, 1583, 1584, 1585, 1586, 1587, 1588, 1589, 1590, 797}},
    {"officer_editor_game",
     "the editor's title decoration, its buttons (303) and decide strip (739), the status, health and sex markers "
     "(plates 34 and 35), the tactic marker (37), the skill markers held (38) and not held (42), the rows' plates, "
     "the frame line's middle, the face's frame, the dialog's backdrop, the key guide's bar",
     {995, 303, 304, 305, 739, 740, 741, 448, 450, 451, 452, 454, 456, 457, 458, 459, 460, 461, 462, 463, 464, 475,
      477, 478, 481, 484, 487, 490, 519, 520, 521, 522, 523, 524, 525, 526, 527, 555, 556, 557, 558, 559, 578, 1127,
      3044, 797}},
    {"officer_personal_page",
     "the page's window frame (676 to 684), the two sliders' tracks, the focused slider's frame, the sliders' "
     "thumbs, the L, R and ZL guides' plates, the dialog's backdrop, the key guide's bar",
     {697, 698, 699, 677, 679, 680, 681, 683, 790, 791, 792, 888, 5252, 5253, 5254, 5255, 5256, 5257, 5258, 5259, 5260, 3044, 797}},
    {"officer_life_page",
     "the page's window frame (676 to 684), the one slider's track, the focused slider's frame, the slider's "
     "thumb, the L, R and ZL guides' plates, the dialog's backdrop, the key guide's bar",
     {698, 677, 679, 680, 681, 683, 790, 791, 792, 888, 5252, 5253, 5254, 5255, 5256, 5257, 5258, 5259, 5260, 3044, 797}},
    {"officer_ability_page",
     "the page's window frame (676 to 684), the four sliders' tracks, the focused slider's frame, the sliders' "
     "thumbs, the L, R and ZL guides' plates, the dialog's backdrop, the key guide's bar",
     {697, 698, 699, 677, 679, 680, 681, 683, 790, 791, 792, 888, 5252, 5253, 5254, 5255, 5256, 5257, 5258, 5259, 5260, 3044, 797}},
    {"officer_person_page",
     "the page's window frame (676 to 684), its title's name plate, the choice rows' pagers (1009, 1010) and the "
     "voice row's arrows (4941, 4942), the key guide's bar",
     {677, 679, 680, 681, 683, 685, 686, 687, 1009, 1010, 4941, 4942, 797}},
    {"item_editor_game",
     "the editor's title decoration, its buttons (303) and decide strip (739), the skill markers held (38) and not "
     "held (42), the rows' plates, the frame line's middle, the release keys' plates (5252 to 5260), the dialog's "
     "backdrop, the key guide's bar",
     {995, 303, 304, 305, 739, 740, 741, 483, 484, 485, 486, 487, 488, 489, 490, 491, 519, 520, 521, 522, 523, 524,
      525, 526, 527, 555, 556, 557, 558, 559, 578, 5252, 5253, 5254, 5255, 5256, 5257, 5258, 5259, 5260, 3044, 797}},
    {"city_choice_game",
     "the title decoration, the city's name plate on the map, the information rows' strips (321, 339), the page "
     "tabs' L and R keys (4516, 4519), the rows' frame (715 to 723), the dialog's backdrop, the key guide's bar",
     {995, 685, 686, 687, 321, 322, 323, 339, 340, 341, 4516, 4519, 716, 718, 719, 720, 722, 3044, 797}},
    {"city_editor_game",
     "the editor's title decoration, its page buttons (303) and decide strip (739), the city's trait marker "
     "(plate 35), the specialties' empty plates (42), the rows' plates, the frame line's middle, the governor's "
     "frame, the dialog's backdrop, the key guide's bar",
     {995, 303, 304, 305, 739, 740, 741, 457, 460, 463, 519, 520, 521, 522, 523, 524, 525, 526, 527, 555, 556, 557,
      558, 559, 578, 1127, 3044, 797}},
    {"officer_editor_history",
     "the start-up frame's backdrop, the editor's title decoration, its buttons (303) and decide strip (739), the "
     "sex marker (plate 35), the tactic marker (37), the skill markers held (38) and not held (42), the rows' "
     "plates, the frame line's middle, the key guide's bar",
     {4725, 995, 303, 304, 305, 739, 740, 741, 457, 460, 463, 475, 478, 481, 484, 487, 490, 519, 520, 521, 522, 523,
      524, 525, 526, 527, 555, 556, 557, 558, 559, 578, 797}},
    {"face_editor_history",
     "the start-up frame's backdrop, the title decoration, the grid's frame, the page guides' plates, the key "
     "guide's bar",
     {4725, 995, 547, 5252, 5253, 5254, 5255, 5256, 5257, 5258, 5259, 5260, 797}},
    {"face_page", "the dialog's title decoration, the grid's frame, the key guide's plate and bar",
     {995, 547, 5252, 5253, 5254, 5255, 5256, 5257, 5258, 5259, 5260, 797}},
    // The campaign.
    {"campaign_new_officer",
     "the creation dialog's skill markers, held (38) and not held (42), its buttons (303), the key guide's plate",
     {484, 486, 487, 488, 490, 519, 520, 521, 522, 523, 524, 525, 526, 527, 303, 304, 305, 5252, 5253, 5254, 5255,
      5257, 5258, 5259, 5260}},
    {"campaign_opening_event", "the message window's frame round the narration, the key guide's bar", {878, 797}},
    {"campaign_stage_map",
     "the band's title plate, the roads, the stage panels' pictures, name plates, mission rows and slots, the "
     "missions' count (digits, slash), the locked pictures, the stage officer's balloon",
     {5910, 5827, 5828, 5829, 5847, 5813, 5818, 5817, 5922, 5932, 5925, 5906, 5812}},
    {"campaign_stage_map_cleared",
     "the stage map (as campaign_stage_map, stage 0's count as the battle left it) with stage 0's cleared stamp",
     {5910, 5827, 5828, 5829, 5847, 5813, 5818, 5817, 5932, 5925, 5809}},
    {"training_basic_tab", "the basic tab's rows' plates, its buttons (303), its separator lines' middle",
     {555, 556, 557, 558, 559, 303, 304, 305, 578}},
    {"training_ability_dialog",
     "the ability dialog's title plate, its horizontal line's middle, the four sliders' frames, the focused "
     "slider's frame (its left end, under the floor's mark, too small to list) and the sliders' floor marks",
     {5819, 578, 697, 698, 699, 791, 792, 5820}},
};

}  // namespace edit_campaign_screens
