#!/usr/bin/env python3
"""Writes the encrypted form of a file, computed byte by byte from the closed form of the format.

    cod_closed_form.py PASSWORD SOURCE DESTINATION

PASSWORD is given as UTF-8 and taken as Windows-1252 bytes. For byte k of the file (k from 1),
E[k] = X[k] + D[k] modulo 256, where
    D[k] = 4 c[k] + 5 + 3 (k mod 256) + sum over the four passes i of (key1[i] + key2[i]),
c[k] is the password byte the position counter picks for byte k, and the keys of pass i are
    key1[0] = (size mod 256 + average) mod 256,   key1[i] = (i + average) mod 256 for i = 1..3,
    key2[i] = 0 when key1[i] = 0, else m + P[m] mod 256 with m = ((key1[i] - 1) mod L) + 1,
average being the integer mean of the password bytes and L their count.

This is written from the format alone, not from the program's engine, so that a test can hold
the program's output against it.
"""

import sys


def password_bytes(text):
    data = text.encode("cp1252")
    if not 1 <= len(data) <= 255:
        raise SystemExit("the password must hold 1 to 255 Windows-1252 characters")
    return data


def key2(pw, a):
    if a == 0:
        return 0
    m = (a - 1) % len(pw) + 1
    return (m + pw[m - 1]) % 256


def offsets(pw, size):
    """D[k] for k = 1..size."""
    length = len(pw)
    average = sum(pw) // length
    key1 = [(size % 256 + average) % 256] + [(i + average) % 256 for i in (1, 2, 3)]
    keys = sum(k1 + key2(pw, k1) for k1 in key1)
    j = 0
    for k in range(1, size + 1):
        # The position counter is an 8-bit value restarting at 1 past the password's end; with a
        # 255-byte password it wraps to 0, whose byte is 0.
        j = (j + 1) % 256
        if j > length:
            j = 1
        c = pw[j - 1] if j > 0 else 0
        yield (4 * c + 5 + 3 * (k % 256) + keys) % 256


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    pw = password_bytes(argv[1])
    with open(argv[2], "rb") as f:
        plain = f.read()
    out = bytes((x + d) % 256 for x, d in zip(plain, offsets(pw, len(plain))))
    with open(argv[3], "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main(sys.argv)
