# The dragon blade's kill: a heavy swish under a short growling roar. About 600 ms.
layer swish synth 0.22 pinknoise sinc 700-4500 fade q 0.004 0.22 0.18 vol 0.5
layer growl synth 0.45 sawtooth 95/70 synth 0.45 sine fmod 30 lowpass 700 fade q 0.03 0.45 0.3 vol 0.32 pad 0.05 0
layer breath synth 0.35 brownnoise lowpass 1200 fade q 0.05 0.35 0.25 vol 0.35 pad 0.1 0
layer thump synth 0.12 sine 120/45 fade q 0.002 0.12 0.1 vol 0.5 pad 0.04 0
