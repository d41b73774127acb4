# The rush, played in a loop while the fish rushes: water streaming past at a steady
# level, its brightness swaying gently; its end is faded over its start. 1 s.
layer stream synth 1.2 pinknoise sinc 300-2600 tremolo 1.6667 25 vol 0.55
layer hiss   synth 1.2 whitenoise sinc 2500-8000 tremolo 3.3333 30 vol 0.1
layer push   synth 1.2 brownnoise lowpass 160 vol 0.35
loop=0.2
