# A gift-box trap springs: a boing sliding up and down, a lid clack and a dizzy twinkle. About 700 ms.
layer boing synth 0.35 sine 180-520 synth 0.35 sine amod 14 fade q 0.004 0.35 0.25 vol 0.4
layer clack synth 0.05 pinknoise bandpass 2200 400 fade q 0.001 0.05 0.04 vol 0.5
layer t1 synth 0.2 sine 1760 fade q 0.002 0.2 0.18 vol 0.14 pad 0.35 0
layer t2 synth 0.2 sine 1397 fade q 0.002 0.2 0.18 vol 0.14 pad 0.45 0
layer t3 synth 0.22 sine 1760 fade q 0.002 0.22 0.2 vol 0.12 pad 0.55 0
