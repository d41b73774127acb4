# A skill made the fish or its blade bigger: a round bubbly swell going up. About 380 ms.
layer swell synth 0.36 sine 220/440 fade q 0.02 0.36 0.2 vol 0.35
layer bubble synth 0.3 sine 660/990 synth 0.3 sine amod 14 fade q 0.02 0.3 0.2 vol 0.14 pad 0.05 0
