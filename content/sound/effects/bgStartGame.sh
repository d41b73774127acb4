# The match begins: a rising whistle that lands on a bright gong-like chord. About 1 s.
layer whistle synth 0.32 sine 600/1400 fade q 0.01 0.32 0.08 vol 0.25
layer gong1 synth 0.7 sine 523 synth 0.7 sine amod 6 fade q 0.003 0.7 0.65 vol 0.3 pad 0.3 0
layer gong2 synth 0.7 sine 784 fade q 0.003 0.7 0.65 vol 0.22 pad 0.3 0
layer gong3 synth 0.7 sine 1047 fade q 0.003 0.7 0.65 vol 0.16 pad 0.3 0
