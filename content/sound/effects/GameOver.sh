# Game over: three soft notes falling in a minor key, the last one drooping. About 1.3 s.
layer a synth 0.3 triangle 587 fade q 0.01 0.3 0.22 vol 0.35
layer b synth 0.3 triangle 494 fade q 0.01 0.3 0.22 vol 0.35 pad 0.28 0
layer c synth 0.7 triangle 440/330 fade q 0.01 0.7 0.5 vol 0.35 pad 0.56 0
layer low synth 0.8 sine 110/82 fade q 0.02 0.8 0.6 vol 0.25 pad 0.5 0
