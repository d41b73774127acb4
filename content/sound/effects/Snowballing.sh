# A snowball rolled away: a soft crunching whoosh of packed snow. About 300 ms.
layer crunch synth 0.3 brownnoise sinc 300-2400 fade q 0.01 0.3 0.22 vol 0.55
layer whoosh synth 0.26 pinknoise sinc 1500-5000 fade q 0.03 0.26 0.2 vol 0.25
