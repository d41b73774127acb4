# The blade grows a level: a rising arpeggio of bright bells over a shimmering sweep.
# About 700 ms.
layer n1 synth 0.3 sine 784 fade q 0.003 0.3 0.26 vol 0.32
layer n2 synth 0.3 sine 988 fade q 0.003 0.3 0.26 vol 0.32 pad 0.09 0
layer n3 synth 0.3 sine 1175 fade q 0.003 0.3 0.26 vol 0.32 pad 0.18 0
layer n4 synth 0.44 sine 1568 fade q 0.003 0.44 0.38 vol 0.34 pad 0.27 0
layer shimmer synth 0.6 sine 2000/5200 synth 0.6 sine amod 18 fade q 0.05 0.6 0.3 vol 0.06
