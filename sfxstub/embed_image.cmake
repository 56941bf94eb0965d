# Writes the padded stub as a C++ byte array: the definition of kStubImage.
#   cmake -DIMAGE=<padded stub> -DOUT=<stub_image.cpp> -DSIZE=<bytes> -P embed_image.cmake
file(SIZE "${IMAGE}" length)
if(NOT length EQUAL SIZE)
  message(FATAL_ERROR "stub_image: ${IMAGE} is ${length} bytes, expected ${SIZE}")
endif()
file(READ "${IMAGE}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
set(content "// Generated from the built stub; do not edit.\n#include \"sfxstub/stub_image.h\"\n\n")
string(APPEND content "// Bytes written below; a differing count fails the build.\n")
string(APPEND content "static_assert(${length} == kSfxArchiveOffset);\n\n")
string(APPEND content "const unsigned char kStubImage[kSfxArchiveOffset] = {\n${bytes}\n};\n")
file(WRITE "${OUT}" "${content}")
