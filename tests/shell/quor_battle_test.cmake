# The battle run as a child process on the sample content: a map war and a shown battle, each run twice
# with a bound of 10,000 and 300 ticks, write the header, a tick line for every tick and the end line (the battle
# ends by its own rules before the bound, or at it), byte-identical from one run to the next, and end with status 0 and nothing on standard error; the map war's units of both
# sides are listed and stand where the shown battle's stand before the first orders, its attacker gives move orders (type 2), its end line counts broken units, its soldiers never rise, and its order lines
# given back with the battle AI off give the same orders, tick, cut-in and end lines, and its cut-ins end
# with an end reason and then the result before its end line; the player's input script into the
# shown battle gives his orders, and its log replays alike; the pointer on the enemy's fort (standing at
# its city's fort endurance) sends his units against it (fort 0: target 38); side 0's first unit sent by an order file at headquarters 1 leaves the wait state and moves,
# and sent alone at either gate of the open field reaches and strikes it;
# taps on a face button of the touch script select its unit for the next order; the tactic and plan script gives the player's tactic and plan orders; the plan gauge script fills his plan button's gauge to 100 and darkens its name at the plan's end; the route script's unit, selected alone and sent on, shows route arrows; the defender's deployment script
# places his army at a fort, named by the header's placement line, alike in two runs; the war council's
# script picks a plan and decides (its line in the log), and a tutorial battle's council quit starts no
# battle; the first battle played to its end is the attacker's win with the orders its tutorial teaches, and
# the defender's with none or with the attacker's army left at the defender's fort;
# arrows fly in the shown battle and none in the map war;
# the battle AI's lines name each side's strategy at every AI step, and --battle-algo sets them; the change of
# strategy writes its lines from tick 450 on, every fiftieth tick;
# a campaign stage's battle logs its scripted events and a tutorial battle its steps, each once, and its
# pages of advice from the war council on, which wait for the player's script where one plays; a duel
# forced by the order file in the tutorial battle and played by the player's script logs its line and
# settles its loser;
# the battle set-up editor's script fills and decides it, and its battle is fought to its end, alike in
# two runs, and shown on the gl backend it fields the ten units a side its dice gave;
# bad battle options exit 2 with one line and the usage line, before anything is written.
# Arguments: -DQUOR=<program> -DCONTENT=<sample content folder>
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/quor_child_process.cmake")
quor_scratch_folder(work quor_battle)
file(MAKE_DIRECTORY "${work}/save")

set(failures "")
set(common --headless --clock=stepped --exit-after-frames=2000000 "--content=${CONTENT}" "--save=${work}/save"
  --new=0 --seed=1)

# run(<name> <options>...): the program with the common options; status and standard error in
# <name>_status and <name>_err.
function(run name)
  execute_process(COMMAND "${QUOR}" ${common} ${ARGN}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
  set(${name}_status "${status}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

# The map war's bound lies past the battle's own time limit: the sample's first battle, where the
# attacker holds the points of its line and keeps a guard home while the defender stays hidden, is
# decided by its end tests before the time runs out (a side routed, its headquarters taken or its
# retreat), not by the time limit (reason 2), and the computer casts tactics in it.
set(war_bound 10000)
foreach(mode map_war shown)
  set(bound ${war_bound})
  if(mode STREQUAL "shown")
    set(bound 300)
  endif()
  set(options --battle=first --battle-ticks=${bound} --battle-units)
  if(mode STREQUAL "shown")
    list(APPEND options --battle-shown)
  endif()
  foreach(n 1 2)
    run(r ${options} "--battle-log=${work}/${mode}_${n}.txt")
    if(NOT r_status EQUAL 0 OR NOT r_err STREQUAL "")
      set(failures "${failures}\n  ${mode} run ${n}: status ${r_status}, stderr: ${r_err}")
    endif()
  endforeach()
  file(READ "${work}/${mode}_1.txt" log_1)
  file(READ "${work}/${mode}_2.txt" log_2)
  if(NOT log_1 STREQUAL log_2)
    set(failures "${failures}\n  two ${mode} runs wrote different logs")
    set(keep_work ON)
  endif()
  # The battle ends by its own rules or at the bound: the end line names the ticks run, and there are
  # as many tick lines, the last of that tick.
  string(REGEX MATCH "\nend winner [01],[01] reason -?[0-9] ticks ([0-9]+) " end_line "${log_1}")
  set(end_ticks "${CMAKE_MATCH_1}")
  string(REGEX MATCHALL "\ntick [0-9]+ step [0-9]+ hash [0-9a-f]+ total " ticks "${log_1}")
  list(LENGTH ticks count)
  if(end_line STREQUAL "" OR end_ticks GREATER bound OR NOT count EQUAL end_ticks)
    set(failures "${failures}\n  the ${mode} log holds ${count} tick lines for its end line '${end_line}'")
    set(keep_work ON)
  endif()
  if(mode STREQUAL "shown")
    set(flag 0)
  else()
    set(flag 1)
    # The sample's first battle is decided by its end tests within the bound, before its time limit.
    if(end_line MATCHES "reason (-1|2) ")
      set(failures "${failures}\n  the map war did not end by its own rules: '${end_line}'")
      set(keep_work ON)
    endif()
    # Whether the battle AI casts a tactic (order 9) in this battle is not asserted: it casts one only
    # when the tactic's class allows it, a strike at an enemy in its reach who is fighting (below 90
    # command points, with two enemies in reach where its side has two units on the field), a rally
    # for a fighting unit of its own down to half its soldiers, and this battle (two units against
    # one, decided in some 890 ticks) gives none. The AI seed tables count the tactics it casts.
  endif()
  string(FIND "${log_1}" "battle stage=" header)
  string(FIND "${log_1}" " map_war=${flag} " war)
  string(FIND "${log_1}" "\ntick ${end_ticks} step " last)
  if(NOT header EQUAL 0 OR war EQUAL -1 OR last EQUAL -1)
    set(failures "${failures}\n  the ${mode} log lacks its header or its last tick")
    set(keep_work ON)
  endif()
endforeach()

# Shown or not, the battle starts each side's units at the same places: the units of the first listing
# (tick 10, before the first orders run) stand alike in the map war and the shown battle, their
# display flags aside.
foreach(mode map_war shown)
  file(STRINGS "${work}/${mode}_1.txt" first_${mode} REGEX "^unit |^tick 1[01] ")
  set(at_start_${mode} "")
  set(listing OFF)
  foreach(line IN LISTS first_${mode})
    if(line MATCHES "^tick 10 ")
      set(listing ON)
    elseif(line MATCHES "^tick 11 ")
      break()
    elseif(listing AND line MATCHES "^(unit [0-9]+ state [0-9]+ pos -?[0-9]+,-?[0-9]+ troops [0-9]+) ")
      list(APPEND at_start_${mode} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endforeach()
if(at_start_map_war STREQUAL "" OR NOT at_start_map_war STREQUAL at_start_shown)
  set(failures "${failures}\n  the units start elsewhere shown than in the map war:\n    ${at_start_map_war}\n    ${at_start_shown}")
  set(keep_work ON)
endif()

# Arrows fly in the shown battle once its archers, forts and headquarters shoot: a tick line counts
# arrows started and in flight; a map war starts none.
file(STRINGS "${work}/shown_1.txt" flying REGEX "^tick .* arrows [1-9][0-9]*,[1-9][0-9]* route ")
file(STRINGS "${work}/map_war_1.txt" war_arrows REGEX "^tick .* arrows [1-9]")
if(flying STREQUAL "" OR NOT war_arrows STREQUAL "")
  set(failures "${failures}\n  no arrow flies in the shown battle, or one in the map war")
  set(keep_work ON)
endif()

# The map war breaks units: its end line counts some routed, captured, killed or withdrawn. And over it
# each side's soldiers, wounded and reserves never rise (the unit lines of every tenth tick with the
# reserves of their tick line).
file(STRINGS "${work}/map_war_1.txt" end_lines REGEX "^end ")
file(STRINGS "${work}/map_war_1.txt" moves REGEX "^order [0-9]+ 0 i 2 ")
if(NOT end_lines MATCHES "routed [0-9]+,[0-9]+ captured [0-9]+,[0-9]+ killed [0-9]+,[0-9]+ withdrawn [0-9]+,[0-9]+$" OR
   moves STREQUAL "")
  set(failures "${failures}\n  the map war's attacker gives no move order or its end line lacks the broken units: '${end_lines}'")
  set(keep_work ON)
endif()
file(STRINGS "${work}/map_war_1.txt" lines REGEX "^(tick|unit) ")
list(APPEND lines "tick")
set(grouped OFF)
set(rises "")
foreach(line IN LISTS lines)
  if(line MATCHES "^tick")
    if(grouped)
      foreach(side 0 1)
        if(DEFINED last_${side} AND sum_${side} GREATER last_${side})
          set(rises "${rises} ${tick}:${side}")
        endif()
        set(last_${side} ${sum_${side}})
      endforeach()
    endif()
    set(grouped OFF)
    if(line MATCHES "^tick ([0-9]+) step [0-9]+ hash [0-9a-f]+ total [0-9]+,[0-9]+ reserve ([0-9]+),([0-9]+) ")
      set(tick ${CMAKE_MATCH_1})
      set(sum_0 ${CMAKE_MATCH_2})
      set(sum_1 ${CMAKE_MATCH_3})
    endif()
  elseif(line MATCHES "^unit ([0-9]+) .* troops ([0-9]+) wounded ([0-9]+) ")
    set(side 0)
    if(CMAKE_MATCH_1 GREATER_EQUAL 16)
      set(side 1)
    endif()
    math(EXPR sum_${side} "${sum_${side}} + ${CMAKE_MATCH_2} + ${CMAKE_MATCH_3}")
    set(grouped ON)
  endif()
endforeach()
if(NOT rises STREQUAL "" OR NOT DEFINED last_0)
  set(failures "${failures}\n  the map war's soldiers rose (tick:side):${rises}")
  set(keep_work ON)
endif()

# The map war replayed from its order lines with the battle AI off.
file(STRINGS "${work}/map_war_1.txt" orders REGEX "^order ")
file(STRINGS "${work}/map_war_1.txt" ticks_1 REGEX "^tick ")
file(STRINGS "${work}/map_war_1.txt" units REGEX "^unit ")
list(JOIN orders "\n" order_text)
file(WRITE "${work}/orders.txt" "${order_text}\n")
run(r --battle=first --battle-ticks=${war_bound} --battle-ai=off "--battle-orders=${work}/orders.txt"
  "--battle-log=${work}/replay.txt")
file(STRINGS "${work}/replay.txt" replay_orders REGEX "^order ")
file(STRINGS "${work}/replay.txt" replay_ticks REGEX "^tick ")
# (The gate-broken cut-in, kind 11, is the battle AI's own, which the replay turns off: it changes
# nothing and is left out of the comparison.)
file(STRINGS "${work}/replay.txt" replay_ends REGEX "^(cutin [0-9]+ ([0-9]|1[02-9]|2[0-9]) |end )")
file(STRINGS "${work}/map_war_1.txt" ends_1 REGEX "^(cutin [0-9]+ ([0-9]|1[02-9]|2[0-9]) |end )")
list(LENGTH orders order_count)
if(NOT r_status EQUAL 0 OR order_count EQUAL 0 OR NOT orders STREQUAL replay_orders OR
   NOT ticks_1 STREQUAL replay_ticks OR NOT ends_1 STREQUAL replay_ends)
  set(failures "${failures}\n  the replay (status ${r_status}) of ${order_count} orders differs")
  set(keep_work ON)
endif()
# The map war ends by the result cut-ins: an end reason (kind 8), then a win, lose or draw (5, 6, 7),
# before the end line.
list(JOIN ends_1 "\n" end_text)
if(NOT end_text MATCHES "cutin [0-9]+ 8 [^\n]*\n(cutin [^\n]*\n)*cutin [0-9]+ [567] [^\n]*\n(cutin [^\n]*\n)*end ")
  set(failures "${failures}\n  the map war's cut-ins give no end reason and then a result before its end line")
  set(keep_work ON)
endif()
string(REGEX MATCH "unit [0-9] " side_0 "${units}")
string(REGEX MATCH "unit (1[6-9]|2[0-9]|3[01]) " side_1 "${units}")
if(side_0 STREQUAL "" OR side_1 STREQUAL "")
  set(failures "${failures}\n  the map war lists no units of one side")
  set(keep_work ON)
endif()

# Side 0's first unit sent at headquarters 1 by an order of the file, the battle AI off: it leaves the
# wait state and its position changes from one unit line to the next.
file(WRITE "${work}/attack.txt" "order 0 0 m 5 1 33 0\n")
run(r --battle=first --battle-ticks=60 --battle-units --battle-ai=off "--battle-orders=${work}/attack.txt"
  "--battle-log=${work}/attack_log.txt")
file(STRINGS "${work}/attack_log.txt" unit_0 REGEX "^unit 0 ")
list(LENGTH unit_0 unit_0_count)
set(moved ON)
set(before "")
foreach(line IN LISTS unit_0)
  string(REGEX REPLACE "^unit 0 state ([0-9]+) pos ([-0-9]+,[-0-9]+) .*" "\\1" state "${line}")
  string(REGEX REPLACE "^unit 0 state ([0-9]+) pos ([-0-9]+,[-0-9]+) .*" "\\2" pos "${line}")
  if(state STREQUAL "1" OR pos STREQUAL before)
    set(moved OFF)
  endif()
  set(before "${pos}")
endforeach()
if(NOT r_status EQUAL 0 OR unit_0_count LESS 3 OR NOT moved)
  set(failures "${failures}\n  side 0's first unit sent at headquarters 1 does not move (status ${r_status}): ${unit_0}")
  set(keep_work ON)
endif()

# The open field's two gates (campaign stage 1, the field), which stand on plain ground north of side
# 0's camp: side 0's first unit sent alone at each by an order of the file, the battle AI off, reaches
# it and strikes it (state 11) before the battle's end.
foreach(gate 34 35)
  file(WRITE "${work}/field_gate.txt" "order 0 0 m 5 1 ${gate} 0\n")
  run(r --battle=campaign:1 --battle-ticks=1200 --battle-units --battle-ai=off "--battle-orders=${work}/field_gate.txt"
    "--battle-log=${work}/field_gate_${gate}.txt")
  file(STRINGS "${work}/field_gate_${gate}.txt" gate_strikes REGEX "^unit 0 state 11 ")
  file(STRINGS "${work}/field_gate_${gate}.txt" gate_order REGEX "^order [0-9]+ 0 m 5 1 ${gate} 0$")
  if(NOT r_status EQUAL 0 OR NOT r_err STREQUAL "" OR gate_order STREQUAL "" OR gate_strikes STREQUAL "")
    set(failures "${failures}\n  side 0's first unit sent alone at the field's gate ${gate} (status ${r_status}) never strikes it")
    set(keep_work ON)
  endif()
endforeach()

# The battle AI's lines: at each AI step one per side, side 0 with an offence strategy (9 to 12), side
# 1 with a defence one (0 to 8); the same log twice; --battle-algo sets both indices after the choice.
foreach(n 1 2)
  run(r --battle=first --battle-ticks=100 --battle-ai-log "--battle-log=${work}/ai_${n}.txt")
endforeach()
file(READ "${work}/ai_1.txt" ai_log_1)
file(READ "${work}/ai_2.txt" ai_log_2)
file(STRINGS "${work}/ai_1.txt" ai_0 REGEX "^ai [0-9]+ side 0 algo (9|1[0-2]) line [-0-9]+ active [0-9]+ held [0-9a-f]+$")
file(STRINGS "${work}/ai_1.txt" ai_1 REGEX "^ai [0-9]+ side 1 algo [0-8] line [-0-9]+ active [0-9]+ held [0-9a-f]+$")
file(STRINGS "${work}/ai_1.txt" ai_all REGEX "^ai ")
list(LENGTH ai_0 ai_0_count)
list(LENGTH ai_1 ai_1_count)
list(LENGTH ai_all ai_count)
math(EXPR ai_both "${ai_0_count} + ${ai_1_count}")
if(ai_0_count EQUAL 0 OR NOT ai_0_count EQUAL ai_1_count OR NOT ai_both EQUAL ai_count OR
   NOT ai_log_1 STREQUAL ai_log_2)
  set(failures "${failures}\n  the battle AI's lines: ${ai_0_count} of side 0, ${ai_1_count} of side 1, ${ai_count} in all")
  set(keep_work ON)
endif()
run(r --battle=first --battle-ticks=20 --battle-ai-log --battle-algo=10:2 "--battle-log=${work}/algo.txt")
file(STRINGS "${work}/algo.txt" algo_lines REGEX "^ai ")
if(NOT algo_lines MATCHES "^ai 10 side 0 algo 10 line [-0-9]+ active [0-9]+ held [0-9a-f]+;ai 10 side 1 algo 2 ")
  set(failures "${failures}\n  --battle-algo=10:2 gives: ${algo_lines}")
  set(keep_work ON)
endif()
# The defender set at strategy 3 from the start; the change of strategy, first at tick 450 and then
# every fiftieth tick, writes a line for each side whose index it changes (on the sample castle, the
# attacker's army through the west gate, the defender turns to strategy 4 at tick 750).
run(r --battle=first --battle-ticks=1300 --battle-ai-log --battle-algo=-:3 "--battle-log=${work}/change.txt")
file(STRINGS "${work}/change.txt" held_lines REGEX "^ai [0-9]+ side 1 algo 3 ")
file(STRINGS "${work}/change.txt" change_lines REGEX "^algo ")
file(STRINGS "${work}/change.txt" change_good REGEX "^algo (450|[5-9][05]0|1[0-2][05]0|1300) side [01] ([0-9]|1[0-2]) ([0-9]|1[0-2])$")
list(LENGTH change_lines change_count)
list(LENGTH change_good good_count)
if(held_lines STREQUAL "" OR change_count EQUAL 0 OR NOT change_count EQUAL good_count)
  set(failures "${failures}\n  --battle-algo=-:1 gives the change lines: ${change_lines}")
  set(keep_work ON)
endif()

# The player's input script into the shown battle: his orders include side 0's main-queue attack (type
# 5) on the enemy's headquarters under the pointer, and the log's orders given back with the battle AI
# off and a player (any script) give the same orders and tick lines.
set(script "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/select_and_attack.txt")
run(r --battle=first --battle-shown --battle-ticks=200 "--battle-input=${script}" "--battle-log=${work}/input.txt")
file(STRINGS "${work}/input.txt" input_orders REGEX "^order ")
file(STRINGS "${work}/input.txt" input_ticks REGEX "^tick ")
file(STRINGS "${work}/input.txt" player_attacks REGEX "^order [0-9]+ 0 m 5 ")
list(JOIN input_orders "\n" input_text)
file(WRITE "${work}/input_orders.txt" "${input_text}\n")
file(WRITE "${work}/no_input.txt" "await council\npress X\n")
run(p --battle=first --battle-shown --battle-ticks=200 --battle-ai=off "--battle-input=${work}/no_input.txt"
  "--battle-orders=${work}/input_orders.txt" "--battle-log=${work}/input_replay.txt")
file(STRINGS "${work}/input_replay.txt" input_replay_orders REGEX "^order ")
file(STRINGS "${work}/input_replay.txt" input_replay_ticks REGEX "^tick ")
if(NOT r_status EQUAL 0 OR NOT r_err STREQUAL "" OR player_attacks STREQUAL "" OR NOT p_status EQUAL 0 OR
   NOT input_orders STREQUAL input_replay_orders OR NOT input_ticks STREQUAL input_replay_ticks)
  set(failures "${failures}\n  the input script's run (status ${r_status}, replay ${p_status}) gives the player's attacks '${player_attacks}', or its replay differs")
  set(keep_work ON)
endif()

# The gate script: the pointer taken onto the outer wall's west gate, the player's side orders its
# units to attack that gate (target code 34, the first gate), found by the pointer's pixel-exact hit
# test on the gate's picture.
set(gate_script "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/attack_gate.txt")
run(g --battle=first --battle-shown --battle-ticks=60 "--battle-input=${gate_script}" "--battle-log=${work}/gate.txt")
file(STRINGS "${work}/gate.txt" gate_attacks REGEX "^order [0-9]+ 0 m 5 3 34 0$")
if(NOT g_status EQUAL 0 OR NOT g_err STREQUAL "" OR gate_attacks STREQUAL "")
  set(failures "${failures}\n  the gate script (status ${g_status}) gives no attack on the west gate")
  set(keep_work ON)
endif()

# The fort script: the pointer on the enemy's fort south of the castle, the player's side sends its
# units against it; the fort stands at its city's endurance, so the selection (units 0 and 1) gets an
# attack order (type 5) on fort 0 (target 38) and no move to the ground at its entrance (type 1).
set(fort_script "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/attack_fort.txt")
run(f --battle=first --battle-shown --battle-ticks=40 "--battle-input=${fort_script}" "--battle-log=${work}/fort.txt")
file(STRINGS "${work}/fort.txt" fort_attacks REGEX "^order [0-9]+ 0 m 5 3 38 0$")
file(STRINGS "${work}/fort.txt" fort_moves REGEX "^order [0-9]+ 0 m 1 ")
if(NOT f_status EQUAL 0 OR NOT f_err STREQUAL "" OR fort_attacks STREQUAL "" OR NOT fort_moves STREQUAL "")
  set(failures "${failures}\n  the fort script (status ${f_status}) gives no attack on the enemy's fort, or a move '${fort_moves}'")
  set(keep_work ON)
endif()

# The command bar's script: the player's units selected through the bar (after showing another army of
# his side) are sent on as one order of his side; then the first is sent on alone, and the second,
# which marched with it, gets a Grouping order (type 7) of its own.
run(c --battle=first --battle-shown --battle-ticks=120
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/command_bar.txt" "--battle-log=${work}/bar.txt")
file(STRINGS "${work}/bar.txt" bar_orders REGEX "^order [0-9]+ 0 m [15] 3 ")
file(STRINGS "${work}/bar.txt" bar_alone REGEX "^order [0-9]+ 0 m [15] 1 ")
file(STRINGS "${work}/bar.txt" bar_grouping REGEX "^order [0-9]+ 0 m 7 1 2 ")
if(NOT c_status EQUAL 0 OR NOT c_err STREQUAL "" OR bar_orders STREQUAL "" OR bar_alone STREQUAL "" OR
   bar_grouping STREQUAL "")
  set(failures "${failures}\n  the command bar's script (status ${c_status}) gives the orders of both units '${bar_orders}', of the first alone '${bar_alone}' and the grouping '${bar_grouping}'")
  set(keep_work ON)
endif()

# The touch script: three quick taps of the GamePad's panel on the second face button of the player's
# bar select its unit (the face is hit on its drawn pixels, which the gl backend keeps), and A sends it
# on alone: a move of the second unit only (mask 2).
run(h --battle=first --battle-shown --battle-ticks=120 --gpu=gl
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/touch_face_button.txt" "--battle-log=${work}/touch.txt")
file(STRINGS "${work}/touch.txt" touch_orders REGEX "^order [0-9]+ 0 m [15] 2 ")
if(NOT h_status EQUAL 0 OR NOT h_err STREQUAL "" OR touch_orders STREQUAL "")
  set(failures "${failures}\n  the touch script (status ${h_status}, stderr: ${h_err}) gives no order of the tapped unit alone")
  set(keep_work ON)
endif()

# The soldier script: the pointer on a soldier of the player's second unit drawn 21 pixels from its
# commander (the figures' places kept by the gl backend's draw) picks that unit, and A on open ground
# sends it alone: a move of the second unit only (mask 2).
run(soldier --battle=first --battle-shown --battle-ticks=220 --gpu=gl
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/pick_soldier.txt" "--battle-log=${work}/soldier.txt")
file(STRINGS "${work}/soldier.txt" soldier_orders REGEX "^order [0-9]+ 0 m 1 2 ")
if(NOT soldier_status EQUAL 0 OR NOT soldier_err STREQUAL "" OR soldier_orders STREQUAL "")
  set(failures "${failures}\n  the soldier script (status ${soldier_status}, stderr: ${soldier_err}) gives no move of the picked unit alone")
  set(keep_work ON)
endif()

# The edge script: the cursor held at the field's top edge scrolls the camera up, so that A with the
# cursor still at that edge sends the units to a point far above the first A's (a move of both, mask
# 3): held there for 30 frames the camera moves some 240 pixels, a screen's sixth and more.
run(edge --battle=first --battle-shown --battle-ticks=250 --gpu=gl
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/edge_scroll.txt" "--battle-log=${work}/edge.txt")
file(STRINGS "${work}/edge.txt" edge_orders REGEX "^order [0-9]+ 0 m 1 3 ")
set(edge_ys "")
foreach(line IN LISTS edge_orders)
  string(REGEX REPLACE "^order [0-9]+ 0 m 1 3 -?[0-9]+ (-?[0-9]+)$" "\\1" y "${line}")
  list(APPEND edge_ys ${y})
endforeach()
list(LENGTH edge_ys edge_count)
set(edge_scrolled OFF)
if(edge_count EQUAL 2)
  list(GET edge_ys 0 edge_first)
  list(GET edge_ys 1 edge_second)
  math(EXPR edge_rise "${edge_first} - ${edge_second}")
  # 240 pixels of the field are some 3,500,000 of the order's units (a pixel some 14,600); a still
  # camera leaves the two points within a few pixels of each other.
  if(edge_rise GREATER 1000000)
    set(edge_scrolled ON)
  endif()
endif()
if(NOT edge_status EQUAL 0 OR NOT edge_err STREQUAL "" OR NOT edge_scrolled)
  set(failures "${failures}\n  the edge script (status ${edge_status}, stderr: ${edge_err}) gives the moves '${edge_orders}': the camera did not scroll at the edge")
  set(keep_work ON)
endif()

# The tactic and plan script: the player's side, its army sent at the enemy, orders one of its units'
# tactic (type 9) and its secret plan (type 10, side 0 and plan 11).
run(t --battle=first --battle-shown --battle-ticks=900
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/tactic_and_plan.txt" "--battle-log=${work}/tactic.txt")
file(STRINGS "${work}/tactic.txt" tactic_orders REGEX "^order [0-9]+ 0 m 9 ")
file(STRINGS "${work}/tactic.txt" plan_orders REGEX "^order [0-9]+ 0 m 10 0 11 ")
if(NOT t_status EQUAL 0 OR NOT t_err STREQUAL "" OR tactic_orders STREQUAL "" OR plan_orders STREQUAL "")
  set(failures "${failures}\n  the tactic and plan script (status ${t_status}) gives the tactic orders '${tactic_orders}' and the plan orders '${plan_orders}'")
  set(keep_work ON)
endif()
# With the settings' default (the full effect) his tactic's cut-in plays whole: not the instant one,
# which the short tactic effect of the option menu asks for (BattleTacticProgramGl).
file(STRINGS "${work}/tactic.txt" tactic_cutins REGEX "^cutin [0-9]+ 2 0,[0-9]+,[0-9]+ instant ")
if(NOT tactic_cutins MATCHES "^cutin [0-9]+ 2 0,[0-9]+,[0-9]+ instant 0 enabled 1$")
  set(failures "${failures}\n  the player's tactic with the full effect is cut in as '${tactic_cutins}', not whole")
  set(keep_work ON)
endif()

# The first battle as a player meets it, fought to its end (the time limit lies within the bound): his
# army sent at the enemy with a tactic and the plan, the orders the battle's tutorial teaches, fights
# the defender's unit down to less than half its soldiers and wins before the time runs out; his
# cavalry sent alone at the enemy's headquarters breaks the closed west gate on its way and takes the
# headquarters; given no orders, or sent at the defender's fort and left there once the defender has
# withdrawn into it, his army loses at the time limit (reason 2), the defender's win.
file(WRITE "${work}/first_no_orders.txt" "await council\npress X\n")
set(first_cases
  "taught|${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/tactic_and_plan.txt|winner 1,0 reason [01] "
  "alone|${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/alone_at_headquarters.txt|winner 1,0 reason [01] "
  "idle|${work}/first_no_orders.txt|winner 0,1 reason 2 "
  "fort|${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/attack_fort.txt|winner 0,1 reason 2 ")
foreach(case IN LISTS first_cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 first_script)
  list(GET fields 2 first_end)
  run(fb --battle=first --battle-shown --battle-ticks=${war_bound} --battle-units "--battle-input=${first_script}"
    "--battle-log=${work}/first_${name}_log.txt")
  file(STRINGS "${work}/first_${name}_log.txt" first_end_line REGEX "^end ")
  file(STRINGS "${work}/first_${name}_log.txt" first_defender REGEX "^unit 16 ")
  set(first_defender_last "")
  if(first_defender)
    list(GET first_defender -1 first_defender_last)
  endif()
  string(REGEX REPLACE "^unit 16 state [0-9]+ pos [-0-9]+,[-0-9]+ troops ([0-9]+) .*" "\\1" first_defender_troops
    "${first_defender_last}")
  set(first_fought ON)
  if(name STREQUAL "taught" AND (first_defender_last STREQUAL "" OR NOT first_defender_troops LESS 2500))
    set(first_fought OFF)
  endif()
  if(NOT fb_status EQUAL 0 OR NOT fb_err STREQUAL "" OR NOT first_end_line MATCHES "^end ${first_end}" OR NOT first_fought)
    set(failures "${failures}\n  the first battle played '${name}' (status ${fb_status}) ends '${first_end_line}', the defender's unit at ${first_defender_troops} soldiers")
    set(keep_work ON)
  endif()
endforeach()

# The plan gauge script: the player's plan invoked early; his command bar's plan button fills its gauge
# tick by tick through the plan's time (the log's plan lines, written as the button changes) and shows
# the plan's name dark once the plan has ended, with the gauge full.
run(pg --battle=first --battle-shown --battle-ticks=530
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/plan_gauge.txt" "--battle-log=${work}/gauge.txt")
file(STRINGS "${work}/gauge.txt" gauge_lines REGEX "^plan [0-9]+ side 0 ")
set(gauge_last -1)
set(gauge_fault "")
set(gauge_steps 0)
foreach(line IN LISTS gauge_lines)
  string(REGEX REPLACE "^plan [0-9]+ side 0 gauge ([0-9]+) name ([0-9a-f]+)$" "\\1;\\2" fields "${line}")
  list(GET fields 0 percent)
  list(GET fields 1 colour)
  if(percent LESS_EQUAL gauge_last)
    set(gauge_fault "the gauge falls or stands at '${line}'")
  endif()
  if(percent LESS 100 AND NOT colour STREQUAL "40404040")
    set(gauge_fault "the name is not lit while the plan runs at '${line}'")
  endif()
  set(gauge_last ${percent})
  set(gauge_colour ${colour})
  math(EXPR gauge_steps "${gauge_steps} + 1")
endforeach()
if(NOT pg_status EQUAL 0 OR NOT pg_err STREQUAL "" OR gauge_steps LESS 50 OR NOT gauge_last EQUAL 100 OR
   NOT gauge_colour STREQUAL "40101010" OR NOT gauge_fault STREQUAL "")
  set(failures "${failures}\n  the plan gauge script (status ${pg_status}) shows ${gauge_steps} gauge steps to ${gauge_last} with the name ${gauge_colour} at the end: ${gauge_fault}")
  set(keep_work ON)
endif()

# The route script: the player's second unit, selected alone and sent up the field, shows its route as
# route arrows (the log's route arrows started and in flight), with no move of another unit. The
# frame on which the player decides falls anywhere between two order steps (six frames apart; the gl
# backend's run lands a frame later than this one): the script is played as written and with its
# opening wait longer by one to six frames, and each run shows the route.
file(READ "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/select_and_route.txt" route_script)
foreach(shift RANGE 0 6)
  math(EXPR opening "600 + ${shift}")
  string(REPLACE "\nwait 600\nstick L 0 1 3\n" "\nwait ${opening}\nstick L 0 1 3\n" shifted "${route_script}")
  file(WRITE "${work}/route_script_${shift}.txt" "${shifted}")
  run(ra --battle=first --battle-shown --battle-ticks=60 "--battle-input=${work}/route_script_${shift}.txt"
    "--battle-log=${work}/route_${shift}.txt")
  file(STRINGS "${work}/route_${shift}.txt" route_moves REGEX "^order [0-9]+ 0 m 1 2 ")
  file(STRINGS "${work}/route_${shift}.txt" route_shown REGEX "^tick .* route [1-9][0-9]*,[1-9][0-9]*$")
  if(NOT ra_status EQUAL 0 OR NOT ra_err STREQUAL "" OR route_moves STREQUAL "" OR route_shown STREQUAL "" OR
     (shift GREATER 0 AND shifted STREQUAL route_script))
    set(failures "${failures}\n  the route script, its opening ${shift} frames later (status ${ra_status}), gives the move '${route_moves}' and no tick with route arrows in flight")
    set(keep_work ON)
  endif()
endforeach()

# The delegation script: once the player's first army has its unit actions given to the battle AI,
# the AI's orders for his side (moves, attacks and groupings of the immediate queue) follow; kept by
# the player (no script), his side gets none.
run(d --battle=first --battle-shown --battle-ticks=300
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/delegate_all.txt" "--battle-log=${work}/delegate.txt")
file(STRINGS "${work}/delegate.txt" delegated_orders REGEX "^order [0-9]+ 0 i [267] ")
run(k --battle=first --battle-shown --battle-ticks=300 "--battle-input=${work}/no_input.txt"
  "--battle-log=${work}/kept.txt")
file(STRINGS "${work}/kept.txt" kept_orders REGEX "^order [0-9]+ 0 i [267] ")
if(NOT d_status EQUAL 0 OR NOT d_err STREQUAL "" OR delegated_orders STREQUAL "" OR NOT k_status EQUAL 0 OR
   NOT kept_orders STREQUAL "")
  set(failures "${failures}\n  the delegation script (status ${d_status}) gives the AI's orders '${delegated_orders}', and without it '${kept_orders}'")
  set(keep_work ON)
endif()

# Campaign stage 0's battle logs its first scripted events (a wait of three seconds, then the
# reinforcement call and the event that follows it in the same tick); tutorial battle 0 logs its
# opening's steps, each once.
run(c --battle=campaign:0 --battle-ticks=100 "--battle-log=${work}/campaign.txt")
file(STRINGS "${work}/campaign.txt" fired REGEX "^event ")
if(NOT c_status EQUAL 0 OR NOT c_err STREQUAL "" OR NOT fired STREQUAL "event 0 fired tick 31;event 2 fired tick 31;event 3 fired tick 81")
  set(failures "${failures}\n  the campaign battle (status ${c_status}) logs the events '${fired}'")
  set(keep_work ON)
endif()
# Its header names the stage, its last line the troops and wounded of the campaign record's 24 unit
# slots, and a second run gives the same bytes.
file(STRINGS "${work}/campaign.txt" campaign_lines)
list(GET campaign_lines 0 campaign_header)
list(GET campaign_lines -1 campaign_last)
run(c2 --battle=campaign:0 --battle-ticks=100 "--battle-log=${work}/campaign2.txt")
file(READ "${work}/campaign.txt" campaign_1)
file(READ "${work}/campaign2.txt" campaign_2)
set(remaining_count 0)
set(wounded_count 0)
if(campaign_last MATCHES "^campaign stage=0 remaining=([0-9,]+) wounded=([0-9,]+)$")
  string(REPLACE "," ";" remaining_values "${CMAKE_MATCH_1}")
  string(REPLACE "," ";" wounded_values "${CMAKE_MATCH_2}")
  list(LENGTH remaining_values remaining_count)
  list(LENGTH wounded_values wounded_count)
endif()
if(NOT campaign_header MATCHES " campaign=0$" OR NOT remaining_count EQUAL 24 OR NOT wounded_count EQUAL 24
   OR campaign_last MATCHES "remaining=0(,0)* " OR NOT campaign_1 STREQUAL campaign_2)
  set(failures "${failures}\n  the campaign battle's header '${campaign_header}' and last line '${campaign_last}' (the runs alike: the logs compared)")
  set(keep_work ON)
endif()
run(u --battle=tutorial:0 --battle-shown --battle-ticks=600 "--battle-log=${work}/tutorial.txt")
file(STRINGS "${work}/tutorial.txt" steps REGEX "^tutorial ")
set(seen "")
set(again "")
foreach(line IN LISTS steps)
  string(REGEX REPLACE "^tutorial ([0-9]+) .*" "\\1" step "${line}")
  if(step IN_LIST seen)
    list(APPEND again ${step})
  endif()
  list(APPEND seen ${step})
endforeach()
if(NOT u_status EQUAL 0 OR NOT u_err STREQUAL "" OR NOT seen MATCHES "^0;2;3;5;6" OR NOT again STREQUAL "")
  set(failures "${failures}\n  the tutorial battle (status ${u_status}) logs the steps '${seen}' (again: '${again}')")
  set(keep_work ON)
endif()
# Its pages of advice, as the player reaches the battle from his command screen: the war council's
# three pages of type 0, then the opening's first step (6925), all spoken by one adviser to the player's
# ruler, the council's before the first step.
file(STRINGS "${work}/tutorial.txt" page_lines REGEX "^(page|tutorial) ")
set(pages "")
set(speakers "")
foreach(line IN LISTS page_lines)
  if(line MATCHES "^page ([0-9]+) speaker ([0-9-]+) ")
    list(APPEND pages ${CMAKE_MATCH_1})
    list(APPEND speakers ${CMAKE_MATCH_2})
  elseif(line MATCHES "^tutorial 0 " AND NOT pages STREQUAL "")
    list(APPEND pages "step0")
  endif()
endforeach()
list(REMOVE_DUPLICATES speakers)
list(LENGTH speakers speaker_count)
if(NOT pages MATCHES "^6921;6923;6924;step0;6925(;|$)" OR NOT speaker_count EQUAL 1)
  set(failures "${failures}\n  the tutorial battle shows the pages '${pages}' spoken by '${speakers}'")
  set(keep_work ON)
endif()
# The other two tutorials as nobody plays them and as the player does. The siege tutorial (1) opens with
# its grouping steps and runs its ticks: it holds no duel (its units meet at tick 11). The defence
# tutorial (2) shows the council's pages, then the deployment's, and its opening steps: without a
# player the placement stands as it opens; the player's script decides it with X, as its key guide says.
run(t1 --battle=tutorial:1 --battle-shown --battle-ticks=12 "--battle-log=${work}/tutorial1.txt")
file(STRINGS "${work}/tutorial1.txt" t1_lines REGEX "^(tutorial|duel|end) ")
if(NOT t1_status EQUAL 0 OR NOT t1_err STREQUAL "" OR
   NOT t1_lines MATCHES "^tutorial 41 tick 0;tutorial 42 tick 0;tutorial 43 tick 0;tutorial 44 tick 0;end [^;]* ticks 12 [^;]*$")
  set(failures "${failures}\n  the siege tutorial (status ${t1_status}) logs '${t1_lines}'")
  set(keep_work ON)
endif()
set(tutorial_deploy "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/tutorial_deploy.txt")
run(t2 --battle=tutorial:2 --battle-shown --battle-ticks=12 "--battle-log=${work}/tutorial2.txt")
run(t2s --battle=tutorial:2 --battle-shown --battle-ticks=12 --battle-player=1 "--battle-input=${tutorial_deploy}"
  "--battle-log=${work}/tutorial2_played.txt")
foreach(t2 t2 t2s)
  if(t2 STREQUAL "t2")
    set(t2_file "${work}/tutorial2.txt")
  else()
    set(t2_file "${work}/tutorial2_played.txt")
  endif()
  file(STRINGS "${t2_file}" t2_lines REGEX "^(page|tutorial|end) ")
  string(REGEX REPLACE " speaker [0-9-]+ tick [0-9]+" "" t2_lines "${t2_lines}")
  string(REGEX REPLACE " tick [0-9]+" "" t2_lines "${t2_lines}")
  if(NOT ${t2}_status EQUAL 0 OR NOT ${t2}_err STREQUAL "" OR NOT t2_lines MATCHES
     "^page 7075;page 7076;page 7077;page 7078;page 7079;page 7080;page 7082;page 7084;page 7085;page 7087;tutorial 64;tutorial 65;tutorial 66;tutorial 67;.*;end [^;]* ticks 12 [^;]*$")
    set(failures "${failures}\n  the defence tutorial (${t2}, status ${${t2}_status}) logs '${t2_lines}'")
    set(keep_work ON)
  endif()
endforeach()
file(STRINGS "${work}/tutorial2_played.txt" t2_placement REGEX "^placement ")
if(NOT t2_placement STREQUAL "placement 1 1 1 1 1 1")
  set(failures "${failures}\n  the defence tutorial's deployment places '${t2_placement}'")
  set(keep_work ON)
endif()

# A duel forced by the order file in the tutorial battle (whose duels need no roll and no strong
# officer: the sample realm has no officer of war ability 90, which any other battle's duel needs),
# played by the player's script on the duel screen: one duel line for the pair, played to its end
# (code -1) with a winner and a loser of the pair; the result's order (12) carries them and the margin,
# and the loser's unit has fewer troops than in the same battle without the duel.
file(WRITE "${work}/duel_orders.txt" "order 3 0 m 11 0 16 0\n")
set(duel_script "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/tutorial_duel.txt")
foreach(kind duel plain)
  set(orders "")
  if(kind STREQUAL "duel")
    set(orders "--battle-orders=${work}/duel_orders.txt")
  endif()
  run(d --battle=tutorial:0 --battle-shown --battle-ticks=20 --battle-units ${orders} "--battle-input=${duel_script}"
    "--battle-log=${work}/tutorial_${kind}.txt")
  if(NOT d_status EQUAL 0 OR NOT d_err STREQUAL "")
    set(failures "${failures}\n  the tutorial battle with the player's duel script (${kind}): status ${d_status}, stderr: ${d_err}")
  endif()
  file(STRINGS "${work}/tutorial_${kind}.txt" duel_${kind} REGEX "^duel ")
  file(STRINGS "${work}/tutorial_${kind}.txt" end_${kind} REGEX "^end ")
  file(STRINGS "${work}/tutorial_${kind}.txt" troops_${kind} REGEX "^unit [0-9]+ ")
endforeach()
list(LENGTH duel_duel duel_count)
set(settled OFF)
if(duel_duel MATCHES "^duel [0-9]+ 0 16 winner (0|16) loser (0|16) margin ([0-9]+) rounds [1-5] code -1$" AND
   NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
  set(winner "${CMAKE_MATCH_1}")
  set(loser "${CMAKE_MATCH_2}")
  set(margin "${CMAKE_MATCH_3}")
  file(STRINGS "${work}/tutorial_duel.txt" done REGEX "^order [0-9]+ [01] [im] 12 ${winner} ${loser} ${margin}$")
  string(REGEX MATCH "unit ${loser} state [0-9]+ pos [-0-9]+,[-0-9]+ troops ([0-9]+)" found_duel "${troops_duel}")
  set(after "${CMAKE_MATCH_1}")
  string(REGEX MATCH "unit ${loser} state [0-9]+ pos [-0-9]+,[-0-9]+ troops ([0-9]+)" found_plain "${troops_plain}")
  set(before "${CMAKE_MATCH_1}")
  if(NOT done STREQUAL "" AND NOT after STREQUAL "" AND NOT before STREQUAL "" AND after LESS before)
    set(settled ON)
  endif()
endif()
if(NOT duel_count EQUAL 1 OR NOT settled OR end_duel STREQUAL "" OR NOT duel_plain STREQUAL "")
  set(failures "${failures}\n  the forced duel of the tutorial battle: '${duel_duel}' (settled: ${settled}, ${after} against ${before} troops), the battle without it: '${duel_plain}'")
  set(keep_work ON)
endif()
# Without the player's script nobody sits at the duel: its tutorial page is read on, the computer plays
# both hands, and the battle runs its ticks.
run(da --battle=tutorial:0 --battle-shown --battle-ticks=20 "--battle-orders=${work}/duel_orders.txt"
  "--battle-log=${work}/tutorial_unattended.txt")
file(STRINGS "${work}/tutorial_unattended.txt" unattended_lines REGEX "^(duel|end) ")
if(NOT da_status EQUAL 0 OR NOT da_err STREQUAL "" OR
   NOT unattended_lines MATCHES "^duel 3 0 16 winner (0|16) loser (0|16) margin [0-9]+ rounds [1-5] code -1;end [^;]* ticks 20 ")
  set(failures "${failures}\n  the forced duel of the tutorial battle without a player (status ${da_status}): '${unattended_lines}'")
  set(keep_work ON)
endif()

# The war council before the battle: the player's script opens the plan list, picks its first plan
# and decides; the log names his side and a plan. The tutorial battle's council, which can be quit,
# quit by its script: the battle does not start and the run ends with status 0.
run(w --battle=first --battle-shown --battle-ticks=300
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/council_pick_plan.txt" "--battle-log=${work}/council.txt")
file(STRINGS "${work}/council.txt" council_lines REGEX "^council ")
file(STRINGS "${work}/council.txt" council_ticks REGEX "^tick ")
if(NOT w_status EQUAL 0 OR NOT w_err STREQUAL "" OR NOT council_lines MATCHES "^council side 0 plan [0-9]+ result 1$"
   OR council_ticks STREQUAL "")
  set(failures "${failures}\n  the council's script (status ${w_status}) logs '${council_lines}'")
  set(keep_work ON)
endif()
run(q --battle=tutorial:0 --battle-shown --battle-ticks=300
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/council_quit.txt" "--battle-log=${work}/quit.txt")
file(STRINGS "${work}/quit.txt" quit_lines REGEX "^council ")
file(STRINGS "${work}/quit.txt" quit_ticks REGEX "^tick ")
if(NOT q_status EQUAL 0 OR NOT q_err STREQUAL "" OR NOT quit_lines MATCHES "^council side 0 plan 17 result 0$"
   OR NOT quit_ticks STREQUAL "")
  set(failures "${failures}\n  the quit council (status ${q_status}) logs '${quit_lines}' and ticks '${quit_ticks}'")
  set(keep_work ON)
endif()

# The tutorial's pages wait for the player at the battle's screens, as his script plays: with the
# first page read on and the second left unread, nothing of the battle is written by the frame limit;
# with the three read (and the council decided), the same limit sees the pages, the council and the
# battle's first tick.
file(WRITE "${work}/pages_one.txt" "await page\nwait 20\npress A\nawait page\n")
file(WRITE "${work}/pages_all.txt"
  "await page\nwait 20\npress A\nawait page\nwait 20\npress A\nawait page\nwait 20\npress A\nawait council\nwait 20\npress X\n")
foreach(read one all)
  execute_process(COMMAND "${QUOR}" --headless --clock=stepped --exit-after-frames=1500 "--content=${CONTENT}"
    "--save=${work}/save" --new=0 --seed=1 --battle=tutorial:0 --battle-shown --battle-ticks=5
    "--battle-input=${work}/pages_${read}.txt" "--battle-log=${work}/pages_${read}_log.txt"
    RESULT_VARIABLE pages_status ERROR_VARIABLE pages_err TIMEOUT 300)
  file(STRINGS "${work}/pages_${read}_log.txt" pages_lines REGEX "^(battle|council|page|tick) ")
  string(REGEX REPLACE "(^|;)(battle|council side 0 plan [0-9]+ result 1|page [0-9]+|tick [0-9]+)[^;]*" "\\1\\2" pages_lines "${pages_lines}")
  if(read STREQUAL "one")
    set(pages_expected "")
  else()
    set(pages_expected "^battle;council side 0 plan [0-9]+ result 1;page 6921;page 6923;page 6924;tick [0-9]+")
  endif()
  if(NOT pages_status EQUAL 0 OR NOT pages_err STREQUAL "" OR
     (read STREQUAL "one" AND NOT pages_lines STREQUAL "") OR (read STREQUAL "all" AND NOT pages_lines MATCHES "${pages_expected}"))
    set(failures "${failures}\n  the tutorial's pages read ${read} (status ${pages_status}): '${pages_lines}'")
    set(keep_work ON)
  endif()
endforeach()

# The defender's deployment: the player of side 1 moves his army to a fort and decides; the header's
# placement line names that fort (2 to 7) for his unit, and two runs give the same bytes.
set(deploy "${CMAKE_CURRENT_LIST_DIR}/../battle/input/deploy_to_fort.txt")
foreach(n 1 2)
  run(d${n} --battle=first --battle-shown --battle-player=1 "--battle-input=${deploy}" --battle-ticks=60
    "--battle-log=${work}/deploy${n}.txt")
endforeach()
file(STRINGS "${work}/deploy1.txt" deploy_header LIMIT_COUNT 2)
file(READ "${work}/deploy1.txt" deploy_one)
file(READ "${work}/deploy2.txt" deploy_two)
list(GET deploy_header 1 placement)
if(NOT d1_status EQUAL 0 OR NOT d1_err STREQUAL "" OR NOT d2_status EQUAL 0 OR NOT deploy_one STREQUAL deploy_two OR
   NOT placement MATCHES "^placement [2-7]$" OR NOT deploy_header MATCHES "player_side=1")
  set(failures "${failures}\n  the deployment's run (status ${d1_status}, ${d2_status}) places '${placement}', or its two runs differ")
  set(keep_work ON)
endif()

# The battle set-up editor, reached from the command line: its script throws the dice and decides, and
# the battle the editor composed is fought as a map war to its end; two runs give the same bytes.
set(setup_script "${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/battle_setup.txt")
foreach(n 1 2)
  run(s${n} --battle=setup "--battle-input=${setup_script}" "--battle-log=${work}/setup${n}.txt")
endforeach()
file(READ "${work}/setup1.txt" setup_one)
file(READ "${work}/setup2.txt" setup_two)
string(REGEX MATCH "\nend winner [01],[01] reason [0-9] ticks ([0-9]+) " setup_end "${setup_one}")
set(setup_end_ticks "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\ntick [0-9]+ step " setup_ticks "${setup_one}")
list(LENGTH setup_ticks setup_count)
if(NOT s1_status EQUAL 0 OR NOT s1_err STREQUAL "" OR NOT s2_status EQUAL 0 OR NOT setup_one STREQUAL setup_two OR
   NOT setup_one MATCHES "^battle stage=[0-9]+ [^\n]*map_war=1" OR setup_end STREQUAL "" OR
   NOT setup_count EQUAL setup_end_ticks)
  set(failures "${failures}\n  the set-up editor's battle (status ${s1_status}, ${s2_status}) ends '${setup_end}' after ${setup_count} tick lines, or its two runs differ")
  set(keep_work ON)
endif()
# Shown on the gl backend, the battle the editor composed fields the units its dice gave, ten a side
# (a main army of six and a reinforcement of four), as the map war does: its command bars, a face
# button for each unit, once took more than the battle's second heap held and the battle never began.
run(ss --battle=setup --battle-shown --battle-ticks=30 --gpu=gl
  "--battle-input=${CMAKE_CURRENT_LIST_DIR}/../battle/scripts/battle_setup_shown.txt" "--battle-log=${work}/setup_shown.txt")
file(READ "${work}/setup_shown.txt" setup_shown)
if(NOT ss_status EQUAL 0 OR NOT ss_err STREQUAL "" OR
   NOT setup_shown MATCHES "^battle stage=[0-9]+ [^\n]*sources=10,10 map_war=0" OR
   NOT setup_shown MATCHES "\ntick 1 step [^\n]* in_play 10,10 " OR NOT setup_shown MATCHES "\nend [^\n]* ticks 30 ")
  string(SUBSTRING "${setup_shown}" 0 200 setup_shown_head)
  set(failures "${failures}\n  the set-up editor's shown battle (status ${ss_status}, stderr: ${ss_err}) begins '${setup_shown_head}'")
  set(keep_work ON)
endif()
# Left with B, the editor hands nothing over and no battle is fought.
file(WRITE "${work}/setup_cancel.txt" "wait 30\npress B\nwait 60\n")
run(sc --battle=setup "--battle-input=${work}/setup_cancel.txt" "--battle-log=${work}/setup_cancel_log.txt")
file(READ "${work}/setup_cancel_log.txt" setup_cancel)
if(NOT sc_status EQUAL 0 OR NOT sc_err STREQUAL "" OR NOT setup_cancel MATCHES "^setup not decided\n" OR
   setup_cancel MATCHES "\ntick ")
  set(failures "${failures}\n  the set-up editor left with B (status ${sc_status}) logs '${setup_cancel}'")
endif()

# Bad battle options: one line naming the fault and the usage line, status 2, nothing written.
set(bad_cases "--battle=0:0" "--battle=40:1" "--battle=next" "--battle=campaign:30" "--battle=tutorial:3" "--battle=first|--battle-ticks=0"
  "--battle-shown" "--battle=first|--months=2" "--battle=first|--battle-ai=maybe"
  "--battle=first|--battle-orders=${work}/none.txt" "--battle=first|--battle-algo=13:2"
  "--battle=first|--battle-input=${script}" "--battle=first|--battle-shown|--battle-input=${work}/none.txt"
  "--battle=first|--battle-shown|--battle-player=1" "--battle=first|--battle-shown|--battle-input=${script}|--battle-player=2"
  "--battle=setup")
foreach(bad IN LISTS bad_cases)
  string(REPLACE "|" " " shown "${bad}")
  string(REPLACE "|" ";" options "${bad}")
  run(x ${options} "--battle-log=${work}/bad.txt")
  quor_expect_refused(failures "${shown}" "${x_status}" "${x_err}")
endforeach()
if(EXISTS "${work}/bad.txt")
  set(failures "${failures}\n  a refused run wrote its log")
endif()

if(NOT keep_work)
  file(REMOVE_RECURSE "${work}")
endif()
if(failures)
  message(FATAL_ERROR "quor battle test failed:${failures} (kept in ${work})")
endif()
