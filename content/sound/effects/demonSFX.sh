# The demon blade's kill: a dark swish sinking into a low, wicked growl. About 650 ms.
layer swish synth 0.2 pinknoise sinc 500-3500 fade q 0.004 0.2 0.16 vol 0.5
layer growl synth 0.5 sawtooth 80/50 synth 0.5 sine fmod 23 lowpass 600 fade q 0.03 0.5 0.35 vol 0.3 pad 0.08 0
layer sub   synth 0.4 sine 60/38 fade q 0.01 0.4 0.3 vol 0.45 pad 0.06 0
layer hiss  synth 0.3 whitenoise sinc 3000-7000 fade q 0.05 0.3 0.2 vol 0.08 pad 0.1 0
