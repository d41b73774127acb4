# A knock-out with the frozen wand: a thump, a crackle of ice and two bells. About 420 ms.
layer thump synth 0.12 sine 140/50 fade q 0.002 0.12 0.1 vol 0.6
layer crackle synth 0.3 brownnoise sinc 1500-7000 fade q 0.002 0.3 0.26 vol 0.35
layer bell1 synth 0.26 sine 1760 fade q 0.003 0.26 0.23 vol 0.16 pad 0.05 0
layer bell2 synth 0.3 sine 2217 fade q 0.003 0.3 0.27 vol 0.16 pad 0.12 0
