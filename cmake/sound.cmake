# Bakes assets/sound/<folder>/<name>.abc and .sox into <build>/assets/sound/<folder>/<name>.ogg.
# tools/bake-sound describes the two source formats.

find_file(BOATS_SOUNDFONT MuseScore_General_Lite.sf3 PATH_SUFFIXES share/sounds/sf3 REQUIRED
          DOC "The General MIDI soundfont that tunes are played on")

set(sound_baker ${PROJECT_SOURCE_DIR}/tools/bake-sound)
set(sound_sources_dir ${PROJECT_SOURCE_DIR}/assets/sound)
set(sound_output_dir ${PROJECT_BINARY_DIR}/assets/sound)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS RELATIVE ${sound_sources_dir}
     ${sound_sources_dir}/*.abc ${sound_sources_dir}/*.sox)

set(baked_sounds)
foreach(source IN LISTS sound_sources)
  string(REGEX REPLACE "\\.[a-z]+$" "" name ${source})
  add_custom_command(
    OUTPUT ${sound_output_dir}/${name}.ogg
    COMMAND ${sound_baker} ${sound_sources_dir}/${source} ${sound_output_dir}/${name}.ogg ${BOATS_SOUNDFONT}
    DEPENDS ${sound_sources_dir}/${source} ${sound_baker}
    COMMENT "Baking sound ${name}"
    VERBATIM)
  list(APPEND baked_sounds ${sound_output_dir}/${name}.ogg)
endforeach()

# A clip whose source is gone must go too, or its name would keep working in this build folder only.
file(GLOB_RECURSE stale_sounds ${sound_output_dir}/*.ogg)
list(REMOVE_ITEM stale_sounds ${baked_sounds})
if(stale_sounds)
  file(REMOVE ${stale_sounds})
endif()

add_custom_target(sound ALL DEPENDS ${baked_sounds})
