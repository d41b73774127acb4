# A skill made the fish smaller: a little falling squeak. About 300 ms.
layer fall synth 0.28 sine 1200/420 fade q 0.005 0.28 0.2 vol 0.28
layer wobble synth 0.26 sine 900/300 synth 0.26 sine amod 18 fade q 0.01 0.26 0.2 vol 0.1
