# Victory: a bright major fanfare climbing to a held top note with a sparkle. About 1.3 s.
layer c  synth 0.22 square 523 lowpass 3000 fade q 0.005 0.22 0.18 vol 0.12
layer e  synth 0.22 square 659 lowpass 3000 fade q 0.005 0.22 0.18 vol 0.12 pad 0.16 0
layer g  synth 0.22 square 784 lowpass 3000 fade q 0.005 0.22 0.18 vol 0.12 pad 0.32 0
layer top synth 0.8 square 1047 lowpass 3200 fade q 0.005 0.8 0.6 vol 0.12 pad 0.48 0
layer bell synth 0.8 sine 2093 fade q 0.003 0.8 0.7 vol 0.18 pad 0.48 0
layer sparkle synth 0.5 sine 3000/6000 synth 0.5 sine amod 22 fade q 0.02 0.5 0.3 vol 0.05 pad 0.6 0
