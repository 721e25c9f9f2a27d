/* The table of sounds in a player's firmware image, which romtone-sounds
 * fills (--firmware) and the firmware reads at power-on. The image as built
 * holds the header alone, with no sound; romtone-sounds finds it by its
 * magic, places the records and the sounds' bytes after the image's last
 * byte, and sets the header's count and the records' address. Every field is
 * little-endian, read byte by byte, so that the host and each board lay it
 * out alike:
 *
 *     header  (16 bytes): magic (8), records' flash address (4), count (2), 0 (2)
 *     record  (20 bytes): bytes' flash address (4), bytes (4), rate in Hz (4),
 *                         samples (4), codec (1), 0 (3)
 *
 * A sound's bytes are those of its array as romtone-sounds writes it:
 * romtone's 8-bit values or IMA ADPCM's blocks (romtone_ima.h). */
#ifndef ROMTONE_FIRMWARE_H
#define ROMTONE_FIRMWARE_H

#define ROMTONE_FIRMWARE_MAGIC "RTSOUNDS"
#define ROMTONE_FIRMWARE_MAGIC_BYTES 8
#define ROMTONE_FIRMWARE_HEADER_BYTES 16
#define ROMTONE_FIRMWARE_RECORD_BYTES 20
/* The header's fields, as offsets in it; a record's, in it. */
#define ROMTONE_FIRMWARE_RECORDS_AT 8
#define ROMTONE_FIRMWARE_COUNT_AT 12
#define ROMTONE_FIRMWARE_ADDRESS_AT 0
#define ROMTONE_FIRMWARE_BYTES_AT 4
#define ROMTONE_FIRMWARE_RATE_AT 8
#define ROMTONE_FIRMWARE_SAMPLES_AT 12
#define ROMTONE_FIRMWARE_CODEC_AT 16

/* The buttons, one a sound from the first, on each player: the Uno's and
 * the Nano's pins 2 to 8, the Mega's 22 to 37, the Pico's GP2 to GP9. */
#define ROMTONE_FIRMWARE_BUTTONS_ATMEGA328P 7
#define ROMTONE_FIRMWARE_BUTTONS_ATMEGA2560 16
#define ROMTONE_FIRMWARE_BUTTONS_RP2040 8
#define ROMTONE_FIRMWARE_FIRST_BUTTON_RP2040 2
/* A button counts as pressed, or released, once it has read so for this long. */
#define ROMTONE_FIRMWARE_DEBOUNCE_MS 20

#endif
