# A heavy gate swinging up: a creaking slide and a clunk at the top. About 1.2 s.
layer creak synth 1.0 sawtooth 90/130 fade q 0.1 1.0 0.3 vol 0.12
layer rumble synth 1.0 brownnoise fade q 0.1 1.0 0.3 vol 0.2
layer clunk synth 0.2 sine 160/70 fade q 0.002 0.2 0.15 vol 0.5 pad 1.0 0
