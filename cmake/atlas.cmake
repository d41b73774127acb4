# The atlas bake: every folder of SVGs (and ready PNGs) becomes one atlas, NAME.png
# (NAME-1.png... when one page of the largest size isn't enough) and NAME.json with
# each sprite's page, pixel rect, uv, nine-slice border, scale, trim offset and
# source size. Each SVG is rendered by its own command (rsvg-convert at the root's
# data-scale), then one command packs the folder.
#
# A folder named fish_* or blade_* is a rigged model and needs a rig.json: the pack
# checks the pictures against it, trims the parts, adds the composed pictures (a
# fish's img and icon, a blade's img and img2) and copies the rig beside the atlas
# as NAME.rig.json.
include_guard(GLOBAL)

find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert is missing: install the Debian package librsvg2-bin")
endif()
if(NOT TARGET bladefin-atlas-pack)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/bake ${CMAKE_BINARY_DIR}/tools/bake)
endif()

# bladefin_add_atlas(NAME SOURCE_DIR [OUTPUT_DIR DIR] [MAX_SIZE N] [OUTPUTS_VAR VAR] [SVGS FILE...])
# Without OUTPUT_DIR the atlas goes to ${BLADEFIN_CONTENT_DIR}/art and joins the
# content; with it, the outputs are handed back in VAR for the caller's own target.
# SVGS names the pictures instead of the folder's contents, for pictures that other
# commands of the build write.
function(bladefin_add_atlas name src)
  cmake_parse_arguments(A "" "OUTPUT_DIR;MAX_SIZE;OUTPUTS_VAR" "SVGS" ${ARGN})
  set(out ${BLADEFIN_CONTENT_DIR}/art)
  if(A_OUTPUT_DIR)
    set(out ${A_OUTPUT_DIR})
  endif()
  set(max 4096)
  if(A_MAX_SIZE)
    set(max ${A_MAX_SIZE})
  endif()

  if(A_SVGS)
    set(svgs ${A_SVGS})
    set(pngs "")
  else()
    file(GLOB svgs CONFIGURE_DEPENDS ${src}/*.svg)
    file(GLOB pngs CONFIGURE_DEPENDS ${src}/*.png)
  endif()
  list(SORT svgs)
  list(SORT pngs)
  set(raster_dir ${CMAKE_CURRENT_BINARY_DIR}/atlas-raster/${name})
  set(args "")
  set(deps "")
  set(names "")
  foreach(svg ${svgs})
    get_filename_component(stem ${svg} NAME_WLE)
    set(png ${raster_dir}/${stem}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND bladefin-atlas-pack raster ${RSVG_CONVERT} ${svg} ${png}
      DEPENDS ${svg} bladefin-atlas-pack
      COMMENT "Rendering art ${name}/${stem}.svg" VERBATIM)
    list(APPEND args --sprite ${stem} ${png} ${svg})
    list(APPEND deps ${png} ${svg})
    list(APPEND names ${stem})
  endforeach()
  foreach(png ${pngs})
    get_filename_component(stem ${png} NAME_WLE)
    if(stem IN_LIST names)
      message(FATAL_ERROR "${src}: both ${stem}.svg and ${stem}.png exist; an atlas holds one picture of a name")
    endif()
    list(APPEND args --sprite ${stem} ${png} -)
    list(APPEND deps ${png})
  endforeach()
  if(NOT deps)
    return()  # an empty folder makes no atlas
  endif()

  set(outputs ${out}/${name}.png ${out}/${name}.json)
  set(rig_args "")
  if(name MATCHES "^(fish|blade)_")
    set(rig ${src}/rig.json)
    if(NOT EXISTS ${rig})
      message(FATAL_ERROR "${rig} is missing: every ${CMAKE_MATCH_1}_ folder has a rig")
    endif()
    set(rig_args --rig ${CMAKE_MATCH_1} ${rig})
    list(APPEND deps ${rig})
    list(APPEND outputs ${out}/${name}.rig.json)
  endif()
  add_custom_command(OUTPUT ${outputs}
    COMMAND bladefin-atlas-pack pack --out ${out} --name ${name} --max ${max} --padding 2 ${rig_args} ${args}
    DEPENDS ${deps} bladefin-atlas-pack
    COMMENT "Packing atlas ${name}" VERBATIM)
  if(A_OUTPUT_DIR)
    if(A_OUTPUTS_VAR)
      set(${A_OUTPUTS_VAR} ${outputs} PARENT_SCOPE)
    endif()
  else()
    foreach(o ${outputs})
      bladefin_add_content_output(${o})
    endforeach()
  endif()
endfunction()
