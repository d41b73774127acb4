# The fish swallowing its treats: a shimmering upward sweep with a soft tremolo,
# ending on a bright bell. About 0.7 s.
layer sweep synth 0.55 sine 320/1280 tremolo 18 60 vol 0.32 fade t 0.02 0.55 0.2
layer bell  synth 0.45 sine 1760 synth 0.45 exp amod 2.2 0 0 2 12 vol 0.25 pad 0.25 0
layer glow  synth 0.6 triangle 640/960 vol 0.1 fade t 0.05 0.6 0.3
