# The cost table's shards (cmake/QuorCostShards.cmake) over small tables: the long tests apart, the
# shard of "*" leaving out what the others run, no empty shard.
# cmake -DSOURCE=<repository> -DWORK=<scratch folder> -P cost_shards_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/cmake/QuorCostShards.cmake)

set(faults)
# check(<case> <shards> <expected filters joined by |> <table lines>...)
function(check name shards expected)
  set(table ${WORK}/cost_shards_${name}.txt)
  list(JOIN ARGN "\n" text)
  file(WRITE ${table} "# ${name}\n${text}\n")
  quor_cost_shard_filters(filters ${table} ${shards})
  list(JOIN filters "|" got)
  if(NOT got STREQUAL expected)
    set(faults ${faults} "${name}: ${got}, not ${expected}" PARENT_SCOPE)
  endif()
endfunction()

# Dealt out in turn (as listed) the two long ones would share a shard; by cost each has one, and the
# rest joins the shorter of them.
check(long_apart 2 "B.Longer:C.Short:D.Short|*-B.Longer:C.Short:D.Short"
  "100 A.Long" "10 C.Short" "120 B.Longer" "5 D.Short" "30 *")
# Ties go to the first shard with the least time; the rest can fill a shard alone.
check(rest_alone 3 "B.Two|A.One|*-B.Two:A.One"
  "50 A.One" "50 B.Two" "50 *")
# More shards than entries: as many shards as entries, none left empty.
check(fewer_entries 8 "A.One|*-A.One" "40 A.One" "10 *")
# Tests that cost nothing leave shards empty, and an empty shard is left out.
check(zero_costs 3 "*" "0 A.One" "0 *")
# Only the rest: one shard that runs everything.
check(only_rest 4 "*" "1 *")
# Costs compare as numbers, not as text: 9 is less than 10.
check(numbers 2 "B.Ten|*-B.Ten" "9 A.Nine" "10 B.Ten" "0 *")

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "cost shards:\n  ${text}")
endif()
