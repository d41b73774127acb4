# A scuffle in a cloud of sand: quick thumps and splashes. About 1.8 s.
layer dust synth 1.8 brownnoise fade q 0.1 1.8 0.4 vol 0.18
layer h1 synth 0.08 sine 200/90 fade q 0.001 0.08 0.06 vol 0.45 pad 0.1 0
layer h2 synth 0.08 sine 240/100 fade q 0.001 0.08 0.06 vol 0.45 pad 0.45 0
layer h3 synth 0.08 sine 180/80 fade q 0.001 0.08 0.06 vol 0.45 pad 0.8 0
layer h4 synth 0.08 sine 260/110 fade q 0.001 0.08 0.06 vol 0.45 pad 1.15 0
layer h5 synth 0.08 sine 220/90 fade q 0.001 0.08 0.06 vol 0.45 pad 1.5 0
