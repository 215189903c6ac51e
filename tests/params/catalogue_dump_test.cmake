# The catalogue dump run as a program: for every kind its column rows and its tab sets are the
# goldens kept under golden/ (the officer table has 240 rows, the force table 146, the district table
# 50, the city table 112, the city-technology table 16, the city-technology entity table 15, the
# result table 18, the facility table 8, the facility design table 13, the secret-plan table 21, the
# tactic table 25, the skill table 7, the troop type table 15, the rank table 15, the technology table
# 15, the battle-unit table 48, the card-kind table 24, the player's card table 26, the match-history
# table 3, the ranking table 7, the kingdom table 6,
# the petition table 9, the bond table 9, the army table 12); an unknown kind and a bad command line exit 2 with one line on
# standard error and nothing on standard output.
# Arguments: -DDUMP=<quor_catalogue_dump> -DGOLDEN_DIR=<golden folder>
# With QUOR_UPDATE_GOLDEN=1 in the environment the goldens are written instead of compared.
cmake_minimum_required(VERSION 3.25)

if(DEFINED ENV{ASAN_OPTIONS})
  set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
else()
  set(ENV{ASAN_OPTIONS} "detect_leaks=0")
endif()

set(failures "")

# dump(<golden file> <rows> <arguments>...): the dump's output against the golden, and its line count
# when <rows> is not -1.
function(dump golden rows)
  execute_process(COMMAND "${DUMP}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 120)
  if(NOT status EQUAL 0 OR NOT err STREQUAL "")
    set(failures "${failures}\n  ${ARGN}: status ${status}, stderr: ${err}" PARENT_SCOPE)
    return()
  endif()
  if(NOT rows EQUAL -1)
    string(REGEX MATCHALL "\n" lines "${out}")
    list(LENGTH lines count)
    if(NOT count EQUAL rows)
      set(failures "${failures}\n  ${ARGN}: ${count} lines, not ${rows}" PARENT_SCOPE)
    endif()
  endif()
  if("$ENV{QUOR_UPDATE_GOLDEN}" STREQUAL "1")
    file(WRITE "${GOLDEN_DIR}/${golden}" "${out}")
    return()
  endif()
  file(READ "${GOLDEN_DIR}/${golden}" expected)
  if(NOT out STREQUAL expected)
    set(failures "${failures}\n  ${ARGN}: differs from ${golden}" PARENT_SCOPE)
  endif()
endfunction()

dump(person.txt 240 person)
dump(person_tabs.txt -1 --tabs person)
dump(force.txt 146 force)
dump(force_tabs.txt -1 --tabs force)
dump(district.txt 50 district)
dump(district_tabs.txt -1 --tabs district)
dump(city.txt 112 city)
dump(city_tabs.txt -1 --tabs city)
dump(citytech.txt 16 citytech)
dump(citytech_tabs.txt -1 --tabs citytech)
dump(citytechentity.txt 15 citytechentity)
dump(citytechentity_tabs.txt -1 --tabs citytechentity)
dump(result.txt 18 result)
dump(result_tabs.txt -1 --tabs result)
dump(house.txt 8 house)
dump(house_tabs.txt -1 --tabs house)
dump(housedesign.txt 13 housedesign)
dump(housedesign_tabs.txt -1 --tabs housedesign)
dump(hisaku.txt 21 hisaku)
dump(hisaku_tabs.txt -1 --tabs hisaku)
dump(tactics.txt 25 tactics)
dump(tactics_tabs.txt -1 --tabs tactics)
dump(skill.txt 7 skill)
dump(skill_tabs.txt -1 --tabs skill)
dump(heika.txt 15 heika)
dump(heika_tabs.txt -1 --tabs heika)
dump(rank.txt 15 rank)
dump(rank_tabs.txt -1 --tabs rank)
dump(technology.txt 15 technology)
dump(technology_tabs.txt -1 --tabs technology)
dump(butai.txt 48 butai)
dump(butai_tabs.txt -1 --tabs butai)
dump(netcard.txt 24 netcard)
dump(netcard_tabs.txt -1 --tabs netcard)
dump(netusercard.txt 26 netusercard)
dump(netusercard_tabs.txt -1 --tabs netusercard)
dump(nethistory.txt 3 nethistory)
dump(nethistory_tabs.txt -1 --tabs nethistory)
dump(netranking.txt 7 netranking)
dump(netranking_tabs.txt -1 --tabs netranking)
dump(kingdom.txt 6 kingdom)
dump(kingdom_tabs.txt -1 --tabs kingdom)
dump(petition.txt 9 petition)
dump(petition_tabs.txt -1 --tabs petition)
dump(kizuna.txt 9 kizuna)
dump(kizuna_tabs.txt -1 --tabs kizuna)
dump(gunzei.txt 12 gunzei)
dump(gunzei_tabs.txt -1 --tabs gunzei)

foreach(arguments "town" "--tabs;town" "" "--tabs" "--rows;force" "force;person")
  execute_process(COMMAND "${DUMP}" ${arguments} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err
    TIMEOUT 120)
  string(REGEX MATCHALL "\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT count EQUAL 1)
    set(failures "${failures}\n  \"${arguments}\": status ${status}, stdout ${out}, stderr ${err}")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "catalogue dump:${failures}")
endif()
