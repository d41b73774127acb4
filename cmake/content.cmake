# Helpers for the content bake: every source becomes one output under
# ${BLADEFIN_CONTENT_DIR}, each with its own custom command and explicit DEPENDS.
set(BLADEFIN_CONTENT_OUTPUTS "" CACHE INTERNAL "")

function(bladefin_copy_content SRC DST)
  set(out ${BLADEFIN_CONTENT_DIR}/${DST})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${SRC} ${out}
    DEPENDS ${SRC} VERBATIM)
  set(BLADEFIN_CONTENT_OUTPUTS ${BLADEFIN_CONTENT_OUTPUTS} ${out} CACHE INTERNAL "")
endfunction()

function(bladefin_add_content_output OUT)
  set(BLADEFIN_CONTENT_OUTPUTS ${BLADEFIN_CONTENT_OUTPUTS} ${OUT} CACHE INTERNAL "")
endfunction()
