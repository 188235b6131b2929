# How every Pipfort target is compiled, and the helpers that declare one.

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fPIC)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # The optimiser of GCC 12 raises these inside the standard library's own string and variant code.
    add_compile_options(-fpch-preprocess -Wno-restrict -Wno-maybe-uninitialized)
    # In a unity build it takes every source for a header.
    if(CMAKE_UNITY_BUILD)
        add_compile_options(-Wno-subobject-linkage)
    endif()
else()
    # Clang finds a deprecated call inside libstdc++ 12's own stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()
add_compile_definitions(QT_NO_KEYWORDS)

if(PIPFORT_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
if(PIPFORT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(PIPFORT_STANDARD_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string>
    <unordered_map> <variant> <vector> <fmt/format.h>)

function(pipfort_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    # A unity build compiles each folder as one unit. Most of a file's cost is the standard templates that its
    # neighbours need too, so this is several times faster; file-local names must be unique within a folder.
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        string(REPLACE "/" "_" group ${folder})
        set_property(SOURCE ${source} PROPERTY UNITY_GROUP ${group})
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# pipfort_library(name FOLDERS ... [EXCLUDE regex] [PUBLIC ...] [PRIVATE ...] [PRECOMPILE ...])
function(pipfort_library name)
    cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS;PUBLIC;PRIVATE;PRECOMPILE" ${ARGN})
    pipfort_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    set_property(TARGET ${name} PROPERTY UNITY_BUILD_MODE GROUP)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} PRIVATE ${PIPFORT_STANDARD_HEADERS} ${arg_PRECOMPILE})
endfunction()

# pipfort_program(name folder libraries...): the folder's own sources, without its sub-folders.
function(pipfort_program name folder)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_executable(${name} ${sources})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
