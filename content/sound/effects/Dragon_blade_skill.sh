# The dragon blade's skill: a dragon's roar rising and rolling away. About 1.2 s.
layer roar  synth 1.1 sawtooth 110:75 synth 1.1 sine fmod 28 lowpass 900 fade q 0.08 1.1 0.5 vol 0.3
layer breath synth 1.0 brownnoise lowpass 1500 fade q 0.1 1.0 0.5 vol 0.45 pad 0.05 0
layer sub   synth 0.6 sine 55 fade q 0.05 0.6 0.4 vol 0.35 pad 0.05 0
