# The engine sword's kill: a motor revving up through the stroke, then a metal hit. About 550 ms.
layer rev synth 0.42 sawtooth 70:190 synth 0.42 square amod 45 lowpass 1500 fade q 0.02 0.42 0.12 vol 0.22
layer swish synth 0.16 pinknoise sinc 1500-6000 fade q 0.004 0.16 0.12 vol 0.4 pad 0.18 0
layer clang synth 0.22 sine 1245 synth 0.22 sine amod 7 fade q 0.002 0.22 0.2 vol 0.16 pad 0.28 0
layer thump synth 0.09 sine 150/60 fade q 0.002 0.09 0.08 vol 0.45 pad 0.28 0
