# The game's web page: `onewicket` linked for a browser, then the page's
# static files gathered into ${CMAKE_BINARY_DIR}/site by web/assemble.py.
set(OWC_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf")
file(GLOB_RECURSE OWC_WEB_ASSETS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
set_target_properties(onewicket PROPERTIES SUFFIX ".js"
                      LINK_DEPENDS "${OWC_WEB_ASSETS};${OWC_FONT}")
target_link_options(onewicket PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_owc_page_state\",\"_owc_tap_point\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"UTF8ToString\",\"ccall\",\"FS\",\"addRunDependency\",\"removeRunDependency\"]"
  -lidbfs.js  # the match store kept in the browser's IndexedDB (web/shell/index.html)
  # SDL's audio calls JS helpers that emscripten 3.1.6 leaves out (a file: their
  # names start with a dollar sign, which no shell quoting carries intact).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_funcs.json"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${OWC_FONT}@${OWC_FONT}")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB OWC_WEB_SHELL CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/shell/*)
set(OWC_SITE_STAMP ${CMAKE_BINARY_DIR}/site/.assembled)
add_custom_command(OUTPUT ${OWC_SITE_STAMP}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/web/assemble.py
          --build $<TARGET_FILE_DIR:onewicket> --shell ${PROJECT_SOURCE_DIR}/web/shell
          --out ${CMAKE_BINARY_DIR}/site
  COMMAND ${CMAKE_COMMAND} -E touch ${OWC_SITE_STAMP}
  DEPENDS onewicket ${OWC_WEB_SHELL} ${PROJECT_SOURCE_DIR}/web/assemble.py
          ${PROJECT_SOURCE_DIR}/web/icons.py
  COMMENT "Gathering the web page into ${CMAKE_BINARY_DIR}/site")
add_custom_target(site ALL DEPENDS ${OWC_SITE_STAMP})
