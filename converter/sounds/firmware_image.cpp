/*
 * Turns a player's prebuilt image and a list of sounds into the file a board loads. One
 * firmware_image carries the state: firmware_read fills it and finds the table's header,
 * firmware_describe adds the Pico's line of text, and firmware_write appends the records and the
 * sounds, then hands the bytes to the writer in the player's row. The records' place follows from
 * the image's current size, so firmware_describe comes before firmware_room and firmware_write.
 * firmware_write grows the image itself, so each output file starts from a fresh firmware_read.
 */
#include "firmware_image.h"

#include <cerrno>
#include <cstring>

#include "intel_hex.h"
#include "pico_binary_info.h"
#include "romtone_firmware.h"
#include "romtone_sound.h"
#include "shape_system.h"
#include "host_file.h"
#include "sound_files.h"
#include "sound_messages.h"
#include "uf2.h"

namespace {

// Why the build made no image, from romtone's firmware folder (firmware/CMakeLists.txt).
#ifndef ROMTONE_FIRMWARE_ATMEGA328P_MISSING
#define ROMTONE_FIRMWARE_ATMEGA328P_MISSING "romtone was built without its firmware folder"
#endif
#ifndef ROMTONE_FIRMWARE_ATMEGA2560_MISSING
#define ROMTONE_FIRMWARE_ATMEGA2560_MISSING "romtone was built without its firmware folder"
#endif
#ifndef ROMTONE_FIRMWARE_RP2040_MISSING
#define ROMTONE_FIRMWARE_RP2040_MISSING "romtone was built without its firmware folder"
#endif

// The Pico's flash, as XIP maps it, and the highest rate its player keeps, IMA ADPCM's too.
constexpr uint32_t rp2040_flash = 0x10000000;
constexpr uint32_t rp2040_top_rate = 488281;

// One row per chip, not per board. A base of 0 makes an offset in the image its flash address; on
// the Pico, offset 0x200 is address 0x10000200.
constexpr firmware_player players[] = {
    {board_chip::atmega328p, "player-atmega328p.bin", ROMTONE_FIRMWARE_ATMEGA328P_MISSING, ".hex", 0,
     ROMTONE_FIRMWARE_BUTTONS_ATMEGA328P, "pins 2 to 8", 31250, intel_hex_write},
    {board_chip::atmega2560, "player-atmega2560.bin", ROMTONE_FIRMWARE_ATMEGA2560_MISSING, ".hex", 0,
     ROMTONE_FIRMWARE_BUTTONS_ATMEGA2560, "pins 22 to 37", 31250, intel_hex_write},
    {board_chip::rp2040, "player-rp2040.bin", ROMTONE_FIRMWARE_RP2040_MISSING, ".uf2", rp2040_flash,
     ROMTONE_FIRMWARE_BUTTONS_RP2040, "GP2 to GP9", rp2040_top_rate, uf2_write},
};

// The records follow the image at a multiple of 4, where a 32-bit board reads them whole.
size_t records_offset(const firmware_image& image) { return (image.bytes.size() + 3) & ~size_t{3}; }

// Lowest byte first, over bytes that must already exist: 0x1234 at width 2 becomes 0x34, 0x12.
void put_little(std::vector<uint8_t>& bytes, size_t at, uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// The file's bytes, or false with errno set.
bool read_whole(const std::string& path, std::vector<uint8_t>& bytes)
{
    // Cleared so that a failure is not explained by an older call's errno.
    errno = 0;
    FILE* const in = host_open(path.c_str(), "rb");
    if (in == nullptr) return false;
    uint8_t block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) bytes.insert(bytes.end(), block, block + got);
    // fread gives 0 at the end and on an error alike, so the loop's end alone does not prove the
    // file was read whole.
    const bool read = !std::ferror(in);
    std::fclose(in);
    return read;
}

}  // namespace

// Boards with the same chip share a row, as the Uno and the Nano do; the Leonardo's chip has none
// and gives nullptr.
const firmware_player* firmware_player_of(const board& target)
{
    for (const firmware_player& player : players) {
        if (player.chip == target.chip) return &player;
    }
    return nullptr;
}

int firmware_read(const firmware_player& player, firmware_image& image)
{
    // Emptied first because read_whole appends. The image keeps a pointer to player, which must
    // outlive it, as the rows of players do.
    image = {&player, {}, 0};
    if (*player.missing != '\0') return say_failure(sounds_firmware_not_built, player.file, player.missing);
    const std::string folder = program_folder();
    if (folder.empty()) return say_failure(sounds_firmware_no_folder, player.file);
    // A build folder holds firmware/ beside the program; an installed romtone, share/romtone/firmware.
    std::string path = folder + "firmware/" + player.file;
    // The second path is not tested, so when neither file is there the message names the installed
    // one.
    if (!host_name_taken(path.c_str())) path = folder + "../share/romtone/firmware/" + player.file;
    if (!read_whole(path, image.bytes)) return say_failure(sounds_firmware_unreadable, path.c_str(), system_reason(errno));
    const uint8_t* const magic = reinterpret_cast<const uint8_t*>(ROMTONE_FIRMWARE_MAGIC);
    size_t found = 0;
    // The header may lie at any offset, so each is tried. The sum on the left keeps an image
    // shorter than a header from wrapping below zero: it is simply not searched, and found stays
    // 0.
    for (size_t at = 0; at + ROMTONE_FIRMWARE_HEADER_BYTES <= image.bytes.size(); ++at) {
        if (std::memcmp(&image.bytes[at], magic, ROMTONE_FIRMWARE_MAGIC_BYTES) != 0) continue;
        image.table = at;
        ++found;
    }
    // An image with sounds in it already, or another's, would be filled wrongly.
    if (found != 1 || image.bytes[image.table + ROMTONE_FIRMWARE_COUNT_AT] != 0)
        return say_failure(sounds_firmware_no_table, path.c_str());
    return 0;
}

int firmware_describe(firmware_image& image, const std::vector<std::string>& names)
{
    if (image.player->chip != board_chip::rp2040) return 0;
    // "sounds: 1 beep_wav on GP2, ...", the sounds past the buttons at power-on only.
    std::string line = "sounds:";
    for (size_t i = 0; i < names.size(); ++i) {
        // Sounds are numbered from 1 but buttons counted from 0: names a and b give "sounds: 1 a
        // on GP2, 2 b on GP3".
        line += (i == 0 ? " " : ", ") + std::to_string(i + 1) + " " + names[i];
        if (i < image.player->buttons) line += " on GP" + std::to_string(ROMTONE_FIRMWARE_FIRST_BUTTON_RP2040 + i);
        else line += " at power-on only";
    }
    if (!pico_binary_info_add_feature(image.bytes, image.player->base, line))
        return say_failure(sounds_firmware_no_program_information, image.player->file);
    return 0;
}

uint64_t firmware_room(const firmware_image& image, const board& target, size_t count)
{
    // Counts the padding too: an image of 1001 bytes has its records at 1004. The sounds follow
    // the records without gaps, so the sum of their sizes is what has to fit.
    const uint64_t used = records_offset(image) + uint64_t{count} * ROMTONE_FIRMWARE_RECORD_BYTES;
    // Compared before subtracting, since the unsigned difference would wrap to a huge room.
    return used < target.program_flash ? target.program_flash - used : 0;
}

bool firmware_write(const std::string& path, firmware_image& image, const std::vector<firmware_sound>& sounds)
{
    std::vector<uint8_t>& bytes = image.bytes;
    const size_t records = records_offset(image);
    // Room for all the records is made before any sound is appended, so the sounds begin right
    // after the last record. Padding is 0xff, the value of erased flash.
    bytes.resize(records + sounds.size() * ROMTONE_FIRMWARE_RECORD_BYTES, 0xff);
    const uint32_t base = image.player->base;
    for (size_t i = 0; i < sounds.size(); ++i) {
        const size_t record = records + i * ROMTONE_FIRMWARE_RECORD_BYTES;
        // The size before this sound is appended is where it will start, so the address has to be
        // written ahead of the insert below. Records are reached by offset, which stays valid when
        // the vector moves its storage.
        put_little(bytes, record + ROMTONE_FIRMWARE_ADDRESS_AT, base + static_cast<uint32_t>(bytes.size()), 4);
        put_little(bytes, record + ROMTONE_FIRMWARE_BYTES_AT, static_cast<uint32_t>(sounds[i].bytes.size()), 4);
        put_little(bytes, record + ROMTONE_FIRMWARE_RATE_AT, sounds[i].rate, 4);
        put_little(bytes, record + ROMTONE_FIRMWARE_SAMPLES_AT, sounds[i].samples, 4);
        put_little(bytes, record + ROMTONE_FIRMWARE_CODEC_AT, sounds[i].codec, 4);
        bytes.insert(bytes.end(), sounds[i].bytes.begin(), sounds[i].bytes.end());
    }
    // The header gets the records' flash address, not their offset. The count, which firmware_read
    // required to be 0, marks the image as filled from here on.
    put_little(bytes, image.table + ROMTONE_FIRMWARE_RECORDS_AT, base + static_cast<uint32_t>(records), 4);
    put_little(bytes, image.table + ROMTONE_FIRMWARE_COUNT_AT, static_cast<uint32_t>(sounds.size()), 2);
    // The Pico's tools take the program to end where its information says.
    if (image.player->chip == board_chip::rp2040) pico_binary_info_set_end(bytes, base);
    FILE* const out = open_written(path);
    if (out == nullptr) return false;
    // Cleared so that the reason passed to close_written comes from the writer, not from an
    // earlier call.
    errno = 0;
    const bool written = image.player->write(out, base, bytes);
    // Called after a failed write too, so that the output is closed either way; its result is the
    // caller's answer.
    return close_written(out, path, written, written ? 0 : errno);
}
