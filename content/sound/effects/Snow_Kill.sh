# A rival knocked out by snow: a packed thump, a powder burst and a small bell. About 360 ms.
layer thump synth 0.12 sine 150/55 fade q 0.002 0.12 0.1 vol 0.6
layer burst synth 0.28 pinknoise sinc 900-6500 fade q 0.002 0.28 0.24 vol 0.4
layer bell synth 0.3 sine 1760 fade q 0.003 0.3 0.27 vol 0.18 pad 0.06 0
