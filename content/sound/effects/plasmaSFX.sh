# The plasma blade's kill: an electric zap with a buzzing discharge. About 450 ms.
layer zap   synth 0.12 square 2400/400 lowpass 5000 fade q 0.001 0.12 0.1 vol 0.16
layer buzz  synth 0.32 sawtooth 220 synth 0.32 square amod 60 lowpass 2500 fade q 0.005 0.32 0.25 vol 0.14 pad 0.05 0
layer crackle synth 0.3 whitenoise highpass 2500 tremolo 35 90 fade q 0.005 0.3 0.22 vol 0.18 pad 0.05 0
layer thump synth 0.08 sine 160/70 fade q 0.002 0.08 0.07 vol 0.4
