set(TAVELORIN_STANDARD_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <string_view> <unordered_map> <utility> <vector> <fmt/format.h>)

# A library of every source under `folder` but main.cpp. It may include only the folders that it links.
function(tavelorin_library name folder)
    cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    foreach(pattern "/main\\.cpp$" ${ARG_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX ${pattern})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE})
endfunction()

# A folder of the game. All of them are compiled alike, so they share one precompiled header.
function(tavelorin_feature name)
    tavelorin_library(${name} ${name} ${ARGN})
    if(name STREQUAL shell)
        target_precompile_headers(${name} PRIVATE ${TAVELORIN_STANDARD_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM shell)
    endif()
endfunction()

# A program that finds the resources beside it.
function(tavelorin_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} resources)
endfunction()
