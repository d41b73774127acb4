# The cinder blade's kill: a fiery swish that bursts into crackling embers. About 500 ms.
layer swish synth 0.2 pinknoise sinc 900-5000 fade q 0.004 0.2 0.16 vol 0.5
layer roar  synth 0.42 brownnoise lowpass 900 tremolo 18 60 fade q 0.02 0.42 0.3 vol 0.55 pad 0.06 0
layer crack1 synth 0.02 whitenoise highpass 3000 fade q 0.001 0.02 0.015 vol 0.3 pad 0.18 0
layer crack2 synth 0.02 whitenoise highpass 3500 fade q 0.001 0.02 0.015 vol 0.25 pad 0.27 0
layer crack3 synth 0.015 whitenoise highpass 4000 fade q 0.001 0.015 0.01 vol 0.22 pad 0.36 0
layer thump synth 0.1 sine 140/55 fade q 0.002 0.1 0.08 vol 0.45 pad 0.05 0
