# A knock-out with the winter storm: a deep boom, a gust and a bright run of bells. About 520 ms.
layer boom synth 0.2 sine 120/40 fade q 0.002 0.2 0.18 vol 0.6
layer gust synth 0.45 pinknoise sinc 700-5000 fade q 0.04 0.45 0.35 vol 0.3
layer bell1 synth 0.24 sine 1760 fade q 0.003 0.24 0.22 vol 0.15 pad 0.05 0
layer bell2 synth 0.26 sine 2217 fade q 0.003 0.26 0.24 vol 0.15 pad 0.13 0
layer bell3 synth 0.3 sine 2637 fade q 0.003 0.3 0.27 vol 0.15 pad 0.21 0
