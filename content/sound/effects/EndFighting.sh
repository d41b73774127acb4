# The cloud clears: one firm hit and a rising puff of bubbles. About 500 ms.
layer hit synth 0.12 sine 240/90 fade q 0.002 0.12 0.1 vol 0.55
layer snap synth 0.05 pinknoise sinc 2500-8000 fade q 0.001 0.05 0.045 vol 0.35
layer puff synth 0.35 pinknoise lowpass 1400 fade q 0.05 0.35 0.25 vol 0.18 pad 0.08 0
layer b1 synth 0.05 sine 900/1500 fade q 0.003 0.05 0.04 vol 0.16 pad 0.2 0
layer b2 synth 0.05 sine 1200/1900 fade q 0.003 0.05 0.04 vol 0.14 pad 0.3 0
