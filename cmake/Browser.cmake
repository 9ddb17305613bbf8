# The options and the libraries of a build with Emscripten. scripts/phone.sh fetches what it needs.

set(CMAKE_CXX_FLAGS_MINSIZEREL "-Os -DNDEBUG")
add_compile_options(-fwasm-exceptions -flto)
add_link_options(-fwasm-exceptions -flto)
# This standard library has coroutines only in their experimental form.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The system's include folder also holds its C library, which must not be seen. So each header-only library is
# shown through a link.
set(linked ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${linked})
foreach(library fmt glm nlohmann stb toml++)
  find_path(${library}_PARENT ${library} PATHS /usr/include /usr/local/include
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  file(CREATE_LINK ${${library}_PARENT}/${library} ${linked}/${library} SYMBOLIC)
endforeach()
include_directories(SYSTEM ${linked})
add_compile_definitions(FMT_HEADER_ONLY FMT_STATIC_THOUSANDS_SEPARATOR=',' FMT_USE_LONG_DOUBLE=0 JSON_NO_IO)
add_library(fmt::fmt INTERFACE IMPORTED)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)

set(bullet ${PROJECT_SOURCE_DIR}/build/bullet/src)
add_library(bullet_collision STATIC ${bullet}/btLinearMathAll.cpp ${bullet}/btBulletCollisionAll.cpp)
target_include_directories(bullet_collision SYSTEM PUBLIC ${bullet})
target_compile_options(bullet_collision PRIVATE -w)

add_library(graphics INTERFACE)
target_link_options(graphics INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)

# spud_browser_program(NAME SOURCES file... USES target... IMPORTS file)
#
# NAME.wasm, and NAME.js, a module whose default export starts it. IMPORTS defines what it calls in the page.
function(spud_browser_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "IMPORTS" "SOURCES;USES")
  set(imports ${CMAKE_CURRENT_SOURCE_DIR}/${arg_IMPORTS})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  target_link_options(${name} PRIVATE --js-library=${imports} -sMODULARIZE -sEXPORT_ES6 -sENVIRONMENT=web
    --no-entry -sFORCE_FILESYSTEM
    -sALLOW_MEMORY_GROWTH -sINITIAL_MEMORY=64MB -sEXPORTED_RUNTIME_METHODS=FS)
  # Debian's Emscripten finds its own optimiser's modules only this way.
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${imports}
    CXX_LINKER_LAUNCHER "env;NODE_PATH=/usr/share/nodejs")
endfunction()
