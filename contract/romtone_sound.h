/* struct romtone_sound: a sound of romtone-sounds as its table sounds[] lists
 * it and romtone_play_sound plays it. romtone-sounds writes this very text into
 * each sounds.h, and Romtone.h includes it, so the two agree on it. Its guard
 * names the fields in order: a header of another layout, which the players
 * would read wrongly, stops the build here (or, where it comes after this one,
 * at its redefinition of the struct). ROMTONE_SOUND_DEFINED is the guard of
 * the first layout, {values, length, rate}, so it must stay undefined here. */
#ifndef ROMTONE_SOUND_VALUES_LENGTH_RATE_CODEC_SAMPLES_PARTS
#define ROMTONE_SOUND_VALUES_LENGTH_RATE_CODEC_SAMPLES_PARTS
#if defined(ROMTONE_SOUND_DEFINED) || defined(ROMTONE_SOUND_LAYOUT)
#error "struct romtone_sound of another layout is in use here: make every sounds.h again with the romtone-sounds of this Romtone library"
#endif
#define ROMTONE_SOUND_LAYOUT 2

/* What a sound's bytes hold: 8-bit values, 0x80 for silence, as romtone
 * writes them; or 4-bit IMA ADPCM in WAV's blocks of 256 bytes. */
#define ROMTONE_CODEC_PCM 0
#define ROMTONE_CODEC_IMA 1
/* Every part of a far sound but its last holds this many bytes. */
#define ROMTONE_PART_BYTES 32767

struct romtone_sound { /* a redefinition here: some sounds.h is older, make it again with romtone-sounds */
    const char* values;           /* its bytes (an IMA sound's array, unsigned char, cast); 0 where far */
    const unsigned int* length;   /* their number; 0 where far */
    const unsigned long* rate;    /* in Hz */
    const unsigned char* codec;   /* ROMTONE_CODEC_PCM or ROMTONE_CODEC_IMA */
    const unsigned long* samples; /* the number of samples it plays */
    const unsigned long* parts;   /* far (past 64 KiB of an AVR's flash): its parts' flash addresses; else 0 */
};
#endif
