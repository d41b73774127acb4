# The rush: water whooshing past, rising in brightness as the fish speeds up, with a
# low push underneath. About 420 ms.
layer whoosh synth 0.42 pinknoise sinc 300-2600 fade q 0.06 0.42 0.25 vol 0.55
layer hiss   synth 0.36 whitenoise sinc 2500-8000 fade q 0.12 0.36 0.2 vol 0.12
layer push   synth 0.3 sine 90/150 fade q 0.02 0.3 0.22 vol 0.35
