# How a folder becomes a library, a program or a test suite.

add_library(skarnel_base INTERFACE)
target_include_directories(skarnel_base INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(skarnel_base INTERFACE fmt::fmt spdlog::spdlog nlohmann_json::nlohmann_json Threads::Threads)

# A target whose only job is to own a precompiled header that other targets reuse.
function(skarnel_precompiled_header name)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PUBLIC skarnel_base)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <chrono> <coroutine> <filesystem> <fstream> <functional> <map> <memory> <optional> <random>
    <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/vec2.hpp> <nlohmann/json.hpp> <spdlog/spdlog.h> ${ARGN})
endfunction()

skarnel_precompiled_header(skarnel_pch)

# skarnel_library(<folder> <dependencies>...): every source below the current folder, except the *_main.cpp files.
function(skarnel_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "_main\\.cpp$")
  add_library(skarnel_${name} STATIC ${sources})
  target_link_libraries(skarnel_${name} PUBLIC skarnel_base ${ARGN})
  target_precompile_headers(skarnel_${name} REUSE_FROM skarnel_pch)
endfunction()

# skarnel_program(<name> <source> <dependencies>...)
function(skarnel_program name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE skarnel_base ${ARGN})
  target_precompile_headers(${name} REUSE_FROM skarnel_pch)
endfunction()

# Adds those of the named folders that have a CMakeLists.txt, in the order given.
function(skarnel_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(folder IN LISTS ARGN)
    if(${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt IN_LIST lists)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Each folder may include only those before it.
set(SKARNEL_FOLDERS
    cards protocol engine platform foundation backend widgets screens skarnel tablegame warclash server app)
