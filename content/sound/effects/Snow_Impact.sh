# Snowballs collide: a dull packed-snow thud with a spray of powder. About 240 ms.
layer thud synth 0.12 sine 140/60 fade q 0.002 0.12 0.1 vol 0.6
layer spray synth 0.24 pinknoise sinc 1200-6000 fade q 0.002 0.24 0.2 vol 0.35
