# The engine sword's skill: the engine pulled into a roaring rev. About 1 s.
layer rev  synth 0.9 sawtooth 60:240 synth 0.9 square amod 50 lowpass 1800 fade q 0.04 0.9 0.25 vol 0.24
layer rumble synth 0.9 brownnoise lowpass 500 tremolo 25 60 fade q 0.04 0.9 0.3 vol 0.4
layer pop  synth 0.05 sine 300/120 fade q 0.002 0.05 0.04 vol 0.35
