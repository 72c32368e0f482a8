set(FENNIMAR_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional> <ranges>
    <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# fennimar_sources(VARIABLE FOLDER...): every .cpp file below the folders, except the programs' main.cpp.
function(fennimar_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# fennimar_library(NAME SOURCE...): a static library that sees the project's headers.
function(fennimar_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${FENNIMAR_COMMON_HEADERS})
endfunction()
