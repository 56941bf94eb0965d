# Writes the compiled translations as C++ data: the definition of
# BuiltInTranslations (translations.h).
#   cmake "-DFILES=en=<kryvox_en.qm>;..." -DOUT=<built_in_translations.cpp> -P embed_translations.cmake
set(content "// Generated from the compiled translations; do not edit.\n")
string(APPEND content "#include \"resources/translations/translations.h\"\n\nnamespace {\n\n")
set(table "")
foreach(entry ${FILES})
  string(REGEX REPLACE "=.*" "" language "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" qm "${entry}")
  file(READ "${qm}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
  string(APPEND content "const unsigned char k_${language}[] = {\n${bytes}\n};\n\n")
  string(APPEND table "    {\"${language}\", k_${language}},\n")
endforeach()
string(APPEND content "const TranslationFile kFiles[] = {\n${table}};\n\n}  // namespace\n\n")
string(APPEND content "std::span<const TranslationFile> BuiltInTranslations() { return kFiles; }\n")
file(WRITE "${OUT}" "${content}")
