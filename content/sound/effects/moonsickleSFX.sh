# The moon sickle's kill: a long airy sweep with a soft silver bell. About 700 ms.
layer sweep synth 0.34 pinknoise sinc 1200-7000 fade q 0.06 0.34 0.24 vol 0.4
layer bell  synth 0.6 sine 1568 synth 0.6 sine amod 5 fade q 0.004 0.6 0.55 vol 0.16 pad 0.08 0
layer bell2 synth 0.55 sine 2349 fade q 0.004 0.55 0.5 vol 0.08 pad 0.12 0
layer hum   synth 0.5 sine 392 fade q 0.05 0.5 0.4 vol 0.1 pad 0.05 0
