# Copies an SVG, adding data-scale to its root element so the atlas bake rasters it
# at that scale: cmake -DIN=a.svg -DOUT=b.svg -DSCALE=0.15 -P svg_scale.cmake
# Comments and the XML declaration come before the root, so the first "<svg" that
# starts an element (outside comments) is the root.
file(READ ${IN} text)
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" bare "${text}")
string(REGEX MATCH "<svg[ \t\r\n]" root "${bare}")
if(NOT root)
  message(FATAL_ERROR "${IN}: no <svg> root element")
endif()
if(bare MATCHES "<svg[^>]*data-scale=")
  message(FATAL_ERROR "${IN}: already has a data-scale")
endif()
string(FIND "${bare}" "${root}" at)
string(SUBSTRING "${bare}" 0 ${at} head)
string(SUBSTRING "${bare}" ${at} -1 tail)
string(SUBSTRING "${tail}" 4 -1 rest)
file(WRITE ${OUT} "${head}<svg data-scale=\"${SCALE}\"${rest}")
