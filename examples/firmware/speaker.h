/* Where the firmware sends a sound: one unsigned 8-bit value after another,
 * 0x80 for silence. */
#ifndef SPEAKER_H
#define SPEAKER_H

/* A sound called name, of length values at rate values a second, begins. */
void speaker_begin(const char* name, unsigned int length, unsigned long rate);
void speaker_write(unsigned char value);
/* The sound has ended. */
void speaker_end(void);

#endif
