# Helpers for the content bake: every source becomes one output under
# ${BLADEFIN_CONTENT_DIR}, each with its own custom command and explicit DEPENDS.
# Outputs are collected in a global property that the `content` target depends on.

function(bladefin_add_content_output OUT)
  set_property(GLOBAL APPEND PROPERTY BLADEFIN_CONTENT_OUTPUTS ${OUT})
endfunction()

function(bladefin_copy_content SRC DST)
  set(out ${BLADEFIN_CONTENT_DIR}/${DST})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${SRC} ${out}
    DEPENDS ${SRC} VERBATIM)
  bladefin_add_content_output(${out})
endfunction()
