# Pads the linked stub with zero bytes to exactly SIZE bytes (the archive
# offset) and writes its unpadded size to REPORT. Trailing zeros behind an ELF
# file are never loaded, so the padded program runs unchanged.
#   cmake -DIN=<linked stub> -DOUT=<padded stub> -DSIZE=<bytes> -DTRUNCATE=<truncate>
#         -DREPORT=<size file> -P pad_stub.cmake
file(SIZE "${IN}" unpadded)
if(unpadded GREATER SIZE)
  math(EXPR over "${unpadded} - ${SIZE}")
  message(FATAL_ERROR
    "sfxstub: the stripped stub is ${unpadded} bytes, ${over} more than the archive offset "
    "${SIZE}. It no longer fits: make the stub smaller or change kSfxArchiveOffset in "
    "core/sfx_layout.h (which changes the file format of self-decrypting files).")
endif()
math(EXPR margin "${SIZE} - ${unpadded}")
message(STATUS "sfxstub: ${unpadded} bytes before padding, ${margin} bytes to spare")
file(WRITE "${REPORT}" "${unpadded}\n")

get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(tmp "${OUT}.tmp")
file(COPY_FILE "${IN}" "${tmp}")
execute_process(COMMAND "${TRUNCATE}" -s "${SIZE}" "${tmp}" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "sfxstub: cannot pad ${tmp}")
endif()
file(SIZE "${tmp}" padded)
if(NOT padded EQUAL SIZE)
  message(FATAL_ERROR "sfxstub: padded stub is ${padded} bytes, not ${SIZE}")
endif()
file(CHMOD "${tmp}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(RENAME "${tmp}" "${OUT}")
