# The demon blade's skill: a deep swell of dark power with a whispering hiss. About 1.1 s.
layer swell synth 1.0 sine 45:90 fade q 0.3 1.0 0.4 vol 0.55
layer growl synth 0.9 sawtooth 70 synth 0.9 sine fmod 17 lowpass 500 fade q 0.2 0.9 0.4 vol 0.22 pad 0.1 0
layer hiss  synth 0.8 whitenoise sinc 2500-7000 tremolo 6 70 fade q 0.2 0.8 0.4 vol 0.08 pad 0.1 0
