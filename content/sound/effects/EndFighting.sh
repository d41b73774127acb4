# The fight won: a bright two-note chime over a last thump. About 500 ms.
layer thump synth 0.15 sine 150/60 fade q 0.001 0.15 0.1 vol 0.5
layer c1 synth 0.2 sine 784 fade q 0.005 0.2 0.15 vol 0.3
layer c2 synth 0.3 sine 1175 fade q 0.005 0.3 0.25 vol 0.3 pad 0.15 0
