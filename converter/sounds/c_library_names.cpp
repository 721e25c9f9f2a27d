/*
 * Answers whether a name belongs to the C library, by looking it up in a table fixed at compile
 * time. The table, its order check and the lookup depend on one another: the lookup halves a
 * sorted range, so it is right only while the entries stand in the order that std::string_view's
 * own comparison gives, and the build stops where they do not. Nothing is allocated or changed at
 * run time, so the lookup needs no setup before the first call and calls may come in any order. A
 * new name is added by putting it at its sorted place in the table.
 */
#include "c_library_names.h"

#include <algorithm>
#include <iterator>

namespace {

// The external identifiers of C17's library (its Annex B, with Annex K's); the names
// a header may define as a macro or as an external identifier (errno, setjmp,
// va_copy, va_end, math_errhandling); stdin, stdout and stderr, which the C library
// of Linux defines as objects; and gets, which C11 removed and libraries keep.
// Sorted, for a binary search.
constexpr std::string_view names[] = {
    "_Exit", "abort", "abort_handler_s", "abs", "acos", "acosf", "acosh", "acoshf", "acoshl", "acosl",
    "aligned_alloc", "asctime", "asctime_s", "asin", "asinf", "asinh", "asinhf", "asinhl", "asinl", "at_quick_exit",
    "atan", "atan2", "atan2f", "atan2l", "atanf", "atanh", "atanhf", "atanhl", "atanl", "atexit", "atof", "atoi",
    "atol", "atoll", "atomic_compare_exchange_strong", "atomic_compare_exchange_strong_explicit",
    "atomic_compare_exchange_weak", "atomic_compare_exchange_weak_explicit", "atomic_exchange",
    "atomic_exchange_explicit", "atomic_fetch_add", "atomic_fetch_add_explicit", "atomic_fetch_and",
    "atomic_fetch_and_explicit", "atomic_fetch_or", "atomic_fetch_or_explicit", "atomic_fetch_sub",
    "atomic_fetch_sub_explicit", "atomic_fetch_xor", "atomic_fetch_xor_explicit", "atomic_flag_clear",
    "atomic_flag_clear_explicit", "atomic_flag_test_and_set", "atomic_flag_test_and_set_explicit", "atomic_init",
    "atomic_is_lock_free", "atomic_load", "atomic_load_explicit", "atomic_signal_fence", "atomic_store",
    "atomic_store_explicit", "atomic_thread_fence", "bsearch", "bsearch_s", "btowc", "c16rtomb", "c32rtomb", "cabs",
    "cabsf", "cabsl", "cacos", "cacosf", "cacosh", "cacoshf", "cacoshl", "cacosl", "call_once", "calloc", "carg",
    "cargf", "cargl", "casin", "casinf", "casinh", "casinhf", "casinhl", "casinl", "catan", "catanf", "catanh",
    "catanhf", "catanhl", "catanl", "cbrt", "cbrtf", "cbrtl", "ccos", "ccosf", "ccosh", "ccoshf", "ccoshl", "ccosl",
    "ceil", "ceilf", "ceill", "cexp", "cexpf", "cexpl", "cimag", "cimagf", "cimagl", "clearerr", "clock", "clog",
    "clogf", "clogl", "cnd_broadcast", "cnd_destroy", "cnd_init", "cnd_signal", "cnd_timedwait", "cnd_wait", "conj",
    "conjf", "conjl", "copysign", "copysignf", "copysignl", "cos", "cosf", "cosh", "coshf", "coshl", "cosl", "cpow",
    "cpowf", "cpowl", "cproj", "cprojf", "cprojl", "creal", "crealf", "creall", "csin", "csinf", "csinh", "csinhf",
    "csinhl", "csinl", "csqrt", "csqrtf", "csqrtl", "ctan", "ctanf", "ctanh", "ctanhf", "ctanhl", "ctanl", "ctime",
    "ctime_s", "difftime", "div", "erf", "erfc", "erfcf", "erfcl", "erff", "erfl", "errno", "exit", "exp", "exp2",
    "exp2f", "exp2l", "expf", "expl", "expm1", "expm1f", "expm1l", "fabs", "fabsf", "fabsl", "fclose", "fdim",
    "fdimf", "fdiml", "feclearexcept", "fegetenv", "fegetexceptflag", "fegetround", "feholdexcept", "feof",
    "feraiseexcept", "ferror", "fesetenv", "fesetexceptflag", "fesetround", "fetestexcept", "feupdateenv", "fflush",
    "fgetc", "fgetpos", "fgets", "fgetwc", "fgetws", "floor", "floorf", "floorl", "fma", "fmaf", "fmal", "fmax",
    "fmaxf", "fmaxl", "fmin", "fminf", "fminl", "fmod", "fmodf", "fmodl", "fopen", "fopen_s", "fprintf", "fprintf_s",
    "fputc", "fputs", "fputwc", "fputws", "fread", "free", "freopen", "freopen_s", "frexp", "frexpf", "frexpl",
    "fscanf", "fscanf_s", "fseek", "fsetpos", "ftell", "fwide", "fwprintf", "fwprintf_s", "fwrite", "fwscanf",
    "fwscanf_s", "getc", "getchar", "getenv", "getenv_s", "gets", "gets_s", "getwc", "getwchar", "gmtime", "gmtime_s",
    "hypot", "hypotf", "hypotl", "ignore_handler_s", "ilogb", "ilogbf", "ilogbl", "imaxabs", "imaxdiv", "isalnum",
    "isalpha", "isblank", "iscntrl", "isdigit", "isgraph", "islower", "isprint", "ispunct", "isspace", "isupper",
    "iswalnum", "iswalpha", "iswblank", "iswcntrl", "iswctype", "iswdigit", "iswgraph", "iswlower", "iswprint",
    "iswpunct", "iswspace", "iswupper", "iswxdigit", "isxdigit", "labs", "ldexp", "ldexpf", "ldexpl", "ldiv",
    "lgamma", "lgammaf", "lgammal", "llabs", "lldiv", "llrint", "llrintf", "llrintl", "llround", "llroundf",
    "llroundl", "localeconv", "localtime", "localtime_s", "log", "log10", "log10f", "log10l", "log1p", "log1pf",
    "log1pl", "log2", "log2f", "log2l", "logb", "logbf", "logbl", "logf", "logl", "longjmp", "lrint", "lrintf",
    "lrintl", "lround", "lroundf", "lroundl", "malloc", "math_errhandling", "mblen", "mbrlen", "mbrtoc16", "mbrtoc32",
    "mbrtowc", "mbsinit", "mbsrtowcs", "mbsrtowcs_s", "mbstowcs", "mbstowcs_s", "mbtowc", "memchr", "memcmp",
    "memcpy", "memcpy_s", "memmove", "memmove_s", "memset", "memset_s", "mktime", "modf", "modff", "modfl",
    "mtx_destroy", "mtx_init", "mtx_lock", "mtx_timedlock", "mtx_trylock", "mtx_unlock", "nan", "nanf", "nanl",
    "nearbyint", "nearbyintf", "nearbyintl", "nextafter", "nextafterf", "nextafterl", "nexttoward", "nexttowardf",
    "nexttowardl", "perror", "pow", "powf", "powl", "printf", "printf_s", "putc", "putchar", "puts", "putwc",
    "putwchar", "qsort", "qsort_s", "quick_exit", "raise", "rand", "realloc", "remainder", "remainderf", "remainderl",
    "remove", "remquo", "remquof", "remquol", "rename", "rewind", "rint", "rintf", "rintl", "round", "roundf",
    "roundl", "scalbln", "scalblnf", "scalblnl", "scalbn", "scalbnf", "scalbnl", "scanf", "scanf_s",
    "set_constraint_handler_s", "setbuf", "setjmp", "setlocale", "setvbuf", "signal", "sin", "sinf", "sinh", "sinhf",
    "sinhl", "sinl", "snprintf", "snprintf_s", "snwprintf_s", "sprintf", "sprintf_s", "sqrt", "sqrtf", "sqrtl",
    "srand", "sscanf", "sscanf_s", "stderr", "stdin", "stdout", "strcat", "strcat_s", "strchr", "strcmp", "strcoll",
    "strcpy", "strcpy_s", "strcspn", "strerror", "strerror_s", "strerrorlen_s", "strftime", "strlen", "strncat",
    "strncat_s", "strncmp", "strncpy", "strncpy_s", "strnlen_s", "strpbrk", "strrchr", "strspn", "strstr", "strtod",
    "strtof", "strtoimax", "strtok", "strtok_s", "strtol", "strtold", "strtoll", "strtoul", "strtoull", "strtoumax",
    "strxfrm", "swprintf", "swprintf_s", "swscanf", "swscanf_s", "system", "tan", "tanf", "tanh", "tanhf", "tanhl",
    "tanl", "tgamma", "tgammaf", "tgammal", "thrd_create", "thrd_current", "thrd_detach", "thrd_equal", "thrd_exit",
    "thrd_join", "thrd_sleep", "thrd_yield", "time", "timespec_get", "tmpfile", "tmpfile_s", "tmpnam", "tmpnam_s",
    "tolower", "toupper", "towctrans", "towlower", "towupper", "trunc", "truncf", "truncl", "tss_create",
    "tss_delete", "tss_get", "tss_set", "ungetc", "ungetwc", "va_copy", "va_end", "vfprintf", "vfprintf_s", "vfscanf",
    "vfscanf_s", "vfwprintf", "vfwprintf_s", "vfwscanf", "vfwscanf_s", "vprintf", "vprintf_s", "vscanf", "vscanf_s",
    "vsnprintf", "vsnprintf_s", "vsnwprintf_s", "vsprintf", "vsprintf_s", "vsscanf", "vsscanf_s", "vswprintf",
    "vswprintf_s", "vswscanf", "vswscanf_s", "vwprintf", "vwprintf_s", "vwscanf", "vwscanf_s", "wcrtomb", "wcrtomb_s",
    "wcscat", "wcscat_s", "wcschr", "wcscmp", "wcscoll", "wcscpy", "wcscpy_s", "wcscspn", "wcsftime", "wcslen",
    "wcsncat", "wcsncat_s", "wcsncmp", "wcsncpy", "wcsncpy_s", "wcsnlen_s", "wcspbrk", "wcsrchr", "wcsrtombs",
    "wcsrtombs_s", "wcsspn", "wcsstr", "wcstod", "wcstof", "wcstoimax", "wcstok", "wcstok_s", "wcstol", "wcstold",
    "wcstoll", "wcstombs", "wcstombs_s", "wcstoul", "wcstoull", "wcstoumax", "wcsxfrm", "wctob", "wctomb", "wctomb_s",
    "wctrans", "wctype", "wmemchr", "wmemcmp", "wmemcpy", "wmemcpy_s", "wmemmove", "wmemmove_s", "wmemset", "wprintf",
    "wprintf_s", "wscanf", "wscanf_s",
};
// A misplaced entry would not crash the search: it would make some names that are in the table
// come back as absent, so the order is proved while compiling. The order is by character code, not
// a dictionary's: digits come before the underscore, and the underscore before small letters. So
// "atan2f" stands before "atanf" ('2' is 0x32, 'f' is 0x66), "strerror_s" before "strerrorlen_s"
// ('_' is 0x5F, 'l' is 0x6C), and "_Exit" before "abort". A name that begins another comes first,
// as "abs" would before "abs_x". Equal neighbours pass the check, and a repeated entry changes no
// answer.
static_assert(std::is_sorted(std::begin(names), std::end(names)));

}  // namespace

// The search compares with the same operator as the check above, and the whole name must match,
// case included: "strlen" is found, while "Strlen", "strlen_" and "std::strlen" are not, so a
// caller strips any prefix or decoration first. The view carries its own length, so name may be a
// slice of a longer text with no null after it. An empty name sorts before the first entry and
// gives false. Only listed names count: "strdup", which POSIX systems also provide, gives false,
// as does the macro "assert", while "va_end" and "errno" give true.
bool is_c_library_name(std::string_view name) { return std::binary_search(std::begin(names), std::end(names), name); }
