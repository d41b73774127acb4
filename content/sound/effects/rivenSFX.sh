# The riven blade's kill: a heavy cleaving swish and a ringing metal clang. About 650 ms.
layer swish synth 0.22 pinknoise sinc 800-5000 fade q 0.004 0.22 0.18 vol 0.5
layer clang synth 0.5 sine 880 synth 0.5 sine amod 6 fade q 0.002 0.5 0.46 vol 0.14 pad 0.12 0
layer clang2 synth 0.45 sine 1397 fade q 0.002 0.45 0.4 vol 0.09 pad 0.12 0
layer hit   synth 0.05 brownnoise lowpass 2500 fade q 0.001 0.05 0.04 vol 0.45 pad 0.11 0
layer thump synth 0.12 sine 130/50 fade q 0.002 0.12 0.1 vol 0.5 pad 0.11 0
