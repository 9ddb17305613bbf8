# The linker and the libraries of a build for this computer.

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(fmt REQUIRED)

pkg_check_modules(bullet REQUIRED bullet)
add_library(bullet_collision INTERFACE)
target_include_directories(bullet_collision SYSTEM INTERFACE ${bullet_INCLUDE_DIRS})
target_link_directories(bullet_collision INTERFACE ${bullet_LIBRARY_DIRS})
target_link_libraries(bullet_collision INTERFACE BulletCollision LinearMath)

pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
add_library(graphics ALIAS PkgConfig::gles)
