// libFuzzer entry: any bytes at all must give a status, never a crash or a
// read outside them (AddressSanitizer watches), and Ok only with sane metrics.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/skin_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size heap copy, so a read one past the end is caught.
    std::vector<unsigned char> bytes(data, data + size);
    she::Skin skin{};
    const int status = she::ParseSkin(size ? bytes.data() : nullptr, int(size), &skin);
    if (status == she::Ok &&
        (skin.caption_height < 16 || skin.caption_height > 64 || skin.frame_width > 16 ||
         skin.button_size > skin.caption_height || std::strlen(skin.name) == 0))
        std::abort();
    return 0;
}
