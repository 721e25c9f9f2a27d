#!/usr/bin/env python3
"""A sound library of romtone-sounds made far, for an ATmega2560's players, as
romtone-sounds does not write that form itself yet: each sound's array in
parts of at most ROMTONE_PART_BYTES (32767, the most avr-gcc takes in one
array), in the section .romtone_far, which is read-only and executable so that
the linker puts it past the code (every .progmem section comes before the
code, where the core's own tables must stay below 64 KiB); <id>_parts, each
part's 32-bit flash address, which only the assembler can give a table (C's
pointers have 16 bits there); <id>_len the bytes in 32 bits; and the table's
entries with no values and no length, the parts instead.

    far_sounds.py FOLDER HEADER

rewrites FOLDER's sound files, HEADER and its table's C file in place.
"""
import os
import re
import sys

PART_BYTES = 32767
SECTION = '__attribute__((section(".romtone_far,\\"ax\\",@progbits;"), used, externally_visible))'


def far_sound(path):
    """Rewrites one sound's C file; gives its id."""
    with open(path, encoding="latin-1") as f:
        text = f.read()
    array = re.search(r"const (unsigned char|char) (\w+)\[\]=\{(.*?)\};", text, re.S)
    kind, name, body = array.groups()
    values = re.findall(r"0x[0-9a-f]{2}", body)
    # The lines before the declarations keep gcc quiet about bytes from 0x80 up in a char.
    head = text[:text.index("extern const")]
    kept = [re.search(rf"const unsigned (?:long|char) {name}_{field} = [^;]*;", text).group(0) for field in ("rate", "codec")]
    # A PCM sound's count was its array's size.
    kept.append(re.sub(r"sizeof \w+", f"{len(values)}UL",
                       re.search(rf"const unsigned long {name}_samples = [^;]*;", text).group(0)))
    parts = [values[at:at + PART_BYTES] for at in range(0, len(values), PART_BYTES)]
    out = [head, far_declarations(name)]
    for number, part in enumerate(parts):
        rows = ",\n".join("\t " + ", ".join(part[at:at + 16]) for at in range(0, len(part), 16))
        out.append(f"{SECTION}\nconst {kind} {name}_part{number}[] = {{\n{rows}\n}};\n")
    longs = "".join(f"\\n.long {name}_part{number}" for number in range(len(parts)))
    # In RAM as the C file's other constants are, which the start-up code's
    # __do_copy_data copies there: gcc names it for its own data, and this for this.
    out.append(f'__asm__(".section .rodata.{name}_parts,\\"a\\",@progbits\\n.global {name}_parts\\n'
               f'.type {name}_parts, @object\\n.size {name}_parts, {4 * len(parts)}\\n{name}_parts:{longs}\\n'
               f'.global __do_copy_data\\n.previous");\n')
    out.append(f"const unsigned long {name}_len = {len(values)}UL;\n" + "\n".join(kept) + "\n")
    with open(path, "w", encoding="latin-1") as f:
        f.write("".join(out))
    return name


def far_declarations(name):
    return (f"extern const unsigned long {name}_parts[];\nextern const unsigned long {name}_len;\n"
            f"extern const unsigned long {name}_rate;\nextern const unsigned char {name}_codec;\n"
            f"extern const unsigned long {name}_samples;\n")


def main():
    folder, header = sys.argv[1], sys.argv[2]
    with open(os.path.join(folder, header), encoding="latin-1") as f:
        text = f.read()
    names = re.findall(r"extern const (?:unsigned )?char (\w+)\[\];", text)
    for name in names:
        far_sound(os.path.join(folder, name + ".c"))
        declared = re.search(rf"extern const (?:unsigned )?char {name}\[\];\n(?:extern const [^\n]*\n){{4}}", text)
        text = text[:declared.start()] + far_declarations(name) + text[declared.end():]
    with open(os.path.join(folder, header), "w", encoding="latin-1") as f:
        f.write(text)
    table_file = os.path.join(folder, os.path.splitext(header)[0] + ".c")
    with open(table_file, encoding="latin-1") as f:
        table = f.read()
    for name in names:
        table = re.sub(rf"\{{(?:\(const char\*\))?{name}, &{name}_len, &{name}_rate, &{name}_codec, &{name}_samples, 0\}}",
                       f"{{0, 0, &{name}_rate, &{name}_codec, &{name}_samples, {name}_parts}}", table)
    with open(table_file, "w", encoding="latin-1") as f:
        f.write(table)


if __name__ == "__main__":
    main()
