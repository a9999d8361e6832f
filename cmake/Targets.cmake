# Targets are made from folders, so adding a file or a game never touches a build file.

set(MIRVEL_PRECOMPILED
    <algorithm> <any> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <ranges> <set> <span> <string> <typeindex> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)

# An empty source gives every library something to hold and the precompiled headers a home.
set(MIRVEL_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
file(CONFIGURE OUTPUT ${MIRVEL_EMPTY_SOURCE} CONTENT "")
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

add_library(precompiled OBJECT ${MIRVEL_EMPTY_SOURCE})
target_link_libraries(precompiled PRIVATE fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE ${MIRVEL_PRECOMPILED})

# Sets `out` to the names of the folders inside `folder`.
function(mirvel_subfolders out folder)
    file(GLOB entries RELATIVE ${PROJECT_SOURCE_DIR}/${folder} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*)
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${out} ${entries} PARENT_SCOPE)
endfunction()

# Sets `out` to the sources below FOLDERS and the FILES that exist, less the paths that contain EXCEPT.
function(mirvel_sources out)
    cmake_parse_arguments(ARG "" "EXCEPT" "FOLDERS;FILES" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    set(patterns ${ARG_FOLDERS} ${ARG_FILES})
    list(TRANSFORM patterns PREPEND ${PROJECT_SOURCE_DIR}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(mirvel_library name)
    cmake_parse_arguments(ARG "" "" "USES;PRIVATE" ${ARGN})
    mirvel_sources(sources ${ARG_UNPARSED_ARGUMENTS})
    add_library(${name} STATIC ${MIRVEL_EMPTY_SOURCE} ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(mirvel_program name)
    cmake_parse_arguments(ARG "" "PRECOMPILED" "USES" ${ARGN})
    mirvel_sources(sources ${ARG_UNPARSED_ARGUMENTS})
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_PRECOMPILED)
        set(ARG_PRECOMPILED precompiled)
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE fmt::fmt ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()
