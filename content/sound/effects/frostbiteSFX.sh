# The frost blade's kill: a glassy swish, ice cracking and a cold shimmer. About 600 ms.
layer swish synth 0.18 pinknoise sinc 2000-8000 fade q 0.004 0.18 0.14 vol 0.45
layer crack synth 0.05 whitenoise sinc 1500-6000 fade q 0.001 0.05 0.04 vol 0.5 pad 0.08 0
layer shard synth 0.5 sine 2637 synth 0.5 sine amod 9 fade q 0.003 0.5 0.45 vol 0.14 pad 0.1 0
layer shard2 synth 0.45 sine 3951 fade q 0.003 0.45 0.4 vol 0.08 pad 0.14 0
layer chill synth 0.4 sine 1760/1320 fade q 0.01 0.4 0.35 vol 0.12 pad 0.12 0
