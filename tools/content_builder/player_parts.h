// The UI parts drawn for a person: the one table of which part is what (its role, its label and, where
// the layouts need it, its size), and the painter of the player's set. The player's set holds the same
// archives, groups, part numbers and sizes as the id-coded set (id_coded_parts.h); only the pixels
// differ, so the program reads either the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/part_look.h"

namespace font_builder {
class IGlyphPainter;
}

namespace content_builder {

// The strategy screen's force bar (776 x 40) and its look sixty wider for a year before 0, whose fields
// after the year's stand sixty further right. A well lies under each field the bar letters, from row
// kForceBarWellTop to kForceBarWellBottom: the year and month, the force's chip and the commander,
// fame, gold, food, the plan points (the narrow bar's columns).
inline constexpr int32_t kForceBarPart = 4829;
inline constexpr int32_t kForceBarWidePart = 4830;
inline constexpr int32_t kForceBarWideShift = 60;
inline constexpr int32_t kForceBarWellTop = 6;
inline constexpr int32_t kForceBarWellBottom = 33;
struct SForceBarWell {
    int32_t nLeft;
    int32_t nRight;
};
inline constexpr SForceBarWell kaForceBarWells[] = {{30, 133}, {139, 251}, {254, 341}, {344, 451}, {454, 581}, {584, 691}};

// The outline font's painter the player's set letters with, opened once; null where the font is
// missing (the lettering then stays blank, and the builder says so once).
font_builder::IGlyphPainter* pcPlayerLetterPainter();
// A name lettered on one line inside a part: inset insetX from its sides and insetY from its top and
// bottom, the letters as high as the inside less cellMargin allows, smaller where the name is long.
// Coverage bytes over the whole part (size.uiWidth x size.uiHeight); empty without the font.
std::vector<uint8_t> InsetNameLettering(const char* name, const SIdCodedPartSize& size, int32_t insetX, int32_t insetY,
                                        int32_t cellMargin);

// The lettering of the part last asked at this size, lettered by letter when another part or size was
// asked since (the painters ask for a part's pixels one by one): kept for the asking thread.
const std::vector<uint8_t>& KeptLettering(int32_t part, const SIdCodedPartSize& size,
                                          const std::function<std::vector<uint8_t>()>& letter);

// Lettering's pixel (coverage bytes of the part's size): light ink where the letters are, a dark
// outline a pixel round them, so that they read over any ground; see-through elsewhere.
SPartColour OutlinedInkPixel(const std::vector<uint8_t>& coverage, const SIdCodedPartSize& size, int32_t x, int32_t y);

// What a part is.
enum class EPartRole {
    // A push button: its consecutive parts are its states (SPlayerPart::pcStates), each lettered.
    BUTTON,
    // A push button the program letters in dark ink in every state (the detail panes' narrow-down
    // buttons): its faces light, the focused one lighter and framed, the pushed one a darker tan, the
    // refused one grey.
    LIGHT_BUTTON,
    // The force pane's technology box's background, a rimmed panel of its category's colour.
    TECH_BOX,
    // The emperor's emblem (player_marks.h).
    EMPEROR_EMBLEM,
    // A button of a row whose next button stands over its right kCoveredColumns columns (the strategy
    // screen sets its city panel's tabs, 64 wide, 54 apart, and its command bar's main commands, 80
    // wide, 70 apart): drawn as a button, its label lettered in the columns left showing (and, where
    // the row's buttons can be focused, clear of the first columns the focused left neighbour stands
    // over), as large as the longest label of the covered buttons of its size allows, so that a row's
    // labels match (the row's last button, which nothing covers, is lettered alike).
    COVERED_BUTTON,
    // A button of the strategy screen's sub-command menus: drawn as a button, its label lettered as
    // large as the longest label of all the menus' buttons allows, so that a menu's labels match.
    MENU_BUTTON,
    // A push button drawn as a label plate near its bottom over a see-through field (the main menu's
    // rooms, whose buttons stand over the command bar's plates and overlap their neighbours).
    ROOM_BUTTON,
    // A push button whose face fills the top left of its part, see-through beyond (the start-up
    // screens' row buttons, copied unscaled onto buttons of two sizes).
    ROW_BUTTON,
    // A push button whose face leaves a see-through margin of kSpacedButtonMargin at its left and
    // right (the collaboration menu's pages, whose buttons stand closer together than they are wide:
    // 164 wide at a pitch of 140 on a large screen, 180 at 170 on a small one).
    SPACED_BUTTON,
    // A plain bevelled plate with no lettering.
    PLATE,
    // A stand under a button: a slab on top, a narrower body and a base, see-through beside the body,
    // so that it reads as what the button stands on, not as a button of its own.
    PEDESTAL,
    // A plate set into the main menu's command bar under each room's button: a lacquer panel sunk in a
    // gold rim, a gold lozenge on a rule across its middle (the gates' emblem), so that it reads as the
    // bar's fitting under the room's name, not as an empty box waiting for something.
    COMMAND_BAR_PLATE,
    // A banner's caption: a plate lettered as large as it allows.
    LOGO,
    // The title's logo (title_logo_picture.h): the game's name in gold letters over a see-through
    // field, so that the sky and the flare behind it show round them.
    TITLE_LOGO,
    // A piece of a text button's three-part strip (ends around a stretched middle; the program letters
    // the button): drawn as a button face in the state of SPlayerPart::pcStates along the sides the
    // piece has, green for a decide button, red for a cancel one, brown for the others.
    STRIP,
    // The backgrounds of the message boxes, each a dark panel with a gold rim and a bevel, told apart by
    // their fills: the narration (message) window's blue-black; the
    // yes/no box's brown, the colour of the question's buttons' plates; the notice box's dark green.
    NARRATION_WINDOW,
    YES_NO_BOX,
    NOTICE_BOX,
    // The standard dialogs' backgrounds, stretched over a dialog's whole window behind its band, its
    // caption plate and its controls: the message boxes' rim round a fill that darkens toward the
    // bottom, so that the coloured plates and the light texts of any dialog read on it, by the
    // background's kind (SPlayerPart::pcStates): 's' a slate grey (the plain kind), 'f' a war table's
    // green under a faint grid (the battle's deployment and field preview), 'w' a plum.
    DIALOG_BACKDROP,
    // The online battle's matching screens' background over the whole screen (also the start-up
    // dialogs' second plain background): the player's blue and the other side's red meeting along a
    // glowing gold seam, darkened toward the corners.
    MATCHING_BACKDROP,
    // The audience hall behind a negotiation with a counterpart of the first rank, over the whole
    // screen (negotiation_hall_picture.h).
    NEGOTIATION_HALL,
    // A research board's technology frame (the button's face under its name, level pips, markers and
    // short explanation): a rimmed plate, its fill by the technology's kind (SPlayerPart::pcStates:
    // '3', '4' or 'o' another), a darker well under a gold line where the explanation stands.
    TECH_FRAME,
    // A three-piece name plate ('l', 'm', 'r'): a wood plate in a gold rim along the sides its piece
    // has, lit from above, under the light heading or value the screen writes on it.
    NAME_PLATE,
    // The city view's side panels beside the assignment and construction windows: a slate panel in a
    // gold rim, sunken wells under the values the window writes, gold rules between its sections.
    INFO_PANEL,
    // The stage's difficulty in stars (the campaign's card dialog and officer notes): 's' a star, gold
    // in a dark outline, see-through round it, drawn over 'f' the star frame, a dark plate holding five
    // dim stars in a row that the lit ones cover.
    STAR_MARK,
    // A list's check box (20 x 20): a light box in a dark outline, ticked in the state 'c', greyed in
    // the state 'd' (a line that cannot be chosen), empty in the state 'n'.
    CHECK_BOX,
    // The filled part of a slider's bar, tiled along the bar: a gold band across the bar's track (the
    // rows the indicator covers), the same in every column so that its copies join without seams.
    SLIDER_FILL,
    // The slider's track, its three pieces (the two ends and the middle stretched between them): a rim
    // round the rows the fill covers, see-through inside it, so that the fill shows in it whichever of
    // the two is drawn over the other and the empty rest of the bar shows the panel behind it as a
    // groove; see-through above and below, where the focus band lies.
    SLIDER_TRACK,
    // The start-up dialogs' title decoration, stretched over the 360 x 88 the caption plate stands on
    // (at 62, 17 in it, 232 x 40): a ribbon behind the caption, its swallow-tailed ends out either side
    // of the plate, see-through above and below it, so that it never covers the dialog's first rows.
    TITLE_DECORATION,
    // A sheet of the troop arms' icons: square cells (the part's height over four rows of colours),
    // one column for each icon, each a roundel in its row's colour with its arm's sign.
    ARMS_SHEET,
    // The city panel's city-kind marks (player_marks.h): a plate of the kind's colour with its symbol.
    CITY_KIND,
    // The city lists' pictures of the city kinds (player_marks.h): the kind's plate, its symbol large.
    CITY_PICTURE,
    // The expedition's destination pictures (province_pictures.h): a small map of the land with the
    // province's own country lit, one a province from the row's first part.
    PROVINCE_PICTURE,
    // The campaign stage map's roads (campaign_road_pictures.h): a path across each road's rectangle.
    CAMPAIGN_ROAD,
    // The campaign stage panels' pictures (campaign_stage_pictures.h): the stages' pictures, the locked
    // ones, the glows, the name plate and the cleared stamp, each drawn as its part number says.
    CAMPAIGN_STAGE_PICTURE,
    // The campaign's marks round its officers (campaign_clear_marks.h): the stage panel's mark of a
    // stage whose missions are all cleared, the adviser's all-clear badge lettered with the label, the
    // field preview's frame round an officer's face; each drawn as its part number says.
    CAMPAIGN_CLEAR_MARK,
    // The deployment scene's pictures (battle_deployment_pictures.h): a sign of the legend or of a
    // place, a place's ground on the map or its cursor, an officer row's plate piece.
    DEPLOYMENT_SIGN,
    DEPLOYMENT_PLACE,
    DEPLOYMENT_ROW,
    // The city panel's technology markers and the hindered mark over them (player_marks.h).
    TECH_MARKER,
    TECH_HINDERED,
    // The force bar's force chip: its frame, and the white banner over it that the bar tints.
    FORCE_CHIP_FRAME,
    FORCE_CHIP_BANNER,
    // The force map's soldier plate: a soldier's helmet and spear, and the well the count stands in.
    SOLDIER_PLATE,
    // A colour chip that the program tints: a light square in a grey line.
    COLOUR_CHIP,
    // A picture's frame (a face's): a gold band bevelled between dark lines, see-through inside so that
    // the picture under it shows.
    PICTURE_FRAME,
    // The force map's cursor round the chosen city, a frame of its cycle for each consecutive part: the
    // picture frame's band, see-through inside so that the city, its roads and its neighbours show, its
    // gold lighter towards the cycle's middle frame and darker again, so that it glows and fades.
    CITY_CURSOR,
    // A gauge's bar of the player's side (blue), of the other (red), and the track under it.
    GAUGE_BAR_OWN,
    GAUGE_BAR_OTHER,
    GAUGE_TRACK,
    // A segment of a segmented gauge (the volume gauges'): a lit bar of the player's side inside the
    // part, see-through round it, so that the track's rim and the gaps between the segments show.
    GAUGE_SEGMENT,
    // A gauge's focus frame: the sub-command cursor's gold band round the whole gauge, see-through
    // inside, so that the lit segments show through it.
    GAUGE_FOCUS_FRAME,
    // A strip of the digits 0 to 9, each in a cell of its own (the strip's width over ten), light
    // with a dark outline.
    DIGIT_STRIP,
    // One digit (or the minus sign), the part's label, over the whole part as the strip draws each of
    // its cells (the research board's digits, one part a digit).
    DIGIT,
    // The empty portrait (no officer in the place): a grey head and shoulders on a dark field.
    EMPTY_PORTRAIT,
    // A warning mark: a red plate lettered with its label (the city panel's cut-off mark).
    WARNING,
    // The tutorial's attention circle (player_marks.h): a bright ring round the spot it points at.
    ATTENTION_RING,
    // The message window's waiting mark, a frame of its animation for each consecutive part: a gold
    // arrowhead pointing down (read on), one pixel lower in each later frame and back, so that it bobs.
    PAGE_MARK,
    // A small arrowhead in gold with a dark outline, see-through round it, pointing the way its part's
    // state letter says ('l' left, 'r' right, 'u' up, 'd' down; 'L' and 'R' two arrowheads side by
    // side, to a list's first or last page): the pagers' and sort marks.
    ARROW,
    // The number entry's small buttons, a face in the state of SPlayerPart::pcStates with a symbol in
    // light ink (player_control_marks.h): the slider's switch to the key pad (a key pad), the key
    // pad's switch to the slider (a slider), and the cancel (a cross).
    KEY_PAD_BUTTON,
    SLIDER_BUTTON,
    CLOSE_BUTTON,
    // The calculator mark a number button carries (player_control_marks.h).
    CALCULATOR_MARK,
    // The slash between a value and the one appended to it (player_control_marks.h); in gold on the
    // alternative plates (part kAltSlashPart).
    SLASH,
    // The now-loading strip's pictures (loading_strip_pictures.h): its lettering of the label, the glow
    // over it, the flare that sweeps along the strip and the relief band the flares light.
    LOADING_LETTERING,
    LOADING_GLOW,
    FLARE,
    RELIEF,
    // The duel screen's pictures (duel_part_pictures.h): a kind's card face (kDuelKindFirst..., five
    // parts a kind) in the state of SPlayerPart::pcStates; the kind lamps, three parts a kind from
    // kDuelLampFirst (the lamp, its glow, the lamp of a side that has played every kind); the card's
    // back; the power and counter cards by state; the outcome signs over the other side's cards; the
    // balance gauge's moving tip.
    DUEL_CARD,
    KIND_LAMP,
    DUEL_CARD_BACK,
    POWER_CARD,
    COUNTER_CARD,
    OUTCOME_BEATS,
    OUTCOME_BEATS_STRONG,
    OUTCOME_EVEN,
    OUTCOME_LOSES,
    GAUGE_TIP,
    // An online card's troop-arm icon: the arm's roundel as on the arms sheets, in bronze, over the
    // whole part (kCardArmIconFirst...).
    CARD_ARM_ICON,
    // A small label without a face: its lettering light in a dark outline over a see-through field
    // (the duel's round number and caption).
    BARE_LABEL,
    // A technology's mark on the research board's buttons and its balloon (the troop arm, the ability
    // asked for): a bare label lettered as high as the part allows, so that it reads beside the digits
    // after it.
    MARK_LABEL,
    // A technology's cost mark: a gold coin with a square hole at the part's left, beside the cost's
    // digits.
    COIN_MARK,
    // The brave change's title plate of a title (from the row's first part): the title's ribbon as the
    // record cards show it.
    TITLE_RIBBON,
    // A line of lettering on no face (the title's bottom line), drawn as the now-loading lettering is.
    LETTERING,
    // A line of lettering that blinks at half alpha at most (the title's prompt): heavier letters in a
    // wider outline, on a dark band with round ends.
    PROMPT_LETTERING,
    // The middle map's legend chips (strategy_screen_marks.h): the chip the program tints with the
    // entry's colour (state 'c') and the ground it is laid on (state 'w').
    LEGEND_CHIP,
    // The middle map's city icons and union markers (middle_map_marks.h).
    CITY_ICON,
    UNION_MARK,
    // The marks laid over other pictures (overlay_marks.h): the pointer cursor's pictures, the middle
    // map's ring round the start city, the lock over a fixed formation slot.
    POINTER,
    START_RING,
    SLOT_LOCK,
    // The battle unit icon's plate sheet: for each of the four battle colours (the arms sheets' row
    // order) two plates 28 wide, the plain one and the one lit while a fort's effect reaches the unit
    // (a gold rim and a lighter fill), each a rounded plate of the colour under the arms picture.
    UNIT_PLATES,
    // The battle field's small marks (battle_field_marks.h), each drawn as its part says: the
    // mini-map's sheets (the headquarters' and forts' icons by side, the units' dots by battle colour,
    // the view frame's corners, the fort-jump highlight's cells, the focus flare, the alert ring); a
    // unit's route signs (its destination flag and way-point sign); the unit icon's enemy signs.
    MINI_MAP_MARK,
    ROUTE_SIGN,
    ENEMY_SIGN,
    // The council's combo marker that rises over an officer's or strategist's face while he is in a
    // chosen combo: a gold aura round the picture's sides and top, see-through in its middle, with the
    // label lettered across its bottom.
    COMBO_MARKER,
    // A battle unit's status icon (20 x 16) in the unit focus window: a rounded plate with a light
    // sign, by part: the special attack's raised blade on red; the fort's effect in the unit's mode, a
    // tower on blue (the second mode) or on green (the others).
    STATUS_MARK,
    // The city view's marker pin pieces and the construction window's design pictures
    // (city_view_pictures.h), each drawn as its part number says.
    CITY_VIEW_PICTURE,
    // A campaign mission row's marks (mission_marks.h): the badge's socket, the cleared badge, the
    // clear animation's two sparks and the stamp's halo, each drawn as its part number says.
    MISSION_MARK,
    // The battle command bars' sheets of the secret plans' names (the player's bar's 5056, the other
    // bar's 5057): forty rows as tall as the bar's name (the part's height over forty), row r naming
    // plan r + 10 (from row 20 plan r + 20, as the bar counts them), each a plain face lettered with
    // what the plan does (the scene its card shows).
    PLAN_NAMES,
    // The strategy screen's secret-plan box's sheet of name plates (4828): fifteen rows of the plate
    // the box lays over its dial, rows 0 to 9 naming plans 0 to 9 and rows 10 to 14 plans 20 to 24 (the
    // box's plate offsets by name index), each lettered as the bars' sheets letter the plan.
    PLAN_NAME_PLATES,
    // The start-up frame's bottom decoration under its buttons (stretched over the frame's 360 x 88
    // band; one part for one, two and three buttons): a dark band between gold lines that fades out at
    // its ends, with a recessed bed under each button's place (the frame's button slots).
    BUTTON_BAND,
    // The command bars' plan frames, which the readiness gauge shows only inside the sector it has
    // filled: a gold ring round the plan's name, open over the 104 degrees round the right-hand
    // horizontal that the gauge's track leaves out, see-through elsewhere, so that the ring fills
    // anticlockwise as the plan readies and the name inside stays clear.
    PLAN_RING,
    // The small country map's pictures (country_map_pictures.h): the map, the countries cut from its
    // land, the city dot, the focus ring, the glow's frames and the arrows, each as its part says; the
    // countries' sizes are the small map's country rectangles.
    COUNTRY_MAP_PICTURE,
    // The online cards' skill icons (card_skill_icons.h), one a skill slot from the row's first part.
    CARD_SKILL_ICON,
    // The strategy screen's command marks (strategy_screen_marks.h): the sub-command cursors, pushable
    // (gold) and refused (grey), bands see-through in their middles round a sub-command button; the
    // attention mark on a command button; the secret-plan box's dial and pin; the force map's compass
    // plate.
    SUB_COMMAND_CURSOR,
    ATTENTION_MARK,
    PLAN_DIAL,
    PLAN_PIN,
    COMPASS_PLATE,
    // The headquarters panel's background (the battle field's panel beside a headquarters): a panel
    // lettered with its label as the title right of the side's mark, and the captions of its two
    // numbers, "Reserve" left of the reserve troops and "Wounded" left of the wounded, clear of the
    // numbers' places, the mark's and the feature icons'.
    HEADQUARTERS_PANEL,
    // A window's background of three pieces that the window stretches across its width (state 'l' the
    // left end, 'm' the middle, 'r' the right end): a panel of the battle windows' fill in a gold rim
    // along the sides its piece has, so that the three read as one rimmed window (the battle's
    // overall-information window).
    WINDOW_STRIP,
    // A window frame of nine pieces (corners, edges and a middle the program stretches over the
    // window's size, their sides told by their place in the nine): an outline, a gold band and a dark
    // inner line along the sides a piece has, round a flat fill that stretches without seams; the fill
    // by the window (SPlayerPart::pcStates' one letter): 'c' the council's side panels round the
    // officers' buttons and the other wooden windows, 'd' the duel screen's centre panel, 's' the
    // battle's small windows, 't' the title plates, 'n' the header and narration plates the windows
    // letter light, 'i' the information and function windows round their column of buttons, 'b' and
    // 'r' the tactic banners of the two battle colours, 'm' the mini-map window's dark well the map
    // lies in and the banner's face frame, 'a' the deployment's panel of the focused place.
    FRAME_PANEL,
    // The battle command bars' backgrounds (the player's bar, the other bar, each again for a side
    // whose second force has no unit): a panel of the battle windows' fill in a gold rim, flat so that
    // the face buttons, the plan ring and the gauges stand on one ground; a side without a second force
    // a darker ground (state 'e').
    BAR_BACKGROUND,
    // The face plate of a face button on another side's command bar (the player's has its own, with
    // the well where its tactic's name stands): a plate of the other side's red in a gold rim, lit
    // from above, under the face, the arms picture and the status icon.
    OTHER_FACE_PLATE,
    // The leadership plate over an officer button's face, whose digits the button draws from its
    // kLeadershipDigitsX: a small rimmed plate, its label lettered in the columns before the digits.
    LEADERSHIP_PLATE,
    // A small plate that a screen stretches over a larger place (the council's plate between the two
    // strategists): a one-pixel outline and gold rim round a dark fill, which the stretch widens into
    // the plate's frame.
    STRETCHED_PLATE,
    // A strengthening camp's panel on the battle field, which the program copies whole and marks with
    // the camp's sign at (7, 5): the headquarters panel's fill, its label lettered as the title right
    // of the sign (in the headquarters panel's title place).
    CAMP_PANEL,
    // A strengthening camp's sign (the detail the camp's panel shows, by the fort's colour flag): the
    // roundel of the troop arm the camp strengthens, as on the arms sheets, over the whole part, bronze
    // on the plain look and red on the other (state 'd' marks the other: the part after the plain one).
    CAMP_SIGN,
    // The strategy screen's city panel background of a tab (general, troops, technology): a panel
    // lettered with the captions of the numbers the panel draws over it without a label of their own
    // (kaCityPanelCaptions): the city's serving officers, free officers and prisoners beside the
    // governor's face on every tab, and the facility counts under the name plate on the general and
    // technology tabs; and the city view's house selection panel (kaHouseSelectPanelCaptions): its
    // officer counts and house counts.
    CITY_PANEL,
    // The strategy screen's force bar across the top (4829, and 4830 sixty wider for a year before 0):
    // a rimmed bar with a sunken well under each of its fields (kaForceBarWells), the fields after the
    // year's shifted right with it.
    FORCE_BAR,
    // The face buttons' sheet of tactic names (5058): cells of kTacticNameCellWidth x
    // kTacticNameCellHeight, kTacticNameCellsPerColumn to a column, the cell of tactic t in column
    // t / kTacticNameCellsPerColumn, row t % kTacticNameCellsPerColumn, each the tactic's name in white
    // letters over a see-through field (the bar tints them dark over the face plate's light well); a
    // cell of no tactic see-through.
    TACTIC_NAME_SHEET,
    // A controller button's picture that the texts' key-guide codes show (key_button_pictures.h): its
    // shape the state letter (EKeyShape), its label lettered on it.
    KEY_BUTTON,
    // A list header's column-title base, its three pieces (two ends and the middle stretched between
    // them; the state letter 'l', 'm' or 'r'): a light band in a gold rim that the titles' dark letters
    // read on, warmer under the name column's title than under the item columns'.
    LIST_HEADER_BASE,
    // A collaboration page's picture (collaboration_pictures.h): a portrait card or the page's main
    // picture.
    COLLABORATION_PICTURE,
    // A list header's cursor frame over a column title (and the value slider's focus frame over its
    // track), its three pieces ('l', 'm', 'r'; pressed 'L', 'M', 'R'): a band along the title's top and
    // bottom and the two ends, see-through inside.
    LIST_CURSOR_FRAME,
    // The line cursor's nine-part frame round a list's line (normal, highlighted, pressed).
    LINE_CURSOR_FRAME,
    // The choice rows' cursor round the chosen choice, its three pieces ('l', 'm', 'r';
    // choice_cursor_picture.h): a gold band round a faint light, so that the choice shows lit.
    CHOICE_CURSOR,
    // The list frame's nine pieces: a dark panel in a gold rim round a list's name column.
    LIST_FRAME,
    // A parameter row plate's five pieces (id_coded_parts.h, bIsRowPlatePart): a rimmed plate under the
    // caption, ending in the head's first columns, and a dark well under the value, see-through between
    // them.
    ROW_PLATE,
    // The alternative plate of a parameter row without a value, its three pieces ('l' the caption's
    // end, 'm' the middle repeated under the caption, 'r' the plate's end): the rimmed plate of the
    // alternative row plates' caption along the sides its piece has, so that the rows of one list match
    // with or without a value.
    ALT_CAPTION_PLATE,
    // A value or page plate's three pieces ('l', 'm', 'r'): a dark well in a gold rim, capped at both
    // ends, on which the light value or page number and the page-turn marks read.
    VALUE_PLATE,
    // A text plate's ribbon pieces (id_coded_parts.h, bIsFontBasePart), as high as the row: a rimmed
    // band through the row's middle, where its text stands, see-through above and below it, so that
    // rows laid closer than their height stand apart.
    FONT_BASE,
    // A thin line's three pieces, across ('l', 'm', 'r': the line separator under a list line) or down
    // ('t', 'm', 'b': a pane's divider line), see-through beside the line, its ends fading out.
    LIST_LINE,
    // The one-line narration bar's background, its three pieces (an end, the middle stretched across the
    // bar, the other end): a dark translucent strip under a light line along its top, so that the bar's
    // pale letters read over any ground.
    NARRATION_BAR,
    // The event result window's frame (one picture as large as the window): a dark panel in a gold rim,
    // a plate behind the gold title at the window's top, a gold rule under it and a darker well for the
    // result's lines.
    RESULT_WINDOW,
    // The online name window's background (stretched over the whole window, drawn at half): a dark
    // panel in a gold rim with a sunken field under the caption's frame, where the name stands.
    NAME_WINDOW,
    // The connecting indicator's twelve pictures, each as large as the indicator's square: a ring of
    // twelve dots on a dark disc, the picture's own dot lit and the two before it fading, so that the
    // light goes round clockwise from the top as the pictures follow one another.
    CONNECT_INDICATOR,
    // The battle result's column marks (result_marks.h): a side badge, a rounded plate lettered with
    // the side's outcome, or a side banner, a swallow-tailed pennant lettered with the side's part in
    // the battle; the versus presentation's rank-battle badges and emblem are badges of this kind.
    SIDE_MARK,
    // The online card scenes' marks (online_card_marks.h), each drawn as its part number says: the
    // empty card place, the material tray, the unknown card, the fusion and reinforcement signs, the
    // fusion result's frame.
    ONLINE_CARD_MARK,
};

// A spaced button's margin at each side: its 180-wide face, 148 wide, stands 135 wide on the large
// screen's 164-wide buttons, clear of its neighbour 140 on.
constexpr int32_t kSpacedButtonMargin = 16;

// The lists' column-title bases: the name column's three pieces end at this part (the item columns'
// follow), the ends and the middle as high as the header.
constexpr int32_t kListNameHeaderLast = 603;
// The line cursor's frames round a list's line: normal (396-404), a highlighted line's (405-413) and
// pressed (414-422), nine pieces each.
constexpr int32_t kLineCursorFirst = 396;
constexpr int32_t kNinePieces = 9;
constexpr SIdCodedPartSize kListHeaderEndSize{12, 32};
constexpr SIdCodedPartSize kListHeaderMiddleSize{8, 32};

// The city view's side panels: the officer assignment window's (188 x 396) and the construction
// window's (188 x 364).
constexpr int32_t kAssignmentPanelPart = 4919;
constexpr int32_t kConstructionPanelPart = 4920;

// The tactic-name sheet's cells.
constexpr int32_t kTacticNameCellWidth = 40;
constexpr int32_t kTacticNameCellHeight = 32;
constexpr int32_t kTacticNameCellsPerColumn = 32;

// The headquarters panel's places (x, y, width, height): the title, and each number's caption, which
// ends before its number (the panel draws the reserve troops from x 67, the wounded from x 179, y 33).
struct SLetteredPlace {
    const char* pcText;
    int32_t nX;
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
};
constexpr int32_t kHeadquartersCaptionNum = 2;
constexpr SLetteredPlace kaHeadquartersCaptions[kHeadquartersCaptionNum] = {
    {"Reserve", 8, 30, 56, 18},
    {"Wounded", 116, 30, 60, 18},
};
constexpr SLetteredPlace kHeadquartersTitlePlace = {nullptr, 36, 6, 196, 22};

// The city panel backgrounds' captions, in the background's pixels (the panel copies it from its row
// 32): each above its number, clear of the portrait (x up to 112) and of the name plate (to row 174).
// The officer counts stand at x 134, rows 62, 106 and 149; the facility counts (working; working or
// built; the city's facility places) at x 24, 82 and 140, row 195.
constexpr int32_t kCityPanelFirst = 4825;
constexpr int32_t kCityPanelTroopsTab = 4826;
constexpr int32_t kCityPanelOfficerCaptionNum = 3;
constexpr int32_t kCityPanelCaptionNum = 6;
constexpr SLetteredPlace kaCityPanelCaptions[kCityPanelCaptionNum] = {
    {"Serving", 114, 38, 70, 24},
    {"Free", 114, 83, 70, 23},
    {"Captive", 114, 126, 70, 23},
    {"Working", 5, 175, 58, 20},
    {"Built", 63, 175, 58, 20},
    {"Places", 121, 175, 58, 20},
};

// The city view's house selection panel background (188 x 460; the window draws it at its panel's
// origin): the captions of the counts it draws without a label, each above its number. The officer
// counts (serving, free, prisoners) stand at x 14, 72 and 130, row 165; the house counts (working;
// working or built; the city's house places) at x 24, 82 and 140, row 214; the city type's explanation
// ends above row 130, the fame's row begins at 240.
constexpr int32_t kHouseSelectPanel = 4921;
constexpr int32_t kHouseSelectPanelCaptionNum = 6;
constexpr SLetteredPlace kaHouseSelectPanelCaptions[kHouseSelectPanelCaptionNum] = {
    {"Serving", 5, 143, 58, 20},
    {"Free", 63, 143, 58, 20},
    {"Captive", 121, 143, 58, 20},
    {"Working", 5, 192, 58, 20},
    {"Built", 63, 192, 58, 20},
    {"Places", 121, 192, 58, 20},
};

// The columns of a covered button that the next button stands over.
constexpr int32_t kCoveredColumns = 10;

// The rows of a plan-name sheet.
constexpr int32_t kPlanNameRows = 40;
// The rows of the plan box's name-plate sheet.
constexpr int32_t kPlanPlateRows = 15;

// The word the plan-name sheets letter a plan with: what it does (the strategy map's plans on the plan
// box's plates, the battle plans on the command bars' sheets), a number of no effect its card's scene.
const char* pszPlanWorkWord(int32_t plan);
// The coverage (the row's width less 4 by its height less 4) of word as a sheet's row letters it, 2
// pixels in from the row's edges.
std::vector<uint8_t> PlanWordLettering(const char* word, const SIdCodedPartSize& rowSize);

// The first part of the duel screen's card faces (three kinds of five) and of its kind lamps (three
// kinds of three).
constexpr int32_t kDuelKindFirst = 5566;
constexpr int32_t kDuelLampFirst = 5528;
// The first of the online cards' troop-arm icons (a large and a small icon an arm, in the order the
// cards draw them).
constexpr int32_t kCardArmIconFirst = 1819;

// The force map's city cursor: its first part and its frames.
constexpr int32_t kCityCursorFirst = 4944;
constexpr int32_t kCityCursorFrames = 8;

// The alternative plates' slash.
constexpr int32_t kAltSlashPart = 891;

// A row of the table: parts nFirst..nLast, their role, label (ASCII; null for none) and, for a button,
// the state each consecutive part shows: 'n' normal, 'f' focused, 'p' pushed, 'q' pushed and focused,
// 'd' disabled, 'e' disabled and focused; 'c' checked (a check box); for an arrow its direction. A size of 0 x 0 keeps the size the set gives the part; any
// other is the size of the part in both sets.
struct SPlayerPart {
    int32_t nFirst;
    int32_t nLast;
    EPartRole eRole;
    const char* pcLabel;
    const char* pcStates;
    SIdCodedPartSize size;
};

// The table. A part named by two rows takes the first.
std::span<const SPlayerPart> PlayerPartTable();
// The row naming part; null for a part of no row.
const SPlayerPart* pcFindPlayerPart(int32_t part);
// The size the table gives part; 0 x 0 where it gives none.
SIdCodedPartSize PlayerPartSize(int32_t part);

// The player's pixel x, y of part (of this size) in group: a part of the table as its role draws it;
// any other part a bordered panel whose fill keeps light text readable, see-through where the
// id-coded set is (the cursor and focus frames' middles), the frames' and cursor frames' bands drawn
// as rims; a part the id-coded set paints white stays white.
SPartColour PlayerPartPixel(int32_t group, int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y,
                            bool white);

// Whether the player's set draws part in its default look: a part of a group the sample paints as
// PlayerPartPixel does (sample_startup.h, bIsPaintedSampleUiPart) with no row of the table, no painter
// of its own and no frame band, so a bordered panel of its group's fill (or plain white, or the
// id-coded set's own colour) that shows nothing of what the part is. A number of no such group (a
// decoded frame's letter edge, a blend, a part its group's own builder draws) is not one.
bool bIsPlainPlayerPart(int32_t part);

// The parts of a list of the parts screens show ("screen: part part ...", a screen a line, as the
// picture tests write the parts they decode) that the player's set draws in its default look
// (bIsPlainPlayerPart), in the same form: each screen with only those of its parts, a screen with
// none of them left out, as are lines not of that form.
std::string strPlainPlayerParts(std::string_view list);

// The lettering of a button's label in its part: coverage bytes (size.uiWidth x size.uiHeight) of the
// label as the part draws it; empty for a part of no label and for one whose lettering stands on no
// face over the part (the now-loading strip's, the combo marker's band). For the tests, which read the
// lettering back out of a rendered part.
std::vector<uint8_t> PlayerPartLettering(int32_t part, const SIdCodedPartSize& size);

// A decoded UI-part archive of group's consecutive parts from firstPart in these sizes, packed as
// BuildIdCodedPartArchive packs: id-coded (the parts white marks plain white), or drawn for a person.
// In both looks the player's bar's plan-name sheet stands on a texture of its own (BC1): group 279,
// which holds it, stays loaded from start-up, and the tall sheet on the group's shared texture would
// make its decoded archive eight times as large.
Bytes BuildPartArchive(EPartLook look, int32_t group, int32_t firstPart, const std::vector<SIdCodedPartSize>& sizes,
                       EIdCodedLayout layout, const std::vector<bool>& white = {});

}  // namespace content_builder
