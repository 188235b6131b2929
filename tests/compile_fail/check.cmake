# Compiles bus_raises.cpp once for each case: the right forms must compile, and each wrong one must fail on the
# bus's own constraints, with a first error that names the line of the call rather than one inside the bus.
set(source ${CMAKE_CURRENT_LIST_DIR}/bus_raises.cpp)
file(STRINGS ${source} lines)
foreach(case RIGHT RAISE_OF_ANOTHER_TYPE RAISE_WITH_AN_ARGUMENT_TOO_MANY LISTENER_OF_ANOTHER_TYPE
             REMOVAL_OF_ANOTHER_TYPE SUBSCRIPTION_WITHOUT_THE_ARGUMENT SUBSCRIPTION_OF_ANOTHER_TYPE
             SUBSCRIPTION_OF_ANOTHER_OWNERS_HANDLER)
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
    elseif(NOT errors MATCHES "CarriedBy|derived_from")
        message(FATAL_ERROR "${case} fails for another reason:\n${errors}")
    endif()

    set(number 0)
    set(call 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "defined\\(${case}\\)")
            math(EXPR call "${number} + 1")
        endif()
    endforeach()
    string(REGEX MATCH "[^\n]*error:[^\n]*" first "${errors}")
    if(NOT first MATCHES "bus_raises\\.cpp:${call}:")
        message(FATAL_ERROR "The first error of ${case} does not name line ${call} of the call:\n${errors}")
    endif()
endforeach()
