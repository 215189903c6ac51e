// The edit mode's and the campaign's screens as the program's runs reach them on the id-coded content,
// by the names their frames are dumped under, and the UI parts each is built to show. Parts the
// id-coded set paints white (the start-up groups' plates and buttons, the tab strips), pictures
// painted alike in both sets (the list boxes' and bands' frames), the corners of nine-part frames
// (under 100 pixels) and parts shown only on a condition the runs do not meet are not listed.
#pragma once

#include "support/screen/shown_parts.h"

namespace edit_campaign_screens {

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
    // The campaign.
    {"campaign_new_officer",
     "the creation dialog's skill markers, held (38) and not held (42), its buttons (303), the key guide's plate",
     {484, 486, 487, 488, 490, 519, 520, 521, 522, 523, 524, 525, 526, 527, 303, 304, 305, 5252, 5253, 5254, 5255,
      5257, 5258, 5259, 5260}},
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
