# A fish hits its own fast water: a rising whoosh with a bright zip on top. About 400 ms.
layer whoosh synth 0.38 pinknoise sinc 600-5000 fade q 0.08 0.38 0.2 vol 0.4
layer zip synth 0.22 sine 500/2400 fade q 0.01 0.22 0.1 vol 0.18 pad 0.06 0
