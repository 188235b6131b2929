# Compiles CASES (a file of this folder) once for each of its cases, which are the names that its `#if` and
# `#elif defined(NAME)` lines test: the case RIGHT must compile, and each other one must fail for REASON
# (a pattern that the errors match), with a first error that names the line after the case's name, which is
# where the wrong call is written, rather than a line inside what it calls.
set(source ${CMAKE_CURRENT_LIST_DIR}/${CASES})
file(STRINGS ${source} lines)
set(number 0)
set(cases)
foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^#(el)?if defined\\(([A-Z_]+)\\)")
        list(APPEND cases ${CMAKE_MATCH_2})
        math(EXPR call_${CMAKE_MATCH_2} "${number} + 1")
    endif()
endforeach()

foreach(case IN LISTS cases)
    execute_process(
        COMMAND ${COMPILER} -std=c++20 -fsyntax-only -fno-diagnostics-color -D${case} -I${SOURCES} ${source}
        RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(case STREQUAL RIGHT)
        if(failed)
            message(FATAL_ERROR "The right forms do not compile:\n${errors}")
        endif()
        continue()
    elseif(NOT failed)
        message(FATAL_ERROR "${case} compiles")
    elseif(NOT errors MATCHES "${REASON}")
        message(FATAL_ERROR "${case} fails for another reason:\n${errors}")
    endif()
    string(REGEX MATCH "[^\n]*error:[^\n]*" first "${errors}")
    if(NOT first MATCHES "${CASES}:${call_${case}}:")
        message(FATAL_ERROR "The first error of ${case} does not name line ${call_${case}}:\n${errors}")
    endif()
endforeach()
