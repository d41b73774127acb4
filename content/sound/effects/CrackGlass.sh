# A crack running through glass: a sharp tick and a thin high creak. About 200 ms.
layer tick synth 0.03 whitenoise vol 0.5 highpass 4000 fade q 0.001 0.03 0.025 vol 0.8
layer creak synth 0.16 sine 3800/5200 synth 0.16 sine amod 40 fade q 0.005 0.16 0.12 vol 0.1 pad 0.02 0
