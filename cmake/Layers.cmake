# Only other people's headers, so that editing ours never rebuilds it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string> <unordered_map>
  <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# spud_layer(NAME FOLDERS folder... [USES layer...] [LIBRARIES library...] [FLAT])
#
# A static library of the sources in FOLDERS (relative to the calling CMakeLists.txt; with FLAT, not those
# in subfolders). Its include path is a folder of links to just those folders, so an include of a layer that
# it does not use fails to compile. LIBRARIES stay private to it.
function(spud_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "FLAT" "" "FOLDERS;USES;LIBRARIES")
  set(include_root ${PROJECT_BINARY_DIR}/layers/${name})
  set(sources)
  foreach(folder IN LISTS arg_FOLDERS)
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    if(arg_FLAT)
      file(GLOB found CONFIGURE_DEPENDS ${path}/*.cpp)
    else()
      file(GLOB_RECURSE found CONFIGURE_DEPENDS ${path}/*.cpp)
    endif()
    list(APPEND sources ${found})
    get_filename_component(parent ${include_root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${path} ${include_root}/${folder} SYMBOLIC)
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${arg_USES} fmt::fmt PRIVATE ${arg_LIBRARIES})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# spud_program(NAME SOURCES file... USES target...)
function(spud_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  add_dependencies(${name} assets)
endfunction()
