# The plasma blade's skill: a charging hum that breaks into a crackling beam. About 1 s.
layer charge synth 0.5 sine 200:1200 synth 0.5 sine amod 40 fade q 0.05 0.5 0.05 vol 0.18
layer beam   synth 0.5 sawtooth 330 synth 0.5 square amod 70 lowpass 3000 fade q 0.01 0.5 0.3 vol 0.14 pad 0.45 0
layer crackle synth 0.5 whitenoise highpass 2500 tremolo 40 90 fade q 0.01 0.5 0.3 vol 0.16 pad 0.45 0
