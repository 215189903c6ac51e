# The program's binary defines every form of the global operator new and delete (plain and array,
# nothrow, sized and aligned), so that no C++ block of the program comes from the C++ library's
# operators and none is given back to the wrong heap.
# Arguments: -DQUOR=<program> -DNM=<nm>
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${NM}" -C --defined-only "${QUOR}" RESULT_VARIABLE status OUTPUT_VARIABLE symbols
  ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${QUOR}: ${err}")
endif()

set(forms
  "operator new(unsigned long)"
  "operator new[](unsigned long)"
  "operator new(unsigned long, std::nothrow_t const&)"
  "operator new[](unsigned long, std::nothrow_t const&)"
  "operator new(unsigned long, std::align_val_t)"
  "operator new[](unsigned long, std::align_val_t)"
  "operator new(unsigned long, std::align_val_t, std::nothrow_t const&)"
  "operator new[](unsigned long, std::align_val_t, std::nothrow_t const&)"
  "operator delete(void*)"
  "operator delete[](void*)"
  "operator delete(void*, unsigned long)"
  "operator delete[](void*, unsigned long)"
  "operator delete(void*, std::nothrow_t const&)"
  "operator delete[](void*, std::nothrow_t const&)"
  "operator delete(void*, std::align_val_t)"
  "operator delete[](void*, std::align_val_t)"
  "operator delete(void*, unsigned long, std::align_val_t)"
  "operator delete[](void*, unsigned long, std::align_val_t)"
  "operator delete(void*, std::align_val_t, std::nothrow_t const&)"
  "operator delete[](void*, std::align_val_t, std::nothrow_t const&)")

# A defined text symbol: " T <name>" ending its line.
set(missing "")
foreach(form IN LISTS forms)
  string(FIND "${symbols}" " T ${form}\n" at)
  if(at EQUAL -1)
    string(APPEND missing "\n  ${form}")
  endif()
endforeach()
if(NOT missing STREQUAL "")
  message(FATAL_ERROR "the program does not define:${missing}")
endif()
