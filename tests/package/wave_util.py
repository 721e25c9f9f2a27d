#!/usr/bin/env python3
"""Wave files made and read by Python's own wave module, and what the tests read out
of built files, for the package tests and the interop tests.

    wave_util.py write PATH CHANNELS HEX [RATE]
                                           an 8-bit file at RATE Hz (8000) holding the bytes HEX
    wave_util.py add-list PATH             puts a LIST chunk of 4 bytes before the data chunk of a 44-byte header
    wave_util.py frames PATH               its sample bytes, raw, on standard output
    wave_util.py info PATH                 "channels width rate frames", width in bytes
    wave_util.py values PATH               the 8-bit values of a mono file's samples, in hexadecimal:
                                           a byte as it is, a wider sample's most significant byte
                                           plus 128 (the two's complement sign bit turned over)
    wave_util.py range PATH                the smallest and the largest of those values, in hexadecimal
    wave_util.py summary PATH              "N values, sum S, first" and the first eight of them
    wave_util.py text_values PATH          the values of the text romtone wrote, in hexadecimal
    wave_util.py holds IMAGE OFFSET HEX    status 0 if the file IMAGE holds the bytes HEX at OFFSET
                                           (hexadecimal), 1 if not
    wave_util.py played PATH               "name count rate seconds hex" for each sound a firmware
                                           printed ("name: N values at R Hz, S s", then its values)
    wave_util.py members                   from nm's listing of an archive on standard input, the
                                           symbols each member defines, sorted, a line a member
"""
import re
import sys
import wave


def values(path):
    """The rate of a mono file and its samples' 8-bit values, as romtone makes them."""
    # Read a block at a time until the file ends: a file written to a pipe declares
    # far more frames than it has, and a sample cut by the end gives no value.
    with wave.open(path, "rb") as src:
        rate, width = src.getframerate(), src.getsampwidth()
        data = b"".join(iter(lambda: src.readframes(4096), b""))
    return rate, data if width == 1 else bytes(b ^ 0x80 for b in data[width - 1::width])


def members():
    found, member = [], None
    for line in sys.stdin:
        words = line.split()
        if len(words) == 1 and words[0].endswith(":"):
            member = []
            found.append(member)
        elif len(words) == 3 and member is not None:
            member.append(words[2])
    for symbols in sorted(sorted(m) for m in found):
        print(*symbols)


def main(command, *args):
    if command == "write":
        path, channels, data, *rate = args
        with wave.open(path, "wb") as out:
            out.setnchannels(int(channels))
            out.setsampwidth(1)
            out.setframerate(int(rate[0]) if rate else 8000)
            out.writeframes(bytes.fromhex(data))
    elif command == "add-list":
        with open(args[0], "rb") as src:
            data = src.read()
        with open(args[0], "wb") as out:
            out.write(data[:36] + b"LIST\x04\x00\x00\x00INFO" + data[36:])
    elif command == "frames":
        with wave.open(args[0], "rb") as src:
            sys.stdout.buffer.write(src.readframes(src.getnframes()))
    elif command == "info":
        with wave.open(args[0], "rb") as src:
            print(src.getnchannels(), src.getsampwidth(), src.getframerate(), src.getnframes())
    elif command == "values":
        print(values(args[0])[1].hex())
    elif command == "range":
        data = values(args[0])[1]
        print(f"{min(data):02x} {max(data):02x}")
    elif command == "summary":
        data = values(args[0])[1]
        print(f"{len(data)} values, sum {sum(data)}, first", *(f"{b:02x}" for b in data[:8]))
    elif command == "text_values":
        text = open(args[0], "rb").read()
        print(bytes(int(v, 16) for v in re.findall(rb"0x([0-9a-f]{2})", text)).hex())
    elif command == "holds":
        path, offset, data = args[0], int(args[1], 16), bytes.fromhex(args[2])
        with open(path, "rb") as image:
            image.seek(offset)
            sys.exit(image.read(len(data)) != data)
    elif command == "played":
        text = open(args[0]).read()
        pattern = r"^(\w+): (\d+) values at (\d+) Hz, (\d+\.\d{3}) s\n((?:[0-9a-f]{2}[ \n])*)"
        for name, count, rate, seconds, hex_values in re.findall(pattern, text, re.M):
            print(name, count, rate, seconds, re.sub(r"\s", "", hex_values))
    elif command == "members":
        members()
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main(*sys.argv[1:])
