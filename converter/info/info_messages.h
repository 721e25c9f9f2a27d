// romtone-info's usage line, printed before status 1 when no file is given. The tests
// and the manual page's check take it from here.
#pragma once

inline constexpr char message_info_usage[] = "usage: romtone-info FILE.wav... | romtone-info --rate FILE.wav\n";
