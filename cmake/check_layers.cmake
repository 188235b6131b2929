# Fails the build when a file includes something from a layer above its own, or Qt where Qt does not belong.
# Run as a script, with ROOT set to the project's folder.

set(game "app|net|api|battle|mobs|combat|services|menu|popups")
set(qt "<Q|<qt|\"[a-z_/]*/qt/|\"platform/desktop/")

function(forbid folders pattern)
    string(REPLACE "|" ";" folders "${folders}")
    foreach(folder IN LISTS folders)
        file(GLOB_RECURSE files ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp)
        foreach(file IN LISTS files)
            file(STRINGS ${file} lines REGEX "^#include (${pattern})")
            foreach(line IN LISTS lines)
                message(SEND_ERROR "layering: ${file} may not ${line}")
            endforeach()
        endforeach()
    endforeach()
endfunction()

forbid("engine/base" "${qt}|\"engine/(scene|motion|runtime|ui)/")
forbid("data" "${qt}|\"(engine/(scene|motion|runtime|ui)|platform|relay|${game}|desktop|server)/")
forbid("engine" "\"(data|platform|relay|${game}|desktop|server)/")
forbid("platform" "\"(relay|${game}|desktop|server)/")
forbid("relay" "\"(${game}|desktop|server)/")
forbid("${game}" "${qt}|\"(desktop|server)/")
forbid("desktop" "\"server/")
