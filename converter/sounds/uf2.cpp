/*
 * Cuts a memory image into 256-byte pieces and streams each as a self-contained 512-byte block,
 * built on the stack and written to the caller's open file before the next begins.
 */
#include "uf2.h"

namespace {

constexpr uint32_t first_magic = 0x0a324655, second_magic = 0x9e5d5157, final_magic = 0x0ab16f30;
constexpr uint32_t family_id_present = 0x00002000;
constexpr uint32_t rp2040_family = 0xe48bff56;
constexpr size_t block_bytes = 512, payload_bytes = 256;
// The block's words before its data, and where its final magic lies.
constexpr size_t data_at = 32, final_magic_at = block_bytes - 4;

// Lowest byte first whatever the host's byte order: 0x0a324655 goes out as 55 46 32 0a.
void put_word(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

bool uf2_write(FILE* out, uint32_t address, const std::vector<uint8_t>& bytes)
{
    // Rounds up: 257 bytes give 512 / 256 = 2 blocks; none give 0, so nothing is written and the
    // result is true.
    const size_t count = (bytes.size() + payload_bytes - 1) / payload_bytes;
    for (size_t n = 0; n < count; ++n) {
        // Zeroed afresh for each block, which pads a short last payload and the gap from byte 288
        // to the final magic at 508.
        uint8_t block[block_bytes] = {};
        const uint32_t words[] = {first_magic,
                                  second_magic,
                                  family_id_present,
                                  address + static_cast<uint32_t>(n * payload_bytes),
                                  payload_bytes,
                                  static_cast<uint32_t>(n),
                                  static_cast<uint32_t>(count),
                                  rp2040_family};
        for (size_t w = 0; w < sizeof words / sizeof words[0]; ++w) put_word(&block[4 * w], words[w]);
        const size_t at = n * payload_bytes;
        for (size_t i = 0; i < payload_bytes && at + i < bytes.size(); ++i) block[data_at + i] = bytes[at + i];
        put_word(&block[final_magic_at], final_magic);
        if (std::fwrite(block, 1, sizeof block, out) != sizeof block) return false;
    }
    return true;
}
