# A chilly wave catches a fish: a shiver of high bells over a cold, crackling hiss. About 600 ms.
layer hiss synth 0.5 whitenoise highpass 4000 fade q 0.02 0.5 0.4 vol 0.18
layer b1 synth 0.4 sine 2637 synth 0.4 sine amod 18 fade q 0.002 0.4 0.36 vol 0.18
layer b2 synth 0.4 sine 3136 synth 0.4 sine amod 18 fade q 0.002 0.4 0.36 vol 0.14 pad 0.08 0
layer b3 synth 0.45 sine 3951 synth 0.45 sine amod 18 fade q 0.002 0.45 0.4 vol 0.12 pad 0.16 0
