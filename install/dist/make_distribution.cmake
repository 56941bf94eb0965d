# Writes the distribution disks from the staged installation STAGE: DISK1
# with kvx-install, KVX32G.INF and the programs, DISK2 with the rest. A file
# is put on its disk gzip-compressed (the header keeps its name) when that
# makes it smaller. Run with cmake -DSTAGE=... -DDIST=... -P.
cmake_minimum_required(VERSION 3.25)

# Staged file | disk | INF section | text shown while it is copied
set(entries
  "kvx32|1|Programme|Kryvox 32"
  "kvd|1|Programme|KVD"
  "lib/libtriciph.so|1|Bibliotheken|TRICIPH DES Bibliothek"
  "lib/libkvxsfx.so|1|Bibliotheken|KVXSFX Bibliothek"
  "kvx32_defaults.ini|1|Programme|Voreinstellungen"
  "KVX32G.HLP|2|Programme|Hilfe"
  "WinHelp.hlp|2|Programme|Hilfe zur Hilfe"
  "KVX32E.HLP|2|Programme|Hilfe (englisch)"
  "WinHelpE.hlp|2|Programme|Hilfe zur Hilfe (englisch)"
  "kvd.1|2|Programme|KVD Handbuch"
  "kvx32.svg|2|Programme|Programmsymbol"
  "kvx32.desktop|2|Programme|Menüeintrag Kryvox 32"
  "kvd.desktop|2|Programme|Menüeintrag KVD"
  "kvx32.mime.xml|2|Programme|Dateitypen")

file(REMOVE_RECURSE ${DIST})
file(MAKE_DIRECTORY ${DIST}/DISK1 ${DIST}/DISK2)
file(COPY ${STAGE}/kvx-install DESTINATION ${DIST}/DISK1)

set(required 0)
set(Programme "")
set(Bibliotheken "")
foreach(entry ${entries})
  string(REPLACE "|" ";" fields "${entry}")
  list(GET fields 0 staged)
  list(GET fields 1 disk)
  list(GET fields 2 section)
  list(GET fields 3 text)
  # An installation without one of these files does not work (the defaults
  # file holds the key of the stored passwords), so a missing one stops here.
  if(NOT EXISTS ${STAGE}/${staged})
    message(FATAL_ERROR "the distribution lacks ${staged}")
  endif()
  get_filename_component(name ${staged} NAME)
  get_filename_component(dir ${staged} DIRECTORY)
  file(SIZE ${STAGE}/${staged} size)
  math(EXPR required "${required} + ${size}")
  # gzip records the name (and keeps the mode) of what it compresses.
  execute_process(COMMAND gzip -9 -k -f ${name} WORKING_DIRECTORY ${STAGE}/${dir}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${staged}")
  endif()
  file(SIZE ${STAGE}/${staged}.gz packed)
  if(packed LESS size)
    set(onDisk ${name}.gz)
  else()
    set(onDisk ${name})
  endif()
  file(COPY ${STAGE}/${dir}/${onDisk} DESTINATION ${DIST}/DISK${disk})
  string(APPEND ${section} "${disk}:${onDisk},\"${text}\"\n")
endforeach()
# Room for the files and for replacing the largest of them.
math(EXPR required "${required} + ${required} / 4")

file(WRITE ${DIST}/DISK1/KVX32G.INF
"; KVX32G.INF: what kvx-install copies from the disks, and where to.
[Daten]
Dir=~/.local/share/kryvox

[Platz]
min=${required}

[Fenster]
Titel=\"Kryvox für Windows 3.2 Installation\"

[Disketten]
1=.,\"Kryvox Diskette 1\"
2=../DISK2,\"Kryvox Diskette 2\"

[Install]
#Programme,0:
#Bibliotheken,0:lib

[Programme]
${Programme}
[Bibliotheken]
${Bibliotheken}
[Gruppe]
\"Kryvox für Windows 3.2\",1

; The menu items: title, program, icon, icon index.
[Kryvox für Windows 3.2]
\"Kryvox 32\",kvx32,kvx32.svg,0
KVD,kvd,kvx32.svg,0
")
