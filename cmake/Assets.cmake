# The target `assets` bakes the sprite atlas and the typeface into the build folder.

# The programs find `assets` and `baked` beside their bin folder.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
set(baked ${PROJECT_BINARY_DIR}/baked)
set(baking ${PROJECT_BINARY_DIR}/baking)
file(MAKE_DIRECTORY ${baked} ${baking})

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
# The system's Python comes first: it is the one that sees the fontTools package.
find_program(SYSTEM_PYTHON python3 HINTS /usr/bin REQUIRED)
find_file(TYPEFACE_FILE Mplus2-Black.otf HINTS /usr/share/fonts/opentype/mplus REQUIRED)

# It uses none of the layers, so that work on the game never bakes anything again.
file(GLOB bake_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*.cpp)
add_executable(bake ${bake_sources})
target_include_directories(bake PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_link_libraries(bake PRIVATE stb png)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/sprites/*.svg)
set(pictures)
foreach(drawing IN LISTS drawings)
  get_filename_component(name ${drawing} NAME_WLE)
  set(picture ${baking}/${name}.png)
  if(picture IN_LIST pictures)
    message(FATAL_ERROR "${drawing}: another sprite is already named '${name}'")
  endif()
  list(APPEND pictures ${picture})
  add_custom_command(OUTPUT ${picture} DEPENDS ${drawing} VERBATIM
    COMMAND ${RSVG_CONVERT} --output ${picture} ${drawing}
    COMMENT "Drawing sprite ${name}")
endforeach()
add_custom_command(OUTPUT ${baked}/sprites.png ${baked}/sprites.colors ${baked}/sprites.index
  DEPENDS bake ${pictures} VERBATIM
  COMMAND bake sprites ${baked} ${baking} ${drawings}
  COMMENT "Packing the sprite atlas")

# ASCII, and © · × é – — ’ • … €
set(characters 20-7E,A9,B7,D7,E9,2013,2014,2019,2022,2026,20AC)
add_custom_command(OUTPUT ${baking}/typeface.otf DEPENDS ${TYPEFACE_FILE} VERBATIM
  COMMAND ${SYSTEM_PYTHON} -m fontTools.subset ${TYPEFACE_FILE} --unicodes=${characters}
          --layout-features=kern --output-file=${baking}/typeface.otf
  COMMENT "Subsetting the typeface")
add_custom_command(OUTPUT ${baked}/typeface.png ${baked}/typeface.index DEPENDS bake ${baking}/typeface.otf
  COMMAND bake typeface ${baked} ${baking}/typeface.otf VERBATIM
  COMMENT "Baking the typeface")

add_custom_target(assets DEPENDS ${baked}/sprites.index ${baked}/typeface.index)
