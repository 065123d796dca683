// The desktop links Debian's compiled stb library; the web compiles the same headers here.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
// Debian's stb_vorbis.h is the whole library, not only its header.
#include <stb/stb_vorbis.h>
