# The revive charm glows: a magical chord swelling up with a rising sparkle. About 900 ms.
layer root synth 0.9 sine 392 fade q 0.2 0.9 0.4 vol 0.25
layer third synth 0.9 sine 494 fade q 0.25 0.9 0.4 vol 0.2
layer fifth synth 0.9 sine 587 fade q 0.3 0.9 0.4 vol 0.2
layer rise synth 0.7 sine 1200/4000 synth 0.7 sine amod 20 fade q 0.1 0.7 0.3 vol 0.07 pad 0.15 0
