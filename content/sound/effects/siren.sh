# The boss is coming: an underwater alarm wailing up and down twice, soft-edged so it
# warns without hurting. About 1.6 s.
layer wail synth 1.6 sine 420:900 synth 1.6 sine fmod 1.25 fade q 0.05 1.6 0.25 vol 0.35
layer body synth 1.6 triangle 210:450 synth 1.6 sine fmod 1.25 lowpass 1200 fade q 0.05 1.6 0.25 vol 0.2
