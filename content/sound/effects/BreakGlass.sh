# Glass bursting: a bright crash and tinkling splinters falling away. About 900 ms.
layer crash synth 0.25 whitenoise vol 0.5 highpass 2500 fade q 0.001 0.25 0.22 vol 0.5
layer body synth 0.12 sine 900/300 fade q 0.002 0.12 0.1 vol 0.25
layer k1 synth 0.08 sine 4200 fade q 0.002 0.08 0.07 vol 0.12 pad 0.2 0
layer k2 synth 0.08 sine 5100 fade q 0.002 0.08 0.07 vol 0.1 pad 0.34 0
layer k3 synth 0.08 sine 3700 fade q 0.002 0.08 0.07 vol 0.1 pad 0.5 0
layer k4 synth 0.08 sine 4700 fade q 0.002 0.08 0.07 vol 0.08 pad 0.66 0
layer k5 synth 0.1 sine 5600 fade q 0.002 0.1 0.09 vol 0.06 pad 0.8 0
