# A bubble bursting as it is cut: a bright falling chirp with a wet click at the
# start and a low round body under it. About 160 ms.
layer chirp synth 0.16 sine 1400/380 synth 0.16 exp amod 6.25 0 0 3 16 vol 0.45
layer body  synth 0.12 sine 260/140 synth 0.12 exp amod 8.3 0 0 4 14 vol 0.3
layer click synth 0.006 whitenoise vol 0.25 highpass 3000 fade t 0.0005 0.006 0.004 pad 0 0.15
