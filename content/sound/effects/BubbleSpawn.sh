# A rush of bubbles as a school bursts in: rising pops over a watery hiss. About 600 ms.
layer hiss synth 0.6 pinknoise fade q 0.05 0.6 0.4 vol 0.15
layer b1 synth 0.06 sine 400/900 fade q 0.002 0.06 0.05 vol 0.35
layer b2 synth 0.06 sine 500/1100 fade q 0.002 0.06 0.05 vol 0.3 pad 0.12 0
layer b3 synth 0.06 sine 450/1000 fade q 0.002 0.06 0.05 vol 0.3 pad 0.24 0
layer b4 synth 0.06 sine 600/1300 fade q 0.002 0.06 0.05 vol 0.28 pad 0.36 0
