# Button press: a soft bubble "bloop". A sine that sweeps up like a bubble bursting at the
# surface, with a 4 ms attack and an exponential decay, an octave-low body for roundness
# and a tiny bright tick at the onset so the press feels immediate. About 95 ms.
layer body  synth 0.095 sine 340/1020 synth 0.095 exp amod 10.526 0 0 4 19 vol 0.5
layer round synth 0.06 sine 170/420 synth 0.06 exp amod 16.667 0 0 6 18 vol 0.25 pad 0 0.035
layer tick  synth 0.004 whitenoise vol 0.15 highpass 2500 fade t 0.0005 0.004 0.003 pad 0 0.091
