# The cinder blade's skill: a blaze bursting out and burning for a moment. About 1 s.
layer ignite synth 0.15 pinknoise sinc 600-5000 fade q 0.005 0.15 0.1 vol 0.25
layer blaze  synth 0.95 pinknoise lowpass 1400 tremolo 14 55 fade q 0.05 0.95 0.5 vol 0.3 pad 0.05 0
layer crack1 synth 0.02 whitenoise highpass 3000 fade q 0.001 0.02 0.015 vol 0.12 pad 0.3 0
layer crack2 synth 0.02 whitenoise highpass 3000 fade q 0.001 0.02 0.015 vol 0.1 pad 0.55 0
layer crack3 synth 0.02 whitenoise highpass 3500 fade q 0.001 0.02 0.015 vol 0.09 pad 0.75 0
