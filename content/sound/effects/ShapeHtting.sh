# A fish bumping a shield: a hollow knock. About 120 ms.
layer knock synth 0.1 triangle 330/200 fade q 0.001 0.1 0.08 vol 0.45
layer tap synth 0.04 pinknoise fade q 0.001 0.04 0.03 vol 0.2
