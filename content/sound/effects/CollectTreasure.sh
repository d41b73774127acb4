# A chest opened: a cascade of coin pings over a warm chord. About 700 ms.
layer chord synth 0.6 sine 523 synth 0.6 sine amod 4 fade q 0.01 0.6 0.4 vol 0.2
layer p1 synth 0.12 sine 2093 fade q 0.002 0.12 0.1 vol 0.3
layer p2 synth 0.12 sine 2349 fade q 0.002 0.12 0.1 vol 0.28 pad 0.08 0
layer p3 synth 0.12 sine 2637 fade q 0.002 0.12 0.1 vol 0.26 pad 0.16 0
layer p4 synth 0.12 sine 3136 fade q 0.002 0.12 0.1 vol 0.24 pad 0.24 0
layer p5 synth 0.2 sine 3520 fade q 0.002 0.2 0.18 vol 0.22 pad 0.32 0
