# Helpers for the content bake: every source becomes one output under
# ${BLADEFIN_CONTENT_DIR}, each with its own custom command and explicit DEPENDS.
# Outputs are collected in a global property that the `content` target depends on.

# CMake writes the rule of a custom command only for a target in the same directory,
# so each directory that registers outputs gets a target of its own, made once the
# directory's list file is done.
function(bladefin_add_content_output OUT)
  set_property(GLOBAL APPEND PROPERTY BLADEFIN_CONTENT_OUTPUTS ${OUT})
  set_property(DIRECTORY APPEND PROPERTY BLADEFIN_DIRECTORY_CONTENT_OUTPUTS ${OUT})
  get_property(scheduled DIRECTORY PROPERTY BLADEFIN_DIRECTORY_CONTENT_TARGET)
  if(NOT scheduled)
    set_property(DIRECTORY PROPERTY BLADEFIN_DIRECTORY_CONTENT_TARGET ON)
    cmake_language(DEFER CALL bladefin_add_directory_content_target)
  endif()
endfunction()

function(bladefin_add_directory_content_target)
  get_property(outputs DIRECTORY PROPERTY BLADEFIN_DIRECTORY_CONTENT_OUTPUTS)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER "bake_${rel}" name)
  add_custom_target(${name} DEPENDS ${outputs})
endfunction()

function(bladefin_copy_content SRC DST)
  set(out ${BLADEFIN_CONTENT_DIR}/${DST})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${SRC} ${out}
    DEPENDS ${SRC} VERBATIM)
  bladefin_add_content_output(${out})
endfunction()
