# Bakes assets/art/<folder>/<name>.svg into <build>/assets/art/<folder>/<name>.art.

find_package(PkgConfig REQUIRED)
pkg_check_modules(ART_BAKER REQUIRED IMPORTED_TARGET pugixml stb)
find_program(BOATS_RSVG_CONVERT rsvg-convert REQUIRED)

file(GLOB art_baker_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bake/*
     ${PROJECT_SOURCE_DIR}/src/engine/render/art/*)
add_executable(bake_art ${art_baker_sources})
target_include_directories(bake_art PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
target_compile_options(bake_art PRIVATE -O2)
target_link_libraries(bake_art PRIVATE PkgConfig::ART_BAKER)

# Each version of the baker has a cache of its own.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${art_baker_sources})
set(art_baker_version)
foreach(source IN LISTS art_baker_sources)
  file(MD5 ${source} source_hash)
  string(MD5 art_baker_version "${art_baker_version}${source_hash}")
endforeach()
if(IS_ABSOLUTE "$ENV{XDG_CACHE_HOME}")
  set(art_cache $ENV{XDG_CACHE_HOME}/boats/art/${art_baker_version})
else()
  set(art_cache $ENV{HOME}/.cache/boats/art/${art_baker_version})
endif()

set(art_sources_dir ${PROJECT_SOURCE_DIR}/assets/art)
set(art_output_dir ${PROJECT_BINARY_DIR}/assets/art)
file(GLOB_RECURSE art_sources CONFIGURE_DEPENDS RELATIVE ${art_sources_dir} ${art_sources_dir}/*.svg)

set(baked_art)
foreach(source IN LISTS art_sources)
  string(REGEX REPLACE "\\.svg$" "" name ${source})
  add_custom_command(
    OUTPUT ${art_output_dir}/${name}.art
    COMMAND bake_art ${art_sources_dir}/${source} ${art_output_dir}/${name}.art ${art_cache}
    DEPENDS ${art_sources_dir}/${source} bake_art
    COMMENT "Baking picture ${name}"
    VERBATIM)
  list(APPEND baked_art ${art_output_dir}/${name}.art)
endforeach()

# A picture whose source is gone must go too, or its name would keep working in this build folder only.
file(GLOB_RECURSE stale_art ${art_output_dir}/*.art)
list(REMOVE_ITEM stale_art ${baked_art})
if(stale_art)
  file(REMOVE ${stale_art})
endif()

add_custom_target(art ALL DEPENDS ${baked_art})
