# The player's snowball is full size: a rising pair of icy chimes over a soft shimmer. About 420 ms.
layer chime1 synth 0.22 sine 1568 fade q 0.003 0.22 0.2 vol 0.35
layer chime2 synth 0.3 sine 2349 fade q 0.003 0.3 0.27 vol 0.32 pad 0.12 0
layer shimmer synth 0.4 pinknoise sinc 6000-11000 fade q 0.05 0.4 0.3 vol 0.08
