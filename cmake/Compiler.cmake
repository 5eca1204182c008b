option(FOILHOUSE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")

# Prices must come out the same on every machine, so no fused multiply-add.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers -Werror)
# GCC 12 raises these two inside the standard library's own strings and optionals at -O2.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
# Vectors that start at zero count as costly to copy, which they are not.
add_compile_options(-Wno-range-loop-construct)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT _GLIBCXX_ASSERTIONS)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Runs a program built here during the build. Sanitized, it is told which system libraries keep caches to the end.
set(FOILHOUSE_RUN_TOOL)
if(FOILHOUSE_SANITIZE)
    add_compile_options(-O1 -g1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    set(FOILHOUSE_RUN_TOOL ${CMAKE_COMMAND} -E env LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/cmake/leaks.supp)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Precompiles the headers that nearly every file uses, and any further ones named after the target.
function(foilhouse_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# Collects the .cpp files below the given folders.
function(foilhouse_sources variable)
    list(TRANSFORM ARGN APPEND "/*.cpp")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${files} PARENT_SCOPE)
endfunction()

# A tool in the current folder: its main.cpp as the program, the rest as a library on top of the given one, so that
# tests can link what it is made of.
function(foilhouse_tool library program base)
    foilhouse_sources(sources .)
    list(FILTER sources EXCLUDE REGEX "/main.cpp$")
    add_library(${library} STATIC ${sources})
    foilhouse_precompile(${library})
    target_include_directories(${library} PUBLIC ..)
    target_link_libraries(${library} PUBLIC ${base})

    add_executable(${program} main.cpp)
    target_link_libraries(${program} PRIVATE ${library})
    add_dependencies(${program} assets)
endfunction()
