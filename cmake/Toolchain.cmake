# Compiler checks, flags and the helpers that declare targets.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Orvandel Match needs clang 19 or later: g++ 12 destroys temporaries in co_await "
                      "expressions twice. Run ./check, or configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${CCACHE})
endif()

# Without contraction, floating-point results are the same in every flavour, and so are seeded games.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off -gline-tables-only
                    "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 builds std::stable_sort on a function that it marks deprecated itself.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_EXPLICIT_CTOR GLM_FORCE_XYZW_ONLY)
add_link_options(-fuse-ld=mold)
include_directories(${CMAKE_SOURCE_DIR}/src)

set(ORVANDEL_FLAVOUR release CACHE STRING "release, debug or sanitize")
set(engine_options -O2)
set(game_options -O2)
set(test_options -O0)
if(ORVANDEL_FLAVOUR STREQUAL debug)
  set(game_options -O0)
  add_compile_definitions(_GLIBCXX_ASSERTIONS ORVANDEL_DEBUG_BUILD)
elseif(ORVANDEL_FLAVOUR STREQUAL sanitize)
  set(engine_options -O1)
  set(game_options -O0)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Declares the precompiled header of a layer (engine, game or test).
function(add_layer layer)
  set(anchor ${CMAKE_BINARY_DIR}/${layer}_pch.cpp)
  file(CONFIGURE OUTPUT ${anchor} CONTENT "")
  add_library(${layer}_pch OBJECT ${anchor})
  target_compile_options(${layer}_pch PRIVATE ${${layer}_options})
  target_precompile_headers(${layer}_pch PRIVATE ${ARGN})
endfunction()

# Gives a target every source below a folder, compiled with the options and precompiled header of a layer.
function(use_folder target layer folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  target_sources(${target} PRIVATE ${sources})
  target_compile_options(${target} PRIVATE ${${layer}_options})
  target_precompile_headers(${target} REUSE_FROM ${layer}_pch)
endfunction()
