# Compiles bus_raises.cpp once for each case: the right forms must compile, and each wrong one must fail on the
# bus's own constraint rather than on some other error.
foreach(case RIGHT RAISE_OF_ANOTHER_TYPE RAISE_WITH_AN_ARGUMENT_TOO_MANY LISTENER_OF_ANOTHER_TYPE
             SUBSCRIPTION_WITHOUT_THE_ARGUMENT REMOVAL_OF_ANOTHER_TYPE ONE_SHOT_ON_A_MESSAGE_THAT_CARRIES_SOMETHING
             BARE_EVENT_THAT_CARRIES_SOMETHING)
    execute_process(
        COMMAND ${COMPILER} -std=c++20 -fsyntax-only -D${case} -I${SOURCES} ${CMAKE_CURRENT_LIST_DIR}/bus_raises.cpp
        RESULT_VARIABLE failed ERROR_VARIABLE errors)
    if(case STREQUAL RIGHT)
        if(failed)
            message(FATAL_ERROR "The right forms do not compile:\n${errors}")
        endif()
    elseif(NOT failed)
        message(FATAL_ERROR "${case} compiles")
    elseif(NOT errors MATCHES "CarriedBy")
        message(FATAL_ERROR "${case} fails for another reason:\n${errors}")
    endif()
endforeach()
