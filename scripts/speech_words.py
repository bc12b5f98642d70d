#!/usr/bin/env python3
"""Finds the words the game said in a headless WAV and cuts them out.

speech_words.py QUIET.wav FROM_SAMPLE OUT_PREFIX [OTHER.wav ...]
QUIET.wav is a run without music, where the breath between two words is
silence; each word found after FROM_SAMPLE is written, with a little of the
silence around it, as OUT_PREFIXn.wav, and cut at the same samples out of
every OTHER.wav (the same run with music) as OTHER-stem-n.wav beside it.
Prints the number of words found."""
import os
import struct
import sys
import wave

QUIET = 64            # below this a sample is silence
GAP = 48000 * 15 // 100   # a breath is at least 0.15 s of silence
PAD = 48000 // 5          # kept around each word


def samples(path):
    with wave.open(path) as w:
        n = w.getnframes()
        return w.getparams(), list(struct.unpack('<%dh' % n, w.readframes(n)))


def words(data, start):
    found, begin, last = [], None, None
    for i in range(start, len(data)):
        if abs(data[i]) < QUIET:
            if begin is not None and i - last > GAP:
                found.append((begin, last + 1))
                begin = None
            continue
        if begin is None:
            begin = i
        last = i
    if begin is not None:
        found.append((begin, last + 1))
    return found


def write(path, params, data):
    with wave.open(path, 'wb') as w:
        w.setparams(params)
        w.writeframes(struct.pack('<%dh' % len(data), *data))


def main():
    quiet, start, prefix = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    params, data = samples(quiet)
    spans = words(data, start)
    others = [(p, samples(p)[1]) for p in sys.argv[4:]]
    for n, (begin, end) in enumerate(spans):
        a, b = max(0, begin - PAD), min(len(data), end + PAD)
        write('%s%d.wav' % (prefix, n), params, data[a:b])
        for path, other in others:
            stem = os.path.splitext(path)[0]
            write('%s-%d.wav' % (stem, n), params, other[a:b])
    print(len(spans))


main()
