# Snowballs collide, a lower heavier thump with a crunch. About 260 ms.
layer thud synth 0.14 sine 110/50 fade q 0.002 0.14 0.12 vol 0.6
layer crunch synth 0.26 brownnoise sinc 400-3000 fade q 0.002 0.26 0.22 vol 0.45
